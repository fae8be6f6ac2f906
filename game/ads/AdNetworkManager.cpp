/*
 * Connects the game to the advertising SDK and keeps track of which request a video belongs to.
 * ShowVideo stops game time, remembers the current request in onScreen_ and hands the SDK an
 * outcome callback. A reward comes in separately through the listener, is checked against
 * onScreen_ and goes through VideoOffer to Dispatch, which broadcasts and reports what the reward
 * table says. Any other outcome goes to the listeners registered for that ad code. Interstitials
 * run beside this: a failed load or a close starts a delayed reload, and regaining focus shows one
 * unless an advert has just been up.
 */
#include "game/ads/AdNetworkManager.h"

#include <algorithm>

#include "engine/core/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "game/ads/AdRewardTable.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/UiMananger.h"
#include "game/core/VideoOffer.h"
#include "game/core/services/CoreServices.h"

EW_COMPONENT(AdNetworkManager);

eng::Ref<AdNetworkManager> AdNetworkManager::instance;

namespace {
constexpr double kReloadSeconds = 5;

void Debug(const std::string& what) {
    eng::Log::Info("AdNetworkManager: " + what);
}
std::string ErrorText(const eng::sdk::AdError& e) {
    return std::to_string(e.code) + " " + e.description;
}
}  // namespace

void AdNetworkManager::OnCreate() {
    // A second ad object goes away at once (AdManager); it must not take the place of the live one.
    if (!instance) instance = this;
    appKey = eng::Settings::GetString("ads.app_key");
}

void AdNetworkManager::OnStart() {
    // Only the live instance drives the SDK; started_ also tells OnDestroy whether the SDK's
    // listener is this object's to remove.
    if (started_ || instance.get() != this) return;
    started_ = true;
    auto& ads = eng::sdk::Ads();
    ads.Init(appKey);
    // The callbacks go in before the first load, so that a failure of that load already reaches
    // StartReload.
    RegisterCallbacks();
    ads.LoadInterstitial();
}

void AdNetworkManager::OnDestroy() {
    // The SDK outlives this object: it must not call back into it.
    if (started_) eng::sdk::Ads().SetListener({});
    if (instance.get() == this) instance = nullptr;
}

void AdNetworkManager::RegisterCallbacks() {
    // The callbacks hold a Ref and test it before use, since one may still run after the object is
    // gone.
    eng::Ref<AdNetworkManager> self(this);
    eng::sdk::AdListener l;
    l.rewardedOpened = [] { Debug("rewarded video opened"); };
    l.rewardedClosed = [] {
        Debug("rewarded video closed");
        eng::Time::SetTimeScale(1);
    };
    l.rewardedAvailabilityChanged = [](bool available) {
        Debug(std::string("rewarded video available: ") + (available ? "yes" : "no"));
    };
    l.rewardedStarted = [] { Debug("rewarded video started"); };
    l.rewardedEnded = [] { Debug("rewarded video ended"); };
    l.rewarded = [self] {
        Debug("rewarded video paid");
        if (self) self->OnRewardedVideoReceivedRewardEvent();
    };
    l.rewardedShowFailed = [](const eng::sdk::AdError& e) {
        Debug("rewarded video failed to show: " + ErrorText(e));
        // Refused because a video is up: game time stays still under it.
        if (!eng::sdk::Ads().IsShowing()) eng::Time::SetTimeScale(1);
    };
    l.rewardedClicked = [] { Debug("rewarded video clicked"); };
    l.interstitialReady = [] { Debug("interstitial ready"); };
    l.interstitialLoadFailed = [self](const eng::sdk::AdError& e) {
        Debug("interstitial failed to load: " + ErrorText(e));
        // The retry can fail in turn and come back here, so attempts repeat until a load succeeds.
        if (self) self->StartReload();
    };
    l.interstitialShowSucceeded = [] { Debug("interstitial shown"); };
    l.interstitialShowFailed = [](const eng::sdk::AdError& e) {
        Debug("interstitial failed to show: " + ErrorText(e));
    };
    l.interstitialClicked = [] { Debug("interstitial clicked"); };
    l.interstitialOpened = [] { Debug("interstitial opened"); };
    l.interstitialClosed = [self] {
        Debug("interstitial closed");
        if (self) self->StartReload();
    };
    eng::sdk::Ads().SetListener(std::move(l));
}

bool AdNetworkManager::IsVideoReady() const {
    return eng::sdk::Ads().IsRewardedReady();
}

void AdNetworkManager::LoadInterstitial() {
    eng::sdk::Ads().LoadInterstitial();
}

void AdNetworkManager::ShowInterstitial() {
    auto& ads = eng::sdk::Ads();
    // With none ready the pause flag stays as it is, so the next return to the app is not mistaken
    // for the end of an advert.
    if (!ads.IsInterstitialReady()) return;
    _isAdPause = true;
    ads.ShowInterstitial();
}

