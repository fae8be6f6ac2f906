/*
 * Turns pointer events on a slot into requests to the panel's EquipBoard and mirrors the board's
 * answers in the item views. A drop arrives at the target slot: OnDrop finds the source in the
 * event, the board decides, and Apply moves, swaps, merges or destroys views. A merge has two
 * stages: Compose removes the source view and hides the target's, then Reveal shows the result
 * after a short wait. FinishMerge cuts that wait short, and DropMerge makes only the reports.
 */
#include "game/arsenal/GridPoolItem.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "game/arsenal/EquipItem.h"
#include "game/arsenal/UIEquipPanel.h"
#include "game/core/AudioMananger.h"
#include "game/core/EventManager.h"
#include "game/core/PanelKit.h"
#include "game/core/services/CoreServices.h"

EW_COMPONENT(GridPoolItem);

namespace {
using kit::Play;
using Place = EquipBoard::Place;
using E = UIButtonEvent;
const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kClear{1, 1, 1, 0};

// The slot number its object's name spells; 0 for any other name (the trash).
int NumberOf(const std::string& name) {
    // Three characters at most keep atoi far from overflow: "12" gives 12, while "1234" and
    // "Trash" give 0.
    if (name.empty() || name.size() > 3) return 0;
    for (char c : name)
        if (c < '0' || c > '9') return 0;
    return std::atoi(name.c_str());
}
}  // namespace

void GridPoolItem::OnCreate() {
    ID = NumberOf(gameObject()->name);
    if (gameObject()->tag == "Equip") {
        if (eng::Transform* t = gameObject()->transform().Find("Add"))
            Add = t->gameObject()->GetComponent<eng::Image>();
    } else if (gameObject()->tag == "Trash") {
        if (eng::Transform* t = gameObject()->transform().Find("Trash_red")) _redTrash = t->gameObject();
    }
}

void GridPoolItem::OnDestroy() {
    // A merge cut short by the panel closing was saved at the drop; only its report is left.
    DropMerge();
}

EquipBoard::Slot GridPoolItem::slot() const {
    const std::string& tag = gameObject()->tag;
    if (tag == "Equip") return {Place::Equip, ID};
    if (tag == "Trash") return {Place::Trash, 0};
    return {Place::Bag, ID};
}

UIEquipPanel* GridPoolItem::Panel() const {
    return gameObject()->GetComponentInParent<UIEquipPanel>();
}

// Null when no panel is found above the slot, so callers check the result before they act.
EquipBoard* GridPoolItem::Board() const {
    UIEquipPanel* p = Panel();
    return p ? p->Board() : nullptr;
}

GridPoolItem* GridPoolItem::SourceOf(const eng::PointerEventData& e) {
    eng::GameObject* g = e.pointerDrag.get();
    return g ? g->GetComponent<GridPoolItem>() : nullptr;
}

// ---- drag ----

void GridPoolItem::OnBeginDrag(eng::PointerEventData&) {
    GridItem* view = gridItem.get();
    if (!view) return;
    // The press that began this drag also started the tooltip wait. It is stopped before the board
    // is asked, so even a refused drag opens no tooltip.
    StopRoutine("WaitShowProp");
    EquipBoard* board = Board();
    if (!board || !board->MayDrag(slot())) return;
    EventManager::Broadcast(E::SetIconSprite, view->Item ? view->Item->sprite : std::string());
    view->SetTou();
    Play(DBMusic::TakeUp);
}

void GridPoolItem::OnDrag(eng::PointerEventData&) {
    EquipBoard* board = Board();
    if (board && board->MayDrag(slot())) EventManager::Broadcast(E::MoveIconSprite);
}

void GridPoolItem::OnEndDrag(eng::PointerEventData&) {
    EventManager::Broadcast(E::CloseIconSprite);
    if (GridItem* view = gridItem.get()) view->RecoverColor();
}

void GridPoolItem::OnDrop(eng::PointerEventData& e) {
    // Done ahead of the checks, so a drop that leads to nothing still switches the trash highlight
    // off.
    ShowRedTrash(false);
    GridPoolItem* source = SourceOf(e);
    EquipBoard* board = Board();
    if (!source || !board) return;
    // The dragged view is restored before Apply can hand it to another slot, because OnEndDrag
    // recovers only the view its own slot holds by then.
    if (source != this && source->gridItem) source->gridItem->RecoverColor();
    Apply(*source, board->Drop(source->slot(), slot()));
}

