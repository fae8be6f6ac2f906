#pragma once
#include "game/core/ClassEnum.h"
#include "game/core/services/ArsenalLinks.h"

namespace ClassEnum {
// What the new-item panel announces: a gun-fire effect or a gun.
enum class TxAwaredType : int { GunFire = 0, Gun = 1 };
}  // namespace ClassEnum

// The card reveal (CardPanel, panel type CardShowPanel) as every chest of the
// game reaches it: hub slots, the won chest, the timed hub chest, the store,
// the task chest, the bought chest and the airdrop. A chest's cards are
// granted when they are drawn; the reveal only shows them.
class IChestReveal {
public:
    virtual ~IChestReveal() = default;
    // Draws, grants and reveals chest `ID` of the chest table, every amount times `rate`.
    virtual void CardInfo(int ID, int rate) = 0;
    // Draws, grants and reveals an airdrop crate: equipment cards only.
    virtual void ParadropCardInfo(int ID) = 0;
    // Reveals cards granted before; a chest that arrives during a reveal waits for it.
    virtual void ShowGranted(GrantedChest chest) = 0;
    // A reveal is on screen or waiting to be.
    virtual bool Revealing() const = 0;

    // Grants the chest at once (through the arsenal) and reveals it: false when
    // nothing was granted. The cards stay granted when no reveal can be had.
    static bool OpenChest(int ID, int rate);
    static bool OpenParadrop(int ID);
    // The reveal of a chest granted before (by an opener whose chest flies
    // first): open the panel type, fetch the live panel, hand it the cards.
    // False, with a log line, when no reveal can be had.
    static bool Reveal(GrantedChest chest);
    // The live reveal panel is busy (never creates one).
    static bool Busy();
};

// The new-item panel (UiNewEquip, panel type UiNewEquip): announces and grants
// a newly won gun or gun-fire effect.
class INewItemPanel {
public:
    virtual ~INewItemPanel() = default;
    virtual void Info(int id, ClassEnum::TxAwaredType txAwaredType) = 0;

    // Opens the panel type, fetches the live panel and calls Info; false, with
    // a log line, when no panel can be had.
    static bool Show(int id, ClassEnum::TxAwaredType txAwaredType);
};

// A hub chest slot (BoxObj) as the hub and the game manager reach it.
class IChestSlot {
public:
    virtual ~IChestSlot() = default;
    // Selects (true) or deselects (false) a counting slot.
    virtual void CutBox(bool Isopen) = 0;
    // Writes the slot's countdown into its save record with the time of writing,
    // so a later start catches up from it.
    virtual void SynBoxData() = 0;
};
