// Firing: cadence, clip, tracers from the pool, damage on arrival, crits,
// head-shots, parts and the shotgun spread.
#include <cmath>

#include "engine/core/Log.h"
#include "game/core/ResourcesPool.h"
#include "tests/battle/BattleFixture.h"

namespace battle_test {
namespace {

class GunFire : public BattleFixture {
protected:
    // Makes gun id the one in hand with this interval and clip.
    void Arm(int id, float interval, int clip, float damage = 10) {
        // The interval and the statistics must be in place before EnterBattle, so that the battle
        // starts with them. An id that is not in the table leaves every interval unchanged without
        // a warning.
        for (GunData& row : *Data::gunDatas)
            if (row.ID == id) row.Interval = interval;
        arsenal.stats[id] = {clip, damage};
        EnterBattle([id](PlayerInfo& p) {
            p.HandA = id;
            p.HandB = 1;
        });
    }
    // Holds the finger on the centre for the given time, recording the game
    // time of each round leaving the clip.
    std::vector<double> HoldAndRecord(double seconds) {
        // The finger is still down on return, so the gun goes on firing in later steps until the
        // caller releases it. Times are those of the frame in which the drop was seen: 0.05 s is
        // three frames, 0.1 s is six.
        std::vector<double> shots;
        eng::Input::PointerDown(0, Centre());
        int last = con().ShowGunbullet;
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            Step();
            // Only a drop counts as a shot, so a refill by a reload is not recorded. Updating last
            // every frame makes the refilled clip the new baseline.
            if (con().ShowGunbullet < last) shots.push_back(eng::Time::time());
            last = con().ShowGunbullet;
        }
        return shots;
    }
    // Builds the hit by hand, so ResolveHit can be tried on a chosen object without aiming at it.
    // The object needs its own Collider, as the lookup is made on it alone.
    eng::RaycastHit HitOn(eng::GameObject* g) {
        eng::RaycastHit h;
        h.collider = g->GetComponent<eng::Collider>();
        h.point = g->transform().position();
        return h;
    }
};

TEST_F(GunFire, HoldingFiresAtTheCadenceUntilTheClipIsEmptyThenReloads) {
    Arm(5, 0.5f, 10);
    double reloadAt = -1;
    std::vector<double> shots;
    eng::Input::PointerDown(0, Centre());
    int last = con().ShowGunbullet;
    // Six seconds is ample: nine gaps of at most about 0.513 s and the 0.25 s before the reload
    // come to roughly 4.9 s.
    for (int i = 0; i < 60 * 6 && reloadAt < 0; ++i) {
        Step();
        if (con().ShowGunbullet < last) shots.push_back(eng::Time::time());
        last = con().ShowGunbullet;
        if (con().isHuanDan) reloadAt = eng::Time::time();
    }
    // The loops below index by shot and use shots.back(), so a wrong count must stop the test
    // here.
    ASSERT_EQ(shots.size(), 10u);
    // A shot may come late by one physics step and two frames, which puts the upper limit at 0.46
    // + 0.02 + 0.033, about 0.513 s. It may not come early; the 1e-6 only absorbs rounding.
    const double frame = 1.0 / 60, physics = 0.02;
    for (size_t i = 1; i < shots.size(); ++i) {
        const double gap = shots[i] - shots[i - 1];
        EXPECT_GE(gap, 0.46 - 1e-6) << "shot " << i;
        EXPECT_LE(gap, 0.46 + physics + 2 * frame) << "shot " << i;
    }
    ASSERT_GT(reloadAt, 0) << "an empty clip starts a reload";
    // The reload waits a quarter of a second after the last round. The damage of that round needs
    // only 0.07 s, which is why all ten hits can be expected without stepping further.
    EXPECT_NEAR(reloadAt - shots.back(), 0.25, 2 * frame);
    // Each shot's damage landed once, 0.07 s after the shot.
    ASSERT_EQ(enemy->hits.size(), 10u);
    for (size_t i = 0; i < shots.size(); ++i) {
        EXPECT_NEAR(enemy->hits[i].at - shots[i], 0.07, frame + 1e-6);
        EXPECT_FLOAT_EQ(enemy->hits[i].damage, 10);
        EXPECT_EQ(enemy->hits[i].tag, "NPC");
    }
    // The reload has only begun, and the clip is not filled until it ends.
    EXPECT_EQ(AmmoText(), "0/10");
}

// The wait between shots belongs to the gun and not to the touch, so lifting and pressing again
// cannot shorten it.
TEST_F(GunFire, NoShotWithoutATargetAndLiftingTheFingerDoesNotCutTheWait) {
    Arm(5, 0.5f, 10);
    EnemyAt(eng::Vec3(50, 1.6f, 10));
    EXPECT_TRUE(HoldAndRecord(1).empty());
    Release(Centre());
    EnemyAt(eng::Vec3(0, 1.6f, 10));
    const auto first = HoldAndRecord(0.1);
    ASSERT_EQ(first.size(), 1u);
    Release(Centre());
    // Tapping again at once fires nothing until the wait of the first shot is over.
    Press(Centre());
    // Ten rounds less the one shot before leaves 9; an 8 would mean that the quick tap got
    // through.
    Release(Centre());
    EXPECT_EQ(con().ShowGunbullet, 9);
    // Longer than the 0.46 s wait, so the next hold fires at once, and its six frames are too few
    // for a second round.
    StepSeconds(0.5);
    EXPECT_EQ(HoldAndRecord(0.1).size(), 1u);
}

TEST_F(GunFire, TracersComeFromThePoolAndGoBackAfterTheirFlight) {
    Arm(5, 0.5f, 10);
    ResourcesPool* pool = ResourcesPool::Get();
    ASSERT_NE(pool, nullptr);
    HoldAndRecord(0.05);
    eng::GameObject* tracer = con().transforms[0].get();
    ASSERT_NE(tracer, nullptr);
    EXPECT_TRUE(tracer->activeSelf());
    EXPECT_EQ(tracer->transform().parent()->gameObject()->name, "Level") << "under the level root";
    EXPECT_EQ(tracer->transform().localScale(), eng::Vec3(0.1f, 0.08f, 2));
    const auto& freeList = pool->bulletList;
    // Looks for this very tracer. The finger is still down and later shots draw on the same pool,
    // so the length of the list would say nothing about it.
    auto isFree = [&] {
        for (const auto& r : freeList)
            if (r.get() == tracer) return true;
        return false;
    };
    EXPECT_FALSE(isFree());
    StepSeconds(1.2);
    EXPECT_FALSE(tracer->activeSelf());
    EXPECT_TRUE(isFree());
}

TEST_F(GunFire, DamageTable) {
    struct Case {
        const char* what;
        int critTalent;
        float critEquip;
        const char* target;  // "body", "head" or "part"
        float wantEnemy;     // damage the enemy takes (0: none)
        float wantPart;
    };
    const Case cases[] = {
        {.what = "no crit at talent 0",
         .critTalent = 0,
         .critEquip = 0.5f,
         .target = "body",
         .wantEnemy = 10,
         .wantPart = 0},
        {.what = "talent 100 always crits: 2 + bonus",
         .critTalent = 100,
         .critEquip = 0.5f,
         .target = "body",
         .wantEnemy = 25,
         .wantPart = 0},
        {.what = "crit without bonus doubles",
         .critTalent = 100,
         .critEquip = 0,
         .target = "body",
         .wantEnemy = 20,
         .wantPart = 0},
        {.what = "head box hits its enemy with the head tag",
         .critTalent = 0,
         .critEquip = 0,
         .target = "head",
         .wantEnemy = 10,
         .wantPart = 0},
        {.what = "a part tagged Weapon takes the hit itself",
         .critTalent = 0,
         .critEquip = 0,
         .target = "part",
         .wantEnemy = 0,
         .wantPart = 10},
    };
    Arm(5, 0.5f, 10);
    // The part hangs under the enemy, so the last row shows that a hit on it is not passed up to
    // the enemy as well.
    eng::GameObject* shield = eng::GameObject::Create("Shield", enemy->gameObject());
    shield->tag = "Weapon";
    shield->layer = 8;
    shield->AddComponent<eng::BoxCollider>();
    TestPart* part = shield->AddComponent<TestPart>();
    part->owner = enemy;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enemy->hits.clear();
        part->partHits.clear();
        save().TalentLevelList.assign(6, 0);
        save().TalentLevelList[1] = c.critTalent;
        // Has to be set before HeroWeaponInfo runs, or the gun would keep the bonus of the
        // previous row.
        arsenal.crit = c.critEquip;
        con().HeroWeaponInfo(0, false);  // the gun takes its crit bonus with its statistics
        eng::GameObject* target = std::string(c.target) == "head"
                                      ? enemy->gameObject()->transform().Find("Head")->gameObject()
                                  : std::string(c.target) == "part" ? shield
                                                                    : enemy->gameObject();
        // Twenty hits, all of which must agree, so that a crit turning up only now and then is
        // noticed.
        for (int i = 0; i < 20; ++i) con().ResolveHit(HitOn(target));
        if (c.wantEnemy > 0) {
            ASSERT_EQ(enemy->hits.size(), 20u);
            for (const auto& h : enemy->hits) EXPECT_FLOAT_EQ(h.damage, c.wantEnemy);
            EXPECT_EQ(enemy->hits[0].tag, std::string(c.target) == "head" ? "Head" : "NPC");
        } else {
            EXPECT_TRUE(enemy->hits.empty());
        }
        EXPECT_EQ(part->partHits.size(), c.wantPart > 0 ? 20u : 0u);
        for (float d : part->partHits) EXPECT_FLOAT_EQ(d, c.wantPart);
    }
    // Scenery takes nothing and breaks nothing.
    eng::GameObject* wall = eng::GameObject::Create("Wall");
    wall->AddComponent<eng::BoxCollider>();
    enemy->hits.clear();
    con().ResolveHit(HitOn(wall));
    EXPECT_TRUE(enemy->hits.empty());
}

