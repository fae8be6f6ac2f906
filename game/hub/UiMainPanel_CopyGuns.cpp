// The second hub's gun tab: the owned guns best first, the gun taken in hand
// by a tap, its level raised for gold and fragments with the detail card shown
// for 2 s, and its clip and damage raised for gold.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/AudioMananger.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/GuideSteps.h"
#include "game/core/PanelKit.h"
#include "game/core/ResourceMananger.h"
#include "game/core/UIEventListener.h"
#include "game/core/services/GuideLinks.h"
#include "game/hub/HubRules.h"
#include "game/hub/HubTabRules.h"
#include "game/hub/HubUpgrades.h"
#include "game/hub/UiMainPanel_Copy.h"

namespace {
using ClassEnum::EquipType;
using kit::Play;
using kit::SetText;

constexpr float kCardSeconds = 2;
constexpr int kOwnListFromWave = 31;  // from here the list stays in its own scroll view

std::string Figure(float v) {
    return HubUpgrades::ShortFigure(v);
}
}  // namespace

// ---- wiring and the first item ----

void UiMainPanel_Copy::AddGunEvents() {
    // The handler looks up the game manager at tap time and gives up while CanClick is off.
    // Handlers are appended with +=, so wiring the buttons a second time would make one tap buy
    // twice.
    auto upgradeButton = [this](const eng::Ref<eng::GameObject>& button, int which) {
        if (eng::GameObject* b = button.get())
            UIEventListener::Get(b)->OnClick += [this, which](eng::GameObject* pressed) {
                GameMananger* gm = GameMananger::_instance.get();
                if (!gm || !gm->CanClick) return;
                gm->ItemDoScale(pressed);
                UpgradeAndShow(which);
            };
    };
    // The number picks the stat all the way through UpgradeAndShow: 1 is the clip, 2 is the
    // damage.
    upgradeButton(sizebutton, 1);
    upgradeButton(damagebutton, 2);
    EventManager::AddEvent(UIButtonEvent::ShowGetPar_Equip, this, [this] { PlayGetPar(); });
    EventManager::AddEvent(UIButtonEvent::ShowGetPar_Gun, this, [this] { PlayGetGunPar(); });
    EventManager::AddEvent(UIButtonEvent::ResetWeapon, this, [this] { ResetWeapon(); });
}

// The list's first child serves twice: as item 0 and as the template that GetEquipCompnent copies
// for further guns. This has to run before ResetGun, because without a template a missing item
// cannot be made.
void UiMainPanel_Copy::FirstGunItem() {
    equipGameobjs.clear();
    eng::GameObject* list = scrollbar.get();
    if (!list || list->transform().childCount() == 0) return;
    equipPrefab = list->transform().GetChild(0)->gameObject();
    equipGameobjs.push_back(GetEuipCompent(EquipType::WeaponA, equipPrefab.get()));
}

// Below wave 31 the grid is made the content of the scroll view found above the mask's layout
// group. From wave 31 the grid is switched off and the list keeps its own view, which matches
// where GetEquipCompnent puts the items.
void UiMainPanel_Copy::SetGunListView() {
    eng::GameObject* grid = scrollbar2.get();
    if (!grid) return;
    if (PlayerInfo->wave >= kOwnListFromWave) {
        grid->SetActive(false);
        return;
    }
    eng::GridLayoutGroup* holder = _weaponMaskGridLayoutGroup.get();
    eng::ScrollRect* view = holder ? holder->gameObject()->GetComponentInParent<eng::ScrollRect>() : nullptr;
    if (!view) return;
    view->content = grid;
    // The grid's parent becomes the window the content scrolls in, so the grid must sit directly
    // under the object that frames it.
    if (eng::Transform* up = grid->transform().parent()) view->viewport = up->gameObject();
    view->horizontal = false;  // three columns that always fit: the grid scrolls up and down only
    view->vertical = true;
}

// ---- the list ----

