/*
 * Draws the equipment board from the save record and keeps the views in step with it. OnStart
 * takes the record, makes the rules board and runs Info, which gathers the scene children, wires
 * the listeners and fills the slots; the tutorial comes last. After that the work arrives as
 * EventManager broadcasts, handled in AddEeve's listeners: moving the drag icon, playing merge
 * effects, opening the tooltip or the destroy check, recounting the totals. Slots and saved lists
 * are matched by index, so the child order in the scene is the order of the record.
 */
#include "game/arsenal/UIEquipPanel.h"

#include <cstdio>

#include "engine/core/Assets.h"
#include "engine/core/Prefab.h"
#include "engine/core/TweenManager.h"
#include "engine/input/Input.h"
#include "engine/ui/RectLayout.h"
#include "game/arsenal/EquipItem.h"
#include "game/arsenal/GridPoolItem.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/MyGame.h"
#include "game/core/PanelKit.h"
#include "game/core/ResourceMananger.h"
#include "game/core/SaveManangr.h"
#include "game/core/UIEventListener.h"
#include "game/core/services/CoreServices.h"

EW_COMPONENT(UIEquipPanel);

namespace {
using kit::Show;
using E = UIButtonEvent;
constexpr const char* kItemAsset = "Item";
constexpr float kIconScale = 1.44f;  // the drag icon, over the picture's own size
constexpr int kTutorialPageLast = 3;
const eng::Color kWhite{1, 1, 1, 1};
// The word of each total row, in row order (not the kind order).
constexpr const char* kRowWords[UIEquipPanel::kRows] = {"Hp", "Crit", "Clip", "Power", "Gold", "Dodge"};

// Gives null both for an empty reference and for an object without the component, so callers need
// one test to skip a child that is not a slot.
GridPoolItem* SlotOf(const eng::Ref<eng::GameObject>& g) {
    return g ? g->GetComponent<GridPoolItem>() : nullptr;
}
}  // namespace

void UIEquipPanel::Fields(eng::FieldList<UIEquipPanel>& f) {
    EW_FIELDS(f, UIEquipPanel, Bg, InfoPool, MainGridPool, GridPool, NewTutorial, image_CloneIcon, Image_Left,
              Image_Right, SellPar, ComposePar, fingerImages, sprites, EquipProp, EquipIcon, PropTp,
              EquipName, EquipLv, PropName, PropValue, StarGrid, DestroyCheck, SureDestroy, CancelDestroy,
              _equipHitText, btn_Close);
}

// ---- creation ----

void UIEquipPanel::OnStart() {
    ::SaveManangr* save = ::SaveManangr::Get();
    // Without a save nothing is built: playerInfo and board_ stay null, and since Info is not
    // reached none of the listeners below is added from here.
    if (!save) return;
    playerInfo = &save->PlayerInfo();
    board_ = std::make_unique<EquipBoard>(*playerInfo);
    StartHint();
    // Hands the kind icons to the game manager, where ShowEquipProp reads them by kind. The loop
    // stops at the shorter of the two lists.
    if (GameMananger* gm = GameMananger::_instance.get())
        for (size_t k = 0; k < gm->IconSprites.size() && k < sprites.size(); ++k)
            gm->IconSprites[k] = sprites[k];
    Info();
    // Has to follow Info: the tutorial uses the pages and finger positions that Collect fills in.
    StartTutorialIfAble();
}

void UIEquipPanel::StartHint() {
    eng::GameObject* hint = _equipHitText.get();
    if (!hint) return;
    // The flag is part of the save record and is set by RetireHint, so a hint once retired stays
    // hidden on later openings.
    if (playerInfo->_equipClickHit) {
        hint->SetActive(false);
        return;
    }
    eng::Transform& t = hint->transform();
    t.SetLocalScale(eng::Vec3(0.95f));
    const eng::Vec3 p = t.localPosition();
    // Both loops run until RetireHint kills them. The text drifts up 3 units and back while it
    // swells from 0.95 to full size; with 1.5 s each way, a round trip takes 3 s.
    Tween1 = eng::Tweens::LocalMoveY(t, p.y + 3, 1.5f)
                 ->SetEase(eng::Ease::InOutQuad)
                 ->SetLoops(-1, eng::LoopType::Yoyo);
    Tween2 =
        eng::Tweens::Scale(t, 1.0f, 1.5f)->SetEase(eng::Ease::InOutQuad)->SetLoops(-1, eng::LoopType::Yoyo);
}

