// The second hub's lower tabs: the gun list, the talents, the equipment panel
// and the store page, the light sweep that marks a switch, the helmet and
// body-armour rows and the talent rows.
#include "engine/core/Log.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/MyGame.h"
#include "game/core/PanelKit.h"
#include "game/core/UIEventListener.h"
#include "game/core/UiMananger.h"
#include "game/core/services/CoreServices.h"
#include "game/hub/HubTabRules.h"
#include "game/hub/HubUpgrades.h"
#include "game/hub/UiMainPanel_Copy.h"

namespace {
using ClassEnum::EquipType;
using ClassEnum::UIType;
using kit::GM;
using kit::SetText;

// An empty reference and an object without a Toggle both come back as null, so callers need only
// one check.
eng::Toggle* ToggleOf(const eng::Ref<eng::GameObject>& g) {
    eng::GameObject* o = g.get();
    return o ? o->GetComponent<eng::Toggle>() : nullptr;
}
// Flips a tab from code with the tab hidden for the moment of the change; its
// handler runs when the value changes.
void SetTab(const eng::Ref<eng::GameObject>& tab, bool on) {
    eng::Toggle* t = ToggleOf(tab);
    if (!t) return;
    t->gameObject()->SetActive(false);
    t->SetIsOn(on);
    // The tab ends up active even if it was hidden before the call.
    t->gameObject()->SetActive(true);
}
// The saved level of talent row `index`; an older save's short list is padded with 0.
int& TalentLevel(PlayerInfo& p, int index) {
    // The index must not be negative; both callers check that first. Asking for row 4 of a
    // two-entry list grows it to five, with zeros at 2, 3 and 4. The result refers into the
    // vector, so a later call that grows the list would invalidate it.
    std::vector<int>& list = p.TalentLevelList;
    if (list.size() <= static_cast<size_t>(index)) list.resize(static_cast<size_t>(index) + 1, 0);
    return list[static_cast<size_t>(index)];
}
}  // namespace

// ---- wiring ----

void UiMainPanel_Copy::AddTabEvents() {
    // Switching a tab off raises onValueChanged too, so f is run only for the change to on.
    auto onTurnedOn = [this](const eng::Ref<eng::GameObject>& tab, std::function<void()> f) {
        if (eng::Toggle* t = ToggleOf(tab))
            t->onValueChanged.AddListener(this, [f](bool on) {
                if (on) f();
            });
    };
    onTurnedOn(ToggleweaponA, [this] {
        ShineMove();
        PlayClik();
        LoadEquipData(EquipType::WeaponA);
    });
    onTurnedOn(ToggleStore, [this] { StoreTab(); });
    // The store page refreshes its offers each time it is shown.
    if (eng::Toggle* t = ToggleOf(ToggleStore))
        t->onValueChanged.AddListener(this, [this](bool on) { kit::Show(StorePane, on); });
    onTurnedOn(ToggleweaponB, [this] {
        ShineMove();
        PlayClik();
        OpenTalentPanel();
    });
    onTurnedOn(ToggleArmor, [this] {
        // The hint appears while _equipClickHit is false; this handler does not set the flag, so
        // the hint can come up on several visits.
        if (!PlayerInfo->_equipClickHit)
            if (GameMananger* gm = GM()) gm->ShowTips(MyGame::GetStrLanguage(STR::Hitp));
        PlayClik();
        LoadEquipData(EquipType::Armor);
    });
    // The equipment window's own close leaves the armour tab lit over the armour
    // rows; a tap on the lit tab, which changes no toggle, brings the window back.
    kit::Wire(ToggleArmor, this, kit::Tap::Free, [this] {
        // The tap does nothing while another page is current or while the window is already
        // showing, so the window is not opened twice and no extra click is heard.
        if (equipType != EquipType::Armor) return;
        UiBasic* panel = UiMananger::Get()->GetUibasic(UIType::UIEquipPanel);
        if (panel && panel->gameObject()->activeInHierarchy()) return;
        PlayClik();
        UiMananger::Get()->OpenUi(UIType::UIEquipPanel);
    });
    // The number handed on is 1 for the helmet and 2 for the body armour, the same numbering
    // ShowEquipInfo and EquipLevelUp use. GetEquipUIItem assigns the two buttons, so it has to run
    // first: an empty button reference gets no handler.
    auto armourButton = [this](const eng::Ref<eng::GameObject>& button, int which) {
        if (eng::GameObject* b = button.get())
            UIEventListener::Get(b)->OnClick += [this, which](eng::GameObject* pressed) {
                GameMananger* gm = GM();
                if (!gm || !gm->CanClick) return;
                gm->ItemDoScale(pressed);
                EquipLevelUp(which);
            };
    };
    armourButton(btn_Helmet, 1);
    armourButton(btn_Armor, 2);
    EventManager::AddEvent(UIButtonEvent::CutTooggle, this, [this] { CutTooggle(); });
    EventManager::AddEvent(UIButtonEvent::OpenStore, this, [this] { OpenStore(); });
}