void UiMainPanel_Copy::ResetGun() {
    // Items are reused by position, so after the sort below the old choice may stand for another
    // gun. It is dropped first, and if it is still empty at the end, Show falls back to the gun in
    // hand.
    CurrEquipCompnent = nullptr;
    // Sorts the player's own records in place, so index i is both the gun's rank and its item's
    // slot.
    HubRules::SortGuns(PlayerInfo->weaponDatas);
    for (size_t i = 0; i < PlayerInfo->weaponDatas.size(); ++i)
        GetEquipCompnent(PlayerInfo->weaponDatas[i].id, static_cast<int>(i), EquipType::WeaponB);
    // Switches off the items left over from a longer list: with 3 guns and 5 items, items 3 and 4
    // are hidden.
    GetEquipCompnent(static_cast<int>(PlayerInfo->weaponDatas.size()));
    // Sizes are fitted after the items have been shown and hidden, since the length depends on how
    // many guns are on view.
    FitListContent();
    Show(CurrEquipCompnent);
}

// Returns the item at a slot filled with the given gun, making one if the slot does not exist yet.
// New items go to the end of equipGameobjs, so callers must go up from 0 without gaps for index
// and slot to agree. The type counts for a new item; a reused one keeps the type it was made with.
HubBase::GunItem UiMainPanel_Copy::GetEquipCompnent(int id, int index, EquipType type) {
    GunItem item;
    if (static_cast<size_t>(index) < equipGameobjs.size()) {
        item = equipGameobjs[static_cast<size_t>(index)];
    } else {
        eng::GameObject* copy =
            equipPrefab.get() ? eng::Instantiate(equipPrefab.get(), scrollbar.get()) : nullptr;
        // Nothing is added on failure, so equipGameobjs holds no empty entry for a copy that could
        // not be made.
        if (!copy) return nullptr;
        item = GetEuipCompent(type, copy);
        equipGameobjs.push_back(item);
    }
    eng::GameObject* obj = item->obj.get();
    if (!obj) return nullptr;
    // Copies are created under the list and moved to the grid here. At wave 30 they go to the
    // grid, at wave 31 they stay put.
    if (PlayerInfo->wave < kOwnListFromWave)
        if (eng::GameObject* two = scrollbar2.get()) obj->transform().SetParent(&two->transform(), false);
    item->SetInfo(*PlayerInfo, id);
    SetDefaultGunObj(item);
    obj->SetActive(true);
    // Written after SetInfo, so the gun type is what the label ends up showing. Without a table
    // row the label stays as SetInfo left it.
    if (const std::unique_ptr<GunData> g = Data::GetGunData(id)) SetText(item->name, GunTypeName(g->gunType));
    return item;
}

// Hides the items from this index on but keeps them in equipGameobjs for later reuse. A negative
// index counts as 0 and hides the whole list.
void UiMainPanel_Copy::GetEquipCompnent(int index) {
    for (size_t i = static_cast<size_t>(std::max(index, 0)); i < equipGameobjs.size(); ++i)
        kit::Show(equipGameobjs[i]->obj, false);
}

void UiMainPanel_Copy::ResetWeapon() {
    ShineMove();
    ResetGun();
}

void UiMainPanel_Copy::SetScrollPos(const GunItem& item) {
    // Stays -1 for an empty item or one that is not in the list, and ScrollOffset receives that
    // value as it is.
    int k = -1;
    for (size_t i = 0; item && i < equipGameobjs.size(); ++i)
        if (equipGameobjs[i] == item) k = static_cast<int>(i);
    eng::GameObject* list = scrollbar.get();
    eng::ScrollRect* view = list ? list->GetComponentInParent<eng::ScrollRect>() : nullptr;
    // Works just when the list itself is the view's content. Once SetGunListView has put the grid
    // in its place, this returns without scrolling.
    if (!list || !view || view->content.get() != list) return;
    // Measured on the list as laid out now: one item and its gap, and how much of
    // the list the view cannot show.
    FitListContent();
    auto* row = list->GetComponent<eng::HorizontalLayoutGroup>();
    const eng::Transform* first = list->transform().childCount() ? list->transform().GetChild(0) : nullptr;
    // The distance from one gun to the next: an item 200 wide with a spacing of 20 gives 220.
    const float pitch = (first ? eng::RectLayout::Size(*first).x : 0) + (row ? row->spacing : 0);
    const float hidden =
        eng::RectLayout::Size(list->transform()).x - eng::RectLayout::Size(view->transform()).x;
    const float offset = HubTabRules::ScrollOffset(k, pitch, hidden);
    // The view takes a share from 0 to 1: an offset of 100 with 400 hidden gives 0.25. When the
    // whole list fits, hidden is 0 or less, and the start position is used instead of dividing by
    // it.
    view->SetHorizontalNormalizedPosition(hidden > 0 ? offset / hidden : 0);
}

