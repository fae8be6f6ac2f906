#include <functional>

#include "bench/support/ScriptedAimer.h"
#include "engine/core/ScreenOverlay.h"
#include "game/core/Data.h"
#include "game/economy/PurchaserManager.h"
#include "game/economy/UIBalancePanel.h"
#include "tests/hub/HubFixture.h"

namespace hub {
namespace {

class Loop : public HubFixture {
protected:
    std::string BattleScene() { return Data::GetSceneData(gm().SceneIndex)->SceneName; }
    // From the hub's start button through the loading page into the battle of the card.
    void StartFromHub(int expectLevel) {
        ASSERT_EQ(gm()._isselectWave, expectLevel);
        ASSERT_TRUE(TapHub("GoStartBtn/SlierButton"));
        ASSERT_EQ(world().activeSceneName(), "LoadScene");
        ASSERT_TRUE(StepUntilScene(BattleScene()))
            << "the battle of level " << expectLevel << " never started";
        const std::string suffix = std::to_string(gm().SceneIndex);
        ASSERT_NE(Find("StartLoad/Wave" + suffix), nullptr);
        ASSERT_NE(Find("StartLoad/Player" + suffix), nullptr);
    }
    bool MoneyFlying() const {
        UiBasic* money = UiMananger::Get()->GetUibasic(ClassEnum::UIType::UIMoneyPanel);
        return money && money->gameObject()->activeInHierarchy();
    }
    // The result screen's collect, once its figures are up.
    void Collect() {
        StepSeconds(0.7);
        eng::GameObject* screen = Find("Canvas/UIBalancePanel");
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->GetComponent<UIBalancePanel>()->figuresShown());
        screen->GetComponent<UIBalancePanel>()->OnceGet();
    }
    // After a lost Hard replay of section 1: collect, and the hub is back at the
    // chosen Hard section with nothing advanced.
    void CollectBackAtHardSectionOne() {
        Collect();
        ASSERT_TRUE(StepUntilScene("StartScene", 400));
        Step(2);
        EXPECT_EQ(HubText("SectionCard/TypeTag/text_SectionType"), "Hard");  // back at the chosen section
        EXPECT_EQ(HubText("SectionCard/text_SectionLv"), "Lv:0");
        EXPECT_EQ(save().SectionInfo_Hard, (std::vector<int>{1, 1}));
    }
};

// Fresh data folder: boot, the hub, the section card's level, a Normal battle
// won through the real gun by a scripted finger, the result screen pays, back to the hub with the new
// gold and the section advanced; all of it still there after a restart.
TEST_F(Loop, FromAFreshFolderAWonNormalBattlePaysAndAdvancesTheSection) {
    BootToHub();
    EXPECT_EQ(HubText("SectionCard/TypeTag/text_SectionType"), "Normal");
    EXPECT_EQ(HubText("SectionCard/text_SectionLv"), "Lv:0");
    const int goldBefore = save().gold;
    StartFromHub(1);
    EXPECT_EQ(gm().gameType, ClassEnum::GameType::Start);
    EXPECT_EQ(UiMananger::Get()->GetUibasic(ClassEnum::UIType::UiMainPanel),
              nullptr);  // the hub went with its scene
    ASSERT_NE(Find("Canvas/UICon"), nullptr) << "the battle shows its display";

    battle_test::GunAimer finger;  // holds the pointer and keeps the view on a target
    ASSERT_TRUE(PlayUntilResult(&finger, 240)) << "the level was never won";
    EXPECT_TRUE(gm().IsFailure);  // true: won
    Collect();
    ASSERT_TRUE(StepUntilScene("StartScene", 400));
    for (int frame = 0; frame < 600 && MoneyFlying(); ++frame) Step();
    StepSeconds(1);  // the counters count up to the new totals

    EXPECT_EQ(save().wave, 2);
    EXPECT_EQ(HubText("SectionCard/text_SectionLv"), "Lv:1");
    EXPECT_EQ(gm()._isselectWave, 2);
    EXPECT_GT(save().gold, goldBefore) << "the result screen pays the won battle's gold";
    EXPECT_EQ(HubText("GoldBar/gold"), std::to_string(save().gold));  // under a thousand: every digit

    world().AppQuit();
    const PlayerInfo disk = SavedOnDisk();
    EXPECT_EQ(disk.wave, 2);
    EXPECT_EQ(disk.gold, save().gold);
    EXPECT_EQ(disk.SectionInfo_Now, save().SectionInfo_Now);
}

// A Hard replay (Hard opens once a section is done, so the save starts at
// level 16) that the enemies win: nothing advances, and the result is saved.
// The purchase confirmation and adverts take the whole screen, as a phone's do.
TEST_F(Loop, TheStartButtonUnderThePurchaseDialogOrAnAdvertStartsNoBattle) {
    BootToHub();
    struct Cover {
        const char* what;
        std::function<void()> up, down;
    };
    const Cover covers[] = {
        {"the purchase dialog", [] { PurchaserManager::Buy("dia.100"); },
         [] { eng::sdk::Purchases().Decline(); }},
        {"a rewarded video", [] { eng::sdk::Ads().ShowRewarded(); }, [] { eng::sdk::Ads().CloseShowing(); }},
        {"an interstitial",
         [this] {
             eng::sdk::Ads().LoadInterstitial();
             Step();
             eng::sdk::Ads().ShowInterstitial();
         },
         [] { eng::sdk::Ads().CloseShowing(); }},
    };
    for (const Cover& c : covers) {
        SCOPED_TRACE(c.what);
        c.up();
        Step();
        ASSERT_NE(eng::ScreenOverlay::TopCovering(), nullptr);
        ASSERT_TRUE(TapHub("GoStartBtn/SlierButton")) << "the button is on screen under it";
        Step(3);
        EXPECT_EQ(world().activeSceneName(), "StartScene");
        c.down();
        Step(3);
        ASSERT_EQ(eng::ScreenOverlay::TopCovering(), nullptr);
    }
    StartFromHub(1);
}

TEST_F(Loop, AHardBattleLostChangesNoProgress) {
    SeedSave([](PlayerInfo& p) {
        p.wave = 16;
        p.SectionInfo_Simple = {16, 1};
        p.SectionInfo_Now = {1, 1};
        p.SectionInfo_Hard = {1, 1};
        p.SectionReward = {126, 126};  // every milestone claimed: no pop-up over the card
        p.TalentLevelList.assign(6, 0);
    });
    BootToHub();
    ASSERT_TRUE(TapHub("SectionCard/L"));
    ASSERT_EQ(gm().gameType, ClassEnum::GameType::Hard);
    StartFromHub(1);
    ASSERT_TRUE(PlayUntilResult(nullptr, 300)) << "the player never fell";
    EXPECT_FALSE(gm().IsFailure);  // false: lost
    ASSERT_NO_FATAL_FAILURE(CollectBackAtHardSectionOne());
    world().AppQuit();
    const PlayerInfo disk = SavedOnDisk();
    EXPECT_EQ(disk.wave, 16);
    EXPECT_EQ(disk.SectionInfo_Hard, (std::vector<int>{1, 1}));
}

// The hub's side of a return: the level flow ends a battle (here at the
// battle's place, GameMananger.GameOver), the result screen pays and hands back, and
// the hub shows the advanced section; a Hard replay lost changes nothing;
// what the hub shows comes back after a restart from the file.
TEST_F(Loop, TheHubShowsTheProgressOfTheLastBattleAndItIsSaved) {
    SeedSave([](PlayerInfo& p) {
        p.wave = 16;
        p.SectionInfo_Simple = {16, 1};
        p.SectionInfo_Now = {1, 1};
        p.SectionInfo_Hard = {1, 1};
        p.SectionReward = {126, 126};  // every milestone claimed: no pop-up over the card
    });
    BootToHub();
    StartFromHub(16);
    const int goldBefore = save().gold;
    gm().GameOver(true);
    StepSeconds(1.1);
    ASSERT_EQ(world().activeSceneName(), "BalanceScene");
    Collect();
    ASSERT_TRUE(StepUntilScene("StartScene", 400));
    StepSeconds(1);  // the counters count up to the new totals
    EXPECT_EQ(save().wave, 17);
    EXPECT_EQ(HubText("SectionCard/text_SectionLv"), "Lv:1");
    EXPECT_EQ(gm()._isselectWave, 17);  // the card now offers the next level
    EXPECT_GT(save().gold, goldBefore) << "the result screen pays the won battle's gold";
    EXPECT_EQ(save().gold, 1210);  // 500 to start with, and level 16's pay
    EXPECT_EQ(HubText("GoldBar/gold"), "1.21K");

    // A Hard replay of section 1, lost.
    // The gold flies in over the hub first; the card takes taps once it is done
    // and the advert after the battle has gone.
    for (int frame = 0; frame < 600 && MoneyFlying(); ++frame) Step();
    ASSERT_FALSE(MoneyFlying());
    ASSERT_TRUE(StepUntilUncovered());
    ASSERT_TRUE(TapHub("SectionCard/L"));
    ASSERT_EQ(gm().gameType, ClassEnum::GameType::Hard);
    StartFromHub(1);
    gm().GameOver(false);
    StepSeconds(1.1);
    ASSERT_EQ(world().activeSceneName(), "BalanceScene");
    ASSERT_NO_FATAL_FAILURE(CollectBackAtHardSectionOne());

    world().AppQuit();
    const PlayerInfo disk = SavedOnDisk();
    EXPECT_EQ(disk.wave, 17);
    EXPECT_EQ(disk.SectionInfo_Simple, (std::vector<int>{16, 2}));
    EXPECT_EQ(disk.SectionInfo_Now, (std::vector<int>{1, 2}));
    EXPECT_EQ(disk.SectionInfo_Hard, (std::vector<int>{1, 1}));
}

}  // namespace
}  // namespace hub