// Each Row holds references to the panel's own fields, so one loop fills both sets in place. The
// child names and paths must match the scene, because they are the only link to it.
void UiMainPanel_Copy::GetEquipUIItem() {
    struct Row {
        const eng::Ref<eng::GameObject>& root;
        eng::Ref<eng::GameObject>& button;
        eng::Ref<eng::Slider>& slider;
        eng::Ref<eng::Text>& level;
        eng::Ref<eng::Text>& health;
        eng::Ref<eng::Text>& price;
        eng::Ref<eng::GameObject>& fx;
    };
    for (const Row& r : {Row{HelmetDataObj, btn_Helmet, slider_Helmet, level_Helmet, health_Helmet,
                             text_HelmetGold, HelmetDataObjPar},
                         Row{ArmorDataObj, btn_Armor, slider_Armor, level_Armor, health_Armor, text_ArmorGold,
                             ArmorDataObjPar}}) {
        r.button = kit::Object(r.root, "StrongButton");
        r.slider = kit::Get<eng::Slider>(r.root, "Slider");
        r.level = kit::Get<eng::Text>(r.root, "Text");
        r.health = kit::Get<eng::Text>(r.root, "Health");
        r.price = kit::Get<eng::Text>(r.root, "StrongButton/Text");
        // EquipLevelUp later takes the ParticleSystem from this object.
        r.fx = kit::Object(r.root, "StrongButton/卖金币");
    }
    sizebuttonPar = kit::Object(sizebutton, "卖金币");
    damagebuttonPar = kit::Object(damagebutton, "卖金币");
}

// ---- tabs ----

void UiMainPanel_Copy::LoadEquipData(EquipType type) {
    // HubTabRules compares the page being left with the one asked for and returns what to do.
    // equipType is written last, so everything called on the way still sees the old page.
    const HubTabRules::Switch s = HubTabRules::LoadEquipData(equipType, type);
    if (s.openEquipPanel) {
        eng::Log::Error("开启装甲");
        // Item 0 refreshes both armour rows, before they come into view.
        ShowEquipInfo(0);
        UiMananger::Get()->OpenUi(UIType::UIEquipPanel);
        kit::Show(WeaponCon, false);
        kit::Show(TalentCon, false);
        ShowArmourRows(true);
        // The red mark is removed on the first opening; with the flag cleared, later openings skip
        // this block.
        if (GameMananger* gm = GM(); gm && gm->ShowEquipRed) {
            gm->ShowEquipRed = false;
            kit::Show(EquipRed, false);
        }
    }
    if (s.backToGuns) {
        ShowArmourRows(false);
        kit::Show(WeaponCon, true);
        kit::Show(TalentCon, false);
        CloseEquipPanel();
        ResetGun();
    }
    // Pages count from 1 and 0 means there is no gun list to show. Page 2, for example, restores
    // the scroll position kept in SaveEquip[1].
    if (s.page != 0) {
        WhitchWeaponPage = s.page;
        SetScrollPos(SaveEquip[static_cast<size_t>(s.page - 1)]);
    }
    equipType = type;
}

void UiMainPanel_Copy::StoreTab() {
    // The store sets the page type itself, without LoadEquipData. Going from talents to the store
    // and back therefore counts as a change of page, and OpenTalentPanel does not return early.
    equipType = EquipType::Store;
    PlayerInfo->IsCliksStore = true;
    XuSetStoreRed();
    OpenStore();
    CloseEquipPanel();
}

void UiMainPanel_Copy::CloseEquipPanel() {
    // The hub does not close the window directly; it announces the request and leaves the closing
    // to whoever listens.
    EventManager::Broadcast(UIButtonEvent::OutCloseEquipPanel);
}

// Makes the same page change as the armour tab's handler, but without the hint and without
// touching the toggle.
void UiMainPanel_Copy::OutOpenEquip() {
    PlayClik();
    LoadEquipData(EquipType::Armor);
}

void UiMainPanel_Copy::OutOpenTalent() {
    ShineMove();
    PlayClik();
    OpenTalentPanel();
}

void UiMainPanel_Copy::OpenStore() {
    // The log client is published in its OnCreate and withdrawn in its OnDestroy, so there may be
    // none at this point.
    if (ILogServer* server = CoreServices::LogServerManager()) server->LogStringEvent("商店入口", "");
    CoreServices::Attribution().TrackAttributionEvent(AttributionEventType::StoreButton, {});
    CutStoreToggle();
}