void UIEquipPanel::Info() {
    // The order matters: AddItem walks the lists that Collect fills, and ends by writing totals
    // into the texts found there.
    Collect();
    AddEeve();
    InfoComponent();
    AddItem();
}

// Runs once per panel, since it appends to the lists without clearing them. A child that lacks the
// wanted part still gets an entry, an empty one, so that list positions go on matching child
// positions.
void UIEquipPanel::Collect() {
    auto children = [](eng::GameObject* parent, auto&& each) {
        if (!parent) return;
        for (int i = 0; i < parent->transform().childCount(); ++i)
            each(parent->transform().GetChild(i)->gameObject());
    };
    children(InfoPool.get(), [this](eng::GameObject* row) {
        eng::Transform* num = row->transform().Find("Num");
        InfoTextList.emplace_back(num ? num->gameObject()->GetComponent<eng::Text>() : nullptr);
    });
    children(MainGridPool.get(), [this](eng::GameObject* s) { MainGridPoolList.emplace_back(s); });
    children(GridPool.get(), [this](eng::GameObject* s) { GridPoolList.emplace_back(s); });
    children(NewTutorial.get(), [this](eng::GameObject* page) { TutorialList.emplace_back(page); });
    // Each finger travels between the Pos1 and Pos2 markers beside it under the same parent. A
    // missing marker or finger adds a zero vector, which keeps StartPos and EndPos the same length
    // as fingerImages.
    for (const auto& finger : fingerImages) {
        eng::Transform* parent = finger ? finger->transform().parent() : nullptr;
        eng::Transform* a = parent ? parent->Find("Pos1") : nullptr;
        eng::Transform* b = parent ? parent->Find("Pos2") : nullptr;
        StartPos.push_back(a ? a->localPosition() : eng::Vec3(0));
        EndPos.push_back(b ? b->localPosition() : eng::Vec3(0));
    }
}

// Each listener's argument types are spelled out to match what its broadcast carries. An event
// added here needs its key in RemoveEeve's list too, or the listener would outlive the panel it
// captures.
void UIEquipPanel::AddEeve() {
    EventManager::AddEvent<>(E::OutCloseEquipPanel, this, [this] { Close(); });
    EventManager::AddEvent<std::string>(E::SetIconSprite, this,
                                        [this](const std::string& s) { SetIconSprite(s); });
    EventManager::AddEvent<>(E::MoveIconSprite, this, [this] { SetIconClonePos(); });
    EventManager::AddEvent<>(E::CloseIconSprite, this, [this] { CloseIconSprite(); });
    EventManager::AddEvent<std::string, std::string, eng::Vec3>(
        E::SetLeftAndRight, this,
        [this](const std::string& l, const std::string& r, eng::Vec3 at) { SetLeftRight(l, r, at); });
    EventManager::AddEvent<bool>(E::FreshEquipInfo, this, [this](bool flash) { ShowEquipAdd(flash); });
    EventManager::AddEvent<int, eng::Vec3>(E::ShowComposePar, this,
                                           [this](int i, eng::Vec3 at) { ShowParticle(i, at); });
    EventManager::AddEvent<bool>(E::SetEquipTutorial, this, [this](bool open) { ComputeStep(open); });
    EventManager::AddEvent<>(E::ShowSellPar, this, [this] { ShowSellPar(); });
    EventManager::AddEvent<bool, int, int>(
        E::ShowEquipProp, this, [this](bool show, int id, int lv) { ShowEquipProp(show, id, lv); });
    EventManager::AddEvent<GridPoolItem*, bool>(E::ShowDestroyEquipCheck, this,
                                                [this](GridPoolItem* s, bool eq) { ShowEquipCheck(s, eq); });
    EventManager::AddEvent<>(E::AddItem, this, [this] { ResetGold(); });
    if (eng::GameObject* b = CancelDestroy.get())
        UIEventListener::Get(b)->OnClick += [this](eng::GameObject*) { CancelDestroyClick(); };
    kit::Wire(SureDestroy, this, kit::Tap::Guarded, [this] { SureDestroyClick(); });
    // The button broadcasts instead of calling Close, so it takes the same path as every other
    // sender of OutCloseEquipPanel.
    if (eng::GameObject* b = btn_Close.get())
        UIEventListener::Get(b)->OnClick +=
            [](eng::GameObject*) { EventManager::Broadcast(E::OutCloseEquipPanel); };
}

