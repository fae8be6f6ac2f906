#pragma once
#include <optional>
#include <vector>

#include "game/arsenal/EquipMerge.h"
#include "game/core/DBMusic.h"
#include "game/core/GameLimits.h"
#include "game/core/PlayerInfo.h"

// The rules of the equipment board over the save record's four slot lists and
// the combat power: what a drop from one slot onto another does, the merge, the
// destroy threshold and the bag tutorial's gate. It changes the record at once
// and tells the views what to show; it never touches a view itself, so every
// rule is tested without a screen.
//
// A merge writes its result into the target's entries at the drop; only the
// reveal waits. Until the view reports the reveal (EndMerge) both slots of the
// merge refuse drags and drops, so nothing can be dropped on the invisible
// target or dragged out of it, and a panel closed or a save written during the
// wait finds every item where it belongs.
class EquipBoard {
public:
    enum class Place { Bag, Equip, Trash };
    struct Slot {
        Place place = Place::Bag;
        int number = 0;  // 1..19 in the bag, 1..5 equipped; the trash has none
        bool operator==(const Slot&) const = default;
    };
    using Item = EquipMerge::Item;

    static constexpr int kBagSlots = GameLimits::kBagCells;
    static constexpr int kEquipSlots = GameLimits::kEquipSlots;
    // The tutorial step at which the tutorial is over.
    static constexpr int kTutorialDone = 4;

    enum class Effect {
        Nothing,     // refused or meaningless: the views stay as they are
        Recentre,    // refused by the tutorial: the source's view goes back to its place
        Move,        // the source's item went into the empty target
        Swap,        // the two items changed places
        Merge,       // the source is empty, the target holds the result (revealed later)
        Destroyed,   // the source's item is gone
        AskDestroy,  // the item is worth asking about first; nothing changed yet
    };
    // What a drop (or a destroy) did, for the views to show.
    struct Outcome {
        Effect effect = Effect::Nothing;
        int fightingChange = 0;
        // "+" markers of empty equipped slots to show (true) or hide (false).
        std::optional<bool> sourceMarker, targetMarker;
        std::optional<DBMusic> sound;
        bool freshEquipInfo = false;     // the bonus totals may have changed
        std::vector<bool> tutorialStep;  // the tutorial's page signals, in order
        EquipMerge::Result merge;        // the merge's result, for Merge
    };

    explicit EquipBoard(PlayerInfo& info, EquipMerge::Dice& dice = EquipMerge::GameDice());

    // The item in a slot ({0, 0} for an empty slot, the trash or a number out of range).
    Item At(Slot slot) const;
    // An item's share of the combat power.
    static int Share(Item item);
    // Items above level 19 or above tier 1 are destroyed only once the player confirms.
    static bool NeedsConfirm(Item item);

    // Whether a drag may start on (or move from) the slot: the tutorial's gate
    // and the merge lock. Only the slot's number counts for the gate.
    bool MayDrag(Slot slot) const;
    // The drop of the source's item on the target.
    Outcome Drop(Slot source, Slot target);
    // Destroys the slot's item: the trash rule once it needs no confirmation,
    // and the confirmed destroy.
    Outcome Destroy(Slot slot);

    // True while the slot takes part in a merge whose result is not shown yet.
    bool Locked(Slot slot) const;
    // A merge onto the slot waits to be shown (its result is in the lists already).
    bool MergeWaiting(Slot target) const;
    bool MergePending() const { return !pending_.empty(); }
    // The view has shown the merge on the target: the lock ends. Returns the
    // tutorial's page signals the merge earned (shown with the result).
    std::vector<bool> EndMerge(Slot target);
    // Ends every pending merge (the panel is going away); their results are in the lists already.
    void EndAllMerges() { pending_.clear(); }

    // The bag tutorial runs while it is not over; it starts (again) on the page
    // it reached when that page's move can be made: the first page over the new
    // game's helmet in bag slot 1. One that cannot start ends itself, so the gate
    // never confines a player who has no instructions on screen.
    bool TutorialRunning() const;
    bool TutorialCanStart() const;
    void EndTutorial();
    int TutorialStep() const { return info_.EquipPanelStep; }

    PlayerInfo& info() { return info_; }
    const PlayerInfo& info() const { return info_; }

private:
    // The one record of a merge between its drop and its reveal.
    struct Pending {
        Slot source, target;
        std::vector<bool> tutorialStep;
    };
    std::vector<int>* Ids(Place place);
    std::vector<int>* Levels(Place place);
    void Set(Slot slot, Item item);
    bool Gate(Slot source, Slot target, Outcome& refused) const;
    Outcome BagOnto(Slot source, Slot target);
    Outcome EquippedOnto(Slot source, Slot target);
    Outcome MoveOrSwap(Slot source, Slot target);
    Outcome Merge(Slot source, Slot target);
    Outcome TrashRule(Slot source);
    // Advances the tutorial after an equip into an empty slot or a merge.
    std::vector<bool> AdvanceTutorial(bool merge);

    PlayerInfo& info_;
    EquipMerge::Dice& dice_;
    std::vector<Pending> pending_;
};
