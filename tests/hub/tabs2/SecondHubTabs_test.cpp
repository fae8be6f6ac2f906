// The second hub's tabs, armour and talent rows and gun list on the booted hub.
#include <cmath>
#include <ostream>

#include "engine/input/Input.h"
#include "engine/ui/Toggle.h"
#include "game/arsenal/UIEquipPanel.h"
#include "game/core/DateText.h"
#include "game/core/EventManager.h"
#include "game/core/GameStateHelp.h"
#include "game/core/ResourceMananger.h"
#include "game/hub/HubTabRules.h"
#include "game/hub/HubUpgrades.h"
#include "tests/hub/SecondHubFixture.h"

namespace hub {
namespace {

using T = ClassEnum::EquipType;
constexpr const char* kArmour = "Panes/ArmorCon/";
constexpr const char* kTalents = "Panes/TalentCon/TalentPool/";

class SecondHubTabs : public SecondHubFixture {
protected:
    void BootRich(int wave = 8) {
        BootWith([wave](PlayerInfo& p) {
            p.wave = wave;
            p.gold = 1000000;
            p._equipClickHit = true;
            p.HandA = 13;
            p.weaponDatas = {{13, 1, 1}, {14, 3, 2}, {16, 2, 4}};
        });
        closes_ = 0;
        CountCloses();
    }
    PlayerInfo& save() { return *hub2()->PlayerInfo; }
    // The equipment tab opens the equipment window over the hub; a player closes it by its
    // own button (which posts the same close key as a tab switch) to reach the hub again.
    void CloseEquipPanel() {
        auto* panel = ui().GetUibasic<UIEquipPanel>(ClassEnum::UIType::UIEquipPanel);
        if (!panel || !panel->gameObject()->activeInHierarchy()) return;
        ASSERT_TRUE(Tap(panel->btn_Close.get()));
        Step(2);
        CountCloses();  // the closing panel takes the key with every handler under it
    }
    void CountCloses() {
        EventManager::AddEvent(UIButtonEvent::OutCloseEquipPanel, hub2(), [this] { ++closes_; });
    }
    // Opening a panel without a prefab says so; either way the hub asked for it.
    bool Asked(ClassEnum::UIType type) {
        return ResourceMananger::maps().UIPrefabDic.count(type) ? ui().GetUibasic(type) != nullptr
                                                                : log_.Contains("未包含此ui对象");
    }
    std::string LastTip() {
        const auto tips = ShownTips();
        return tips.empty() ? "" : TipText(tips.back());
    }
    int ListShown() const {
        int n = 0;
        for (const auto& item : hub2()->equipGameobjs)
            if (item->obj.get() && item->obj->activeSelf()) ++n;
        return n;
    }
    int closes_ = 0;
};

TEST_F(SecondHubTabs, EachTabSwitchPostsAndOpensWhatItNeedsOnce) {
    BootRich();
    EXPECT_EQ(hub2()->equipType, T::WeaponA);  // the first draw shows the guns
    EXPECT_TRUE(Shown2("Panes/WeaponCon"));

    log_.Clear();
    ASSERT_TRUE(Tap2("Tabs/ToggleArmor"));
    EXPECT_EQ(hub2()->equipType, T::Armor);
    EXPECT_EQ(log_.Count("开启装甲"), 1);
    EXPECT_TRUE(Asked(ClassEnum::UIType::UIEquipPanel));
    EXPECT_FALSE(Shown2("Panes/WeaponCon"));
    EXPECT_FALSE(Shown2("Panes/TalentCon"));
    EXPECT_TRUE(Shown2(std::string(kArmour) + "HelmetDataObj"));
    EXPECT_EQ(closes_, 0);
    hub2()->LoadEquipData(T::Armor);  // already on: nothing again
    EXPECT_EQ(log_.Count("开启装甲"), 1);
    CloseEquipPanel();
    EXPECT_EQ(closes_, 1);

    ASSERT_TRUE(Tap2("Tabs/ToggleweaponA"));
    EXPECT_EQ(closes_, 2);
    EXPECT_TRUE(Shown2("Panes/WeaponCon"));
    EXPECT_FALSE(Shown2(std::string(kArmour) + "HelmetDataObj"));
    EXPECT_EQ(hub2()->WhitchWeaponPage, 1);

    ASSERT_TRUE(Tap2("Tabs/ToggleweaponB"));
    EXPECT_EQ(hub2()->equipType, T::Talent);
    EXPECT_EQ(closes_, 3);
    EXPECT_TRUE(Shown2("Panes/TalentCon"));
    EXPECT_EQ(hub2()->talentItems.size(), 6u);
    hub2()->OpenTalentPanel();  // a second opening builds nothing and posts nothing
    EXPECT_EQ(hub2()->talentItems.size(), 6u);
    EXPECT_EQ(closes_, 3);

    attribution_.events.clear();
    ASSERT_TRUE(Tap2("Tabs/ToggleStore"));
    EXPECT_EQ(hub2()->equipType, T::Store);
    EXPECT_TRUE(save().IsCliksStore);
    EXPECT_EQ(closes_, 4);
    ASSERT_FALSE(attribution_.events.empty());
    EXPECT_EQ(attribution_.events.back().id, AttributionEventType::StoreButton);
    auto* gunTab = Part2("Tabs/ToggleweaponA")->GetComponent<eng::Toggle>();
    EXPECT_FALSE(gunTab->isOn());
}

// Whatever tab showed before the store, the gun tab after it shows the gun list.
TEST_F(SecondHubTabs, GunsAfterTheStoreShowTheGunListWhateverCameBefore) {
    BootRich();
    for (const char* before : {"Tabs/ToggleweaponB", "Tabs/ToggleArmor"}) {
        SCOPED_TRACE(before);
        StepSeconds(0.5);
        ASSERT_TRUE(Tap2(before));
        CloseEquipPanel();  // the equipment window's own close: the armour rows stay
        ASSERT_TRUE(Tap2("Tabs/ToggleStore"));
        ASSERT_TRUE(Shown2("StorePane"));
        ASSERT_TRUE(Tap2("Tabs/ToggleweaponA"));
        EXPECT_TRUE(Shown2("Panes/WeaponCon"));
        EXPECT_GT(ListShown(), 0);
        EXPECT_FALSE(Shown2("Panes/TalentCon"));
        EXPECT_FALSE(Shown2(std::string(kArmour) + "HelmetDataObj"));
        EXPECT_FALSE(Shown2("StorePane"));
    }
}

TEST_F(SecondHubTabs, TheLitArmourTabBringsTheClosedEquipmentWindowBack) {
    BootRich();
    ASSERT_TRUE(Tap2("Tabs/ToggleArmor"));
    CloseEquipPanel();
    ASSERT_TRUE(Part2("Tabs/ToggleArmor")->GetComponent<eng::Toggle>()->isOn());
    EXPECT_TRUE(Shown2(std::string(kArmour) + "HelmetDataObj")) << "the armour rows stay on the hub";
    StepSeconds(1);
    ASSERT_TRUE(Tap2("Tabs/ToggleArmor"));
    Step();
    auto* panel = ui().GetUibasic<UIEquipPanel>(ClassEnum::UIType::UIEquipPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    // Once up, another tap on the tab is under the window and opens nothing more.
    EXPECT_EQ(hub2()->equipType, T::Armor);
}

// The store tab shows the store page under the tab bar, which stays in reach to leave it.
TEST_F(SecondHubTabs, TheStoreTabShowsTheStorePageAndAnotherTabHidesIt) {
    BootRich();
    EXPECT_FALSE(Shown2("StorePane"));
    save().AdDiamondNum = 2;  // two of the six advert diamonds used
    save().LastAdDiamondTime = DateText::Format(DateText::Now());
    ASSERT_TRUE(Tap2("Tabs/ToggleStore"));
    ASSERT_TRUE(Shown2("StorePane/UIStorePanel"));
    EXPECT_EQ(Text2("StorePane/UIStorePanel/AdDiamonds/Times"), " 4/6") << "refreshed on showing";
    // The legendary chest shakes where the page lays it out, beside its text (a shake begun
    // before the first layout once kept it over the text).
    StepSeconds(0.3);
    eng::EventSystem::current().UpdateLayouts();
    const eng::Rect chest =
        eng::RectLayout::ScreenRect(Part2("StorePane/UIStorePanel/BigBox/BigBox")->transform());
    const eng::Rect text =
        eng::RectLayout::ScreenRect(Part2("StorePane/UIStorePanel/BigBox/Pity")->transform());
    EXPECT_LT(chest.x + chest.width, text.x + 12) << "chest right edge " << chest.x + chest.width;
    // The page's own buttons take taps: the free diamonds are paid.
    const int diamonds = save().diamond;
    ASSERT_TRUE(Tap2("StorePane/UIStorePanel/FreeDiamond/Button"));
    EXPECT_EQ(save().diamond, diamonds + 10);
    StepSeconds(3);  // the diamonds fly in
    ASSERT_TRUE(Tap2("Tabs/ToggleweaponA"));
    EXPECT_FALSE(Shown2("StorePane"));
    EXPECT_TRUE(Shown2("Panes/WeaponCon"));
    EventManager::Broadcast(UIButtonEvent::OpenStore);  // the store key and the plus buttons
    EXPECT_TRUE(Shown2("StorePane/UIStorePanel"));
    ASSERT_TRUE(Tap2("Tabs/ToggleweaponB"));
    EXPECT_FALSE(Shown2("StorePane"));
}

TEST_F(SecondHubTabs, TheStorePagesCountersFollowAGainWhileItIsUp) {
    BootRich();
    ASSERT_TRUE(Tap2("Tabs/ToggleStore"));
    ASSERT_TRUE(Shown2("StorePane/UIStorePanel"));
    ASSERT_TRUE(Tap2("StorePane/UIStorePanel/FreeDiamond/Button"));
    Step();
    EXPECT_EQ(Text2("StorePane/UIStorePanel/Header/Diamond"), GameStateHelp::INTToK(save().diamond));
    save().gold += 1234;
    Step();
    EXPECT_EQ(Text2("StorePane/UIStorePanel/Header/Gold"), GameStateHelp::INTToK(save().gold));
}

// Each upgrade spends gold, which raises the combat power; POWER shows it at once.
TEST_F(SecondHubTabs, PowerShowsTheCombatPowerAfterEveryUpgrade) {
    struct Case {
        const char* what;
        const char* tab;
        std::string button;
    };
    const Case cases[] = {
        {"armour", "Tabs/ToggleArmor", std::string(kArmour) + "HelmetDataObj/StrongButton"},
        {"talent", "Tabs/ToggleweaponB", std::string(kTalents) + "1/LevelUpButton"},
        {"clip", "Tabs/ToggleweaponA", "Panes/WeaponCon/StatsPane/sizebutton"},
        {"damage", "Tabs/ToggleweaponA", "Panes/WeaponCon/StatsPane/damagebutton"},
    };
    BootRich(40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StepSeconds(1);  // the last button's pulse lets go of the click lock
        ASSERT_TRUE(Tap2(c.tab));
        CloseEquipPanel();
        const int before = save().fighting;
        ASSERT_TRUE(Tap2(c.button));
        ASSERT_GT(save().fighting, before) << "the upgrade was bought";
        Step();
        EXPECT_EQ(Text2("Power/_zhanli"), std::to_string(save().fighting));
    }
}

TEST_F(SecondHubTabs, TheTutorialsKeyTurnsTheEquipmentTabOnOnce) {
    BootRich();
    log_.Clear();
    EventManager::Broadcast(UIButtonEvent::CutTooggle);
    EXPECT_EQ(hub2()->equipType, T::Armor);
    EXPECT_EQ(log_.Count("开启装甲"), 1);
    for (const char* tab : {"Tabs/ToggleweaponA", "Tabs/ToggleweaponB", "Tabs/ToggleArmor"})
        EXPECT_TRUE(Shown2(tab));
}

TEST_F(SecondHubTabs, TheEquipmentTabTipsUntilTheBagTooltipWasUsed) {
    BootWith([](PlayerInfo& p) { p.wave = 8; });
    ASSERT_TRUE(Tap2("Tabs/ToggleArmor"));
    EXPECT_EQ(LastTip(), MyGame::GetStrLanguage(STR::Hitp));
}

TEST_F(SecondHubTabs, AnArmourRowRisesToOneHundredAndStopsThere) {
    BootRich();
    save().HelmetLevel = 99;
    const ArmorData* helmet = HubUpgrades::ArmourRow(1);
    ASSERT_NE(helmet, nullptr);
    const std::string row = std::string(kArmour) + "HelmetDataObj/";
    ASSERT_TRUE(Tap2("Tabs/ToggleArmor"));  // draws the rows
    CloseEquipPanel();
    EXPECT_EQ(Text2(row + "StrongButton/Text"), std::to_string(HubUpgrades::ArmourPrice(*helmet, 99)));
    const int gold = save().gold;
    ASSERT_TRUE(Tap2(row + "StrongButton"));
    EXPECT_EQ(save().HelmetLevel, 100);
    EXPECT_EQ(save().gold, gold - HubUpgrades::ArmourPrice(*helmet, 99));
    EXPECT_EQ(Text2(row + "Text"), "Lv100");
    EXPECT_EQ(Text2(row + "Health"), "HP+" + std::to_string(100 * helmet->Hp));
    EXPECT_EQ(Text2(row + "StrongButton/Text"), std::to_string(HubUpgrades::ArmourPrice(*helmet, 100)));
    StepSeconds(1);  // the button's pulse lets go of the click lock
    ASSERT_TRUE(Tap2(row + "StrongButton"));
    EXPECT_EQ(save().HelmetLevel, 100);
    EXPECT_EQ(save().gold, gold - HubUpgrades::ArmourPrice(*helmet, 99));
}

TEST_F(SecondHubTabs, TalentRowsRiseForGoldUpToTheirLimit) {
    BootRich();
    ASSERT_TRUE(Tap2("Tabs/ToggleweaponB"));
    const std::vector<TalentData>& rows = Data::TalentData();
    ASSERT_GE(rows.size(), 6u);
    const std::string first = std::string(kTalents) + "1/";
    const std::string caption = rows[0].Name;
    EXPECT_EQ(Text2(first + "Money"), std::to_string(HubUpgrades::TalentPrice(rows[0], 0)));

    ASSERT_TRUE(Tap2(first + "LevelUpButton"));
    EXPECT_EQ(save().TalentLevelList.at(0), 1);
    EXPECT_EQ(save().UpgradeTalent, 1);
    EXPECT_EQ(Text2(first + "Name"), caption + ": +" + std::to_string(rows[0].Add) + "%");
    EXPECT_EQ(Text2(first + "Money"), std::to_string(HubUpgrades::TalentPrice(rows[0], 1)));

    // The sixth row counts half.
    save().TalentLevelList.resize(6, 0);
    save().TalentLevelList[5] = 5;
    hub2()->ShowTalentInfo(5);
    EXPECT_EQ(Text2(std::string(kTalents) + "6/Name"),
              std::string(rows[5].Name) + ": +" + HubUpgrades::ShortFigure(5 * rows[5].Add * 0.5f) + "%");

    // At the limit: the tip, nothing spent.
    save().TalentLevelList[0] = rows[0].LevelLimit;
    const int gold = save().gold;
    ASSERT_TRUE(Tap2(first + "LevelUpButton"));
    EXPECT_EQ(save().TalentLevelList[0], rows[0].LevelLimit);
    EXPECT_EQ(save().gold, gold);
    EXPECT_EQ(LastTip(), MyGame::GetStrLanguage(STR::Tip_TalentMax));

    // Short of gold: the free-gold offer, nothing spent.
    log_.Clear();
    save().gold = 0;
    ASSERT_TRUE(Tap2(std::string(kTalents) + "2/LevelUpButton"));
    EXPECT_EQ(save().TalentLevelList[1], 0);
    EXPECT_TRUE(Asked(ClassEnum::UIType::UIGetGoldPanel));
}

TEST_F(SecondHubTabs, TheGunListIsRebuiltBestFirstAndItsItemsReused) {
    BootRich(40);
    ASSERT_EQ(ListShown(), 3);
    const std::vector<int> order = {save().weaponDatas[0].id, save().weaponDatas[1].id,
                                    save().weaponDatas[2].id};
    EXPECT_EQ(order, (std::vector<int>{16, 14, 13}));  // grade first
    std::vector<eng::GameObject*> before;
    for (const auto& item : hub2()->equipGameobjs) before.push_back(item->obj.get());

    save().weaponDatas.push_back({17, 1, 4});
    EventManager::Broadcast(UIButtonEvent::ResetWeapon);
    ASSERT_EQ(ListShown(), 4);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(hub2()->equipGameobjs[i]->obj.get(), before[i]);
    EXPECT_EQ(hub2()->equipGameobjs[0]->id, 16);
    EXPECT_EQ(hub2()->equipGameobjs[1]->id, 17);  // same grade as 16, a lower level
    // From wave 31 the items stay in the row; the grid is hidden.
    EXPECT_EQ(before[0]->transform().parent()->gameObject(), hub2()->scrollbar.get());
    EXPECT_FALSE(Shown2("Panes/WeaponCon/Mask/GridSlide/scrollbar2"));
}

TEST_F(SecondHubTabs, UpToWaveThirtyTheGunsSitInTheGrid) {
    BootRich(30);
    ASSERT_EQ(ListShown(), 3);
    for (const auto& item : hub2()->equipGameobjs)
        EXPECT_EQ(item->obj->transform().parent()->gameObject(), hub2()->scrollbar2.get());
}

// What the player sees of the list: a chosen gun scrolled into view, whole
// columns at rest, and no drag past either end or off its row.
TEST_F(SecondHubTabs, TheListShowsTheChosenGunAndStopsAtItsEnds) {
    BootWith([](PlayerInfo& p) {
        p.wave = 40;
        p.gold = 1000000;
        p._equipClickHit = true;
        p.HandA = 13;
        p.weaponDatas.clear();
        for (int id = 1; id <= 12; ++id) p.weaponDatas.push_back({id, 1, 1});
        p.weaponDatas.push_back({13, 1, 1});
    });
    eng::EventSystem::current().UpdateLayouts();
    const eng::Rect view = eng::RectLayout::ScreenRect(Part2("Panes/WeaponCon/Mask")->transform());
    const auto& items = hub2()->equipGameobjs;
    ASSERT_GE(ListShown(), 10);
    auto at = [&](size_t k) {
        eng::EventSystem::current().UpdateLayouts();
        return eng::RectLayout::ScreenRect(items[k]->obj->transform());
    };
    for (size_t k : {size_t{0}, size_t{2}, size_t{6}, static_cast<size_t>(ListShown() - 1)}) {
        SCOPED_TRACE(k);
        hub2()->SetScrollPos(items[k]);
        const eng::Rect r = at(k);
        EXPECT_GE(r.x, view.x - 0.5f);
        EXPECT_LE(r.x + r.width, view.x + view.width + 0.5f) << "the chosen gun is whole in view";
    }
    // Dragged far left, diagonally: the last gun ends at the view's right edge, the row stays put.
    hub2()->SetScrollPos(items[0]);
    const float rowY = at(0).y;
    const eng::Vec2 from = view.center();
    eng::Input::PointerDown(0, from);
    for (int i = 1; i <= 10; ++i) {
        eng::Input::PointerMove(0, from + eng::Vec2(-300.0f * i, 40.0f * i));
        Step();
    }
    eng::Input::PointerUp(0, from + eng::Vec2(-3000, 400));
    Step();
    const eng::Rect last = at(static_cast<size_t>(ListShown() - 1));
    EXPECT_NEAR(last.x + last.width, view.x + view.width, 1) << "no empty space after the last gun";
    EXPECT_NEAR(at(0).y, rowY, 0.5f) << "the row does not move up or down";
    // And back to the right: the first gun at the view's left edge.
    eng::Input::PointerDown(0, from);
    for (int i = 1; i <= 10; ++i) {
        eng::Input::PointerMove(0, from + eng::Vec2(300.0f * i, 0));
        Step();
    }
    eng::Input::PointerUp(0, from + eng::Vec2(3000, 0));
    Step();
    EXPECT_NEAR(at(0).x, view.x, 1);
}

TEST_F(SecondHubTabs, TheDetailCardStaysTwoSecondsAfterTheLastUpgrade) {
    BootRich(40);
    save().weaponDatas[0].count = 50;  // the first item's gun, in hand
    save().HandA = save().weaponDatas[0].id;
    const auto item = hub2()->equipGameobjs[0];
    eng::GameObject* card = hub2()->weaponPanel.get();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->activeSelf());
    hub2()->UpgradeWeapon(item);
    EXPECT_TRUE(card->activeSelf());
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(card->transform().localScale().x, 1);
    hub2()->UpgradeWeapon(item);  // restarts the timer without popping again
    EXPECT_FLOAT_EQ(card->transform().localScale().x, 1);
    StepSeconds(1.8);
    EXPECT_TRUE(card->activeSelf());
    StepSeconds(0.5);
    EXPECT_FALSE(card->activeSelf());
    EXPECT_EQ(Text2("Power/_zhanli"), std::to_string(save().fighting));
}

TEST_F(SecondHubTabs, TheDamageButtonRaisesTheGunInHand) {
    BootRich(40);
    const int id = save().HandA;
    ASSERT_TRUE(Tap2("Panes/WeaponCon/StatsPane/damagebutton"));
    EXPECT_EQ(HubUpgrades::StatLevel(save(), HubUpgrades::Stat::Damage, id), 1);
    const std::unique_ptr<GunData> g = Data::GetGunData(id);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Text2("Panes/WeaponCon/StatsPane/damage"), HubUpgrades::ShortFigure(g->Damage + g->DamageAdd));
    EXPECT_EQ(Text2("Panes/WeaponCon/StatsPane/damagebutton/damageGold"),
              std::to_string(HubUpgrades::StatPrice(*g, HubUpgrades::Stat::Damage, 1)));
    // At the last level the price and its button fade to half; the button keeps its colour.
    auto* button = Part2("Panes/WeaponCon/StatsPane/damagebutton")->GetComponent<eng::Image>();
    auto* price = Part2("Panes/WeaponCon/StatsPane/damagebutton/damageGold")->GetComponent<eng::Text>();
    const eng::Color own = button->color;
    EXPECT_FLOAT_EQ(own.a, 1);
    HubUpgrades::StatLevel(save(), HubUpgrades::Stat::Damage, id) = HubUpgrades::kStatLevels;
    hub2()->Show(nullptr);
    EXPECT_FLOAT_EQ(button->color.a, 0.5f);
    EXPECT_FLOAT_EQ(button->color.r, own.r);
    EXPECT_EQ(price->color, hub2()->colorBanTou);
    // The stat pane shows the gun in hand as soon as the hub is up.
    EXPECT_NE(Text2("Panes/WeaponCon/StatsPane/text_WeaponName"), "");
}

// The corner model of the gun in hand (no gun page is ever filled): made once under its
// holder from the showcase models, kept by name, and the one shown sways.
TEST_F(SecondHubTabs, TheCornerModelIsMadeOnceAndFollowsTheGunInHand) {
    BootRich();
    eng::Transform& holder = Part2("Panes/WeaponCon/Show3DWeaponCon")->transform();
    hub2()->ShowLeftConerWeapon(false);
    ASSERT_NE(hub2()->LastShowObj.get(), nullptr);
    eng::GameObject* xdm = hub2()->LastShowObj.get();
    EXPECT_EQ(xdm->transform().parent(), &holder);
    EXPECT_EQ(hub2()->ShowWeaponDic.count("XDM"), 1u);
    hub2()->ShowLeftConerWeapon(false);  // one is up: nothing new
    EXPECT_EQ(holder.childCount(), 1);
    save().HandA = 16;
    hub2()->ShowLeftConerWeapon(true);
    EXPECT_FALSE(xdm->activeSelf());
    ASSERT_NE(hub2()->LastShowObj.get(), nullptr);
    EXPECT_NE(hub2()->LastShowObj.get(), xdm);
    EXPECT_EQ(holder.childCount(), 2);
    save().HandA = 13;
    hub2()->ShowLeftConerWeapon(true);
    EXPECT_EQ(hub2()->LastShowObj.get(), xdm) << "the model made before is shown again";
    EXPECT_TRUE(xdm->activeSelf());
    EXPECT_EQ(holder.childCount(), 2);
    Step(1100);  // past the first turn at 30 degrees
    const float y = std::remainder(xdm->transform().localEulerAngles().y, 360.0f);
    EXPECT_GT(y, 20);
    EXPECT_LE(y, 30.1f);
}

}  // namespace
}  // namespace hub
