/*
 * Plays whole battles through the scenes, from the hub over the loading page into a level, then on
 * to the result screen or, in a Hero run, straight to the next level. A test picks the battle with
 * StartBattle, LoadInto steps the world into the battle scene, and GameOver reports the outcome.
 * The outcome takes effect after one second of game time, so the tests step 1.1 seconds before
 * they read the scene, the game manager and the save. Two fakes take the place of the running
 * battle and the log server, and are put in before the battle starts. The Progress table checks
 * the arithmetic on the save alone, without a scene.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "game/battle/hero/HeroBattleDisplay.h"
#include "game/core/ResourcesPool.h"
#include "game/core/UIEventListener.h"
#include "game/core/UiMananger.h"
#include "game/economy/UIBalancePanel.h"
#include "tests/battle/support/ConfirmDescription.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/support/CaseName.h"

namespace flow {
namespace {

// A battle's answers for the Hero chain.
struct FakeHeroBattle : IHeroChainLink {
    // The chain writes what it carries over into this record through the pointer from HeroData(),
    // so the tests read the carried values straight from here.
    ClassEnum::HeroData hero;
    // False makes HeroData() return null, the state in which there is no run record to write to.
    bool running = true;
    float hp = 0;
    // The rounds are carried over when gun equals the HandA of the save; any test about rounds has
    // to set both fields.
    int gun = 0, rounds = 0;
    ClassEnum::HeroData* HeroData() override { return running ? &hero : nullptr; }
    float PlayerHp() override { return hp; }
    int HandGunId() override { return gun; }
    int RoundsInClip() override { return rounds; }
};

// A game-server client that remembers its telemetry.
struct FakeServer : ILogServer {
    // Entries keep the order of the calls and join name and type with a bar, so one string
    // comparison covers both.
    std::vector<std::string> events;
    int promotes = 0;
    void LogStringEvent(const std::string& name, const std::string& type) override {
        events.push_back(name + "|" + type);
    }
    void Promote() override { ++promotes; }
    void ModeifiScore() override {}
    void LogMissionPassEvent(const std::string&, int) override {}
};

// Starts each test from a booted game with its own world, save and manager state reached through
// the fixture.
class LevelFlow : public FlowFixture {
protected:
    // The base set-up has to run before Boot(), because Boot() starts the game on what the fixture
    // has prepared.
    void SetUp() override {
        FlowFixture::SetUp();
        Boot();
    }
    // The row is dereferenced without a check, so index must be a level that has a scene row. The
    // test with level 999 therefore steps through the scenes by itself.
    std::string BattleSceneOf(int index) const { return Data::GetSceneData(index)->SceneName; }
    // Steps through the loading page into the level's battle scene.
    void LoadInto(int index) {
        ASSERT_TRUE(StepUntilScene("LoadScene", 5));
        ASSERT_TRUE(StepUntilScene(BattleSceneOf(index))) << "level " << index << " never started";
        // A level with a description holds the battle until the player confirms it,
        // and a Hero pick stage until the player takes a skill.
        Step();
        // Called for every level, whether or not the level shows a description, so that callers
        // need not know which levels do.
        battle_test::ConfirmDescription();
        // The instance can be null in a level without the hero display. When the stage offers no
        // skills the pick falls back to Hp, since offered[0] would read past the end of an empty
        // list.
        if (HeroBattleDisplay* hero = HeroBattleDisplay::Instance(); hero && hero->picking())
            hero->Pick(hero->offered.empty() ? SkillType::Hp : hero->offered[0]);
    }
    // A level's models carry its index in their names, so this also tells a level apart from
    // another one that shares its battle scene. Both the wave and the player object must be there.
    bool ModelsPlaced(int index) {
        return Find("StartLoad/Wave" + std::to_string(index)) &&
               Find("StartLoad/Player" + std::to_string(index));
    }
};

TEST_F(LevelFlow, AWonBattleGoesFromTheHubThroughLoadingToTheResultWithProgress) {
    // Leftover figures from an earlier battle; without them the check for zero after StartBattle
    // would pass even if nothing was renewed.
    gm().headCount = {4, 9};
    // The arguments are the game type, the level index, the selected wave and whether that wave is
    // a new one. Here level 3 is played as new wave 1, so a win has to move the save on.
    StartBattle(ClassEnum::GameType::Start, 3, 1, true);
    EXPECT_EQ(gm().headCount.killCount, 0);  // a battle start renews the statistics
    ASSERT_TRUE(StepUntilScene("LoadScene", 5));
    // The bar follows the real load to 90 %, then counts one percent a frame
    // from the frames already spent; the level starts only at 100 %.
    std::vector<std::string> texts;
    int frames = 0;
    // The limit of 400 frames ends the loop if the page never finishes; the scene check after it
    // then fails instead of the test hanging.
    while (world().activeSceneName() == "LoadScene" && frames < 400) {
        // Looked up again in each pass, after the loop has made sure that the loading page is
        // still the active scene, so no pointer outlives a scene change.
        auto* page = eng::GameObject::FindWithTag("Canvas")->GetComponent<LoadScene>();
        ASSERT_NE(page, nullptr);
        const std::string& shown = page->percentText();
        // Records a text just when it differs from the last one. A percentage that stands still
        // for several frames gives one entry, which lets the checks below compare neighbours.
        if (!shown.empty() && (texts.empty() || texts.back() != shown)) texts.push_back(shown);
        Step();
        ++frames;
    }
    // Phase 1 shows the load's own progress; phase 2 starts from the frames spent.
    size_t count = 1;
    while (count < texts.size() && std::stoi(texts[count]) >= std::stoi(texts[count - 1])) ++count;
    // Fatal, because texts[count] below would lie outside the list if there had been no drop.
    ASSERT_LT(count, texts.size()) << "the frame count never took over from the load progress";
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + static_cast<long>(count)),
              (std::vector<std::string>{"0%", "30%", "60%"}));
    // The count starts from the few frames spent on the load, so its first number must be small
    // rather than continue from 60.
    EXPECT_LT(std::stoi(texts[count]), 10);
    for (size_t i = count + 1; i < texts.size(); ++i)
        EXPECT_EQ(std::stoi(texts[i]), std::stoi(texts[i - 1]) + 1) << texts[i];
    EXPECT_EQ(texts.back(), "100%");
    // From a first number of at most 9, one percent a frame takes at least 91 steps to reach 100.
    // The frames of the first phase come on top of that.
    EXPECT_GE(frames, 95);
    ASSERT_EQ(world().activeSceneName(), BattleSceneOf(3));
    EXPECT_TRUE(ModelsPlaced(3));
    EXPECT_FALSE(gm().IsFailure);

    // A known starting wave, so that one win must give exactly 2.
    save().wave = 1;
    ResourcesPool* pool = ResourcesPool::Get();
    // Cleared first so that the check after GameOver shows that GameOver itself asked for the
    // projectiles to be recalled.
    pool->IsRecycle = false;
    gm().GameOver(true);
    EXPECT_TRUE(pool->isRecycle());
    // Despite its name this flag is true after a win and false after a loss, as the lost battle
    // below shows. Code that reads it has to treat true as won.
    EXPECT_TRUE(gm().IsFailure);
    EXPECT_TRUE(gm().IsGameOverExit);
    // A death in the same second changes nothing.
    gm().GameOver(false);
    EXPECT_TRUE(gm().IsFailure);
    EXPECT_TRUE(log_.Contains("GameOver(false) after the battle had ended is ignored"));

    // Checks just before and just after the one-second mark: 0.9 seconds must change neither the
    // scene nor the save, and 0.9 + 0.2 = 1.1 seconds must change both.
    StepSeconds(0.9);
    EXPECT_EQ(world().activeSceneName(), BattleSceneOf(3));
    EXPECT_EQ(save().wave, 1);  // the update waits for its second
    StepSeconds(0.2);
    EXPECT_EQ(world().activeSceneName(), "BalanceScene");
    EXPECT_EQ(save().wave, 2);
    // Wave 1 belongs to the first section, which had no entry yet, so the win appends an entry of
    // 1 to both lists instead of raising one.
    EXPECT_EQ(save().SectionInfo_Simple, std::vector<int>{1});
    EXPECT_EQ(save().SectionInfo_Now, std::vector<int>{1});
    // Gives the new scene a frame before its panel is read.
    Step();
    auto* result = Find("Canvas/UIBalancePanel")->GetComponent<UIBalancePanel>();
    EXPECT_TRUE(result->won());
    // Once its figures are up, the result screen's collect hands back to the hub.
    StepSeconds(0.7);
    ASSERT_TRUE(result->figuresShown());
    result->OnceGet();
    EXPECT_TRUE(StepUntilScene("StartScene", 5));
}

TEST_F(LevelFlow, ALostBattleChangesNoProgressAndShowsTheResult) {
    StartBattle(ClassEnum::GameType::Start, 0, 1, true);
    LoadInto(0);
    // A full copy, not a reference, so the later comparison is against the values from before the
    // loss.
    const PlayerInfo before = save();
    gm().GameOver(false);
    // The first outcome counts, whichever it is. This is the mirror of the won battle above, where
    // a death came second.
    gm().GameOver(true);  // the last kill in the same second: ignored
    StepSeconds(1.1);
    ASSERT_EQ(world().activeSceneName(), "BalanceScene");
    // Still the value of the first call; a win that had slipped through would have set it to true.
    EXPECT_FALSE(gm().IsFailure);
    EXPECT_FALSE(gm().IsGameOverExit);
    EXPECT_EQ(save().wave, before.wave);
    EXPECT_EQ(save().SectionInfo_Simple, before.SectionInfo_Simple);
    EXPECT_EQ(save().SectionInfo_Now, before.SectionInfo_Now);
    Step();
    EXPECT_FALSE(Find("Canvas/UIBalancePanel")->GetComponent<UIBalancePanel>()->won());
}

TEST_F(LevelFlow, TheResultWaitsForGameTime) {
    StartBattle(ClassEnum::GameType::Start, 1, 2, false);
    LoadInto(1);
    gm().GameOver(true);
    // With a time scale of 0 the three seconds below pass as frames but add no game time, so a
    // wait that counted real time would end here and show the result too early.
    eng::Time::SetTimeScale(0);  // an advert or a panel holds the game
    StepSeconds(3);
    EXPECT_EQ(world().activeSceneName(), BattleSceneOf(1));
    // The scale is global and has to go back to 1, or the wait would never end.
    eng::Time::SetTimeScale(1);
    StepSeconds(1.1);
    EXPECT_EQ(world().activeSceneName(), "BalanceScene");
}

// A win on level n leads directly to n + 1 unless n is a multiple of 15. Levels 28 and 29 leave
// remainders of 13 and 14, so they go on; level 30 leaves 0 and ends the run.
TEST_F(LevelFlow, TheHeroChainLoadsLevelsDirectlyUntilAMultipleOf15) {
    FakeHeroBattle battle;
    battle.hp = 37;
    // The held gun has to match the save's hand gun, or the five rounds would not be carried.
    battle.gun = save().HandA;
    battle.rounds = 5;
    CoreServices::Install(&battle);
    FakeServer server;
    eng::GameObject* serverObj = eng::GameObject::Create("FakeServer");
    // The run passes through several scene loads, and the server's object must outlive them to
    // receive the later events.
    eng::DontDestroyOnLoad(serverObj);
    CoreServices::PublishLogServer(serverObj, &server);

    StartBattle(ClassEnum::GameType::Hero, 28, 28, false);
    LoadInto(28);
    // One head shot before the first hop. The count must still be 1 after both hops, whereas a
    // battle started from the hub would set the statistics back.
    gm().SetHeadCount(true);
    for (int level : {28, 29}) {
        gm().GameOver(true);
        StepSeconds(1.1);
        // Straight on to the loading page of the next level, statistics kept.
        EXPECT_EQ(gm().SceneIndex, level + 1);
        // The chain comes through the loading page again, so the same helper works for a hop as
        // for a first start.
        LoadInto(level + 1);
        EXPECT_TRUE(ModelsPlaced(level + 1));
        EXPECT_EQ(gm().headCount.headCount, 1);
    }
    // Health and rounds are those the fake battle reported when the level was won; bulletcount has
    // gone up by one for each of the two hops.
    EXPECT_FLOAT_EQ(battle.hero.CurrentHp, 37);
    EXPECT_FLOAT_EQ(battle.hero.WeaponBulletCount, 5);
    EXPECT_EQ(battle.hero.bulletcount, 2);
    // Two hops give two events. The first start from the hub adds none.
    EXPECT_EQ(server.events, (std::vector<std::string>{"进入Hero关卡|", "进入Hero关卡|"}));
    // Level 30 closes the block of 15: the run ends on the result screen.
    gm().GameOver(true);
    StepSeconds(1.1);
    EXPECT_EQ(world().activeSceneName(), "BalanceScene");
    // The index stays at 30, so ending a block does not move the run on to level 31 behind the
    // result screen.
    EXPECT_EQ(gm().SceneIndex, 30);
    EXPECT_EQ(save().SectionInfo_Simple, std::vector<int>{});  // Hero runs keep no section progress
}

// Goes through levels 40 to 43, none of them a multiple of 15, so each win hops on and the cases
// follow one another in a single run.
TEST_F(LevelFlow, TheHeroChainCarriesRoundsOnlyOfTheMainGun) {
    FakeHeroBattle battle;
    battle.gun = save().HandA + 1;  // a picked-up gun, not the one in the save's hand
    battle.rounds = 9;
    CoreServices::Install(&battle);
    StartBattle(ClassEnum::GameType::Hero, 40, 40, false);
    LoadInto(40);
    gm().GameOver(true);
    StepSeconds(1.1);
    // The nine rounds belong to another gun and must not end up in the main gun's clip.
    EXPECT_FLOAT_EQ(battle.hero.WeaponBulletCount, 0);
    LoadInto(41);
    // Now the gun matches, which leaves the empty clip as the one reason for a result of 0.
    battle.gun = save().HandA;
    battle.rounds = 0;  // an empty clip carries nothing either
    gm().GameOver(true);
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(battle.hero.WeaponBulletCount, 0);
    LoadInto(42);
    // The smallest clip that is carried, showing that the limit lies between 0 and 1.
    battle.rounds = 1;
    gm().GameOver(true);
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(battle.hero.WeaponBulletCount, 1);
    // Without a run record the chain still goes on.
    battle.running = false;
    LoadInto(43);
    gm().GameOver(true);
    StepSeconds(1.1);
    EXPECT_EQ(gm().SceneIndex, 44);
}

// Two ways past the end of the table: 135 = 9 x 15 stops at the result screen by the block rule,
// while 137 leaves a remainder of 2 and has to look for a next level that does not exist.
TEST_F(LevelFlow, TheLastLevelEndsAHeroRunAndAnIndexPastItWrapsToARandomLevel) {
    StartBattle(ClassEnum::GameType::Hero, 135, 135, false);
    LoadInto(135);
    gm().GameOver(true);
    StepSeconds(1.1);
    EXPECT_EQ(world().activeSceneName(), "BalanceScene");  // 135 closes a block of 15
    // An index past the table (a run started out of range) wraps to a random level.
    StepSeconds(0.7);
    Find("Canvas/UIBalancePanel")->GetComponent<UIBalancePanel>()->OnceGet();
    ASSERT_TRUE(StepUntilScene("StartScene", 5));
    Step();  // the hub writes the battle settings of its card before its first frame
    // The type and the index are written straight into the manager, so the win below is reported
    // from the hub without playing a battle.
    gm().gameType = ClassEnum::GameType::Hero;
    gm().SceneIndex = 137;
    gm().InstanceGameData();
    gm().GameOver(true);
    StepSeconds(1.1);
    // The choice is random, so the test checks the range 0 to 134 and not one fixed level.
    EXPECT_GE(gm().SceneIndex, 0);
    EXPECT_LE(gm().SceneIndex, 134);
    // Goes on into the chosen level, which proves that the index leads to a battle that can be
    // played.
    LoadInto(gm().SceneIndex);
}

TEST_F(LevelFlow, LeavingForTheHubWaitsForTheRecallAndDropsAPendingResult) {
    StartBattle(ClassEnum::GameType::Start, 2, 3, true);
    LoadInto(2);
    const int wave = save().wave;
    // Marks the recall as not yet done, which is what the way to the hub waits for.
    ResourcesPool::Get()->IsRecycle = false;
    // Leaving starts here but cannot finish: the scene stays until SetBulletParent() completes the
    // recall below.
    gm().Cut();
    StepSeconds(1);
    EXPECT_EQ(world().activeSceneName(), BattleSceneOf(2));  // the projectiles are still out
    gm().GameOver(true);                                     // the battle was left: too late to count
    ResourcesPool::Get()->SetBulletParent();
    ASSERT_TRUE(StepUntilScene("StartScene", 10));
    // Longer than the one-second delay of a result, so a result still pending from the late
    // GameOver would have replaced the hub by now.
    StepSeconds(1.5);
    EXPECT_EQ(world().activeSceneName(), "StartScene");
    // The battle was started as a new wave, so a win that counted would have raised this number.
    EXPECT_EQ(save().wave, wave);
}

TEST_F(LevelFlow, TheLoadingPageDrawsAHintAndItsSkipButtonOpensTheStorePage) {
    // The opener is a script that writes the address it was given.
    const std::string out = (tempDir() / "opened.txt").string();
    const std::string opener = (tempDir() / "opener.sh").string();
    {
        std::ofstream script(opener);
        // The quotes around the argument keep the address in one piece, and printf adds no line
        // break, so the file holds exactly the text that was passed.
        script << "#!/bin/sh\nprintf '%s' \"$1\" > '" << out << "'\n";
    }
    // The script needs the execute right before it can be started as a program.
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    eng::Platform::SetUrlOpener(opener);
    eng::Settings::Set("store_url", "https://store.example/app");
    FakeServer server;
    eng::GameObject* serverObj = eng::GameObject::Create("FakeServer");
    eng::DontDestroyOnLoad(serverObj);
    CoreServices::PublishLogServer(serverObj, &server);

    StartBattle(ClassEnum::GameType::Start, 5, 6, false);
    ASSERT_TRUE(StepUntilScene("LoadScene", 5));
    Step();
    eng::GameObject* canvas = eng::GameObject::FindWithTag("Canvas");
    const std::string hint = canvas->transform().Find("Hint")->gameObject()->GetComponent<eng::Text>()->text;
    bool isHint = false;
    // Walks the hint texts from Hita to Hito, both included, by their enum values. The page draws
    // one of them at random, so any match will do, and Hitp lies outside the drawn range.
    for (int k = static_cast<int>(STR::Hita); k <= static_cast<int>(STR::Hito); ++k)
        isHint = isHint || hint == MyGame::GetStrLanguage(static_cast<STR>(k));
    EXPECT_TRUE(isHint) << hint;
    EXPECT_NE(hint, MyGame::GetStrLanguage(STR::Hitp));
    eng::GameObject* skip = canvas->transform().Find("Skip")->gameObject();
    // Fires the click handler directly through the listener, with no pointer input involved.
    UIEventListener::Get(skip)->OnClick.Invoke(skip);
    EXPECT_EQ(server.promotes, 1);
    // The opener runs on its own: wait (bounded) for what it wrote.
    std::string opened;
    // At most 300 waits of 10 ms, so about three seconds. As long as the file does not exist the
    // stream reads as empty, and the loop tries again.
    for (int i = 0; i < 300 && opened.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(out);
        opened.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The id is appended to the address from the settings as a query.
    EXPECT_EQ(opened, "https://store.example/app?id=com.emberWatch.shooting.sniper");
    // The opener is a global setting; clearing it keeps later tests from running this script.
    eng::Platform::SetUrlOpener("");
}

TEST_F(LevelFlow, EveryLevelHasABattleSceneThatPlacesItsModels) {
    // Many levels may share a scene, and the set leaves each scene name once, so the costly load
    // below runs once per scene.
    std::set<std::string> names;
    for (const auto& row : Data::SceneData()) names.insert(row.SceneName);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) EXPECT_TRUE(world().HasScene(name)) << name;
    for (const char* name : {"BootScene", "StartScene", "LoadScene", "BalanceScene"})
        EXPECT_TRUE(world().HasScene(name)) << name;
    // Each distinct battle scene, entered for one of its levels, builds that level.
    for (const std::string& name : names) {
        // Always replaced below, since the names were collected from the same table; the first row
        // with the name supplies the level.
        int index = -1;
        for (const auto& row : Data::SceneData())
            if (row.SceneName == name) {
                index = row.Scene;
                break;
            }
        // From the second name on, this starts a battle while the previous battle scene is still
        // active, so it also covers the change from one battle to the next.
        StartBattle(ClassEnum::GameType::Start, index, index + 1, false);
        LoadInto(index);
        EXPECT_TRUE(ModelsPlaced(index)) << name;
        EXPECT_NE(eng::GameObject::FindWithTag("Canvas"), nullptr) << name;
    }
}

TEST_F(LevelFlow, ALevelWithoutItsSceneRowGoesBackToTheHub) {
    // Level 999 has no row. The loading page still opens, finds no scene to load and returns to
    // the hub instead of staying there.
    StartBattle(ClassEnum::GameType::Start, 999, 1, false);
    ASSERT_TRUE(StepUntilScene("LoadScene", 5));
    EXPECT_TRUE(StepUntilScene("StartScene", 5));
    EXPECT_TRUE(log_.Contains("no scene row for level 999"));
}

// One won battle: the save before it, the values passed in, and the save expected after it.
struct ProgressCase {
    const char* what;
    ClassEnum::GameType type;
    // Picks the section as (selectWave - 1) / 15, counted from 0: waves 1 to 15 give entry 0,
    // waves 16 and 20 give entry 1.
    int selectWave;
    bool newWave;
    int wave;
    // One entry per section. simple and hard hold the progress in each mode and stop at 16, one
    // past the 15 levels of a section; now holds the current stage and goes back to 1 after 15.
    std::vector<int> simple, hard, now;
    int waveAfter;
    std::vector<int> simpleAfter, hardAfter, nowAfter;
    // How far the section number moves, 0 or 1, not the section itself.
    int sectionStep;
    // GoogleTest finds this by name and prints the case text in failure messages in place of raw
    // bytes.
    friend void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.what; }
};

// Needs no fixture, because ApplyBattleResult is static and works on the record it is given.
class Progress : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(Progress, AWonBattleMovesTheSectionLists) {
    const ProgressCase& c = GetParam();
    PlayerInfo p;
    p.wave = c.wave;
    p.SectionInfo_Simple = c.simple;
    p.SectionInfo_Hard = c.hard;
    p.SectionInfo_Now = c.now;
    // The start value is arbitrary. The call changes it in place, and the check below compares
    // against 4 plus the step.
    int section = 4;
    GameMananger::ApplyBattleResult(p, c.type, c.selectWave, c.newWave, section);
    EXPECT_EQ(p.wave, c.waveAfter);
    EXPECT_EQ(p.SectionInfo_Simple, c.simpleAfter);
    EXPECT_EQ(p.SectionInfo_Hard, c.hardAfter);
    EXPECT_EQ(p.SectionInfo_Now, c.nowAfter);
    EXPECT_EQ(section, 4 + c.sectionStep);
}

using GT = ClassEnum::GameType;
// In the first case wave 15 is new and lies in entry 0: simple goes from 15 to 16, both simple and
// hard gain a new entry of 1, now wraps from 15 to 1 and gains an entry, and the section moves on.
// Replayed, the same level wraps now but opens nothing. A Hard win leaves wave and simple alone
// and raises hard up to 16. The wave number stops at 500. Hero and True wins change nothing.
INSTANTIATE_TEST_SUITE_P(Cases, Progress,
                         ::testing::Values(ProgressCase{.what = "normal level 15 opens the next section",
                                                        .type = GT::Start,
                                                        .selectWave = 15,
                                                        .newWave = true,
                                                        .wave = 15,
                                                        .simple = {15},
                                                        .hard = {3},
                                                        .now = {15},
                                                        .waveAfter = 16,
                                                        .simpleAfter = {16, 1},
                                                        .hardAfter = {3, 1},
                                                        .nowAfter = {1, 1},
                                                        .sectionStep = 1},
                                           ProgressCase{.what = "normal level 15 replayed keeps the section",
                                                        .type = GT::Start,
                                                        .selectWave = 15,
                                                        .newWave = false,
                                                        .wave = 40,
                                                        .simple = {16},
                                                        .hard = {3},
                                                        .now = {15},
                                                        .waveAfter = 40,
                                                        .simpleAfter = {16},
                                                        .hardAfter = {3},
                                                        .nowAfter = {1},
                                                        .sectionStep = 0},
                                           ProgressCase{.what = "normal level of a section without entry",
                                                        .type = GT::Start,
                                                        .selectWave = 16,
                                                        .newWave = true,
                                                        .wave = 16,
                                                        .simple = {16},
                                                        .hard = {1},
                                                        .now = {1},
                                                        .waveAfter = 17,
                                                        .simpleAfter = {16, 1},
                                                        .hardAfter = {1},
                                                        .nowAfter = {1, 1},
                                                        .sectionStep = 0},
                                           ProgressCase{.what = "normal level in the middle",
                                                        .type = GT::Start,
                                                        .selectWave = 20,
                                                        .newWave = true,
                                                        .wave = 20,
                                                        .simple = {16, 5},
                                                        .hard = {1},
                                                        .now = {1, 5},
                                                        .waveAfter = 21,
                                                        .simpleAfter = {16, 6},
                                                        .hardAfter = {1},
                                                        .nowAfter = {1, 6},
                                                        .sectionStep = 0},
                                           ProgressCase{.what = "wave 499 becomes 500",
                                                        .type = GT::Start,
                                                        .selectWave = 20,
                                                        .newWave = true,
                                                        .wave = 499,
                                                        .simple = {16, 5},
                                                        .hard = {},
                                                        .now = {1, 5},
                                                        .waveAfter = 500,
                                                        .simpleAfter = {16, 6},
                                                        .hardAfter = {},
                                                        .nowAfter = {1, 6},
                                                        .sectionStep = 0},
                                           ProgressCase{.what = "wave 500 stays",
                                                        .type = GT::Start,
                                                        .selectWave = 20,
                                                        .newWave = true,
                                                        .wave = 500,
                                                        .simple = {16, 5},
                                                        .hard = {},
                                                        .now = {1, 5},
                                                        .waveAfter = 500,
                                                        .simpleAfter = {16, 6},
                                                        .hardAfter = {},
                                                        .nowAfter = {1, 6},
                                                        .sectionStep = 0},
                                           ProgressCase{.what = "hard entry 16 stays 16",
                                                        .type = GT::Hard,
                                                        .selectWave = 3,
                                                        .newWave = false,
                                                        .wave = 9,
                                                        .simple = {16},
                                                        .hard = {16},
                                                        .now = {5},
                                                        .waveAfter = 9,
                                                        .simpleAfter = {16},
                                                        .hardAfter = {16},
                                                        .nowAfter = {6},
                                                        .sectionStep = 0},
                                           ProgressCase{.what = "hard without entry",
                                                        .type = GT::Hard,
                                                        .selectWave = 16,
                                                        .newWave = false,
                                                        .wave = 9,
                                                        .simple = {16, 2},
                                                        .hard = {4},
                                                        .now = {1, 2},
                                                        .waveAfter = 9,
                                                        .simpleAfter = {16, 2},
                                                        .hardAfter = {4, 1},
                                                        .nowAfter = {1, 2},
                                                        .sectionStep = 0},
                                           ProgressCase{.what = "hard stage 15 moves the section on",
                                                        .type = GT::Hard,
                                                        .selectWave = 1,
                                                        .newWave = false,
                                                        .wave = 9,
                                                        .simple = {16},
                                                        .hard = {10},
                                                        .now = {15},
                                                        .waveAfter = 9,
                                                        .simpleAfter = {16},
                                                        .hardAfter = {11},
                                                        .nowAfter = {1},
                                                        .sectionStep = 1},
                                           ProgressCase{.what = "hero keeps no progress",
                                                        .type = GT::Hero,
                                                        .selectWave = 20,
                                                        .newWave = true,
                                                        .wave = 20,
                                                        .simple = {16, 5},
                                                        .hard = {1},
                                                        .now = {1, 5},
                                                        .waveAfter = 20,
                                                        .simpleAfter = {16, 5},
                                                        .hardAfter = {1},
                                                        .nowAfter = {1, 5},
                                                        .sectionStep = 0},
                                           ProgressCase{.what = "true keeps no progress",
                                                        .type = GT::True,
                                                        .selectWave = 20,
                                                        .newWave = true,
                                                        .wave = 20,
                                                        .simple = {16, 5},
                                                        .hard = {1},
                                                        .now = {1, 5},
                                                        .waveAfter = 20,
                                                        .simpleAfter = {16, 5},
                                                        .hardAfter = {1},
                                                        .nowAfter = {1, 5},
                                                        .sectionStep = 0},
                                           // A save whose stage list is shorter than the progress list is
                                           // left as it is, not overrun.
                                           ProgressCase{.what = "short stage list",
                                                        .type = GT::Start,
                                                        .selectWave = 20,
                                                        .newWave = false,
                                                        .wave = 20,
                                                        .simple = {16, 5},
                                                        .hard = {1},
                                                        .now = {1},
                                                        .waveAfter = 20,
                                                        .simpleAfter = {16, 6},
                                                        .hardAfter = {1},
                                                        .nowAfter = {1},
                                                        .sectionStep = 0}),
                         eng::test::NameCase());

}  // namespace
}  // namespace flow
