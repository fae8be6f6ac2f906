/*
 * Loads the real boot scene inside the test process and checks what start-up leaves behind: the
 * surviving managers, the padded save lists, the idle income and the network requests. A test that
 * needs a particular save calls SeedSave before Boot, since the save is read during start-up.
 * Plain Boot steps until the hub is active, while Boot(false) only loads the boot scene, so the
 * test decides how many frames run before it looks. Results are then read from the live manager
 * and its save through gm() and save().
 */
#include "engine/platform/DesktopSocial.h"
#include "engine/platform/Http.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/support/CaseName.h"

namespace flow {
namespace {

using BootFlow = FlowFixture;

TEST_F(BootFlow, BootSceneBringsUpTheHubWithItsManagersAlive) {
    AttributionRecorder attribution;
    // Installed before Boot because start-up itself calls AddPushMessaging on the link; the count
    // of 1 below shows that this happened exactly once.
    CoreServices::Install(&attribution);
    Boot();
    ASSERT_NE(GameMananger::_instance.get(), nullptr);
    // Every start-up object of the boot scene ran (none was skipped when the
    // one before it moved itself out of the scene) and outlives the boot scene.
    for (const char* name : {"MyGame", "GameMananger", "SaveMananger", "AdManager", "LogServerManager"}) {
        // Being found isn't enough: an object still owned by the boot scene would go with it, so
        // the owning scene is compared too.
        eng::GameObject* obj = Find(name);
        ASSERT_NE(obj, nullptr) << name;
        EXPECT_EQ(obj->scene(), &world().persistentScene()) << name;
        EXPECT_TRUE(obj->activeInHierarchy()) << name;
    }
    EXPECT_EQ(Find("Scene"), nullptr);  // the start-up page went with its scene
    EXPECT_NE(eng::GameObject::FindWithTag("Canvas"), nullptr);
    EXPECT_NE(CoreServices::AdManager(), nullptr);
    EXPECT_NE(CoreServices::LogServerManager(), nullptr);
    EXPECT_EQ(attribution.pushAdded, 1);
    EXPECT_GE(world().GetService<eng::DesktopSocial>().activations(), 1);
    // Start-up turns logging off for the whole process; the fixture's TearDown turns it on again
    // for the next test.
    EXPECT_FALSE(eng::Log::Enabled());
}

TEST_F(BootFlow, AFreshSaveGetsTheStartUpValues) {
    Boot();
    GameMananger& m = gm();
    PlayerInfo& p = save();
    EXPECT_EQ(m.gameType, ClassEnum::GameType::Start);
    EXPECT_EQ(eng::Time::targetFrameRate(), 60);
    EXPECT_FLOAT_EQ(m.InitDiff, Data::GetDiffData(1)->Init);
    // A new save has offline level 0, whose income is 60 a minute.
    EXPECT_FLOAT_EQ(m.MinAddMoney, 60);
    EXPECT_FALSE(m.IsGameOverExit);
    EXPECT_TRUE(m._TrialWeapon_GameFail);
    EXPECT_EQ(m.miss.size(), Data::MissionData().size());
    EXPECT_EQ(p.WeaponLevelDamageList.size(), 20u);
    EXPECT_EQ(p.TalentLevelList, std::vector<int>(6, 0));
    EXPECT_EQ(p.EquipList, std::vector<int>(5, 0));
    EXPECT_EQ(p.EquipLevelList, std::vector<int>(5, 0));
    // The start-up bag holds items 1, 1, 5 and 9 at level 1 in its first four cells; the other
    // fifteen are empty, with 0 for both item and level.
    std::vector<int> grid(19, 0), levels(19, 0);
    grid[0] = grid[1] = 1;
    grid[2] = 5;
    grid[3] = 9;
    levels[0] = levels[1] = levels[2] = levels[3] = 1;
    EXPECT_EQ(p.GridList, grid);
    EXPECT_EQ(p.GridLevelList, levels);
    // The save manager reads the idle pot through the manager when the game pauses.
    m.awaredCount = 123.7f;
    world().AppPause(true);
    EXPECT_EQ(save().DifGold, 123);
}

// The first row of lists is the save before start-up and the second what it should become. The bag
// is compared by its first five cells: four with start-up values and one that is padded with 0.
struct PaddingCase {
    const char* what;
    std::vector<int> talents, equip, grid, gridLevels, damage;
    std::vector<int> talentsAfter, gridHead, gridLevelHead;
    size_t damageAfter;
    friend void PrintTo(const PaddingCase& c, std::ostream* os) { *os << c.what; }
};

class SavePadding : public FlowFixture, public ::testing::WithParamInterface<PaddingCase> {};

TEST_P(SavePadding, ListsArePaddedByIndexAndTheEquippedSetAndTheBagTrimmedToTheirPlaces) {
    const PaddingCase& c = GetParam();
    SeedSave([&](PlayerInfo& p) {
        p.TalentLevelList = c.talents;
        p.EquipList = c.equip;
        // The same list serves as items and as levels, since only the resulting lengths are
        // checked for these two.
        p.EquipLevelList = c.equip;
        p.GridList = c.grid;
        p.GridLevelList = c.gridLevels;
        p.WeaponLevelDamageList = c.damage;
    });
    // Loading alone isn't enough; the padding is in place after one frame, well before the hub is
    // needed.
    Boot(false);
    Step();
    const PlayerInfo& p = save();
    EXPECT_EQ(p.TalentLevelList, c.talentsAfter);
    // These four lists end at a fixed length from either side: 0, 2 or 6 equipped entries become
    // 5, and 0, 3 or 21 cells become 19. The talent and damage lists only grow, so 8 talents and
    // 22 damage entries keep their length.
    EXPECT_EQ(p.EquipList.size(), 5u);
    EXPECT_EQ(p.EquipLevelList.size(), 5u);
    EXPECT_EQ(p.GridList.size(), 19u);
    EXPECT_EQ(p.GridLevelList.size(), 19u);
    EXPECT_EQ(std::vector<int>(p.GridList.begin(), p.GridList.begin() + 5), c.gridHead);
    EXPECT_EQ(std::vector<int>(p.GridLevelList.begin(), p.GridLevelList.begin() + 5), c.gridLevelHead);
    EXPECT_EQ(p.WeaponLevelDamageList.size(), c.damageAfter);
}

// In the "short" case the levels {2, 2} get 1 at indexes 2 and 3 and 0 from index 4 on, giving {2,
// 2, 1, 1, 0}. Values already present are never replaced by start-up ones, even where they differ.
INSTANTIATE_TEST_SUITE_P(Cases, SavePadding,
                         ::testing::Values(PaddingCase{.what = "all missing",
                                                       .talents = {},
                                                       .equip = {},
                                                       .grid = {},
                                                       .gridLevels = {},
                                                       .damage = {},
                                                       .talentsAfter = {0, 0, 0, 0, 0, 0},
                                                       .gridHead = {1, 1, 5, 9, 0},
                                                       .gridLevelHead = {1, 1, 1, 1, 0},
                                                       .damageAfter = 20},
                                           // A bag of three cells gets 9 at index 3: the value goes by the
                                           // index, not by the count added.
                                           PaddingCase{.what = "short",
                                                       .talents = {3},
                                                       .equip = {7, 7},
                                                       .grid = {7, 7, 7},
                                                       .gridLevels = {2, 2},
                                                       .damage = {1, 2, 3},
                                                       .talentsAfter = {3, 0, 0, 0, 0, 0},
                                                       .gridHead = {7, 7, 7, 9, 0},
                                                       .gridLevelHead = {2, 2, 1, 1, 0},
                                                       .damageAfter = 20},
                                           // Other longer lists stay as they are.
                                           PaddingCase{.what = "longer lists",
                                                       .talents = {1, 2, 3, 4, 5, 6, 7, 8},
                                                       .equip = {1, 2, 3, 4, 5, 6},
                                                       .grid = std::vector<int>(21, 3),
                                                       .gridLevels = std::vector<int>(20, 4),
                                                       .damage = std::vector<int>(22, 5),
                                                       .talentsAfter = {1, 2, 3, 4, 5, 6, 7, 8},
                                                       .gridHead = {3, 3, 3, 3, 3},
                                                       .gridLevelHead = {4, 4, 4, 4, 4},
                                                       .damageAfter = 22}),
                         eng::test::NameCase());

struct IncomeCase {
    int level;
    float perMinute;  // 0: the offline row's income
    friend void PrintTo(const IncomeCase& c, std::ostream* os) { *os << "offline level " << c.level; }
};
class IdleIncome : public FlowFixture, public ::testing::WithParamInterface<IncomeCase> {};

TEST_P(IdleIncome, ComesFromTheOfflineRowOfTheSavedLevel) {
    SeedSave([](PlayerInfo& p) { p.OfflineLevel = GetParam().level; });
    Boot(false);
    Step();
    // A perMinute of 0 is a marker and not an expected income, so a row that really pays nothing
    // can't be written as a fixed value here.
    const float expect =
        GetParam().perMinute != 0 ? GetParam().perMinute : Data::GetOfflineData(GetParam().level)->Income;
    EXPECT_FLOAT_EQ(gm().MinAddMoney, expect);
}

// Level 0 is pinned to 60, while levels 2 and 3 are compared with their table rows and so follow a
// change to the table.
INSTANTIATE_TEST_SUITE_P(Cases, IdleIncome,
                         ::testing::Values(IncomeCase{0, 60}, IncomeCase{2, 0}, IncomeCase{3, 0}),
                         eng::test::NameCase());

TEST_F(BootFlow, FirstLevelSaveStartsTheDeepLinkPollAndTheABFetch) {
    Boot(false);
    Step();
    // A request is already waiting after the first frame, while the deep-link count is still 0;
    // the count only moves as game time passes, hence the 2.2 seconds below.
    EXPECT_GT(world().GetService<eng::Http>().pendingCount(), 0);
    EXPECT_EQ(gm()._GetDeepLinkCount, 0);
    StepSeconds(2.2);
    EXPECT_GE(gm()._GetDeepLinkCount, 1);
}

TEST_F(BootFlow, LaterSaveWithTheABValueStartsNeither) {
    SeedSave([](PlayerInfo& p) {
        // Both values matter: a new save is at wave 1, and this one is past it and already holds a
        // WaveStartInner. The 6 is checked again at the end to show that no reply overwrote it.
        p.wave = 5;
        p.WaveStartInner = 6;
    });
    Boot(false);
    StepSeconds(3);
    EXPECT_EQ(gm()._GetDeepLinkCount, 0);
    eng::Http* http = world().FindService<eng::Http>();
    // FindService may find no Http service at all, which proves the point as well as an empty
    // queue does.
    EXPECT_TRUE(http == nullptr || http->pendingCount() == 0);
    EXPECT_EQ(save().WaveStartInner, 6);
}

TEST_F(BootFlow, ASecondManagerRemovesItselfAndTheFirstStays) {
    Boot();
    GameMananger* first = GameMananger::_instance.get();
    auto* other = eng::GameObject::Create("GameMananger2");
    other->AddComponent<GameMananger>();
    // The extra manager is gone after one frame, together with the object that carried it, and the
    // instance pointer never moves to it.
    Step();
    EXPECT_EQ(GameMananger::_instance.get(), first);
    EXPECT_EQ(Find("GameMananger2"), nullptr);
    EXPECT_TRUE(log_.Contains("a second manager was created"));
}

TEST_F(BootFlow, IdleGoldGrowsOnEvenFramesOnly) {
    Boot();
    GameMananger& m = gm();
    int even = 0, odd = 0;
    for (int i = 0; i < 6; ++i) {
        // The pot is emptied and the last time set one second back before each frame, so every
        // frame is measured alone. One second of a per-minute income is MinAddMoney / 60, which is
        // 1 on a new save.
        m.awaredCount = 0;
        m.Thistime = wallClock_.now - 1;
        Step();
        if (eng::Time::frameCount() % 2 == 0) {
            EXPECT_FLOAT_EQ(m.awaredCount, m.MinAddMoney / 60) << "frame " << eng::Time::frameCount();
            ++even;
        } else {
            EXPECT_FLOAT_EQ(m.awaredCount, 0) << "frame " << eng::Time::frameCount();
            ++odd;
        }
    }
    // Six frames in a row hold three of each parity wherever the counter starts, so neither branch
    // above can go untested.
    EXPECT_EQ(even, 3);
    EXPECT_EQ(odd, 3);
}

}  // namespace
}  // namespace flow