void UiMainPanel_Copy::FitListContent() {
    // The list or grid is as long as its guns, so a drag never shows empty space;
    // it scrolls only along its own direction.
    for (eng::GameObject* content : {scrollbar.get(), scrollbar2.get()})
        if (content && content->activeInHierarchy())
            if (auto* fit = content->GetComponent<eng::ContentSizeFitter>()) fit->Fit();
}

// ---- choosing and raising a gun ----

void UiMainPanel_Copy::CutWeaponShow(const GunItem& item) {
    if (!item) return;
    // The guide step is read before anything changes, because NextNov below may move the guide on.
    IGuideStep* guide = IGuideStep::Live();
    const int step = guide ? guide->NovId() : 0;
    if (CurrEquipCompnent == item) {
        // The gun already chosen: no sound. The take-in-hand step asks for exactly
        // this tap on the new gun, which the look step has put in hand already.
        if (GuideSteps::Is(step, GuideSteps::kEquipNewGun)) NextNov();
        return;
    }
    if (GuideSteps::Is(step, GuideSteps::kLookAtNewGun) && !GuideDone(step))
        if (eng::ParticleSystem* hint = _novCutGun.get()) hint->Play();
    // The base class does the actual switch. The figures are redrawn last so that they describe
    // the gun just chosen.
    HubBase::CutWeaponShow(item);
    NextNov();
    Show(item);
}

// The base call returns nothing, so success is found by comparing the gun's level before and after
// it. A raised level refreshes the power figure; an unowned gun or an unchanged level goes to
// NextNov instead. The record is read again afterwards, so the base call must not move it in
// memory.
void UiMainPanel_Copy::UpgradeWeapon(const GunItem& item) {
    const ClassEnum::WeaponData* w = item ? HubRules::OwnedGun(*PlayerInfo, item->id) : nullptr;
    const int before = w ? w->lv : -1;
    HubBase::UpgradeWeapon(item);
    if (w && w->lv > before)
        FreshFight();
    else
        NextNov();
}

void UiMainPanel_Copy::ShowWeaponData(const GunItem& item, const ClassEnum::WeaponData& w) {
    // weaponShowPanelTween holds whichever stage is running: the pop, the wait or the close.
    // Stopping it here keeps an earlier gun's timer from closing the card under the new one.
    if (eng::Tween* t = weaponShowPanelTween.get()) t->Kill();
    eng::GameObject* card = weaponPanel.get();
    if (!card) return;
    // A hidden card starts from nothing so that the pop has something to grow from.
    if (!card->activeSelf()) card->transform().SetLocalScale({0, 0, 0});
    // The parts are looked up on first use; a filled name label marks that as done.
    if (!weaponShowObj.nameLvText.get()) BuildCard();
    if (card->activeSelf()) {
        NewMethod(kCardSeconds);
    } else {
        card->SetActive(true);
        eng::Tween* pop = eng::Tweens::Scale(card->transform(), 1.0f, 0.1f)->SetEase(eng::Ease::OutBack);
        // The wait begins when the pop ends, so a fresh card lasts 0.1 s opening, 2 s open and 0.1
        // s closing. A card already on screen gets a new 2 s at once.
        pop->SetTarget(card)->OnComplete([this] { NewMethod(kCardSeconds); });
        weaponShowPanelTween = pop;
    }
    // Filled last because BuildCard must have found the parts. The item is dereferenced without a
    // check, so callers must pass a real one.
    weaponShowObj.Show(*item, w);
}

