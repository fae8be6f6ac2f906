/*
 * Fills the hub's chest slots from the save and stores newly won chests in them. Each chest lives
 * in two places that must agree: a record in playerInfo->boxDatas and the BoxObj showing it, tied
 * together by the record's index. BuildSlots has to run first, since it publishes the slots and
 * adds the listeners that lead to ShowBox and UnfoldBox.
 */
#include "game/economy/BoxSlotRow.h"

#include "engine/core/Log.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/SaveManangr.h"
#include "game/core/UiMananger.h"
#include "game/economy/BoxObj.h"

EW_COMPONENT(BoxSlotRow);

// Null when the index is out of range or the child carries no BoxObj, so callers must check.
BoxObj* BoxSlotRow::Slot(int i) const {
    eng::Transform& t = const_cast<BoxSlotRow*>(this)->transform();
    if (i < 0 || i >= t.childCount()) return nullptr;
    return t.GetChild(i)->gameObject()->GetComponent<BoxObj>();
}

void BoxSlotRow::BuildSlots(IHubPanel* hub) {
    GameMananger* gm = GameMananger::_instance.get();
    if (!gm || !gm->playerInfo) {
        eng::Log::Error("BoxSlotRow: no game manager; the chest slots stay empty");
        return;
    }
    // Emptied first, so building again does not list a slot twice.
    gm->boxobjs.clear();
    for (int i = 0; i < kSlots; ++i) {
        BoxObj* slot = Slot(i);
        if (!slot) {
            eng::Log::Error("BoxSlotRow: child " + std::to_string(i) + " is not a chest slot");
            continue;
        }
        slot->Info(hub);
        gm->boxobjs.emplace_back(slot);
    }
    for (const ClassEnum::Box& box : gm->playerInfo->boxDatas) {
        if (box.Id == 0) continue;
        // Saved indices count from 1 and children from 0: index 3 goes to child 2, and index 0 is
        // refused.
        BoxObj* slot = box.index >= 1 && box.index <= kSlots ? Slot(box.index - 1) : nullptr;
        if (!slot) {
            eng::Log::Error("BoxSlotRow: a saved chest has no slot " + std::to_string(box.index));
            continue;
        }
        slot->Inatance(box.Id, box.Min, box.index, box.SecondsTime, box.nowTime);
    }
    // Slots may be rebuilt, but the listeners are added once; a second set would store or open
    // twice per event.
    if (built_) return;
    built_ = true;
    EventManager::AddEvent<>(UIButtonEvent::UiMainShowBox, this, [this] { ShowBox(); });
    EventManager::AddEvent<>(UIButtonEvent::UnfoldBox, this, [this] { UnfoldBox(); });
}

void BoxSlotRow::ShowBox() {
    GameMananger* gm = GameMananger::_instance.get();
    if (!gm || !gm->playerInfo) return;
    if (gm->boxID == 0) {
        eng::Log::Error("BoxSlotRow: no won chest to store");
        return;
    }
    BoxObj* free = nullptr;
    int position = 0;
    for (int i = 0; i < kSlots && !free; ++i)
        if (BoxObj* s = Slot(i); s && s->ID == 0) {
            free = s;
            position = i;
        }
    if (!free) {
        eng::Log::Error("BoxSlotRow: every chest slot is taken");
        // Dropped, so that the next won chest draws its own level instead of keeping this one.
        gm->boxID = 0;
        return;
    }
    const float minutes = BoxObj::GetOpenTime(gm->boxID);
    for (ClassEnum::Box& box : gm->playerInfo->boxDatas)
        if (box.Id == 0) {
            // The first empty record is used whatever its position in the list; index says which
            // slot it belongs to.
            box.Id = gm->boxID;
            box.Min = minutes;
            box.SecondsTime = 0;
            box.index = position + 1;
            break;
        }
    free->Inatance(gm->boxID, minutes, position + 1, 0);
    free->SynBoxData();  // written at once with its time, so nothing waited for is lost
    gm->boxID = 0;
    SaveManangr::SaveSoon();
}

void BoxSlotRow::UnfoldBox() {
    GameMananger* gm = GameMananger::_instance.get();
    if (!gm || !gm->IsGameOverExit) return;
    // Cleared before opening, so one finished battle opens the panel once.
    gm->IsGameOverExit = false;
    UiMananger::Get()->OpenUi(ClassEnum::UIType::Box);
}

void BoxSlotRow::OnDestroy() {
    if (!built_) return;
    EventManager::Removemag(UIButtonEvent::UiMainShowBox);
    EventManager::Removemag(UIButtonEvent::UnfoldBox);
}