void AdNetworkManager::ShowVideo() {
    if (!IsVideoReady()) return;
    eng::Time::SetTimeScale(0);
    _isAdPause = true;
    GameMananger* gm = GameMananger::_instance.get();
    // Copied now, because the game's current request may have changed by the time the outcome
    // arrives.
    const VideoRequest asked = gm ? gm->videoRequest : VideoRequest{};
    auto& ads = eng::sdk::Ads();
    // A video already on screen keeps its request; the SDK refuses this one.
    if (!ads.IsShowing()) onScreen_ = OnScreen{asked, false};
    eng::Ref<AdNetworkManager> self(this);
    ads.ShowRewarded([self, asked](eng::sdk::AdOutcome outcome) {
        if (self) self->VideoEnded(asked, outcome);
    });
}

// Ends one request. Serials are compared, not codes, so the refusal of a second video does not
// clear the one on screen: with serial 7 showing and serial 8 refused, onScreen_ keeps 7 and only
// the listeners of 8's code are called.
void AdNetworkManager::VideoEnded(const VideoRequest& asked, eng::sdk::AdOutcome outcome) {
    if (onScreen_ && onScreen_->request.serial == asked.serial) onScreen_.reset();
    // Paying is left to the reward callback. That one has to come first: after the reset above, a
    // reward finds no video and is ignored.
    if (outcome == eng::sdk::AdOutcome::Rewarded) return;
    // Only the feature that asked hears it; a later request's feature does not.
    const std::vector<Declined> snapshot = declined_;
    // Looping over a copy lets a callback register further listeners. The owner is tested right
    // before each call, as an earlier callback may have destroyed it.
    for (const Declined& d : snapshot)
        if (d.code == asked.code && d.owner) d.fn();
    std::erase_if(declined_, [](const Declined& d) { return !d.owner; });
}

void AdNetworkManager::ListenDeclined(int adCode, const eng::Object* owner,
                                      std::function<void()> onDeclined) {
    // An empty function would throw when called, and an entry without an owner would be dropped
    // uncalled. Entries are not deduplicated: registering twice means two calls.
    if (!owner || !onDeclined) return;
    declined_.push_back({adCode, eng::Ref<const eng::Object>(owner), std::move(onDeclined)});
}

void AdNetworkManager::OnRewardedVideoReceivedRewardEvent() {
    GameMananger* gm = GameMananger::_instance.get();
    if (!gm || !onScreen_ || onScreen_->paid) {
        // A second reward for one video, or a video nobody asked for: nothing to pay.
        eng::Time::SetTimeScale(1);
        Debug("reward with no video of ours on screen ignored");
        return;
    }
    // Set before any listener runs, so a repeated reward for this video is turned away above.
    onScreen_->paid = true;
    // A copy, as a listener may start another video during the pay-out and replace onScreen_.
    const VideoRequest paid = onScreen_->request;
    // Cleared first: a listener that asks for the next video keeps its own code.
    if (gm->videoRequest.serial == paid.serial) gm->WhitchAds = 0;
    gm->AddADCount();
    gm->AddWatchedVideo();
    eng::Time::SetTimeScale(1);
    // The lambda refers to locals of this call, so it is valid only until this method returns.
    VideoOffer::PayOut(paid, [&] { Dispatch(*gm, paid.code); });
}

// Carries out one code's table entry, broadcast first and report second. Code 16 broadcasts its
// key with the int 0 and reports its row's label; code 13 has neither key nor row, so nothing
// follows. An unknown code ends quietly.
void AdNetworkManager::Dispatch(GameMananger& gm, int code) {
    const AdReward* reward = FindAdReward(code);
    if (!reward) return;
    if (code == 4) gm.GetAwared(2);
    if (reward->key) {
        switch (reward->arg) {
            case AdReward::Arg::None:
                EventManager::Broadcast(*reward->key);
                break;
            case AdReward::Arg::Int:
                EventManager::Broadcast(*reward->key, reward->value);
                break;
            case AdReward::Arg::Bool:
                EventManager::Broadcast(*reward->key, reward->value != 0);
                break;
        }
    }
    if (code == 3) UiMananger::Get()->ClosePanel(ClassEnum::UIType::UIAddTiLiPanel);
    if (!reward->row) return;
    // The grant has happened; the report needs the row's label.
    if (const EventData* row = Data::GetEventData(*reward->row)) {
        CoreServices::Attribution().TrackAttributionEvent(AttributionEventType::ad,
                                                          {{"id", row->Des}, {"type", "1"}});
        return;
    }
    eng::Log::Error("未包含此事件 " + std::to_string(static_cast<int>(*reward->row)));
}

void AdNetworkManager::OnAppFocus(bool focused) {
    if (!focused) return;
    // Coming back from one of our own adverts shows no interstitial.
    if (!_isAdPause) ShowInterstitial();
    // One return uses the flag up; the next one with no advert before it shows an interstitial if
    // one is ready.
    _isAdPause = false;
}

void AdNetworkManager::OnAppPause(bool paused) {
    eng::sdk::Ads().OnAppPause(paused);
}

void AdNetworkManager::StartReload() {
    StartRoutine(ReloadInterstitial());
}

eng::Routine AdNetworkManager::ReloadInterstitial() {
    // Game seconds: while an advert holds time at 0 no reload fires.
    co_await eng::Wait::Seconds(kReloadSeconds);
    auto& ads = eng::sdk::Ads();
    // Several reloads can be waiting at once, and an advert may have loaded meanwhile; a reload
    // that finds one ready does nothing.
    if (!ads.IsInterstitialReady()) ads.LoadInterstitial();
}
