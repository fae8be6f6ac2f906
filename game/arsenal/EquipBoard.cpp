/*
 * Holds the rules for dragging equipment between bag, equipped slots and trash, and applies them
 * straight to the player's lists. Drop is the way in: it checks the tutorial gate, empty sources
 * and locked slots, then leaves the move to BagOnto or EquippedOnto. The Outcome tells the caller
 * what to show, while the data has already changed. A merge keeps its two slots locked in pending_
 * until EndMerge is called for its target.
 */
#include "game/arsenal/EquipBoard.h"

#include <algorithm>

#include "game/arsenal/EquipItem.h"
#include "game/core/Saturating.h"

namespace {
using Place = EquipBoard::Place;
using Slot = EquipBoard::Slot;

// The tutorial's one allowed move per step: from a bag slot onto a slot.
struct TutorialMove {
    int from;
    Slot to;
};
// Indexed by EquipPanelStep: steps 0 and 1 merge bag slot 1 onto 2 and 3 onto 4, then steps 2 and
// 3 equip the results from bag slots 2 and 4. The order must match AdvanceTutorial.
constexpr TutorialMove kTutorial[EquipBoard::kTutorialDone] = {
    {1, {Place::Bag, 2}}, {3, {Place::Bag, 4}}, {2, {Place::Equip, 2}}, {4, {Place::Equip, 4}}};
// The helmet every new game starts with in bag slot 1: the tutorial is built around it.
constexpr int kTutorialItem = 1;
// The last level that is destroyed without asking: 19 goes at once, 20 asks.
constexpr int kFreeDestroyMaxLevel = 19;
}  // namespace

EquipBoard::EquipBoard(PlayerInfo& info, EquipMerge::Dice& dice) : info_(info), dice_(dice) {}

// Null for a place without lists, such as the trash; At then reads an empty item and Set does
// nothing.
std::vector<int>* EquipBoard::Ids(Place place) {
    if (place == Place::Bag) return &info_.GridList;
    if (place == Place::Equip) return &info_.EquipList;
    return nullptr;
}

std::vector<int>* EquipBoard::Levels(Place place) {
    if (place == Place::Bag) return &info_.GridLevelList;
    if (place == Place::Equip) return &info_.EquipLevelList;
    return nullptr;
}

// Slot numbers count from 1, so slot 3 is index 2. A number out of range reads as an empty item,
// and a missing level reads as 0. The const_cast only reuses the lookups; nothing is written.
EquipBoard::Item EquipBoard::At(Slot slot) const {
    auto* self = const_cast<EquipBoard*>(this);
    const std::vector<int>* ids = self->Ids(slot.place);
    const std::vector<int>* levels = self->Levels(slot.place);
    const size_t i = static_cast<size_t>(slot.number - 1);
    if (!ids || slot.number < 1 || i >= ids->size()) return {};
    return {(*ids)[i], i < levels->size() ? (*levels)[i] : 0};
}

void EquipBoard::Set(Slot slot, Item item) {
    std::vector<int>* ids = Ids(slot.place);
    std::vector<int>* levels = Levels(slot.place);
    if (!ids || slot.number < 1) return;
    const size_t i = static_cast<size_t>(slot.number - 1);
    // The two lists always change together; a short list grows rather than drop the write.
    if (ids->size() <= i) ids->resize(i + 1, 0);
    // Padding is 0, and id 0 means an empty slot: writing slot 5 of a list of 2 adds slots 3 and 4
    // as empty.
    if (levels->size() <= i) levels->resize(i + 1, 0);
    (*ids)[i] = item.id;
    (*levels)[i] = item.level;
}

int EquipBoard::Share(Item item) {
    // An empty slot is worth 0, so callers can subtract shares without checking for one.
    return item.id == 0 ? 0 : EquipItem::CombatPower(item.id, item.level);
}

bool EquipBoard::NeedsConfirm(Item item) {
    return item.level > kFreeDestroyMaxLevel || EquipItem::Jie(item.id) > 1;
}

