#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/Settings.h"
#include "game/arsenal/CardPanel.h"
#include "game/arsenal/UiNewEquip.h"
#include "game/core/Data.h"
#include "game/core/DateText.h"
#include "game/core/GunType.h"
#include "game/economy/UIBalancePanel.h"
#include "tests/hub/HubFixture.h"
#include "tests/support/CaseName.h"

namespace hub {
namespace {

using ClassEnum::UIType;

// The first hub entered after a battle, through the hub's start button, the
// battle scene, the result screen and back.
class AfterBattle : public HubFixture {
protected:
    // Starts the hub's battle, ends it won, collects on the result screen and
    // steps until the hub is back; then records what opens, frame by frame.
    void WinABattle() {
        ASSERT_TRUE(StepUntilUncovered()) << "the advert after the last battle";
        ASSERT_TRUE(TapHub("GoStartBtn/SlierButton"));
        const std::string battle = Data::GetSceneData(gm().SceneIndex)->SceneName;
        ASSERT_TRUE(StepUntilScene(battle)) << "the battle never started";
        Step(2);
        gm().GameOver(true);
        ASSERT_TRUE(StepUntilScene("BalanceScene", 200));
        StepSeconds(0.7);
        eng::GameObject* screen = Find("Canvas/UIBalancePanel");
        ASSERT_NE(screen, nullptr);
        screen->GetComponent<UIBalancePanel>()->OnceGet();
        opened_.clear();
        ASSERT_TRUE(StepUntilScene("StartScene", 400));
    }
    // Steps for `seconds` of game time, noting each pop-up the frame it turns up.
    void Watch(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            for (UIType t : {UIType::OfflineEarningsPanel, UIType::UIMoneyPanel, UIType::UIThanksPanel}) {
                const bool up = Up(t);
                if (up && !was_[static_cast<int>(t)]) opened_.push_back(t);
                was_[static_cast<int>(t)] = up;
            }
            Step();
        }
    }
    static bool Up(UIType t) {
        UiBasic* p = ui().GetUibasic(t);
        return p && p->gameObject()->activeInHierarchy();
    }
    static void CloseAll() {
        for (UIType t : {UIType::OfflineEarningsPanel, UIType::UIMoneyPanel, UIType::UIThanksPanel})
            if (UiBasic* p = ui().GetUibasic(t); p && p->gameObject()->activeSelf()) p->Close();
    }
    std::vector<UIType> opened_;
    bool was_[64] = {};
};

TEST_F(AfterBattle, AWonBattleBringsTheFlyInThenEachPopUpOnceInItsOrder) {
    const std::time_t away = wallClock_.now - 30 * 60;
    SeedSave([away](PlayerInfo& p) {
        p.wave = 6;  // winning makes it 7: rate-us is due
        p.HaveMark = false;
        p.dateTime = p.OffLineDate = DateText::Format(away);  // half an hour away from the game
    });
    // No video to double the offline gold with: no offer when the game starts.
    eng::Settings::Set("ads.mode", "unavailable");
    BootToHub();
    Watch(0.5);
    EXPECT_TRUE(opened_.empty());
    CloseAll();
    eng::Settings::Set("ads.mode", "ready");
    WinABattle();
    EXPECT_EQ(save().wave, 7);
    Watch(0.1);
    // The offline offer opens with the hub, the fly-in 0.02 s later, rate-us 0.04 s later.
    EXPECT_EQ(opened_, (std::vector<UIType>{UIType::OfflineEarningsPanel, UIType::UIMoneyPanel,
                                            UIType::UIThanksPanel}));
    EXPECT_EQ(gm().Offlineearnings, 300) << "thirty whole minutes";
    EXPECT_TRUE(save().HaveMark) << "asked once per save";
    eng::GameObject* banner = HubPart("_OpenNewWaveTran");
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->activeSelf()) << "the new level is announced";
    EXPECT_LT(banner->transform().localPosition().x, 0) << "still sliding in";
    Watch(0.5);
    EXPECT_NEAR(banner->transform().localPosition().x, 0, 1) << "in the middle after 0.5 s";
    Watch(3.6);
    EXPECT_FALSE(banner->activeSelf()) << "gone to the right after its rest";
    // The pointing hand presses the start button on the early levels.
    eng::GameObject* hand = HubPart("GoStartBtn/_waveGuide");
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->activeInHierarchy());

    // A second won battle in the same run: the fly-in only.
    CloseAll();
    WinABattle();
    Watch(0.5);
    EXPECT_EQ(opened_, (std::vector<UIType>{UIType::UIMoneyPanel}));
    EXPECT_FALSE(HubPart("_OpenNewWaveTran")->activeSelf() &&
                 HubPart("_OpenNewWaveTran")->transform().localPosition().x > 0)
        << "a new banner starts on the left";
}

