/*
 * Simulates rewarded videos and interstitials with timers on the main-thread queue. A show call
 * sets showing_, which admits one advert at a time, and starts a timer whose finish function
 * clears the state and reports the end. Events raised by the public calls are queued through Emit,
 * while the finish functions and the load callback already run from the queue and call the
 * listener directly. Init must come first, or videos are never ready and loads are ignored.
 */
#include "engine/platform/DesktopAdvertising.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

namespace eng {
namespace {
const sdk::AdError kNoFill{509, "no advert available"};
const sdk::AdError kShowFailed{520, "the advert failed to show"};
const sdk::AdError kBusy{526, "an advert is already showing"};
// An advert covers everything, the store's dialog included.
constexpr int kOverlayLayer = 20;
}  // namespace

DesktopAdvertising::DesktopAdvertising() : ScreenOverlay(kOverlayLayer) {}

std::string DesktopAdvertising::Mode() {
    return Settings::GetString("ads.mode");
}

MainThreadQueue& DesktopAdvertising::queue() {
    return World::Get().GetService<MainThreadQueue>();
}

// type_identity_t keeps args out of template deduction, so A comes from the listener member alone
// and the arguments convert to it. They are copied into the queued call, which also holds this, so
// the object must outlive it.
template <class... A>
void DesktopAdvertising::Emit(std::function<void(A...)> sdk::AdListener::*member,
                              std::type_identity_t<A>... args) {
    // The listener is read when the call is delivered, as an SDK would.
    queue().Post([this, member, args...] {
        if (auto& fn = listener_.*member) fn(args...);
    });
}

void DesktopAdvertising::Init(const std::string& appKey) {
    appKey_ = appKey;
    initialized_ = true;
    // The flag is set above because IsRewardedReady reads it. Availability is worked out now, but
    // a listener set before delivery still hears it.
    Emit(&sdk::AdListener::rewardedAvailabilityChanged, IsRewardedReady());
}

bool DesktopAdvertising::IsRewardedReady() {
    return initialized_ && Mode() != "unavailable";
}

void DesktopAdvertising::ShowRewarded(std::function<void(sdk::AdOutcome)> done) {
    if (showing_ != Showing::None) {
        // The running advert keeps its own outcome; this request simply fails.
        Emit(&sdk::AdListener::rewardedShowFailed, kBusy);
        // The callback is posted without touching done_, which belongs to the running advert.
        if (done) queue().Post([done] { done(sdk::AdOutcome::Failed); });
        return;
    }
    const std::string mode = Mode();
    done_ = std::move(done);
    if (!IsRewardedReady() || mode == "failing") {
        // Before Init or in "unavailable" mode the error is kNoFill; in "failing" mode it is
        // kShowFailed.
        Emit(&sdk::AdListener::rewardedShowFailed, IsRewardedReady() ? kShowFailed : kNoFill);
        // Emptying done_ keeps a failed request's callback from lingering into a later advert.
        auto d = std::exchange(done_, {});
        if (d) queue().Post([d] { d(sdk::AdOutcome::Failed); });
        return;
    }
    ++rewardedShown_;
    showing_ = Showing::Rewarded;
    const double seconds = std::max(0.0, Settings::GetDouble("ads.video_seconds"));
    // endsAt_ only feeds the countdown; the timer ends the advert. With 30 seconds in "closed"
    // mode, the video closes at 15 with about 15 still showing.
    endsAt_ = World::Get().realClock().Seconds() + seconds;
    Emit(&sdk::AdListener::rewardedOpened);
    Emit(&sdk::AdListener::rewardedStarted);
    if (mode == "closed") {
        // Closed half way through, as a player who gives up would.
        timer_ = queue().PostAfterRealSeconds(
            seconds / 2, [this] { FinishRewarded(sdk::AdOutcome::ClosedWithoutReward); });
    } else {
        timer_ = queue().PostAfterRealSeconds(seconds, [this] { FinishRewarded(sdk::AdOutcome::Rewarded); });
    }
}

void DesktopAdvertising::FinishRewarded(sdk::AdOutcome outcome) {
    if (showing_ != Showing::Rewarded) return;
    // Cleared before any callback runs, so a listener that shows another advert from here is not
    // turned away as busy.
    showing_ = Showing::None;
    queue().Cancel(timer_);
    // Taken first: a listener may show the next video, which brings its own.
    auto done = std::exchange(done_, {});
    // Delivered at once: this already runs from the queue on the main thread.
    if (outcome == sdk::AdOutcome::Rewarded) {
        if (listener_.rewardedEnded) listener_.rewardedEnded();
        if (listener_.rewarded) listener_.rewarded();
    }
    if (listener_.rewardedClosed) listener_.rewardedClosed();
    if (done) done(outcome);
}

void DesktopAdvertising::LoadInterstitial() {
    // Calls before Init, during a load or with an advert already loaded do nothing and send no
    // event.
    if (!initialized_ || interstitialLoaded_ || loading_) return;
    loading_ = true;
    queue().Post([this] {
        // Cleared before the outcome is reported, so a listener told of a failure can ask for
        // another load at once.
        loading_ = false;
        // The mode is read when the load completes, not when it was requested.
        if (Mode() == "unavailable") {
            if (listener_.interstitialLoadFailed) listener_.interstitialLoadFailed(kNoFill);
            return;
        }
        interstitialLoaded_ = true;
        if (listener_.interstitialReady) listener_.interstitialReady();
    });
}

bool DesktopAdvertising::IsInterstitialReady() {
    // Init needs no check here: interstitialLoaded_ is only set by a load, and a load requires it.
    return interstitialLoaded_ && Mode() != "unavailable";
}

void DesktopAdvertising::ShowInterstitial() {
    if (showing_ != Showing::None) {
        Emit(&sdk::AdListener::interstitialShowFailed, kBusy);
        return;
    }
    if (!IsInterstitialReady()) {
        Emit(&sdk::AdListener::interstitialShowFailed, kNoFill);
        return;
    }
    interstitialLoaded_ = false;  // a shown interstitial is used up
    // The loaded advert is already spent by this point, so a failed show also needs a new
    // LoadInterstitial before the next try.
    if (Mode() == "failing") {
        Emit(&sdk::AdListener::interstitialShowFailed, kShowFailed);
        return;
    }
    ++interstitialsShown_;
    showing_ = Showing::Interstitial;
    const double seconds = std::max(0.0, Settings::GetDouble("ads.video_seconds"));
    endsAt_ = World::Get().realClock().Seconds() + seconds;
    Emit(&sdk::AdListener::interstitialOpened);
    Emit(&sdk::AdListener::interstitialShowSucceeded);
    // Interstitials run their full length in "closed" mode too; that mode shortens only rewarded
    // videos.
    timer_ = queue().PostAfterRealSeconds(seconds, [this] { FinishInterstitial(); });
}

void DesktopAdvertising::FinishInterstitial() {
    if (showing_ != Showing::Interstitial) return;
    showing_ = Showing::None;
    queue().Cancel(timer_);
    if (listener_.interstitialClosed) listener_.interstitialClosed();
}

double DesktopAdvertising::ShowingSecondsLeft() const {
    if (showing_ == Showing::None) return 0;
    // If the timer runs a little late, the end time is already past and the countdown stays at 0.
    return std::max(0.0, endsAt_ - World::Get().realClock().Seconds());
}

void DesktopAdvertising::DrawOverlay(OverlayPainter& painter) {
    if (!IsShowing()) return;
    // Rounded up, so 4.2 seconds left reads "5 s" and 0 appears only once the time is used up.
    DrawDialog(painter, "Advert", std::to_string(static_cast<int>(std::ceil(ShowingSecondsLeft()))) + " s");
}

void DesktopAdvertising::CloseShowing() {
    // The close arrives like the SDK's: on the next frame.
    if (showing_ == Showing::Rewarded) {
        // The pending end is replaced, not joined, by an early one. showing_ stays set until that
        // runs, and since timer_ now names the new post, a second close replaces it instead of
        // adding another.
        queue().Cancel(timer_);
        timer_ = queue().Post([this] { FinishRewarded(sdk::AdOutcome::ClosedWithoutReward); });
    } else if (showing_ == Showing::Interstitial) {
        queue().Cancel(timer_);
        timer_ = queue().Post([this] { FinishInterstitial(); });
    }
}

}  // namespace eng
