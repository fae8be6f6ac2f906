/*
 * Runs the ad object's start-up and the country lookup behind the advert revenue report. On
 * creation it turns away a duplicate, starts a lookup, finds the ad player on the same object and
 * publishes itself through CoreServices, where the duplicate check looks. The lookup is a routine:
 * it waits for the server's reply, matches the country to a rate row, takes one batch off the
 * stored advert count and logs the value as a purchase. lookupInFlight_ is shared between
 * synchronousIp and that routine.
 */
#include "game/ads/AdManager.h"

#include <algorithm>
#include <memory>

#include "engine/core/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "engine/platform/Sdk.h"
#include "game/ads/AdNetworkManager.h"
#include "game/ads/AttributionEventManager.h"
#include "game/ads/CountryReply.h"
#include "game/core/Data.h"
#include "game/core/GameLimits.h"
#include "game/core/GameMananger.h"
#include "game/core/services/CoreServices.h"
#include "game/core/services/ServerUrl.h"

EW_COMPONENT(AdManager);

eng::Ref<AdManager> AdManager::instance;

namespace {
constexpr const char* kCountryPath = "/event/country/";
constexpr int kAdvertsPerReport = 10;
constexpr int kMaxCount = GameLimits::kAdCount;
}  // namespace

void AdManager::OnCreate() {
    if (CoreServices::AdManager()) {
        // The boot scene is loaded once; a second ad object would answer twice.
        eng::Destroy(gameObject());
        return;
    }
    AttributionEventManager::InstallLink();
    synchronousIp();
    instance = this;
    eng::DontDestroyOnLoad(gameObject());
    player_ = gameObject()->GetComponent<AdNetworkManager>();
    if (player_) {
        player_->SetEnabled(true);
    } else {
        eng::Log::Error("AdManager: no AdNetworkManager on " + gameObject()->name);
    }
    // Published last, so that player_ is already set when others reach AdPlayer through the
    // service.
    CoreServices::PublishAdManager(this, this);
}

void AdManager::OnDestroy() {
    CoreServices::Withdraw(this);
    // A rejected duplicate is destroyed too and must not clear the live object's pointer.
    if (instance.get() == this) instance = nullptr;
}

IAdManager* AdManager::AdPlayer() {
    return player_.get();
}

void AdManager::ListenDeclined(int adCode, const eng::Object* owner, std::function<void()> onDeclined) {
    if (player_) player_->ListenDeclined(adCode, owner, std::move(onDeclined));
}

void AdManager::synchronousIp() {
    // One lookup at a time: two answers to one batch of adverts would report it twice.
    if (lookupInFlight_) return;
    lookupInFlight_ = true;
    StartRoutine(CountryLookup());
}

eng::Routine AdManager::CountryLookup() {
    float value = 1;
    std::shared_ptr<eng::WebRequest> request =
        eng::World::Get().GetService<eng::Http>().Get(ServerUrl("server.event", kCountryPath), {}, this);
    co_await eng::UntilDone(request);
    // Cleared ahead of the early exits, so a failed or unreadable reply does not block the next
    // lookup.
    lookupInFlight_ = false;
    if (!request->succeeded()) {
        eng::Log::Info("AdManager: country lookup failed: " + eng::Log::Outside(request->error()));
        co_return;
    }
    const std::optional<IpAndCountry> reply = ReadIpAndCountry(request->text());
    if (!reply) {
        // The adverts stay counted: the next one asks again.
        eng::Log::Warning("AdManager: the country reply is not a record");
        co_return;
    }
    for (const IPData& row : Data::GetIPDatas()) {
        if (row.upper_country_code != reply->country) continue;
        value = row.CPM0;
        break;
    }
    // A country without a row keeps the starting 1 and reports 0.01; a CPM0 of 250 reports 2.5.
    value /= 100;
    // Lowered only now that the report is made.
    if (GameMananger* gm = GameMananger::_instance.get(); gm && gm->playerInfo)
        gm->playerInfo->_adcount = std::clamp(gm->playerInfo->_adcount - kAdvertsPerReport, 0, kMaxCount);
    eng::sdk::Social().LogPurchase(value, "USD", {{"mygame_packagename", "ror.uridez.uvezarazur"}});
}
