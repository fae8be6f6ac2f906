// The models a player aims at, mounted by the game itself in a real battle,
// held against their hit boxes: most of what is drawn takes a shot, and the
// hit boxes hold something drawn. The escorted figures have no hit boxes (the
// aim passes the people it guards) and are held to a person's size.
#include "tests/battle/support/ModelFit.h"

#include <gtest/gtest.h>

#include <string>

#include "game/battle/body/PlayerAuxiliary.h"
#include "game/battle/enemy/Npc.h"
#include "tests/battle/support/PlayFixture.h"

namespace battle_test {
namespace {

using ClassEnum::WeaponType;

class ModelFitInBattle : public PlayFixture {};

// An ordinary level whose first wave has an enemy for each kind of carrier.
constexpr int kLevel = 31;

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
            EXPECT_GE(s.HitDrawn(), 0.3f) << s.both << " of " << s.hit << " hit rays show the model";
        }
    }
}

TEST_F(ModelFitInBattle, TheEscortedFiguresAreDrawnAtAPersonsSizeAndTakeNoAim) {
    struct Figure {
        int level;
        const char* name;
        float minHeight, maxHeight;  // above the ground, as posed
        float minLength, maxLength;  // the longest side across the ground
    };
    const Figure figures[] = {
        {11, "Medic", 0.9f, 1.4f, 0.3f, 1.0f},    // kneeling at the wounded man's side
        {11, "Wounded", 0.2f, 0.6f, 1.4f, 2.0f},  // lying on his back
        {5, "Sapper", 0.9f, 1.4f, 0.3f, 1.2f},    // kneeling at his bomb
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