void UiMainPanel_Copy::CutStoreToggle() {
    // The store goes on before the gun tab goes off, so this code does not leave both off in
    // between. Turning it on runs StoreTab, which comes back here through OpenStore; by then the
    // value no longer changes, no handler runs, and the chain ends.
    SetTab(ToggleStore, true);
    SetTab(ToggleweaponA, false);
}

void UiMainPanel_Copy::CutTooggle() {
    eng::Toggle* talent = ToggleOf(ToggleweaponB);
    eng::Toggle* armour = ToggleOf(ToggleArmor);
    if (talent) talent->SetIsOn(false);
    // If the armour tab was off, this runs its handler, and LoadEquipData may open the equipment
    // window. If it was already on, no value changes and no handler runs.
    if (armour) armour->SetIsOn(true);
    if (talent) talent->SetIsOn(false);
    // All three tabs are hidden and then shown again, so they end visible whatever their state was
    // before.
    for (const eng::Ref<eng::GameObject>* tab : {&ToggleArmor, &ToggleweaponB, &ToggleweaponA})
        kit::Show(*tab, false);
    for (const eng::Ref<eng::GameObject>* tab : {&ToggleweaponA, &ToggleweaponB, &ToggleArmor})
        kit::Show(*tab, true);
}

void UiMainPanel_Copy::ShineMove() {
    // A sweep still running is stopped first, otherwise two tweens would move the same image after
    // a quick second switch.
    if (eng::Tween* t = shineTween.get()) t->Kill();
    eng::GameObject* shine = ShineImage.get();
    auto* image = shine ? shine->GetComponent<eng::Image>() : nullptr;
    if (!image) return;
    eng::Transform& rect = shine->transform();
    const float halfWidth = rect.rect() ? rect.rect()->sizeDelta.x / 2 : 0;
    // A light 200 wide gives x = 100 + 540 = 640 and sweeps from -640 to 640. Without a rect the
    // half width counts as 0 and the sweep runs from -540 to 540.
    const float x = halfWidth + 540;
    eng::UiTweens::Fade(*image, 1, 0.1f);
    eng::Vec3 at = rect.localPosition();
    at.x = -x;
    rect.SetLocalPosition(at);
    // The callback holds a reference that it tests again, since the image may be gone by the time
    // the sweep ends.
    eng::Ref<eng::Image> img = image;
    eng::Tween* move = eng::Tweens::LocalMoveX(rect, x, 0.15f)->SetEase(eng::Ease::Linear)->SetTarget(shine);
    move->OnComplete([img] {
        if (eng::Image* i = img.get()) eng::UiTweens::Fade(*i, 0, 0.1f);
    });
    shineTween = move;
}

// ---- armour ----

// The helmet and armour rows share a container that the equipment tab shows.
void UiMainPanel_Copy::ShowArmourRows(bool on) {
    eng::GameObject* row = HelmetDataObj.get();
    eng::Transform* box = row ? row->transform().parent() : nullptr;
    // If the rows sit directly under the panel, their parent is the panel itself, and switching
    // that off would hide the whole hub.
    if (box && box->gameObject() != gameObject()) box->gameObject()->SetActive(on);
}

void UiMainPanel_Copy::ShowEquipInfo(int item) {
    struct Row {
        int which;
        const eng::Ref<eng::Text>& level;
        const eng::Ref<eng::Slider>& slider;
        const eng::Ref<eng::Text>& price;
        const eng::Ref<eng::Text>& health;
    };
    for (const Row& r : {Row{1, level_Helmet, slider_Helmet, text_HelmetGold, health_Helmet},
                         Row{2, level_Armor, slider_Armor, text_ArmorGold, health_Armor}}) {
        // Item 0 means both rows, 1 the helmet and 2 the body armour. A row without table data or
        // a saved level is skipped and keeps the texts it had.
        if (item != 0 && item != r.which) continue;
        const ArmorData* data = HubUpgrades::ArmourRow(r.which);
        const int* level = HubUpgrades::ArmourLevel(*PlayerInfo, r.which);
        if (!data || !level) continue;
        const HubUpgrades::ArmourView v = HubUpgrades::ArmourRowView(*data, *level);
        SetText(r.level, v.level);
        if (eng::Slider* s = r.slider.get()) s->SetValue(v.bar);
        SetText(r.price, v.price);
        SetText(r.health, v.health);
    }
}

void UiMainPanel_Copy::EquipLevelUp(int which) {
    const eng::Ref<eng::GameObject>& fx = which == 1 ? HelmetDataObjPar : ArmorDataObjPar;
    eng::GameObject* f = fx.get();
    // Only the row that was bought is redrawn, and only when the purchase reports success. A
    // missing effect object is passed on as null.
    if (BuyArmourLevel(which, f ? f->GetComponent<eng::ParticleSystem>() : nullptr)) ShowEquipInfo(which);
}

// ---- talents ----