// ---- what a drop did ----

void GridPoolItem::Apply(GridPoolItem& source, const EquipBoard::Outcome& out) {
    using Effect = EquipBoard::Effect;
    // Nothing, Recentre and Merge return at once. The other effects go on to the shared tail,
    // which applies the markers, sound, tutorial signals and refresh. A merge plays its own sound
    // and gets its tutorial signals from EndMerge instead.
    switch (out.effect) {
        case Effect::Nothing:
            return;
        case Effect::Recentre:
            source.SetGridItemZero();
            return;
        case Effect::Move:
            TakeView(source);
            break;
        case Effect::Swap:
            SwapViews(source);
            break;
        case Effect::Merge:
            Compose(source, out.merge);
            return;
        case Effect::Destroyed:
            source.ShowDestroyed(out);
            break;
        case Effect::AskDestroy:
            // No view changes yet. The confirmation gets the source slot and whether it is an
            // equipped one, and the destroy itself goes through DestroyEquip or DestrpyEquiped.
            EventManager::Broadcast(E::ShowDestroyEquipCheck, &source, source.slot().place == Place::Equip);
            break;
    }
    if (out.sourceMarker) source.SetAdd(*out.sourceMarker);
    if (out.targetMarker) SetAdd(*out.targetMarker);
    // ShowDestroyed has already played the sound of a destroy, so playing it here would double it.
    if (out.sound && out.effect != Effect::Destroyed) Play(*out.sound);
    for (bool signal : out.tutorialStep) EventManager::Broadcast(E::SetEquipTutorial, signal);
    if (out.freshEquipInfo) EventManager::Broadcast(E::FreshEquipInfo, true);
}

// Complete in itself, with sound and marker, because the confirmed destroys call it without
// passing through Apply.
void GridPoolItem::ShowDestroyed(const EquipBoard::Outcome& out) {
    if (GridItem* view = gridItem.get()) eng::Destroy(view->gameObject());
    gridItem = eng::Ref<GridItem>();
    if (out.sound) Play(*out.sound);
    if (out.sourceMarker) SetAdd(*out.sourceMarker);
    EventManager::Broadcast(E::ShowSellPar);
}

void GridPoolItem::DestroyEquip() {
    EquipBoard* board = Board();
    // Handles bag slots only; an equipped slot is left to DestrpyEquiped. The view goes only if
    // the board reports Destroyed, so a refusal leaves slot and board in step.
    if (!board || slot().place != Place::Bag) return;
    const EquipBoard::Outcome out = board->Destroy(slot());
    if (out.effect == EquipBoard::Effect::Destroyed) ShowDestroyed(out);
}

void GridPoolItem::DestrpyEquiped() {
    EquipBoard* board = Board();
    if (!board || slot().place != Place::Equip) return;
    const EquipBoard::Outcome out = board->Destroy(slot());
    if (out.effect == EquipBoard::Effect::Destroyed) ShowDestroyed(out);
}

// Expects this slot to hold no view: the old reference is overwritten, and its object would stay
// behind undestroyed.
void GridPoolItem::TakeView(GridPoolItem& from) {
    gridItem = from.gridItem;
    from.gridItem = eng::Ref<GridItem>();
    SetGridItemZero();
}

void GridPoolItem::SwapViews(GridPoolItem& other) {
    std::swap(gridItem, other.gridItem);
    SetGridItemZero();
    other.SetGridItemZero();
}

void GridPoolItem::SetGridItemZero() {
    GridItem* view = gridItem.get();
    if (!view) return;
    eng::Transform& t = view->transform();
    // After a move or swap the view still hangs under its former slot, so it is reparented before
    // its local position is zeroed.
    if (t.parent() != &transform()) t.SetParent(&transform(), false);
    t.SetAsLastSibling();
    t.SetLocalPosition(eng::Vec3(0));
}

void GridPoolItem::SetAdd(bool Open) {
    if (eng::Image* add = Add.get()) add->color = Open ? kWhite : kClear;
}

void GridPoolItem::ShowRedTrash(bool on) {
    eng::GameObject* red = _redTrash.get();
    if (red && red->activeSelf() != on) red->SetActive(on);
}

// ---- merge ----