void UIEquipPanel::RemoveEeve() {
    for (E key : {E::OutCloseEquipPanel, E::SetIconSprite, E::MoveIconSprite, E::CloseIconSprite,
                  E::SetLeftAndRight, E::FreshEquipInfo, E::ShowComposePar, E::SetEquipTutorial,
                  E::ShowSellPar, E::ShowEquipProp, E::ShowDestroyEquipCheck, E::AddItem})
        EventManager::Removemag(key);
}

void UIEquipPanel::Close() {
    UiBasic::Close();
    eng::Destroy(gameObject());
}

void UIEquipPanel::OnDestroy() {
    // Merges cut short were saved at their drops; each still makes its reports, whatever
    // order the slots go in.
    for (GridPoolItem* s : gameObject()->GetComponentsInChildren<GridPoolItem>(true)) s->DropMerge();
    // Comes after the slots have dropped their own merges. The board is null when OnStart found no
    // save.
    if (board_) board_->EndAllMerges();
    UiBasic::OnDestroy();
}

// ---- building the views ----

GridItem* UIEquipPanel::MakeView(eng::GameObject& slot) {
    const eng::Prefab prefab = eng::Assets::LoadPrefab(kItemAsset);
    eng::GameObject* copy = prefab.valid() ? eng::Instantiate(prefab, &slot) : nullptr;
    if (!copy) return nullptr;
    copy->transform().SetLocalPosition(eng::Vec3(0));
    return copy->GetComponent<GridItem>();
}

// An index beyond the id list leaves the view as it is, and a negative one does too, as the cast
// turns it into a huge number. If the level list is shorter than the id list, the item is shown at
// level 0.
void UIEquipPanel::SetItemInfo(GridPoolItem& slot, int index, bool equipped) {
    const auto& ids = equipped ? playerInfo->EquipList : playerInfo->GridList;
    const auto& levels = equipped ? playerInfo->EquipLevelList : playerInfo->GridLevelList;
    const size_t i = static_cast<size_t>(index);
    if (GridItem* view = slot.gridItem.get(); view && i < ids.size())
        view->ShowItem(ids[i], i < levels.size() ? levels[i] : 0);
}

// Fills the whole board for a new opening. The bag part clears old views first, but the equipped
// part does not, so a second call would stack new views on the old ones.
void UIEquipPanel::AddItem() {
    if (!playerInfo) return;
    ResetGold();
    for (size_t i = 0; i < MainGridPoolList.size(); ++i) {
        GridPoolItem* slot = SlotOf(MainGridPoolList[i]);
        // Id 0 marks an empty slot, which gets no view.
        if (!slot || i >= playerInfo->EquipList.size() || playerInfo->EquipList[i] == 0) continue;
        slot->gridItem = MakeView(*slot->gameObject());
        SetItemInfo(*slot, static_cast<int>(i), true);
        slot->SetAdd(false);
    }
    // Passes false because the first totals are not a change and should not flash.
    ShowEquipAdd(false);
}

