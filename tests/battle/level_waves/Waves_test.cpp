/*
 * Tests how waves are numbered, given their special roles, counted, opened and cleared. Most tests
 * enter a real level and then drive the wave manager directly, changing its row, its waves or its
 * enemies in memory to reach the case they need. Time matters in the later tests: they step the
 * world to just before and just after a wait and compare what has opened. The manager's index is
 * the number of the wave to open next, so it reads 2 once wave 1 is open.
 */
#include "game/battle/enemy/Npc.h"
#include "game/core/EventManager.h"
#include "tests/battle/support/EnemyFixture.h"

namespace battle_test {
namespace {

using ClassEnum::NpcType;
using ClassEnum::WeaponType;

// The name is cut at each letter e and the second piece is read: "Wave3e" gives 3, "Wave" an empty
// piece and "Group3" none at all, and both of these return -1.
TEST(WaveNumber, IsThePieceAfterTheFirstLetterE) {
    struct Case {
        const char* name;
        int number;
    };
    for (const Case c : {Case{"Wave1", 1}, Case{"Wave12", 12}, Case{"Wave", -1}, Case{"Wavex", -1},
                         Case{"Group3", -1}, Case{"Wave3e", 3}})
        EXPECT_EQ(Wave::NumberOf(c.name), c.number) << c.name;
}

class Waves : public EnemyFixture {
protected:
    // The pointers are borrowed from the loaded level, so fetch them again after each EnterLevel.
    std::vector<NpcBasic*> All() {
        std::vector<NpcBasic*> out;
        for (auto& [n, w] : WaveMnanger::_instance->waves)
            for (auto& r : w->npcBasics) out.push_back(r.get());
        return out;
    }
    // RandomSnipe writes roles onto the same enemies each time. Without this reset, roles from one
    // round would be counted again in the next.
    void ResetRoles() {
        for (NpcBasic* n : All()) {
            n->NpcType = NpcType::Common;
            n->weaponType = WeaponType::One;
            n->BulletType = ClassEnum::BulletType::Bullet;
            n->IsfragOut = false;
        }
    }
    int Count(const std::function<bool(NpcBasic*)>& f) {
        int k = 0;
        for (NpcBasic* n : All()) k += f(n) ? 1 : 0;
        return k;
    }
};

TEST_F(Waves, RolesAreHandedOutOncePerEnemyAndStopWhenTheCandidatesRunOut) {
    EnterLevel(0);
    WaveMnanger* wm = WaveMnanger::_instance.get();
    ASSERT_EQ(All().size(), 6u);  // level 0: two waves of three
    ::SceneData row = *wm->SceneData;
    row.GrenadeProbability = 1;
    row.HuoJianPao = 2;
    row.DunPai = 3;
    row.UAV = 2;
    row.GameType = ClassEnum::GameNpcType::Helicopter;
    // The manager now reads the local copy, which leaves the shared level table unchanged. The
    // edits to row further down take effect through this pointer, so row must outlive every
    // hand-out.
    wm->SceneData = &row;
    for (int seed = 0; seed < 5; ++seed) {
        ResetRoles();
        wm->RandomSnipe();
        const int grenadiers = Count([](NpcBasic* n) { return n->IsfragOut; });
        const int rockets = Count([](NpcBasic* n) { return n->weaponType == WeaponType::Huojian; });
        const int shields = Count([](NpcBasic* n) { return n->weaponType == WeaponType::DunPai; });
        EXPECT_EQ(grenadiers, 1);
        EXPECT_EQ(rockets, 2);
        // 6 candidates: 1 grenadier, 0..2 snipers, 2 rockets leave 1..3 for the shields.
        EXPECT_GE(shields, 1);
        EXPECT_LE(shields, 3);
        // The picks ran out before the drones, so the helicopter pass never ran.
        EXPECT_EQ(Count([](NpcBasic* n) { return n->weaponType == WeaponType::UAV; }), 0);
    }
    // With few enough roles every enemy of a helicopter level becomes a common drone.
    row.GrenadeProbability = 1;
    row.HuoJianPao = 1;
    row.DunPai = 0;
    row.UAV = 0;
    ResetRoles();
    wm->RandomSnipe();
    EXPECT_EQ(
        Count([](NpcBasic* n) { return n->weaponType == WeaponType::UAV && n->NpcType == NpcType::Common; }),
        6);
    EXPECT_EQ(Count([](NpcBasic* n) { return n->IsfragOut; }), 1);  // a grenadier keeps its grenade
}

TEST_F(Waves, HardOnlyEnemiesTakePartOnlyInHardMode) {
    EnterLevel(12);
    const int normal = Enemies();
    EnterLevel(12, ClassEnum::GameType::Hard);
    const int hard = Enemies();
    // The wave count comes from the Hard level, the one loaded last.
    EXPECT_EQ(hard - normal, static_cast<int>(WaveMnanger::_instance->waves.size()));  // one per wave
}

TEST_F(Waves, TheCounterIsPostedAtTheStartAndTwiceOnEveryKill) {
    std::vector<std::pair<int, int>> posted;
    EnterLevel(0);
    // The listener is added after EnterLevel, so it records just the two posts of the kill: 6
    // enemies in all, 5 left.
    EventManager::AddEvent<int, int>(UIButtonEvent::EnemyCountUiShow, nullptr,
                                     [&posted](int max, int left) { posted.emplace_back(max, left); });
    Npc* n = EnemyOf(1);
    ASSERT_NE(n, nullptr);
    n->gameObject()->SetActive(true);
    n->Open();
    n->Damge("Head", 1e6f, n->transform().position());
    EXPECT_EQ(posted, (std::vector<std::pair<int, int>>{{6, 5}, {6, 5}}));
    // The listener holds a reference to the local list, so it must be removed before the test
    // returns.
    EventManager::Removemag(UIButtonEvent::EnemyCountUiShow);
}

TEST_F(Waves, ClearingAWaveSendsThePlayerOnAfterEightTenthsOfASecond) {
    EnterLevel(0);
    WaveMnanger* wm = WaveMnanger::_instance.get();
    wm->OpenNextWave();
    ASSERT_EQ(wm->index, 2);
    PathPosMananger* path = PathPosMananger::_instance.get();
    const int postsHanded = path->index;
    // Loops over a copy, so that the wave's own list may change while its enemies fall.
    for (auto& r : std::vector<eng::Ref<NpcBasic>>(wm->waves[1]->npcBasics))
        r->Damge("Head", 1e6f, r->transform().position());
    // 0.75 seconds lies short of the 0.8 second wait, and the next step brings the total to 0.85.
    StepSeconds(0.75);
    EXPECT_EQ(path->index, postsHanded);
    StepSeconds(0.1);
    EXPECT_GT(path->index, postsHanded);  // the real body asked for its next post
    EXPECT_FALSE(wm->battleWon());
}

// The timed opener: wave 1 at once; it stops at a wave that opens at a post, and a timed wave
// opens after its own wait.
TEST_F(Waves, TheTimedOpenerOpensWaveOneThenEachTimedWaveAfterItsWait) {
    EnterLevel(0);
    WaveMnanger* wm = WaveMnanger::_instance.get();
    ASSERT_EQ(wm->waves.size(), 2u);
    Wave* second = wm->waves[2].get();
    auto opened = [](Wave* w) {
        for (auto& r : w->npcBasics)
            if (r && r->gameObject()->activeSelf()) return true;
        return false;
    };
    // Switched off first, so that an active enemy in wave 2 can only be the opener's work.
    for (auto& r : second->npcBasics) r->gameObject()->SetActive(false);
    // The index is checked without stepping the world, so the routine has to open wave 1 as soon
    // as it is started.
    wm->StartRoutine("StartWave", wm->StartWave());
    EXPECT_EQ(wm->index, 2) << "wave 1 opens at once";
    StepSeconds(2);
    EXPECT_EQ(wm->index, 2) << "wave 2 opens at its post, not on a timer";
    EXPECT_FALSE(opened(second));
    // The first routine stopped at this wave. Made a timed one with a wait of 1 second, it needs
    // the opener started again, and is still closed at 0.9 seconds and open at 1.1.
    second->ActiveType = ::ActiveType::Time;
    second->WaveTime = 1.0f;
    wm->StartRoutine("StartWave", wm->StartWave());
    StepSeconds(0.9);
    EXPECT_FALSE(opened(second));
    StepSeconds(0.2);
    EXPECT_TRUE(opened(second));
    EXPECT_EQ(wm->index, 3);
}

// Active counts its waves from 0, so the last wave's object is left as it was.
TEST_F(Waves, ActiveSwitchesOnTheWavesNumberedBelowTheCount) {
    EnterLevel(0);
    WaveMnanger* wm = WaveMnanger::_instance.get();
    ASSERT_EQ(wm->waves.size(), 2u);
    // Both objects start switched off, so the one found on afterwards was switched on by Active.
    // With two waves it reaches the numbers 0 and 1.
    for (auto& [n, w] : wm->waves) w->gameObject()->SetActive(false);
    wm->Active(7);
    EXPECT_TRUE(wm->waves[1]->gameObject()->activeSelf());
    EXPECT_FALSE(wm->waves[2]->gameObject()->activeSelf());
}

}  // namespace
}  // namespace battle_test