void GridPoolItem::Compose(GridPoolItem& source, const EquipMerge::Result& result) {
    GridItem* a = source.gridItem.get();
    GridItem* b = gridItem.get();
    const eng::Vec3 at = b ? b->transform().position() : transform().position();
    // Sent while both views still exist, since the pictures are read from them and the source view
    // is destroyed just below.
    EventManager::Broadcast(E::SetLeftAndRight, a && a->Item ? a->Item->sprite : std::string(),
                            b && b->Item ? b->Item->sprite : std::string(), at);
    ChangeMusic = result.tierUpSoundAtDrop;
    if (ChangeMusic) Play(DBMusic::ColorCompose);
    if (a) eng::Destroy(a->gameObject());
    source.gridItem = eng::Ref<GridItem>();
    if (b) b->Hide();
    // Started by name so that FinishMerge and DropMerge can stop the wait before they call Reveal
    // themselves.
    StartRoutine("waitToFresh", waitToFresh());
}

eng::Routine GridPoolItem::waitToFresh() {
    co_await eng::Wait::Seconds(kMergeReveal);
    Reveal(true);
}

void GridPoolItem::Reveal(bool onScreen) {
    // The board holds the one record of the merge; its result is in the lists already.
    EquipBoard* board = Board();
    // Without a waiting merge nothing happens, so FinishMerge and DropMerge may be called on any
    // slot.
    if (!board || !board->MergeWaiting(slot())) return;
    if (onScreen) {
        const EquipBoard::Item result = board->At(slot());
        // Every merge sounds once: at the drop when its tier rose, else now.
        if (!ChangeMusic) Play(DBMusic::ColorCompose);
        GridItem* b = gridItem.get();
        const eng::Vec3 at = b ? b->transform().position() : transform().position();
        // The tier is sent less one: a result whose Jie is 3 sends 2.
        EventManager::Broadcast(E::ShowComposePar, EquipItem::Jie(result.id) - 1, at);
        if (b) b->ShowItem(result.id, result.level);
    }
    // From here on the steps run off screen too, so a merge is ended on the board and reported
    // even when the panel closes during the wait.
    for (bool signal : board->EndMerge(slot())) EventManager::Broadcast(E::SetEquipTutorial, signal);
    if (ILogServer* log = CoreServices::LogServerManager()) log->LogStringEvent("合成装备", "");
    CoreServices::Attribution().TrackAttributionEvent(AttributionEventType::SyntheticEquipment, {});
}

void GridPoolItem::FinishMerge() {
    StopRoutine("waitToFresh");
    Reveal(true);
}

void GridPoolItem::DropMerge() {
    StopRoutine("waitToFresh");
    Reveal(false);
}

// ---- trash highlight and tooltip ----

void GridPoolItem::OnPointerEnter(eng::PointerEventData& e) {
    if (!IsTrash() || !e.dragging) return;
    // Only a drag from a slot that holds a view lights the trash; dragging an empty slot over it
    // does not.
    GridPoolItem* source = SourceOf(e);
    if (source && source->gridItem) ShowRedTrash(true);
}

void GridPoolItem::OnPointerExit(eng::PointerEventData& e) {
    if (IsTrash() && e.dragging) ShowRedTrash(false);
}

void GridPoolItem::OnPointerDown(eng::PointerEventData&) {
    EquipBoard* board = Board();
    // A merge's target already holds its result; it shows nothing until the reveal.
    if (!board || IsTrash() || board->Locked(slot())) return;
    const EquipBoard::Item item = board->At(slot());
    if (item.id == 0) return;
    // The id and level are passed along at the press, so the tooltip describes the item that was
    // there at that moment.
    StartRoutine("WaitShowProp", WaitShowProp(item.id, item.level));
}

void GridPoolItem::OnPointerUp(eng::PointerEventData&) {
    StopRoutine("WaitShowProp");
    // Sent on every release, whether or not the 0.2 seconds passed and the tooltip opened.
    EventManager::Broadcast(E::ShowEquipProp, false, 0, 0);
}

eng::Routine GridPoolItem::WaitShowProp(int id, int level) {
    co_await eng::Wait::Seconds(kTooltipWait);
    EventManager::Broadcast(E::ShowEquipProp, true, id, level);
    if (UIEquipPanel* panel = Panel()) panel->RetireHint();
}