// Finds the card's parts by path. weaponPanel must be set, as ShowWeaponData has checked; a part
// that is missing leaves its handle empty.
void UiMainPanel_Copy::BuildCard() {
    eng::GameObject* card = weaponPanel.get();
    auto part = [card](const char* path) -> eng::GameObject* {
        eng::Transform* t = card->transform().Find(path);
        return t ? t->gameObject() : nullptr;
    };
    auto text = [&](const char* path) -> eng::Ref<eng::Text> {
        eng::GameObject* g = part(path);
        return g ? g->GetComponent<eng::Text>() : nullptr;
    };
    auto bar = [&](const char* path) -> eng::Ref<eng::Slider> {
        eng::GameObject* g = part(path);
        return g ? g->GetComponent<eng::Slider>() : nullptr;
    };
    weaponShowObj.nameLvText = text("Name");
    if (eng::GameObject* g = part("WeaponIcon")) weaponShowObj.icon = g->GetComponent<eng::Image>();
    weaponShowObj.sliderDmage1 = bar("Damage/Slider1");
    // The second bar lies inside the first in the hierarchy, hence the longer path; the clip bars
    // below follow the same pattern.
    weaponShowObj.sliderDmage2 = bar("Damage/Slider1/Slider2");
    weaponShowObj.sliderbullet1 = bar("Bullet/Slide1");
    weaponShowObj.sliderbullet2 = bar("Bullet/Slide1/Slider2");
    weaponShowObj.damatext = text("Damage/DamageText");
    weaponShowObj.bullettext = text("Bullet/BulletText");
    // The child is found by this exact text, so renaming it in the layout would silently drop the
    // effect.
    if (eng::GameObject* g = part("枪械光")) weaponShowObj.Par = g->GetComponent<eng::ParticleSystem>();
}

// Waits t seconds, then closes the card. The return value is simply t, even when there is no card,
// and the callers here ignore it.
float UiMainPanel_Copy::NewMethod(float t) {
    eng::GameObject* card = weaponPanel.get();
    if (!card) return t;
    // The number counted down has no use of its own: the tween serves as a clock. Both lambdas
    // share it, which keeps it alive after this method returns.
    auto left = std::make_shared<float>(t);
    eng::Tween* timer =
        eng::Tweens::To([left] { return *left; }, [left](const float& v) { *left = v; }, 0.0f, t);
    timer->SetEase(eng::Ease::Linear)->SetTarget(card);
    // The callbacks run later, so they hold a handle and check that the card still exists before
    // touching it.
    eng::Ref<eng::GameObject> c = card;
    timer->OnComplete([this, c] {
        eng::GameObject* g = c.get();
        if (!g) return;
        // The card folds flat in height while keeping its width, and is switched off once that is
        // done.
        eng::Tween* close =
            eng::Tweens::Scale(g->transform(), eng::Vec3(1, 0, 1), 0.1f)->SetEase(eng::Ease::OutBack);
        close->SetTarget(g)->OnComplete([c] {
            if (eng::GameObject* h = c.get()) h->SetActive(false);
        });
        // Stored so that a gun raised during the close can stop it before it hides the card.
        weaponShowPanelTween = close;
    });
    weaponShowPanelTween = timer;
    return t;
}

// ---- clip and damage ----

void UiMainPanel_Copy::UpgradeAndShow(int which) {
    // Any value other than 1 takes the damage button's effect.
    const eng::Ref<eng::GameObject>& fx = which == 1 ? sizebuttonPar : damagebuttonPar;
    eng::GameObject* f = fx.get();
    // The gun in hand: no layout fills the gun pages the buttons were once meant for.
    if (!BuyStatLevel(which, PlayerInfo->HandA, f ? f->GetComponent<eng::ParticleSystem>() : nullptr)) return;
    // Reached after a successful purchase; a refused one leaves the figures and the light
    // untouched.
    Play(LightPar);
    Show(CurrEquipCompnent);
}