// Whatever ends a run (a quit, a kill) one absence is offered once: the moment
// the player left is written at quit and at every save, so the next start
// counts only the time since.
TEST_F(AfterBattle, OneAbsenceIsOfferedOnceAcrossQuitsKillsAndRestarts) {
    SeedSave([this](PlayerInfo& p) {
        p.HaveMark = true;
        p.dateTime = p.OffLineDate = DateText::Format(wallClock_.now - 3 * 3600);
    });
    BootToHub();
    Watch(0.2);
    ASSERT_TRUE(Up(UIType::OfflineEarningsPanel));
    EXPECT_EQ(gm().Offlineearnings, 1800) << "the hub pays ten a whole minute for three hours";
    const int gold = save().gold;
    ASSERT_TRUE(Tap("Canvas/OfflineEarningsPanel/Window/Get"));
    Step();
    EXPECT_EQ(save().gold, gold + 1800);
    EXPECT_EQ(SavedOnDisk().gold, gold + 1800) << "the collect is saved when it happens";

    // A quit at once and a start a minute later: nothing more for the three hours.
    world().AppQuit();
    wallClock_.now += 60;
    Kill();  // nothing more is written between the quit and the next start
    Step(2);
    Watch(0.2);
    EXPECT_EQ(gm().Offlineearnings, 10) << "one whole minute";
    CloseAll();

    // A crash five minutes on, and a start ten minutes after it: the last save is when the player left.
    wallClock_.now += 5 * 60;
    gm().AddGold(1, 0);  // progress, saved at once
    Step();
    wallClock_.now += 10 * 60;
    Kill();
    Step(2);
    Watch(0.2);
    EXPECT_EQ(gm().Offlineearnings, 100) << "ten whole minutes since the last save, not the whole run";
}

// Crates a save still counts from packs bought before they were granted whole:
// this hub has no button for them, so one opens each time it comes up.
TEST_F(AfterBattle, ThisHubOpensTheBoughtCratesASaveStillCountsOneAtEachEntry) {
    SeedSave([](PlayerInfo& p) {
        p.HaveMark = true;
        p._purchasingBoxCount = 2;
    });
    BootToHub();
    Step();
    auto* reveal = ui().GetUibasic<CardPanel>(UIType::CardShowPanel);
    ASSERT_NE(reveal, nullptr);
    EXPECT_TRUE(reveal->Revealing());
    EXPECT_EQ(save()._purchasingBoxCount, 1);
    EXPECT_EQ(SavedOnDisk()._purchasingBoxCount, 1) << "spent with its cards, in the same save";
    EXPECT_EQ(save().OpenBoxTime, 1);
}

struct GiftCase {
    const char* what;
    bool owned;
    friend void PrintTo(const GiftCase& c, std::ostream* os) { *os << c.what; }
};

class GiftGun : public AfterBattle, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(GiftGun, LevelElevenGivesGunFourAfterOneAndAHalfSecondsUnlessItIsOwned) {
    const bool owned = GetParam().owned;
    SeedSave([owned](PlayerInfo& p) {
        p.wave = 10;
        p.HaveMark = true;
        std::erase_if(p.weaponDatas, [](const ClassEnum::WeaponData& w) { return w.id == 4; });
        if (owned) p.weaponDatas.emplace_back(4, 1, 1);
    });
    BootToHub();
    Watch(0.5);
    CloseAll();
    WinABattle();
    ASSERT_EQ(save().wave, 11);
    Watch(1.4);
    EXPECT_FALSE(Up(UIType::UiNewEquip)) << "not before 1.5 s";
    Watch(0.2);
    EXPECT_EQ(Up(UIType::UiNewEquip), !owned);
    if (!owned) {
        auto* panel = dynamic_cast<UiNewEquip*>(ui().GetUibasic(UIType::UiNewEquip));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->id, 4);
        StepSeconds(1);
        ASSERT_TRUE(StepUntilUncovered()) << "the advert after the battle";
        ASSERT_TRUE(Tap(panel->_getbutton->gameObject())) << "equip now";
        EXPECT_EQ(save().HandA, 4);
        EXPECT_EQ(HubText("GunCard/WeaponName"), GunTypeName(Data::GetGunRow(4)->gunType))
            << "the hub's gun card shows the gun now in hand";
        EXPECT_EQ(HubText("GunCard/WeaponLv"), "LV:1");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, GiftGun,
                         ::testing::Values(GiftCase{.what = "not owned", .owned = false},
                                           GiftCase{.what = "owned", .owned = true}),
                         eng::test::NameCase());

}  // namespace
}  // namespace hub