// Rebuilds the bag views from the record; gold is not touched. It also answers the AddItem event,
// so an item put into the record shows up without reopening the panel.
void UIEquipPanel::ResetGold() {
    if (!playerInfo) return;
    // Every child of the bag but the last (the trash).
    for (size_t i = 0; i + 1 < GridPoolList.size(); ++i) {
        GridPoolItem* slot = SlotOf(GridPoolList[i]);
        if (!slot) continue;
        if (GridItem* old = slot->gridItem.get()) eng::Destroy(old->gameObject());
        // The reference is cleared before the empty-slot test, so a slot whose saved id is now 0
        // does not keep pointing at the destroyed view.
        slot->gridItem = eng::Ref<GridItem>();
        if (i >= playerInfo->GridList.size() || playerInfo->GridList[i] == 0) continue;
        slot->gridItem = MakeView(*slot->gameObject());
        SetItemInfo(*slot, static_cast<int>(i), false);
    }
}

// ---- totals ----

int UIEquipPanel::RowOf(const std::string& equipName) {
    // Matches the start of the name, with case, and takes the first row that fits: a name
    // beginning with "Clip" gives 2. With no match the result is −1 and ShowEquipAdd leaves the
    // item out.
    for (int row = 0; row < kRows; ++row) {
        const std::string word = kRowWords[row];
        if (equipName.compare(0, word.size(), word) == 0) return row;
    }
    return -1;
}

// Counts the totals afresh from the equipped list, each item adding its Add times its level: an
// Add of 1.5 at level 3 gives 4.5, written "+4.50%". With outUse set, the rows whose text changed
// also flash.
void UIEquipPanel::ShowEquipAdd(bool outUse) {
    Porp.fill(0);
    for (size_t i = 0; i < playerInfo->EquipList.size(); ++i) {
        const EquipData* row = Data::GetEquipData(playerInfo->EquipList[i]);
        const int r = row ? RowOf(row->EquipName) : -1;
        if (r >= 0)
            Porp[static_cast<size_t>(r)] +=
                row->Add * static_cast<float>(EquipItem::EquippedLevel(*playerInfo, i));
    }
    for (size_t r = 0; r < InfoTextList.size() && r < Porp.size(); ++r) {
        eng::Text* text = InfoTextList[r].get();
        char buf[48];
        std::snprintf(buf, sizeof buf, "+%.2f%%", static_cast<double>(Porp[r]));
        // Compares the formatted text, not the number, so a row whose two decimals stay the same
        // is neither rewritten nor flashed.
        if (!text || text->text == buf) continue;
        text->text = buf;
        if (!outUse) continue;
        // Ends a flash still running on this row, since two of them would write the same text's
        // colour at once.
        if (eng::Tween* old = tweens[r].get()) old->Kill(false);
        DoColorChange(static_cast<int>(r));
    }
}

// Blinks white and green three times and ends on green. Each of the six steps waits 0.04 s and
// fades for 0.02 s, 0.36 s in all. The caller kills the row's earlier flash first.
void UIEquipPanel::DoColorChange(int row) {
    eng::Text* text = InfoTextList[static_cast<size_t>(row)].get();
    if (!text) return;
    eng::Sequence* flash = eng::Tweens::NewSequence();
    const eng::Color steps[] = {kWhite, color_Green, kWhite, color_Green, kWhite, color_Green};
    // The tween callbacks hold this reference and test it on each use, because the text can be
    // destroyed while the flash runs.
    eng::Ref<eng::Text> target(text);
    for (const eng::Color& c : steps) {
        flash->AppendInterval(0.04f);
        flash->Append(eng::Tweens::ToColor([target] { return target ? target->color : eng::Color{}; },
                                           [target](const eng::Color& v) {
                                               if (target) target->color = v;
                                           },
                                           c, 0.02f));
    }
    flash->SetTarget(text);
    tweens[static_cast<size_t>(row)] = flash;
}

