#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/platform/Sdk.h"
#include "game/core/VideoOffer.h"
#include "game/core/services/AdsLinks.h"

// The one advertising layer (IAdManager): it drives the advertising SDK,
// stops game time while an advert the game asked for is up, keeps an
// interstitial loaded, and turns the SDK's reward into the pay-out of the
// video on screen, with the ad code that video was asked with. It sits beside
// AdManager on the boot scene's ad object.
class GameMananger;
class AdNetworkManager : public eng::Behaviour, public IAdManager {
public:
    static eng::Ref<AdNetworkManager> instance;

    std::string appKey;  // from the setting ads.app_key
    bool _isAdPause = false;

    bool IsVideoReady() const;

    // ---- IAdManager ----
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    void LoadVideo() override {}
    void ShowVideo() override;
    bool getVideo() override { return IsVideoReady(); }

    // The SDK's reward callback: counts the advert, gives game time back,
    // pays the listener of the code the video on screen was asked with, once,
    // and reports the advert.
    void OnRewardedVideoReceivedRewardEvent();

    // Requesters told when their video ends unpaid (see IAdManagerHost).
    void ListenDeclined(int adCode, const eng::Object* owner, std::function<void()> onDeclined);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnAppFocus(bool focused) override;
    void OnAppPause(bool paused) override;

private:
    struct Declined {
        int code;
        eng::Ref<const eng::Object> owner;
        std::function<void()> fn;
    };
    // The video on screen: the request it was shown for, and whether it paid.
    struct OnScreen {
        VideoRequest request;
        bool paid = false;
    };
    void RegisterCallbacks();
    void VideoEnded(const VideoRequest& asked, eng::sdk::AdOutcome outcome);
    void Dispatch(GameMananger& gm, int code);
    void StartReload();
    eng::Routine ReloadInterstitial();

    bool started_ = false;
    std::vector<Declined> declined_;
    std::optional<OnScreen> onScreen_;
};
