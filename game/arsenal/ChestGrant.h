#pragma once
#include <vector>

#include "game/core/services/ArsenalLinks.h"

// A chest's cards are granted the moment they are drawn, in the frame that
// paid for them, and the save is written with both; the card reveal then only
// shows them. A quit or a crash during the flight or the reveal keeps the
// cards (it used to lose the chest and grant nothing).
namespace ChestGrant {
// Chest `ID` of the chest table, every amount times `rate`; no cards (logged)
// when the chest has no row or gives none.
GrantedChest Chest(int ID, int rate);
// An airdrop crate: equipment cards only.
GrantedChest Airdrop();
// Cards made elsewhere, granted as a chest's are.
GrantedChest Cards(std::vector<CardTypeData> cards);
}  // namespace ChestGrant