// ---- drag icon, merge halves, particles ----

void UIEquipPanel::SetIconSprite(const std::string& sprite) {
    eng::Image* icon = image_CloneIcon.get();
    if (!icon) return;
    icon->sprite = sprite;
    // The enlargement is applied only after the size has been reset to the picture's own: 100 × 50
    // becomes 144 × 72. Without the reset, each new drag would multiply the size again.
    if (icon->SetNativeSize()) icon->transform().rect()->sizeDelta *= kIconScale;
    icon->gameObject()->SetActive(true);
    // Puts the icon under the pointer at once; otherwise it would show where the last drag left it
    // until the next move event.
    SetIconClonePos();
}

// Projects the pointer onto the plane of the panel's parent. If the projection fails, the icon
// stays where it was.
void UIEquipPanel::SetIconClonePos() {
    eng::Image* icon = image_CloneIcon.get();
    eng::Transform* plane = transform().parent();
    if (!icon || !plane) return;
    eng::Vec3 world;
    if (eng::RectLayout::ScreenPointToWorldPoint(*plane, eng::Input::mousePosition(), world))
        icon->transform().SetPosition(world);
}

void UIEquipPanel::CloseIconSprite() {
    if (eng::Image* icon = image_CloneIcon.get()) icon->gameObject()->SetActive(false);
}

// An inactive copy counts as free; if there is none, the template is cloned and the clone joins
// the pool. A free half stays free until PlayHalf activates it, so it must be played before the
// same pool is asked again.
eng::Image* UIEquipPanel::Half(std::vector<eng::Ref<eng::Image>>& pool, eng::Image* templ) {
    for (const auto& h : pool)
        if (h && !h->gameObject()->activeSelf()) return h.get();
    if (!templ) return nullptr;
    eng::Transform* parent = templ->transform().parent();
    eng::GameObject* copy = eng::Instantiate(templ->gameObject(), parent ? parent->gameObject() : nullptr);
    eng::Image* half = copy ? copy->GetComponent<eng::Image>() : nullptr;
    if (half) pool.emplace_back(half);
    return half;
}

// Jumps the half aside by dx, holds it and brings it back. With at.x 100 and dx −7 it reaches 93
// in 0.04 s, waits 0.12 s and is back at 100 after another 0.08 s.
void UIEquipPanel::PlayHalf(eng::Image& half, const std::string& sprite, eng::Vec3 at, float dx) {
    half.sprite = sprite;
    half.transform().SetPosition(at);
    half.gameObject()->SetActive(true);
    eng::Transform& t = half.transform();
    eng::Ref<eng::Image> keep(&half);
    eng::Tweens::MoveX(t, at.x + dx, 0.04f)->OnComplete([keep, at] {
        if (!keep) return;
        eng::Tweens::MoveX(keep->transform(), at.x, 0.08f)
            ->SetDelay(0.12f)
            ->SetEase(eng::Ease::InQuad)
            ->OnComplete([keep] {
                // Switching the half off is also what returns it to the pool for Half to find.
                if (keep) keep->gameObject()->SetActive(false);
            });
    });
}

void UIEquipPanel::SetLeftRight(const std::string& left, const std::string& right, eng::Vec3 at) {
    // Halves are pooled: a second merge while the first still plays gets its own pair.
    eng::Image* l = Half(leftimages, Image_Left.get());
    eng::Image* r = Half(rightimages, Image_Right.get());
    constexpr float kApart = 7;
    if (l) PlayHalf(*l, left, at, -kApart);
    if (r) PlayHalf(*r, right, at, kApart);
}

// There is one particle system per index, so a repeat of the same index moves and replays it. An
// index outside the list is ignored.
void UIEquipPanel::ShowParticle(int index, eng::Vec3 at) {
    if (index < 0 || static_cast<size_t>(index) >= ComposePar.size()) return;
    if (eng::ParticleSystem* p = ComposePar[static_cast<size_t>(index)].get()) {
        p->transform().SetPosition(at);
        p->Play();
    }
}