bool EquipBoard::TutorialRunning() const {
    return !info_.FirstOpenEquip && info_.EquipPanelStep < kTutorialDone;
}

bool EquipBoard::TutorialCanStart() const {
    const int step = info_.EquipPanelStep;
    if (info_.FirstOpenEquip || step < 0 || step >= kTutorialDone) return false;
    // The first page needs the new game's helmet; a later one (the panel left or the
    // game restarted part way) needs the move its page asks for to be there to make.
    const TutorialMove& move = kTutorial[step];
    // At step 1, bag slots 3 and 4 must both be filled for the merge; at step 2, bag slot 2 must
    // be filled and equipped slot 2 empty.
    const Item from = At({Place::Bag, move.from});
    if (step == 0) return from.id == kTutorialItem && At(move.to).id != 0;
    const bool intoBag = move.to.place == Place::Bag;
    return from.id != 0 && (intoBag ? At(move.to).id != 0 : At(move.to).id == 0);
}

void EquipBoard::EndTutorial() {
    info_.FirstOpenEquip = true;
}

// Covers both ends of a waiting merge, so neither the emptied source nor the result can be moved
// before EndMerge.
bool EquipBoard::Locked(Slot slot) const {
    return std::any_of(pending_.begin(), pending_.end(),
                       [&](const Pending& p) { return p.source == slot || p.target == slot; });
}

bool EquipBoard::MergeWaiting(Slot target) const {
    return std::any_of(pending_.begin(), pending_.end(),
                       [&](const Pending& p) { return p.target == target; });
}

std::vector<bool> EquipBoard::EndMerge(Slot target) {
    auto it =
        std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.target == target; });
    if (it == pending_.end()) return {};
    // Moved out before the erase destroys the entry. Erasing it also unlocks both slots; a target
    // with no waiting merge gives an empty list.
    std::vector<bool> signals = std::move(it->tutorialStep);
    pending_.erase(it);
    return signals;
}

bool EquipBoard::MayDrag(Slot slot) const {
    if (Locked(slot)) return false;
    if (!TutorialRunning()) return true;
    // Only the number is compared here; Gate checks the place as well at the drop. A negative step
    // is read as step 0 to keep the index in range.
    return slot.number == kTutorial[std::max(0, info_.EquipPanelStep)].from;
}

bool EquipBoard::Gate(Slot source, Slot target, Outcome& refused) const {
    if (!TutorialRunning()) return true;
    const TutorialMove& move = kTutorial[std::max(0, info_.EquipPanelStep)];
    if (source.place != Place::Bag || source.number != move.from) return false;  // refused outright
    if (!(target == move.to)) {
        // The right item on the wrong slot is sent back to its place, whereas a wrong source
        // leaves the outcome at its default.
        refused.effect = Effect::Recentre;
        return false;
    }
    return true;
}

EquipBoard::Outcome EquipBoard::Drop(Slot source, Slot target) {
    Outcome out;
    if (!Gate(source, target, out)) return out;
    // These drops change nothing. An empty source ends here too, so the rules below can rely on a
    // real item.
    if (source == target || source.place == Place::Trash || At(source).id == 0) return out;
    if (Locked(source) || Locked(target)) {
        out.effect = Effect::Recentre;
        return out;
    }
    return source.place == Place::Bag ? BagOnto(source, target) : EquippedOnto(source, target);
}

EquipBoard::Outcome EquipBoard::BagOnto(Slot source, Slot target) {
    if (target.place == Place::Trash) return TrashRule(source);
    const Item a = At(source), b = At(target);
    if (target.place == Place::Bag) {
        // Two filled bag slots merge unless either item is final; then they swap as if no merge
        // existed.
        if (b.id != 0 && !EquipMerge::IsFinal(a) && !EquipMerge::IsFinal(b)) return Merge(source, target);
        return MoveOrSwap(source, target);
    }
    Outcome out = MoveOrSwap(source, target);
    // Both items were read before the move overwrote their slots. A share of 30 replacing one of
    // 20 gives +10; onto an empty slot it gives +30.
    out.fightingChange = Share(a) - Share(b);
    out.sound = DBMusic::CompuseEquip;
    out.freshEquipInfo = true;
    if (b.id == 0) {
        out.targetMarker = false;
        // Only filling an empty slot moves the tutorial on; a swap does not.
        out.tutorialStep = AdvanceTutorial(false);
    }
    info_.fighting = SaturatingAdd(info_.fighting, out.fightingChange);
    return out;
}

