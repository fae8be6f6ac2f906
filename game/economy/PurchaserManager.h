#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/PlayerInfo.h"

// Grants the packs bought for real money. It hears the purchase service's
// completion reports, and only those: a completed purchase is granted, the
// save is written at once, and only then does the service hear that the
// product is consumed. A persistent object made on first use, so a report
// that arrives while the buying panel is hidden or gone is still granted.
class PurchaserManager : public eng::Behaviour {
public:
    static eng::Ref<PurchaserManager> _instance;
    // The manager, made on a persistent object "PurchaserManager" on first use.
    static PurchaserManager* Get();
    // Asks the purchase service for the pack of this product code; the grant
    // follows the service's completion report.
    static void Buy(const std::string& code);

    void OnCreate() override;
    void OnDestroy() override;

    // The pack of `code` was paid for (the purchase service's report): the
    // first row of that code grants its diamonds, or a chest for a chest pack.
    // A code of no row grants nothing and is left unconsumed.
    void PurchaserEvent(const std::string& code);
    // The chest level a chest pack opens.
    static constexpr int kPackChest = 2;

private:
    // Opens one bought chest in the card reveal when one can be had.
    static void OpenBoughtChest(::PlayerInfo& p);
    // The bought-pack celebration over the hub.
    static void ShowFlyIn(const std::string& code);
};
