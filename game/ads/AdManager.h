#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "game/core/services/AdsLinks.h"

class AdNetworkManager;

// The advertising facade of the boot scene's ad object: it publishes the ad
// player for the whole run (AdManager.instance.AdPlayer) and runs the country
// lookup that reports what every ten adverts were worth.
class AdManager : public eng::Behaviour, public IAdManagerHost {
public:
    static eng::Ref<AdManager> instance;

    // ---- IAdManagerHost ----
    IAdManager* AdPlayer() override;
    // Starts the country lookup unless one is already on its way.
    void synchronousIp() override;
    void ListenDeclined(int adCode, const eng::Object* owner, std::function<void()> onDeclined) override;

    bool lookupInFlight() const { return lookupInFlight_; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    eng::Routine CountryLookup();

    eng::Ref<AdNetworkManager> player_;
    bool lookupInFlight_ = false;
};
