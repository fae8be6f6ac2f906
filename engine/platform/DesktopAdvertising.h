#pragma once
#include <string>
#include <type_traits>

#include "engine/core/ScreenOverlay.h"
#include "engine/core/World.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/Sdk.h"

namespace eng {

// The desktop stand-in of the advertising SDK. Its behaviour comes from the
// settings at the moment of each call: ads.mode
//   ready        videos and interstitials are available and play to their end
//   unavailable  nothing is ready; loads fail and shows fail
//   failing      videos report ready but every show fails
//   closed       videos play, then are closed before the end without reward
// and ads.video_seconds, how many real seconds an advert covers the screen.
// It runs on the real clock: the game stops game time while an advert is up.
// While an advert is up it covers the screen with its countdown.
class DesktopAdvertising : public Service, public sdk::Advertising, public ScreenOverlay {
public:
    DesktopAdvertising();
    void Init(const std::string& appKey) override;
    void SetListener(sdk::AdListener listener) override { listener_ = std::move(listener); }
    bool IsRewardedReady() override;
    void ShowRewarded(std::function<void(sdk::AdOutcome)> done = {}) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial() override;
    void OnAppPause(bool paused) override { paused_ = paused; }
    bool IsShowing() const override { return showing_ != Showing::None; }
    double ShowingSecondsLeft() const override;
    void CloseShowing() override;
    void DrawOverlay(OverlayPainter& painter) override;
    // An advert on screen takes every tap and key; it plays to its end.
    bool Covers() const override { return IsShowing(); }

    bool initialized() const { return initialized_; }
    const std::string& appKey() const { return appKey_; }
    bool paused() const { return paused_; }
    int rewardedShown() const { return rewardedShown_; }
    int interstitialsShown() const { return interstitialsShown_; }

private:
    enum class Showing { None, Rewarded, Interstitial };
    static std::string Mode();
    MainThreadQueue& queue();
    // Runs a listener member later, if it is set then.
    template <class... A>
    void Emit(std::function<void(A...)> sdk::AdListener::*member, std::type_identity_t<A>... args);
    void FinishRewarded(sdk::AdOutcome outcome);
    void FinishInterstitial();

    sdk::AdListener listener_;
    std::function<void(sdk::AdOutcome)> done_;
    std::string appKey_;
    bool initialized_ = false;
    bool paused_ = false;
    bool interstitialLoaded_ = false;
    bool loading_ = false;
    Showing showing_ = Showing::None;
    double endsAt_ = 0;
    MainThreadQueue::Id timer_ = 0;
    int rewardedShown_ = 0;
    int interstitialsShown_ = 0;
};

}  // namespace eng