EquipBoard::Outcome EquipBoard::EquippedOnto(Slot source, Slot target) {
    if (target.place == Place::Trash) {
        Outcome out = TrashRule(source);
        out.freshEquipInfo = true;
        return out;
    }
    const Item a = At(source), b = At(target);
    Outcome out = MoveOrSwap(source, target);
    out.freshEquipInfo = true;
    if (target.place == Place::Bag) {
        // Leaving the equipped slots takes the item's share; a swap brings the other's in.
        out.fightingChange = Share(b) - Share(a);
        info_.fighting = SaturatingAdd(info_.fighting, out.fightingChange);
    } else {
        // Between two equipped slots the total stays the same, so fighting is not touched.
        out.sound = DBMusic::CompuseEquip;
        if (b.id == 0) out.targetMarker = false;
    }
    if (b.id == 0) out.sourceMarker = true;
    return out;
}

// One path serves both cases: when the target was empty, writing its item back is what clears the
// source.
EquipBoard::Outcome EquipBoard::MoveOrSwap(Slot source, Slot target) {
    const Item a = At(source), b = At(target);
    Set(target, a);
    Set(source, b);
    Outcome out;
    out.effect = b.id == 0 ? Effect::Move : Effect::Swap;
    return out;
}

EquipBoard::Outcome EquipBoard::Merge(Slot source, Slot target) {
    Outcome out;
    out.effect = Effect::Merge;
    out.merge = EquipMerge::Compute(At(source), At(target), dice_);
    Set(source, {});
    Set(target, out.merge.item);
    ++info_.MergeEquip;
    // The result is in the lists already and the tutorial step has moved on, but its signals wait
    // here until EndMerge hands them out.
    pending_.push_back({source, target, AdvanceTutorial(true)});
    return out;
}

EquipBoard::Outcome EquipBoard::TrashRule(Slot source) {
    if (NeedsConfirm(At(source))) {
        Outcome out;
        // Nothing is changed yet; the item goes only when Destroy is called for the slot.
        out.effect = Effect::AskDestroy;
        return out;
    }
    return Destroy(source);
}

EquipBoard::Outcome EquipBoard::Destroy(Slot slot) {
    Outcome out;
    const Item item = At(slot);
    // Checked here as well, because the slot may have been emptied or locked between the question
    // and the answer.
    if (item.id == 0 || Locked(slot)) return out;
    out.effect = Effect::Destroyed;
    out.sound = DBMusic::Upgrade;
    // Only equipped items count towards fighting, so destroying one from the bag leaves it alone.
    if (slot.place == Place::Equip) {
        out.fightingChange = -Share(item);
        info_.fighting = SaturatingAdd(info_.fighting, out.fightingChange);
        out.sourceMarker = true;
    }
    Set(slot, {});
    return out;
}

std::vector<bool> EquipBoard::AdvanceTutorial(bool merge) {
    if (info_.FirstOpenEquip) return {};
    int& step = info_.EquipPanelStep;
    // Steps 0 and 1 advance on a merge and step 2 on equipping, so the values run 0, 1, 2, 3; the
    // move at step 3 then ends the tutorial for good. A move that does not fit the step returns no
    // signals.
    const bool early = merge ? (step == 0 || step == 1) : step == 2;
    if (early) {
        ++step;
        return {true, false};
    }
    if (step == 3) {
        step = kTutorialDone;
        EndTutorial();
        return {false};
    }
    return {};
}
