#include "game/core/services/AdManagerStandIn.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/Time.h"
#include "engine/platform/Sdk.h"
#include "engine/platform/Settings.h"
#include "game/core/services/CoreServices.h"

EW_COMPONENT(AdManagerStandIn);

void AdManagerStandIn::OnCreate() {
    if (CoreServices::AdManager()) {
        // The boot scene is loaded once; a second advertising object would answer twice.
        eng::Destroy(gameObject());
        return;
    }
    CoreServices::PublishAdManager(this, this);
    eng::DontDestroyOnLoad(gameObject());
    auto& ads = eng::sdk::Ads();
    ads.Init(eng::Settings::GetString("ads.app_key"));
    ads.LoadInterstitial();
}

void AdManagerStandIn::OnDestroy() {
    CoreServices::Withdraw(this);
}

bool AdManagerStandIn::getVideo() {
    return eng::sdk::Ads().IsRewardedReady();
}

void AdManagerStandIn::ShowVideo() {
    if (!getVideo()) return;
    eng::Ref<AdManagerStandIn> self(this);
    eng::sdk::Ads().ShowRewarded([self](eng::sdk::AdOutcome) {
        // Paid, closed or failed: the game goes on.
        if (self) eng::Time::SetTimeScale(1);
    });
}

void AdManagerStandIn::ShowInterstitial() {
    auto& ads = eng::sdk::Ads();
    if (!ads.IsInterstitialReady()) return;
    ads.ShowInterstitial();
    ads.LoadInterstitial();  // the next one, for the next result screen
}