void UIEquipPanel::ShowSellPar() {
    if (eng::ParticleSystem* p = SellPar.get()) p->Play();
}

// ---- tooltip and destroy confirmation ----

std::string UIEquipPanel::ParseEquipName(const std::string& name) {
    return EquipItem::DisplayName(name, MyGame::Language);
}

std::string UIEquipPanel::ParsePropName(int kind) {
    if (kind < 0 || kind >= EquipItem::kKinds) return "";
    return MyGame::GetStrLanguage(EquipItem::BonusName(kind));
}

std::string UIEquipPanel::PlainPercent(float value) {
    char buf[48];
    // Drops trailing zeros, unlike the totals with their fixed two decimals: 3.5 gives "+3.5%" and
    // 3 gives "+3%".
    std::snprintf(buf, sizeof buf, "+%.7g%%", static_cast<double>(value));
    return buf;
}

// Hiding ignores the id and level. Showing an id without a data row returns early and leaves the
// tooltip as it was.
void UIEquipPanel::ShowEquipProp(bool isshow, int id, int level) {
    eng::GameObject* prop = EquipProp.get();
    if (!isshow) {
        Show(prop, false);
        return;
    }
    const EquipData* row = Data::GetEquipData(id);
    if (!row) return;
    Show(prop, true);
    const int kind = EquipItem::KindOf(id), jie = EquipItem::Jie(id);
    GameMananger* gm = GameMananger::_instance.get();
    const eng::Color tier = gm ? gm->IntJieGetColor(jie) : kWhite;
    if (eng::Image* i = EquipIcon.get()) i->sprite = ResourceMananger::GetEquipSprites(row->EquipName);
    if (eng::Image* i = PropTp.get()) i->sprite = gm ? gm->IconSprites[static_cast<size_t>(kind)] : "";
    if (eng::Text* t = EquipLv.get()) t->text = "Lv:" + std::to_string(level);
    if (eng::Text* t = PropValue.get()) {
        // The same product that ShowEquipAdd sums, so the tooltip shows what one item adds at this
        // level.
        t->text = PlainPercent(row->Add * static_cast<float>(level));
        t->color = tier;
    }
    // Lights the first jie children and hides the rest: with jie 2, children 0 and 1 are shown.
    if (eng::GameObject* stars = StarGrid.get())
        for (int i = 0; i < stars->transform().childCount(); ++i)
            Show(stars->transform().GetChild(i)->gameObject(), i < jie);
    if (eng::Text* t = EquipName.get()) {
        t->text = ParseEquipName(row->EquipName);
        t->color = tier;
    }
    if (eng::Text* t = PropName.get()) t->text = ParsePropName(kind);
}

// Remembers the slot and whether it is an equipped one until a button answers. There is room for
// one question, so a newer request replaces the older.
void UIEquipPanel::ShowEquipCheck(GridPoolItem* slot, bool isEquiped) {
    _DestroyItem = slot;
    _isEquiped = isEquiped;
    Show(DestroyCheck.get(), true);
}

void UIEquipPanel::CancelDestroyClick() {
    if (GridPoolItem* slot = _DestroyItem.get()) slot->SetGridItemZero();
    Show(DestroyCheck.get(), false);
}

// An equipped item leaves through the slot's DestrpyEquiped, and the broadcast after it brings
// ShowEquipAdd back to recount and flash. A bag item needs no recount, as the totals read the
// equipped list alone.
void UIEquipPanel::SureDestroyClick() {
    if (GridPoolItem* slot = _DestroyItem.get()) {
        if (_isEquiped) {
            slot->DestrpyEquiped();
            // The totals follow a confirmed destroy as they follow a direct one.
            EventManager::Broadcast(E::FreshEquipInfo, true);
        } else {
            slot->DestroyEquip();
        }
    }
    Show(DestroyCheck.get(), false);
}
