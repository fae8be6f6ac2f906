#include "bench/support/ScriptedAimer.h"
#include "engine/core/World.h"
#include "game/battle/hero/HeroBattleDisplay.h"
#include "game/battle/hero/SkillMananger.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/economy/BoxObj.h"
#include "game/economy/BoxShow.h"
#include "game/economy/UIBalancePanel.h"
#include "tests/battle/support/ConfirmDescription.h"
#include "tests/hub/SecondHubFixture.h"

namespace hub {
namespace {

using ClassEnum::GameType;

class SecondHubLoop : public SecondHubFixture {
protected:
    std::string BattleScene() { return Data::GetSceneData(gm().SceneIndex)->SceneName; }
    // The start button, through the loading page into the battle.
    void StartFromHub() {
        ASSERT_TRUE(Tap2("SlierButton"));
        ASSERT_EQ(world().activeSceneName(), "LoadScene");
        ASSERT_TRUE(StepUntilScene(BattleScene())) << "level " << gm().SceneIndex << " never started";
        Step();
        battle_test::ConfirmDescription();
    }
    // Collects on the result screen and waits for the hub to be back.
    void CollectToHub() {
        StepSeconds(0.7);
        eng::GameObject* screen = Find("Canvas/UIBalancePanel");
        ASSERT_NE(screen, nullptr);
        screen->GetComponent<UIBalancePanel>()->OnceGet();
        ASSERT_TRUE(StepUntilScene("StartScene", 400));
        Step(2);
        ASSERT_NE(hub2(), nullptr);
    }
    BoxObj* Slot(int i) const {
        eng::GameObject* g = Part2("boxTran/Box_" + std::to_string(100 * i));
        return g ? g->GetComponent<BoxObj>() : nullptr;
    }
};

// A fresh data folder with this hub: a Normal battle won through the real gun,
// the result screen pays, the gold flies in and the next level is offered;
// all of it is saved and back after a restart.
TEST_F(SecondHubLoop, FromAFreshFolderANormalWinAdvancesAndIsSaved) {
    BootToHub2();
    EXPECT_EQ(gm().gameType, GameType::Start);
    const int goldBefore = save().gold;
    StartFromHub();
    EXPECT_EQ(gm().SceneIndex, 1);
    EXPECT_NE(gm().startgametime, 0);
    battle_test::GunAimer finger;
    ASSERT_TRUE(PlayUntilResult(&finger, 240)) << "the level was never won";
    EXPECT_TRUE(gm().IsFailure);  // true: won
    ASSERT_NO_FATAL_FAILURE(CollectToHub());
    StepSeconds(2);  // the fly-in and the count-up
    EXPECT_EQ(save().wave, 2);
    EXPECT_GT(save().gold, goldBefore);
    EXPECT_EQ(hub2()->levelArray[1].wave, 2);
    EXPECT_TRUE(Shown2(Level(2) + "Select"));  // level 2 is the newest now
    world().AppQuit();
    EXPECT_EQ(SavedOnDisk().wave, 2);
    EXPECT_EQ(SavedOnDisk().gold, save().gold);
}

// After a won battle the money fly-in may unfold the won chest; it flies into
// the first free slot and waits there when the hub is built again.
TEST_F(SecondHubLoop, TheWonChestFliesIntoTheFirstFreeSlot) {
    BootWith([](PlayerInfo& p) { p.wave = 6; });
    StartFromHub();
    gm().GameOver(true);
    StepSeconds(1.1);
    ASSERT_EQ(world().activeSceneName(), "BalanceScene");
    ASSERT_NO_FATAL_FAILURE(CollectToHub());
    // The won-chest panel, as the fly-in opens it when its draw says so.
    gm().IsGameOverExit = true;
    EventManager::Broadcast(UIButtonEvent::UnfoldBox);
    Step();
    ASSERT_NE(ui().GetUibasic(ClassEnum::UIType::Box), nullptr);
    StepSeconds(1.5);  // it grows, shines and jumps into the slot
    ASSERT_NE(Slot(1), nullptr);
    EXPECT_NE(Slot(1)->ID, 0);
    EXPECT_EQ(Slot(2)->ID, 0);
    EXPECT_EQ(save().boxDatas[0].Id, Slot(1)->ID);
    const int level = Slot(1)->ID;
    world().LoadScene("StartScene");
    Step(2);
    EXPECT_EQ(Slot(1)->ID, level);
    EXPECT_EQ(Slot(3)->ID, 0);
}

// A Hero run from the carousel: the run starts at the first level of its Hero
// section, shows the skill pick, and reaching its last level (15) moves the
// Hero progress to the next section; a True battle then starts at the True
// progress; both progresses are saved.
TEST_F(SecondHubLoop, AHeroRunFromTheCarouselAdvancesTheHeroProgressAndATrueBattleFollows) {
    BootWith([](PlayerInfo& p) {
        p.wave = 30;
        p.herowave = 12;
        p.trueWave = 4;
    });
    ASSERT_TRUE(Tap2("Modes/gameL"));
    ASSERT_EQ(gm().gameType, GameType::Hero);
    StartFromHub();
    EXPECT_EQ(gm().SceneIndex, 12);
    ASSERT_NE(Skill::SkillMananger::GetHero(), nullptr) << "the hub starts a new run";
    HeroBattleDisplay* hero = HeroBattleDisplay::Instance();
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->picking()) << "the first stage of a run offers a skill";
    hero->Pick(hero->offered.empty() ? SkillType::Hp : hero->offered[0]);
    for (int level = 12; level < 15; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(gm().SceneIndex, level);
        gm().GameOver(true);
        StepSeconds(1.1);
        ASSERT_TRUE(StepUntilScene(BattleScene())) << "the run never went on to " << level + 1;
        Step();
        battle_test::ConfirmDescription();
        if (HeroBattleDisplay* h = HeroBattleDisplay::Instance(); h && h->picking())
            h->Pick(h->offered.empty() ? SkillType::Hp : h->offered[0]);
    }
    ASSERT_EQ(gm().SceneIndex, 15);
    EXPECT_EQ(save().herowave, 12);
    gm().GameOver(true);
    StepSeconds(1.1);
    ASSERT_EQ(world().activeSceneName(), "BalanceScene") << "the run ends at level 15";
    EXPECT_EQ(save().herowave, 23);
    ASSERT_NO_FATAL_FAILURE(CollectToHub());
    EXPECT_EQ(gm().gameType, GameType::Hero);  // the hub comes back on the Hero mode
    StepSeconds(3);                            // the gold flies in and its panel closes
    ASSERT_TRUE(StepUntilUncovered());         // and the advert after the battle goes

    // Two turns to the right bring True to the centre; its battle plays the True progress.
    ASSERT_TRUE(Tap2("Modes/gameR"));
    ASSERT_TRUE(Tap2("Modes/gameR"));
    ASSERT_EQ(gm().gameType, GameType::True);
    StartFromHub();
    EXPECT_EQ(gm().SceneIndex, 4);
    gm().GameOver(true);
    StepSeconds(1.1);
    ASSERT_EQ(world().activeSceneName(), "BalanceScene");
    EXPECT_EQ(save().trueWave, 5);
    EXPECT_EQ(save().wave, 30);  // the normal progress stays
    world().AppQuit();
    const PlayerInfo disk = SavedOnDisk();
    EXPECT_EQ(disk.herowave, 23);
    EXPECT_EQ(disk.trueWave, 5);
}

}  // namespace
}  // namespace hub