TEST_F(GunFire, ShotgunSpreadsSixTracersAndDealsOneBulletOnce) {
    Arm(19, 0.9f, 6);  // M870
    ASSERT_EQ(con()._gundata->gunProp, GunProp::shotgun);
    HoldAndRecord(0.05);
    std::vector<eng::Vec3> aims;
    // The allowed spread grows with this distance: at 10 units each tracer may end up to 0.2 off
    // the hit point on x and on y.
    const float d = glm::length(con().transform().position() - enemy->transform().position());
    for (const auto& t : con().transforms) {
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->activeSelf());
        aims.push_back(t->transform().position() + t->transform().forward());
    }
    // Long enough for the damage to land and the tracers to arrive, but well short of the 0.9 s
    // interval, so the one hit comes from a single shot.
    StepSeconds(0.2);
    ASSERT_EQ(enemy->hits.size(), 1u) << "five tracers carry no damage";
    EXPECT_FLOAT_EQ(enemy->hits[0].damage, 10);
    // Each tracer flew to its own point, within 0.02 x distance of the hit point.
    int apart = 0;
    for (size_t i = 0; i < con().transforms.size(); ++i) {
        const eng::Vec3 end = con().transforms[i]->transform().position();
        EXPECT_LE(std::abs(end.x - 0), 0.02f * d + 1e-3f);
        EXPECT_LE(std::abs(end.y - 1.6f), 0.02f * d + 1e-3f);
        // Counts the tracers that ended somewhere other than the first one did. One is enough, as
        // random points may lie close together.
        if (i > 0 && glm::length(end - con().transforms[0]->transform().position()) > 1e-4f) ++apart;
    }
    EXPECT_GT(apart, 0) << "the tracers are spread";
}

TEST_F(GunFire, AGunWithoutTracersStillHits) {
    Arm(5, 0.5f, 10);
    // An empty pool model: the pool hands out nothing.
    ResourcesPool::Get()->bulletpreffb = {};
    // Tracers already in the free list could be handed out even without a model, so both have to
    // be emptied.
    ResourcesPool::Get()->bulletList.clear();
    // 0.3 s covers the 0.07 s until the damage lands but not the 0.46 s until a second shot, hence
    // exactly one hit.
    HoldAndRecord(0.3);
    EXPECT_EQ(enemy->hits.size(), 1u);
}

}  // namespace
}  // namespace battle_test