void UiMainPanel_Copy::Show(const GunItem& item) {
    // With no item chosen, the figures are those of the gun in hand.
    const int id = item ? item->id : PlayerInfo->HandA;
    const std::unique_ptr<GunData> g = Data::GetGunData(id);
    if (!g) return;
    const int dl = HubUpgrades::StatLevel(*PlayerInfo, HubUpgrades::Stat::Damage, id);
    const int cl = HubUpgrades::StatLevel(*PlayerInfo, HubUpgrades::Stat::Clip, id);
    // Each level adds a fixed amount: a base of 10 with 2 per level gives 20 at level 5.
    const float dmg = g->Damage + g->DamageAdd * static_cast<float>(dl);
    const float bullets = static_cast<float>(g->BulletCount) + g->BulletAdd * static_cast<float>(cl);
    SetText(damage, Figure(dmg));
    SetText(size, Figure(bullets));
    // The bar shows the share of the level 20 value: in that example 20 / (10 + 20 * 2) = 0.4.
    if (eng::Slider* s = damageSlider.get()) s->SetValue(dmg / (g->Damage + 20 * g->DamageAdd));
    if (eng::Slider* s = sizeSlider.get())
        s->SetValue(bullets / (static_cast<float>(g->BulletCount) + 20 * g->BulletAdd));
    // The price is worked out from the level reached so far, so it changes with each purchase.
    SetText(damageGold, std::to_string(HubUpgrades::StatPrice(*g, HubUpgrades::Stat::Damage, dl)));
    SetText(sizeGold, std::to_string(HubUpgrades::StatPrice(*g, HubUpgrades::Stat::Clip, cl)));
    // From the last level the price and its button fade to half; the button keeps its own colour.
    auto tint = [this](const eng::Ref<eng::Text>& price, const eng::Ref<eng::GameObject>& button, int level) {
        const bool last = level >= HubUpgrades::kStatLevels;
        if (eng::Text* t = price.get()) t->color = last ? colorBanTou : eng::Color{};
        if (eng::GameObject* b = button.get())
            if (auto* i = b->GetComponent<eng::Image>()) i->color.a = last ? colorBanTou.a : 1.0f;
    };
    tint(damageGold, damagebutton, dl);
    tint(sizeGold, sizebutton, cl);
    SetText(text_WeaponName, g->HeroesName);
}

// Keeps shownFighting_ equal to the number on the label, so both must be written together.
void UiMainPanel_Copy::FreshFight() {
    shownFighting_ = PlayerInfo->fighting;
    SetText(_zhanli, std::to_string(shownFighting_));
}

// Shows the 3D model of a gun. With outSide false it just fills an empty stand and leaves a model
// already there; with true it replaces the model.
void UiMainPanel_Copy::ShowLeftConerWeapon(bool outSide) {
    if (!outSide && LastShowObj) return;
    // Nothing fills the gun pages, so the gun in hand stands in for an empty one.
    const GunItem& slot =
        SaveEquip[static_cast<size_t>(outSide ? std::clamp(WhitchWeaponPage, 1, 2) - 1 : 0)];
    const ::GunData* row = Data::GetGunRow(slot ? slot->id : PlayerInfo->HandA);
    if (outSide)
        if (eng::GameObject* last = LastShowObj.get()) last->SetActive(false);
    if (!row) return;
    // Models are kept by HeroesName and switched on and off instead of being loaded again. If
    // loading fails the entry stays empty, so the next call tries again.
    eng::Ref<eng::GameObject>& model = ShowWeaponDic[row->HeroesName];
    if (!model) {
        const eng::Prefab prefab = ResourceMananger::GetShowWeaponObjs(row->HeroesName);
        if (prefab.valid()) model = eng::Instantiate(prefab, Show3DWeaponCon.get());
    }
    if (!model) return;
    model->SetActive(true);
    LastShowObj = model;
    SetShowWeaponRotate(model.get());
}

void UiMainPanel_Copy::PlayGetPar() {
    Play(GetPar_Equip);
}

void UiMainPanel_Copy::PlayGetGunPar() {
    Play(GetPar_Gun);
}
