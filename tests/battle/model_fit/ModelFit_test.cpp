// The models a player aims at, mounted by the game itself in a real battle,
// held against their hit boxes: most of what is drawn takes a shot, and no
// hit box reaches out past the drawn outline. The escorted figures have no hit boxes (the
// aim passes the people it guards) and are held to a person's size.
#include "tests/battle/support/ModelFit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "bench/support/ScriptedAimer.h"
#include "game/battle/body/PlayerAuxiliary.h"
#include "game/battle/enemy/Bullet.h"
#include "game/battle/enemy/Npc.h"
#include "game/core/ResourcesPool.h"
#include "tests/battle/support/PlayFixture.h"

namespace battle_test {
namespace {

using ClassEnum::WeaponType;

class ModelFitInBattle : public PlayFixture {};

// An ordinary level whose first wave has an enemy for each kind of carrier.
constexpr int kLevel = 61;

TEST_F(ModelFitInBattle, WhatAnEnemyShowsIsWhatAShotCanHit) {
    struct Role {
        const char* name;
        WeaponType weapon;
        bool elite;
    };
    const Role roles[] = {{"rifleman", WeaponType::One, false},
                          {"sniper", WeaponType::One, true},
                          {"shield carrier", WeaponType::DunPai, false},
                          {"rocket carrier", WeaponType::Huojian, true},
                          {"drone", WeaponType::UAV, false}};
    ASSERT_TRUE(Enter(ClassEnum::GameType::Start, kLevel));
    WaveMnanger* wm = WaveMnanger::_instance.get();
    ASSERT_TRUE(wm && wm->waves.count(1));
    std::vector<eng::Ref<NpcBasic>>& first = wm->waves[1]->npcBasics;
    ASSERT_GE(first.size(), std::size(roles));
    for (size_t i = 0; i < std::size(roles); ++i) {
        NpcBasic* n = first[i].get();
        n->IsfragOut = false;
        n->weaponType = roles[i].weapon;
        n->NpcType = roles[i].elite ? ClassEnum::NpcType::Elite : ClassEnum::NpcType::Common;
        n->BulletType = roles[i].weapon == WeaponType::Huojian ? ClassEnum::BulletType::HuoJian
                                                               : ClassEnum::BulletType::Bullet;
    }
    wm->OpenNextWave();
    StepSeconds(0.6);  // mounted, dressed and posed mid-walk
    for (size_t i = 0; i < std::size(roles); ++i) {
        SCOPED_TRACE(roles[i].name);
        eng::GameObject* enemy = first[i]->gameObject();
        const ModelFit fit(*enemy);
        ASSERT_TRUE(fit.hasHitBoxes());
        const eng::Transform& t = enemy->transform();
        const struct {
            const char* side;
            eng::Vec3 dir;
        } views[] = {{"front", -t.forward()}, {"side", t.right()}};
        for (const auto& v : views) {
            SCOPED_TRACE(v.side);
            const Silhouette s = fit.From(glm::normalize(v.dir));
            EXPECT_GT(s.drawn, 0);
            EXPECT_GE(s.DrawnHittable(), 0.5f) << s.both << " of " << s.drawn << " drawn rays hit";
            EXPECT_LE(s.HitOverhang(), 0.1f) << "shots land on empty air beside the model";
        }
    }
}

// The player's tracers and the enemies' bullets and rockets in flight, at the
// scales the game gives them: streaks and a rocket, not metre-long blobs.
TEST_F(ModelFitInBattle, ShotsInFlightAreDrawnAtTheirSize) {
    ASSERT_TRUE(Enter(ClassEnum::GameType::Start, kLevel));
    WaveMnanger* wm = WaveMnanger::_instance.get();
    ASSERT_TRUE(wm && wm->waves.count(1));
    for (const auto& r : wm->waves[1]->npcBasics) {
        r->IsfragOut = false;
        r->weaponType = WeaponType::One;
        r->NpcType = ClassEnum::NpcType::Common;
        r->BulletType = ClassEnum::BulletType::Bullet;
    }
    NpcBasic* rocketeer = wm->waves[1]->npcBasics.front().get();
    rocketeer->NpcType = ClassEnum::NpcType::Elite;
    rocketeer->weaponType = WeaponType::Huojian;
    rocketeer->BulletType = ClassEnum::BulletType::HuoJian;
    wm->OpenNextWave();
    gm()._IsInvincible = true;
    GunAimer finger;
    // The largest thickness and length seen in flight, by kind.
    std::map<ClassEnum::BulletType, eng::Vec2> most;
    for (int i = 0; i < 40 * 60 && most.size() < 2; ++i) {
        finger.Tick();
        Step();
        ResourcesPool* pool = ResourcesPool::Get();
        for (auto& [kind, made] : pool->bulletDic)
            for (const auto& b : made) {
                Bullet* flight = b ? b->GetComponent<Bullet>() : nullptr;
                if (!flight || !flight->flying() || !b->activeInHierarchy()) continue;
                const ModelFit fit(*b.get());
                if (fit.drawnBounds().empty()) continue;  // landed: its model is hidden
                const eng::Vec3 e = fit.ExtentsAlong(b->transform());
                eng::Vec2& m = most[kind];
                m = glm::max(m, eng::Vec2(std::max(e.x, e.y), e.z));
            }
    }
    ASSERT_EQ(most.count(ClassEnum::BulletType::Bullet), 1u) << "no tracer or bullet was seen in flight";
    ASSERT_EQ(most.count(ClassEnum::BulletType::HuoJian), 1u) << "no rocket was seen in flight";
    const eng::Vec2 bullet = most[ClassEnum::BulletType::Bullet],
                    rocket = most[ClassEnum::BulletType::HuoJian];
    std::printf("in flight: bullet %.3f x %.3f m, rocket %.3f x %.3f m\n", bullet.x, bullet.y, rocket.x,
                rocket.y);
    EXPECT_LE(bullet.x, 0.06f) << "a bullet as thick as an arm";
    EXPECT_GE(bullet.y, 0.2f);
    EXPECT_LE(bullet.y, 0.6f);
    EXPECT_LE(rocket.x, 0.25f);
    EXPECT_GE(rocket.y, 0.5f);
    EXPECT_LE(rocket.y, 1.0f);
}

TEST_F(ModelFitInBattle, TheEscortedFiguresAreDrawnAtAPersonsSizeAndTakeNoAim) {
    struct Figure {
        int level;
        const char* name;
        float minHeight, maxHeight;  // above the ground, as posed
        float minLength, maxLength;  // the longest side across the ground
    };
    const Figure figures[] = {
        {11, "Medic", 0.9f, 1.4f, 0.3f, 1.4f},    // kneeling at the wounded man's side, his kit by him
        {11, "Wounded", 0.2f, 0.7f, 1.4f, 2.0f},  // lying on his back, a knee drawn up
        {5, "Sapper", 0.9f, 1.4f, 0.3f, 1.5f},    // kneeling at his bomb
    };
    for (const Figure& f : figures) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(Enter(ClassEnum::GameType::Start, f.level));
        ConfirmDescription();
        StepSeconds(1);
        PlayerAuxiliary* escort = PlayerAuxiliary::_instance.get();
        ASSERT_NE(escort, nullptr);
        eng::Transform* node = escort->transform().Find(f.name);
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(node->gameObject()->activeInHierarchy());
        const ModelFit fit(*node->gameObject());
        EXPECT_FALSE(fit.hasHitBoxes());
        const Box3& b = fit.drawnBounds();
        ASSERT_FALSE(b.empty()) << "not drawn";
        EXPECT_GE(b.lo.y, -0.05f) << "below the ground";
        EXPECT_GE(b.hi.y, f.minHeight);
        EXPECT_LE(b.hi.y, f.maxHeight);
        const float length = std::max(b.size().x, b.size().z);
        EXPECT_GE(length, f.minLength);
        EXPECT_LE(length, f.maxLength);
    }
}

}  // namespace
}  // namespace battle_test
