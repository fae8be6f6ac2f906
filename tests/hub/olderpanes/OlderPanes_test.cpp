/*
 * Calls the hub's upgrade, stamina and level-view methods directly on a booted hub and checks the
 * effects on the live save, the tips and the event handlers. Each test boots with a seeded save,
 * then edits that save in place to reach the state it needs. Upgrade prices are taken from the
 * same shared functions the expectations use, so a change of the price tables does not break the
 * tests, while the level caps are written out as numbers. Time-based checks move the fixture's
 * wall clock by hand.
 */
#include <ostream>

#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/ResourceMananger.h"
#include "game/hub/HubUpgrades.h"
#include "tests/hub/HubFixture.h"
#include "tests/support/CaseName.h"

namespace hub {
namespace {

using Stat = HubUpgrades::Stat;

// The first hub booted on a seeded save, with the shared upgrades run on it.
class OlderPanes : public HubFixture {
protected:
    // The gold is seeded before the boot; later changes go straight to the running hub through
    // save().
    void BootWith(int gold) {
        SeedSave([gold](PlayerInfo& p) {
            p.gold = gold;
            p.wave = 8;
        });
        BootToHub();
    }
    // Refers to the hub's own data, so a write takes effect at once, and a test that needs the old
    // values must copy them first.
    PlayerInfo& save() { return *hub()->PlayerInfo; }
    GameMananger& gm() { return *GameMananger::_instance.get(); }
    // With no tip on screen this gives an empty string instead of reading the back of an empty
    // list.
    std::string LastTip() {
        const auto tips = ShownTips();
        return tips.empty() ? "" : TipText(tips.back());
    }
};

// A levelAfter equal to levelBefore marks a refusal; only then is the tip checked.
struct StatCase {
    const char* what;
    int button;
    int levelBefore;
    bool goldEnough;
    int levelAfter;
    STR tip;  // shown when refused
    // GoogleTest finds this overload by argument type and prints the case by its label instead of
    // its raw bytes.
    friend void PrintTo(const StatCase& c, std::ostream* os) { *os << c.what; }
};
class StatUpgrade : public OlderPanes, public ::testing::WithParamInterface<StatCase> {};

TEST_P(StatUpgrade, ALevelOfTheGunInHandCostsGoldUpToTwenty) {
    const StatCase& c = GetParam();
    BootWith(0);
    const int id = save().HandA;
    const std::unique_ptr<GunData> g = Data::GetGunData(id);
    ASSERT_NE(g, nullptr);
    const Stat stat = HubUpgrades::StatOf(c.button);
    // StatLevel returns a reference into the save, so this sets the level the button will start
    // from.
    HubUpgrades::StatLevel(save(), stat, id) = c.levelBefore;
    const int price = HubUpgrades::StatPrice(*g, stat, c.levelBefore);
    // Five over the price must leave exactly 5 after the purchase; one under it is the closest
    // miss.
    save().gold = c.goldEnough ? price + 5 : price - 1;
    const int goldBefore = save().gold, countBefore = save().UpgradeTime;
    // A known starting value lets the expected reduction be worked out below with the same
    // function.
    gm().InitDiff = 1.2f;

    hub()->PlayClikUpgrade(c.button);
    Step();

    const bool done = c.levelAfter != c.levelBefore;
    EXPECT_EQ(HubUpgrades::StatLevel(save(), stat, id), c.levelAfter);
    EXPECT_EQ(save().gold, done ? 5 : goldBefore);
    EXPECT_EQ(save().UpgradeTime, countBefore + (done ? 1 : 0));
    const ::DiffData* d = Data::GetDiffData(1);
    ASSERT_NE(d, nullptr);
    // A paid level also lowers the difficulty, once; a refused one must leave it at 1.2.
    EXPECT_FLOAT_EQ(gm().InitDiff, done ? HubUpgrades::ReduceDiff(1.2f, *d) : 1.2f);
    if (!done) {
        EXPECT_EQ(LastTip(), MyGame::GetStrLanguage(c.tip));
    }
    // The other stat stays where it was.
    const Stat other = stat == Stat::Clip ? Stat::Damage : Stat::Clip;
    EXPECT_EQ(HubUpgrades::StatLevel(save(), other, id), 0);
}
// 19 to 20 is the last level allowed. The clip case at 20 without gold still expects the level-cap
// tip, so the cap has to be checked before the gold. The tips of the two accepted cases are not
// read.
INSTANTIATE_TEST_SUITE_P(
    Buttons, StatUpgrade,
    ::testing::Values(StatCase{"damage 19 to 20", 2, 19, true, 20, STR::Tip_LevelMax},
                      StatCase{"damage at 20", 2, 20, true, 20, STR::Tip_LevelMax},
                      StatCase{"damage short of gold", 2, 3, false, 3, STR::Tip_MoneyNotEnough},
                      StatCase{"clip 0 to 1", 1, 0, true, 1, STR::Tip_LevelMax},
                      StatCase{"clip at 20 without gold", 1, 20, false, 20, STR::Tip_LevelMax}),
    eng::test::NameCase());

TEST_F(OlderPanes, OtherButtonNumbersUpgradeNothing) {
    // Gold is plentiful, so a refusal can only come from the button number.
    BootWith(1000000);
    // A copy, since save() refers to the data the calls might change.
    const PlayerInfo before = save();
    hub()->PlayClikUpgrade(3);
    hub()->PlayClikUpgrade(0);
    hub()->EquipLevelUp(3);
    Step();
    EXPECT_EQ(save().gold, before.gold);
    EXPECT_EQ(save().UpgradeTime, before.UpgradeTime);
    EXPECT_EQ(save().WeaponLevelDamageList, before.WeaponLevelDamageList);
    EXPECT_EQ(save().HelmetLevel, before.HelmetLevel);
    EXPECT_EQ(save().ArmorLevel, before.ArmorLevel);
}

TEST_F(OlderPanes, ArmourLevelsCostTheTablesPriceUpToOneHundred) {
    BootWith(0);
    const ArmorData* helmet = HubUpgrades::ArmourRow(1);
    const ArmorData* body = HubUpgrades::ArmourRow(2);
    ASSERT_TRUE(helmet && body);
    save().HelmetLevel = 99;
    // Pays for the helmet's last level and leaves the body armour's first level exactly one gold
    // short.
    save().gold = HubUpgrades::ArmourPrice(*helmet, 99) + HubUpgrades::ArmourPrice(*body, 0) - 1;

    hub()->EquipLevelUp(1);
    Step();
    EXPECT_EQ(save().HelmetLevel, 100);
    EXPECT_EQ(save().gold, HubUpgrades::ArmourPrice(*body, 0) - 1);
    EXPECT_EQ(save().UpgradeTime, 1);

    // At the cap the button does nothing at all, gold or not.
    save().gold = 10000000;
    hub()->EquipLevelUp(1);
    Step();
    EXPECT_EQ(save().HelmetLevel, 100);
    EXPECT_EQ(save().gold, 10000000);

    // One gold short of the body armour: a tip, nothing spent.
    save().gold = HubUpgrades::ArmourPrice(*body, 0) - 1;
    hub()->EquipLevelUp(2);
    Step();
    EXPECT_EQ(save().ArmorLevel, 0);
    EXPECT_EQ(save().gold, HubUpgrades::ArmourPrice(*body, 0) - 1);
    EXPECT_EQ(LastTip(), MyGame::GetStrLanguage(STR::Tip_MoneyNotEnough));
}

TEST_F(OlderPanes, TheStaminaCountdownFillsTheStaminaWhenItsMomentComes) {
    BootWith(0);
    save().tili = 4;
    save().RecoverTime = DateText::Format(wallClock_.now + 400);
    hub()->TiLiADCallBack();  // five minutes sooner: 100 s left
    // 400 - 300 = 100 s remain, which the hub has to show as 1 minute and 40 seconds.
    EXPECT_EQ(save().RecoverTime, DateText::Format(wallClock_.now + 100));
    Step();
    EXPECT_EQ(save().tili, 4);
    EXPECT_EQ(hub()->minuteShow, 1);
    EXPECT_EQ(hub()->secendShow, 40);
    wallClock_.now += 100;
    Step(2);
    // The stamina goes from 4 straight to 10, not up by one.
    EXPECT_EQ(save().tili, 10);
}

TEST_F(OlderPanes, TheStaminaButtonOffersStaminaOnlyWhenItIsNotFull) {
    BootWith(0);
    const auto type = ClassEnum::UIType::UIAddTiLiPanel;
    // The offer's panel may have no prefab yet; then opening it says so.
    auto offered = [&] {
        // With a prefab, an existing panel is the proof; without one, the logged message is. The
        // log is cleared once beforehand, so an older message cannot count as an offer.
        return ResourceMananger::maps().UIPrefabDic.count(type) ? ui().GetUibasic(type) != nullptr
                                                                : log_.Contains("未包含此ui对象");
    };
    log_.Clear();
    save().tili = 10;
    hub()->AddTiLi();
    Step();
    EXPECT_FALSE(offered());
    save().tili = 9;
    hub()->AddTiLi();
    Step();
    EXPECT_TRUE(offered());
}

TEST_F(OlderPanes, TheLevelViewHidesInHeroModeAndPopsInOtherwise) {
    BootWith(0);
    eng::GameObject* view = eng::GameObject::Create("levelCon", HubPart(""));
    // The test supplies its own view object here, so nothing else of the pane is needed.
    hub()->levelCon = view;
    gm().gameType = ClassEnum::GameType::Hero;
    hub()->CutGamePanel();
    EXPECT_FALSE(view->activeSelf());
    EXPECT_EQ(hub()->currgametype, ClassEnum::GameType::Hero);

    gm().gameType = ClassEnum::GameType::Start;
    hub()->CutGamePanel();
    EXPECT_TRUE(view->activeSelf());
    // The pop-in starts from scale zero in the call itself, before any frame has run.
    EXPECT_FLOAT_EQ(view->transform().localScale().x, 0);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(view->transform().localScale().x, 1);
    // A second pop-in while one runs finishes the first at once.
    hub()->CutGamePanel();
    StepSeconds(0.05);
    hub()->CutGamePanel();
    // Back at zero, the scale shows that the new pop-in starts over instead of going on from the
    // half-grown size.
    EXPECT_FLOAT_EQ(view->transform().localScale().x, 0);
}

TEST_F(OlderPanes, TheKeysWithNothingToDoListenWhileTheHubLivesAndGoWithIt) {
    BootWith(0);
    using E = UIButtonEvent;
    const E keys[] = {E::NextNov,       E::UnfoldBox,         E::CutTooggle,
                      E::XuSetStoreRed, E::ResetStoreBoxShow, E::SetNovWeaponItemShowPOS,
                      E::ShowGetPar_Gun};
    // Exactly one handler each: zero would mean the hub does not listen, two that it registered
    // twice.
    for (E key : keys) EXPECT_EQ(EventManager::HandlerCount(key), 1) << UIButtonEventName(key);
    log_.Clear();
    for (E key : keys) EventManager::Broadcast(key);
    EXPECT_EQ(log_.ErrorCount(), 0);
    eng::Destroy(hub()->gameObject());
    // The step lets the destruction run before the handlers are counted again. One left behind
    // would be called for a hub that is gone.
    Step();
    for (E key : keys) EXPECT_EQ(EventManager::HandlerCount(key), 0) << UIButtonEventName(key);
}

TEST_F(OlderPanes, TheSectionPlateTakesItsWidthFromTheDigit) {
    BootWith(0);
    eng::GameObject* plate = eng::GameObject::Create("zhang", HubPart(""));
    // A starting width of 80 differs from both results, so 36 and 72 must come from the call,
    // while the height of 50 has to survive it.
    plate->transform().EnsureRect().sizeDelta = {80, 50};
    HubBase::SetJiSize(plate->transform(), "1");
    EXPECT_FLOAT_EQ(plate->transform().rect()->sizeDelta.x, 36);
    HubBase::SetJiSize(plate->transform(), "3");
    EXPECT_FLOAT_EQ(plate->transform().rect()->sizeDelta.x, 72);
    EXPECT_FLOAT_EQ(plate->transform().rect()->sizeDelta.y, 50);
}

}  // namespace
}  // namespace hub
