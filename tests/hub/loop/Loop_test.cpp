#include "engine/core/ComponentTypes.h"
#include "game/core/Data.h"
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
    // The step that needs a playable battle: the player's gun, enemies and a
    // script that aims and fires. Returns the reason it cannot run yet.
    static std::string BattleNotPlayable() {
        if (!eng::ComponentTypes::Find("PlayerCon"))
            return "the battle scenes are stand-ins: there is no player (PlayerCon) for a scripted aimer to "
                   "win "
                   "with, and no UIBalancePanel settlement to pay the battle's gold";
        return "the battle is built, but no scripted aimer drives it yet";
    }
};

// Fresh data folder: boot, the hub, the section card's level, a Normal battle.
// The rest of the loop (win with a scripted aimer, the result screen pays,
// back to the hub with the new gold and progress, a Hard battle lost, both
// still there after a restart) waits for the battle and the settlement.
TEST_F(Loop, FromAFreshFolderThroughTheHubIntoANormalBattle) {
    BootToHub();
    EXPECT_EQ(HubText("SectionCard/TypeTag/text_SectionType"), "Normal");
    EXPECT_EQ(gm().gameType, ClassEnum::GameType::Start);
    StartFromHub(1);
    EXPECT_EQ(gm().gameType, ClassEnum::GameType::Start);
    EXPECT_EQ(UiMananger::Get()->GetUibasic(ClassEnum::UIType::UiMainPanel),
              nullptr);  // the hub went with its scene

    GTEST_SKIP() << "waits for the battle: " << BattleNotPlayable();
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
    // The gold flies in over the hub first; the card takes taps once it is done.
    for (int frame = 0; frame < 600 && MoneyFlying(); ++frame) Step();
    ASSERT_FALSE(MoneyFlying());
    ASSERT_TRUE(TapHub("SectionCard/L"));
    ASSERT_EQ(gm().gameType, ClassEnum::GameType::Hard);
    StartFromHub(1);
    gm().GameOver(false);
    StepSeconds(1.1);
    ASSERT_EQ(world().activeSceneName(), "BalanceScene");
    Collect();
    ASSERT_TRUE(StepUntilScene("StartScene", 400));
    Step(2);
    EXPECT_EQ(HubText("SectionCard/TypeTag/text_SectionType"), "Hard");  // back at the chosen section
    EXPECT_EQ(HubText("SectionCard/text_SectionLv"), "Lv:0");
    EXPECT_EQ(save().SectionInfo_Hard, (std::vector<int>{1, 1}));

    world().AppQuit();
    const PlayerInfo disk = SavedOnDisk();
    EXPECT_EQ(disk.wave, 17);
    EXPECT_EQ(disk.SectionInfo_Simple, (std::vector<int>{16, 2}));
    EXPECT_EQ(disk.SectionInfo_Now, (std::vector<int>{1, 2}));
    EXPECT_EQ(disk.SectionInfo_Hard, (std::vector<int>{1, 1}));
}

}  // namespace
}  // namespace hub
