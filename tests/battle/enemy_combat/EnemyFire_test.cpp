/*
 * Measures how enemies shoot in an entered level: burst rhythm, elite cooldowns, damage per shot,
 * sound pitch, and a projectile's flight and return to its pool. The firing tests give one enemy a
 * role, activate and open it, wait for IsAttack, then read the time and damage of the hits
 * collected in body_. The flight tests leave the enemy out and drive a Bullet taken straight from
 * ResourcesPool. Each test enters its level before it looks up enemies, waves or pooled shots.
 */
#include <algorithm>
#include <functional>
#include <string>

#include "game/battle/enemy/Bullet.h"
#include "game/core/AudioMananger.h"
#include "game/core/ResourcesPool.h"
#include "tests/battle/support/EnemyFixture.h"
#include "tests/support/CaseName.h"

namespace battle_test {
namespace {

using ClassEnum::BulletType;
using ClassEnum::NpcType;
using ClassEnum::WeaponType;

// Adds nothing to EnemyFixture; it names the suite and is the base for the two parameterised
// suites below.
class EnemyFire : public EnemyFixture {};

TEST_F(EnemyFire, ACommonEnemyFiresBurstsOfFourThatHurtOnTheFirstAndFourthShot) {
    EnterLevel(0);
    Npc* n = EnemyOf(1);
    ASSERT_NE(n, nullptr);
    Role(n, NpcType::Common, WeaponType::One);
    n->gameObject()->SetActive(true);
    n->Open();
    // Written after Open, so the expected 2.0 per hit is 20 / 10 whatever unit the level itself
    // assigned.
    n->nPCData.damage = 20;
    ASSERT_TRUE(StepUntil([n] { return n->IsAttack; }, 30)) << "the enemy never took its stance";
    EXPECT_TRUE(n->IsMoveOver);
    StepSeconds(12);
    // Guards the indexing below: hits 0 and 1 belong to the first burst, hits 2 and 3 to the
    // second.
    ASSERT_GE(body_->hits.size(), 4u);
    for (const auto& h : body_->hits) EXPECT_FLOAT_EQ(h.damage, 2.0f);  // damage unit / 10
    // Hits come in pairs: the 1st and 4th shot, three shot spacings apart
    // (0.3 s of 0.02 s physics steps, one step a frame), then a 3 s pause.
    const double spacing = body_->hits[1].time - body_->hits[0].time;
    // 3 * 16 / 60 is 0.8 s, with 3.5 frames of slack either way.
    EXPECT_NEAR(spacing, 3 * 16 / 60.0, 3.5 / 60.0);
    const double pause = body_->hits[2].time - body_->hits[1].time;
    EXPECT_GT(pause, 3.0);
    EXPECT_LT(pause, 3.0 + 20 / 60.0);
    EXPECT_NEAR(body_->hits[3].time - body_->hits[2].time, spacing, 1.5 / 60.0);
}

// An enemy's shot and kill sounds are pitched at random over the enemy sound range 0.78..1.11.
TEST_F(EnemyFire, ShotAndKillSoundsTakeTheirPitchFromTheEnemyRange) {
    struct Source {
        const char* what;
        std::function<void(Npc*)> play;
    };
    const Source sources[] = {
        {"shot", [](Npc* n) { n->BulletMove(0, eng::Vec3(0)); }},
        {"kill", [](Npc* n) { n->Damge("Enemy", 1e6f, n->transform().position()); }},
    };
    for (const Source& src : sources) {
        SCOPED_TRACE(src.what);
        std::vector<float> pitches;
        // One level may hold too few living enemies, and the kill case uses them up, so the level
        // is entered again, at most ten times, until 40 pitches are gathered.
        for (int level = 0; level < 10 && pitches.size() < 40; ++level) {
            EnterLevel(0);
            AudioMananger* audio = AudioMananger::GetAudioMananger();
            for (const auto& [index, wave] : WaveMnanger::_instance->waves) {
                for (size_t i = 0; wave && i < wave->npcBasics.size(); ++i) {
                    auto* n = dynamic_cast<Npc*>(wave->npcBasics[i].get());
                    if (!n || n->isDie) continue;
                    // Cleared before each sound, so an enemy that plays nothing adds no sample
                    // instead of repeating the previous one's pitch.
                    audio->LastAudioSource = nullptr;
                    src.play(n);
                    if (eng::AudioSource* s = audio->LastAudioSource.get()) pitches.push_back(s->pitch);
                }
            }
        }
        ASSERT_GE(pitches.size(), 40u);
        const auto [lo, hi] = std::minmax_element(pitches.begin(), pitches.end());
        EXPECT_GE(*lo, 0.78f);
        EXPECT_LE(*hi, 1.11f);
        // With 40 even draws over 0.78..1.11, the chance that none falls below 0.85 is (0.26 /
        // 0.33)^40, under 1 in 10,000, so a correct range practically never fails here.
        EXPECT_LT(*lo, 0.85f) << "the low end of the range is never drawn";
        EXPECT_GT(*hi, 1.05f) << "the high end of the range is never drawn";
    }
}

struct EliteCase {
    const char* what;
    WeaponType weapon;
    BulletType bullet;
    float cd;
    float perUnit;  // shot damage over the damage unit
    // GoogleTest finds this through argument-dependent lookup and prints the case by its name
    // instead of its raw bytes.
    friend void PrintTo(const EliteCase& c, std::ostream* os) { *os << c.what; }
};

// WithParamInterface only adds the parameter; TestWithParam would bring in a second
// ::testing::Test beside the fixture's own.
class EliteFire : public EnemyFire, public ::testing::WithParamInterface<EliteCase> {};

TEST_P(EliteFire, FiresOneAimedShotAfterItsCooldownThenEveryCooldownPlusOneSecond) {
    const EliteCase& c = GetParam();
    EnterLevel(0);
    Npc* n = EnemyOf(1);
    ASSERT_NE(n, nullptr);
    Role(n, NpcType::Elite, c.weapon, c.bullet);
    n->gameObject()->SetActive(true);
    n->Open();
    EXPECT_FLOAT_EQ(n->cd, c.cd);
    EXPECT_FLOAT_EQ(n->damage, n->nPCData.damage * c.perUnit);
    ASSERT_TRUE(StepUntil([n] { return n->IsAttack; }, 30));
    const double stance = eng::Time::time();
    // Long enough for two shots but not a third: with cd 3 the wait is 7.5 s, and shots fall at 3
    // s and 7 s, the next at 11 s.
    StepSeconds(c.cd + 1 + c.cd + 0.5);
    ASSERT_EQ(body_->hits.size(), 2u) << c.what;
    EXPECT_NEAR(body_->hits[0].time - stance, c.cd, 2 / 60.0);
    EXPECT_NEAR(body_->hits[1].time - body_->hits[0].time, c.cd + 1, 2 / 60.0);
    EXPECT_FLOAT_EQ(body_->hits[0].damage, n->damage);
    // The hit landed as the shot left: the projectile has only just set off.
    Bullet* shot = n->bulletobj ? n->bulletobj->GetComponent<Bullet>() : nullptr;
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->gameObject()->name, c.bullet == BulletType::HuoJian ? "HuoJian" : "Bullet");
}

INSTANTIATE_TEST_SUITE_P(Cases, EliteFire,
                         ::testing::Values(EliteCase{.what = "sniper",
                                                     .weapon = WeaponType::One,
                                                     .bullet = BulletType::Bullet,
                                                     .cd = 3,
                                                     .perUnit = 1 / 3.0f},
                                           EliteCase{.what = "rocket carrier",
                                                     .weapon = WeaponType::Huojian,
                                                     .bullet = BulletType::HuoJian,
                                                     .cd = 5,
                                                     .perUnit = 0.5f}),
                         eng::test::NameCase());

TEST_F(EnemyFire, HardModeDamageUnitComesFromTheLevelIndexAlone) {
    gm().InitDiff = 7;  // not used in Hard mode
    EnterLevel(10, ClassEnum::GameType::Hard);
    Npc* n = EnemyOf(1);
    ASSERT_NE(n, nullptr);
    EXPECT_FLOAT_EQ(n->nPCData.damage, 29);
    EXPECT_FLOAT_EQ(n->hp, Data::GetSceneData(10)->Hp * 1.5f);
}

struct FlightCase {
    BulletType kind;
    // Handed to Move; in both cases the expected flight time in seconds equals it, so 0.4 means
    // 0.4 s over the 30 units.
    float factor;
    double seconds;  // from 30 units away
    friend void PrintTo(const FlightCase& c, std::ostream* os) {
        *os << (c.kind == BulletType::HuoJian ? "rocket" : "bullet");
    }
};

class ShotFlight : public EnemyFire, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(ShotFlight, LandsAfterItsFlightTimeLingersOneSecondAndGoesBackToThePoolOnce) {
    const FlightCase& c = GetParam();
    EnterLevel(0);
    ResourcesPool* pool = ResourcesPool::Get();
    eng::GameObject* b = pool->GetBullet(c.kind);
    ASSERT_NE(b, nullptr);
    Bullet* shot = b->GetComponent<Bullet>();
    ASSERT_NE(shot, nullptr);
    b->transform().SetParent(nullptr);
    b->transform().SetPosition(eng::Vec3(0, 1, 0));
    b->SetActive(true);
    shot->Move(eng::Vec3(0, 1, 30), c.factor, c.kind);
    const double start = eng::Time::time();
    ASSERT_TRUE(
        StepUntil([b] { return glm::length(b->transform().position() - eng::Vec3(0, 1, 30)) < 1e-3f; }, 2));
    EXPECT_NEAR(eng::Time::time() - start, c.seconds, 1.5 / 60.0);
    // Arrival does not end the flight: the shot still counts as flying during its one-second
    // linger, which the 1.1 s wait below outlasts.
    EXPECT_TRUE(shot->flying());
    StepSeconds(1.1);
    EXPECT_FALSE(shot->flying());
    EXPECT_FALSE(b->activeSelf());
    const auto& free = c.kind == BulletType::HuoJian ? pool->HuoJianBulletList : pool->bulletList;
    // Exactly one entry: none would mean the shot was lost to the pool, and two could let the same
    // object serve two shots at once.
    EXPECT_EQ(std::count_if(free.begin(), free.end(), [b](const auto& r) { return r.get() == b; }), 1);
}

TEST_F(EnemyFire, ARecallMidFlightStopsTheShotSoItIsNeverHandedBackTwice) {
    EnterLevel(0);
    ResourcesPool* pool = ResourcesPool::Get();
    eng::GameObject* b = pool->GetBullet(BulletType::Bullet);
    ASSERT_NE(b, nullptr);
    b->SetActive(true);
    b->GetComponent<Bullet>()->Move(eng::Vec3(0, 1, 30), 0.1f, BulletType::Bullet);
    // Two frames are about 0.03 s of a 0.1 s flight, so the recall catches the shot in the air.
    Step(2);
    pool->SetBulletParent();
    // Outlasts the 0.1 s flight plus the 1 s linger, so a flight that survived the recall would
    // have made its own second return by now.
    StepSeconds(2);
    EXPECT_EQ(std::count_if(pool->bulletList.begin(), pool->bulletList.end(),
                            [b](const auto& r) { return r.get() == b; }),
              1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShotFlight,
                         ::testing::Values(FlightCase{BulletType::Bullet, 0.1f, 0.1},
                                           FlightCase{BulletType::HuoJian, 0.4f, 0.4}),
                         eng::test::NameCase());

}  // namespace
}  // namespace battle_test
