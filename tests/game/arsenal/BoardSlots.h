#pragma once
#include "game/arsenal/EquipBoard.h"
#include "game/arsenal/EquipItem.h"

namespace arsenal_test {

// The board's slots as the cases name them.
inline EquipBoard::Slot Bag(int n) {
    return {EquipBoard::Place::Bag, n};
}
inline EquipBoard::Slot Eq(int n) {
    return {EquipBoard::Place::Equip, n};
}
inline EquipBoard::Slot Trash() {
    return {EquipBoard::Place::Trash, 0};
}
// Distinct for every item (10 × tier + kind + 1), so a wrong share shows in the combat power.
inline int RateOf(int id) {
    return 10 * EquipItem::Jie(id) + EquipItem::KindOf(id) + 1;
}

}  // namespace arsenal_test
