/*
 * Gives board tests a player record with its slot lists at full length and zeroed, combat power
 * 1000 and the tutorial done, plus Put to place an item and ShareOf to work out its part of combat
 * power.
 */
#pragma once
#include <gtest/gtest.h>

#include "game/arsenal/EquipBoard.h"
#include "game/arsenal/EquipItem.h"
#include "tests/game/arsenal/ArsenalFixture.h"
#include "tests/game/arsenal/BoardSlots.h"

namespace arsenal_test {

// A record with an empty board, the tutorial over, and every item's Rate distinct.
class BoardFixture : public ArsenalFixture {
protected:
    void SetUp() override {
        ArsenalFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // checked here.
        if (HasFatalFailure()) return;
        for (int id = 1; id <= 24; ++id) Equip(id).Rate = RateOf(id);
        info.GridList.assign(EquipBoard::kBagSlots, 0);
        info.GridLevelList.assign(EquipBoard::kBagSlots, 0);
        info.EquipList.assign(EquipBoard::kEquipSlots, 0);
        info.EquipLevelList.assign(EquipBoard::kEquipSlots, 0);
        info.FirstOpenEquip = true;
        info.EquipPanelStep = EquipBoard::kTutorialDone;
        info.fighting = 1000;
    }
    static int ShareOf(EquipBoard::Item i) { return RateOf(i.id) * i.level; }
    // Writes the record directly, past the board's rules. Slot numbers start at 1.
    void Put(EquipBoard::Slot s, EquipBoard::Item item) {
        auto& ids = s.place == EquipBoard::Place::Bag ? info.GridList : info.EquipList;
        auto& lvs = s.place == EquipBoard::Place::Bag ? info.GridLevelList : info.EquipLevelList;
        ids[static_cast<size_t>(s.number - 1)] = item.id;
        lvs[static_cast<size_t>(s.number - 1)] = item.level;
    }

    PlayerInfo info;
};

}  // namespace arsenal_test