void UiMainPanel_Copy::OpenTalentPanel() {
    // The mark is cleared ahead of the early return below, so one that appears while the talents
    // are already open goes away as well.
    if (GameMananger* gm = GM(); gm && gm->ShowTalentRed) {
        gm->ShowTalentRed = false;
        kit::Show(TalentRed, false);
    }
    if (equipType == EquipType::Talent) return;
    // The rows are built on the first opening and kept in talentItems afterwards, so the buttons
    // are wired once.
    if (talentItems.empty()) BuildTalentRows();
    ShowArmourRows(false);
    kit::Show(TalentCon, true);
    CloseEquipPanel();
    kit::Show(WeaponCon, false);
    equipType = EquipType::Talent;
}

void UiMainPanel_Copy::BuildTalentRows() {
    eng::GameObject* pool = TalentPool.get();
    if (!pool) return;
    // Child i stands for row i of the talent table and gets Id i + 1. TalentLevelUp finds its row
    // by the number in the object's name, so child 0 must carry the number 1, and so on in order.
    for (int i = 0; i < pool->transform().childCount(); ++i) {
        eng::GameObject* row = pool->transform().GetChild(i)->gameObject();
        ClassEnum::TalentItem item;
        item.obj = row;
        item.Id = i + 1;
        auto part = [row](const char* name) -> eng::GameObject* {
            eng::Transform* t = row->transform().Find(name);
            return t ? t->gameObject() : nullptr;
        };
        if (eng::GameObject* g = part("Name")) item.text_Level = g->GetComponent<eng::Text>();
        if (eng::GameObject* g = part("Money")) item.text_Money = g->GetComponent<eng::Text>();
        if (eng::GameObject* g = part("LevelUpButton")) {
            item.btn_LevelUp = g->GetComponent<eng::Button>();
            eng::Ref<eng::GameObject> pressed(g);
            kit::Wire(g, this, kit::Tap::Guarded, [this, pressed] { TalentLevelUp(pressed.get()); });
        }
        // The item has to be in the list before ShowTalentInfo runs, because that method returns
        // for an index beyond talentItems.
        talentItems.push_back(item);
        ShowTalentInfo(i);
    }
}

void UiMainPanel_Copy::ShowTalentInfo(int index) {
    const std::vector<TalentData>& rows = Data::TalentData();
    // The pool may hold more children than the table has rows; the extra ones keep the text set in
    // the scene.
    if (index < 0 || static_cast<size_t>(index) >= talentItems.size() ||
        static_cast<size_t>(index) >= rows.size())
        return;
    const ClassEnum::TalentItem& item = talentItems[static_cast<size_t>(index)];
    const TalentData& d = rows[static_cast<size_t>(index)];
    const int level = TalentLevel(*PlayerInfo, index);
    if (eng::Text* t = item.text_Level.get())
        t->text = HubUpgrades::TalentLabel(t->text, HubUpgrades::TalentValue(index, d, level));
    SetText(item.text_Money, std::to_string(HubUpgrades::TalentPrice(d, level)));
}

void UiMainPanel_Copy::TalentLevelUp(eng::GameObject* pressed) {
    // The button is a direct child of its row, so the parent's name gives the number: row number 3
    // becomes index 2.
    eng::Transform* row = pressed ? pressed->transform().parent() : nullptr;
    int number = 0;
    if (!row || !HubTabRules::RowNumber(row->gameObject()->name, number)) return;
    const int index = number - 1;
    const std::vector<TalentData>& rows = Data::TalentData();
    if (index < 0 || static_cast<size_t>(index) >= rows.size()) return;
    const TalentData& d = rows[static_cast<size_t>(index)];
    int& level = TalentLevel(*PlayerInfo, index);
    // The limit is tested before the price, so a talent at its maximum neither costs gold nor
    // opens the gold window.
    if (level >= d.LevelLimit) {
        if (GameMananger* gm = GM()) gm->ShowTips(MyGame::GetStrLanguage(STR::Tip_TalentMax));
        PlayClik();
        return;
    }
    const int price = HubUpgrades::TalentPrice(d, level);
    // Gold equal to the price is enough to buy.
    if (PlayerInfo->gold < price) {
        UiMananger::Get()->OpenUi(UIType::UIGetGoldPanel);
        PlayClik();
        return;
    }
    if (GameMananger* gm = GM()) gm->AddGold(-price, 0);
    // level refers into the saved list, so this changes the player's data directly. The price was
    // worked out before the raise, and the redraw after it shows the cost of the following level.
    level += 1;
    ShowTalentInfo(index);
    kit::Play(DBMusic::Upgrade);
    // One effect serves all talent rows, so it is moved to the pressed button before it plays.
    if (eng::ParticleSystem* fx = LevelUpPar.get()) {
        fx->transform().SetPosition(pressed->transform().position());
        fx->Play();
    }
    PlayerInfo->UpgradeTalent += 1;
}
