#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/PlayerInfo.h"
#include "game/core/TableRows.h"
#include "game/core/services/ArsenalLinks.h"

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
    // first row of that code grants its diamonds, or for a crate pack
    // everything its row holds (gold, diamonds, equipment, guns and its
    // legendary crates), saved before the product is consumed; the crates'
    // cards are revealed, then the hub celebrates. A code of no row grants
    // nothing and is left unconsumed.
    void PurchaserEvent(const std::string& code);
    void OnUpdate() override;
    // The chest level of a pack's legendary crates (the row's SeniorBox counts them).
    static constexpr int kPackChest = 3;

private:
    // Grants a crate pack's row: one reveal of its own cards, one per crate.
    static std::vector<GrantedChest> GrantPack(const PurchasingData& row);
    // The ids of an "a|b|c" column; a part that does not read is logged and skipped.
    static std::vector<int> Ids(const std::string& list, const char* column);
    // The bought-pack celebration over the hub.
    static void ShowFlyIn(const std::string& code);

    std::vector<std::string> flyIns_;  // purchases still to celebrate, in order
};
