#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/services/AdsLinks.h"

// The advertising object of the boot scene until the advertising layer is
// built: it publishes itself as AdManager.instance, survives scene loads and
// plays the SDK's rewarded videos and interstitials. It dispatches no
// rewards: a video only stops game time while it is up.
class AdManagerStandIn : public eng::Behaviour, public IAdManagerHost, public IAdManager {
public:
    void OnCreate() override;
    void OnDestroy() override;

    IAdManager* AdPlayer() override { return this; }
    void synchronousIp() override {}

    bool getVideo() override;
    void ShowVideo() override;
    void ShowInterstitial() override;
    void LoadVideo() override {}
};
