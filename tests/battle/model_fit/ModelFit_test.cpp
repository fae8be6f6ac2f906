// The models a player aims at, mounted by the game itself in a real battle,
// held against their hit boxes: most of what is drawn takes a shot, and no
// hit box reaches out past the drawn outline. The escorted figures have no hit boxes (the
// aim passes the people it guards) and are held to a person's size. The props
// are held to the footprints the level checks go by. A part drawn at the wrong
// length shows as one swallowed by it or left hanging beyond it.
#include "tests/battle/support/ModelFit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/support/ScriptedAimer.h"
#include "engine/core/Assets.h"
#include "engine/core/Prefab.h"
#include "game/battle/body/PlayerAuxiliary.h"
#include "game/battle/enemy/Bullet.h"
#include "game/battle/enemy/Npc.h"
#include "game/core/ResourcesPool.h"
#include "tests/battle/support/PlayFixture.h"

namespace battle_test {
namespace {

using ClassEnum::WeaponType;
using Names = std::vector<std::string>;

struct Role {
    const char* name;
    WeaponType weapon;
    bool elite;
};
const Role kRoles[] = {{"rifleman", WeaponType::One, false},
                       {"sniper", WeaponType::One, true},
                       {"shield carrier", WeaponType::DunPai, false},
                       {"rocket carrier", WeaponType::Huojian, true},
                       {"drone", WeaponType::UAV, false}};

class ModelFitInBattle : public PlayFixture {
protected:
    // An ordinary level whose first wave has an enemy for each kind of carrier.
    static constexpr int kLevel = 61;

    // The first wave's enemies, one per role of kRoles in its order, mounted,
    // dressed and posed mid-walk; empty when the level did not come up.
    std::vector<NpcBasic*> OpenRoles() {
        if (!Enter(ClassEnum::GameType::Start, kLevel)) return {};
        WaveMnanger* wm = WaveMnanger::_instance.get();
        if (!wm || !wm->waves.count(1) || wm->waves[1]->npcBasics.size() < std::size(kRoles)) return {};
        std::vector<NpcBasic*> out;
        for (const Role& r : kRoles) {
            NpcBasic* n = wm->waves[1]->npcBasics[out.size()].get();
            n->IsfragOut = false;
            n->weaponType = r.weapon;
            n->NpcType = r.elite ? ClassEnum::NpcType::Elite : ClassEnum::NpcType::Common;
            n->BulletType = r.weapon == WeaponType::Huojian ? ClassEnum::BulletType::HuoJian
                                                            : ClassEnum::BulletType::Bullet;
            out.push_back(n);
        }
        wm->OpenNextWave();
        StepSeconds(0.6);
        return out;
    }
};

TEST_F(ModelFitInBattle, WhatAnEnemyShowsIsWhatAShotCanHit) {
    const std::vector<NpcBasic*> enemies = OpenRoles();
    ASSERT_EQ(enemies.size(), std::size(kRoles));
    for (size_t i = 0; i < std::size(kRoles); ++i) {
        SCOPED_TRACE(kRoles[i].name);
        eng::GameObject* enemy = enemies[i]->gameObject();
        const ModelFit fit(*enemy);
        EXPECT_EQ(fit.HiddenParts(), Names{});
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

// Each carried part is held in one piece (the launcher's bands on its tube's
// ends, the spare rockets in their pack under their warheads, the drone's
// motors on its arms), and a shot leaves from the end of the drawn barrel.
TEST_F(ModelFitInBattle, CarriedPartsHangTogetherAndShotsLeaveTheirMuzzles) {
    const struct {
        const char* role;  // as in kRoles
        const char* part;  // a part held in one piece
        const char* barrel;
        bool barrelAlongUp;  // a cylinder's length is its up axis, a box's its forward
    } cases[] = {{"rifleman", "AK47", "Barrel", false},
                 {"rocket carrier", "Launcher", "Tube", true},
                 {"rocket carrier", "Kit_RocketPack", nullptr, false},
                 {"drone", "无人机", "Pod", false}};
    const std::vector<NpcBasic*> enemies = OpenRoles();
    ASSERT_EQ(enemies.size(), std::size(kRoles));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.role) + ": " + c.part);
        size_t i = 0;
        while (i < std::size(kRoles) && std::string(kRoles[i].name) != c.role) ++i;
        ASSERT_LT(i, std::size(kRoles));
        NpcBasic* n = enemies[i];
        eng::Transform* part = n->transform().FindDeep(c.part);
        ASSERT_NE(part, nullptr);
        const ModelFit fit(*part->gameObject());
        ASSERT_FALSE(fit.drawnBounds().empty()) << "not drawn";
        EXPECT_EQ(fit.LooseParts(), Names{});
        if (!c.barrel) continue;
        eng::Transform* barrel = part->FindDeep(c.barrel);
        ASSERT_NE(barrel, nullptr);
        ASSERT_TRUE(n->bulletPos);
        const eng::Vec3 axis = glm::normalize(c.barrelAlongUp ? barrel->up() : barrel->forward());
        const eng::Vec3 muzzle = n->bulletPos->transform().position();
        const eng::Vec2 along = ModelFit(*barrel->gameObject()).Span(muzzle, axis);
        EXPECT_NEAR(along.y, 0, 0.02f) << "the barrel ends " << along.y << " m past where the shot starts";
        const eng::Vec3 off = muzzle - barrel->position();
        EXPECT_LE(glm::length(off - axis * glm::dot(off, axis)), 0.02f)
            << "the shot starts off the barrel's line";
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
    // The largest thickness and length seen in flight, by kind, and the parts
    // that flew apart from the rest when each kind was first seen.
    std::map<ClassEnum::BulletType, eng::Vec2> most;
    std::map<ClassEnum::BulletType, Names> loose;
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
                loose.emplace(kind, fit.LooseParts());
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
    EXPECT_EQ(loose[ClassEnum::BulletType::Bullet], Names{});
    EXPECT_EQ(loose[ClassEnum::BulletType::HuoJian], Names{}) << "a rocket in pieces";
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

// Every prop model, drawn to its footprint's height (the level checks pass a
// sight line over a prop by that top and stand a post on it there) and in one
// piece with nothing buried.
class PropFit : public eng::test::WorldFixture {};

TEST_F(PropFit, EachPropIsDrawnToItsFootprintsHeightInOnePiece) {
    constexpr float kSlack = 0.05f;
    const std::filesystem::path dir = std::filesystem::path(eng::Assets::Root()) / "Resources/Models/Scenery";
    int props = 0;
    for (const auto& file : std::filesystem::directory_iterator(dir)) {
        if (file.path().extension() != ".json") continue;
        const std::string name = file.path().stem().string();
        SCOPED_TRACE(name);
        eng::GameObject* prop = eng::Instantiate(eng::Assets::LoadPrefab("Models/Scenery/" + name));
        ASSERT_NE(prop, nullptr);
        ++props;
        const auto* foot = prop->GetComponent<eng::BoxCollider>();
        ASSERT_NE(foot, nullptr);
        const float top = foot->center.y + foot->size.y * 0.5f;
        const ModelFit fit(*prop);
        EXPECT_NEAR(fit.drawnBounds().hi.y, top, kSlack) << "drawn to another height than its footprint";
        EXPECT_EQ(fit.HiddenParts(), Names{});
        EXPECT_EQ(fit.LooseParts(), Names{});
        eng::Destroy(prop);
        Step();
    }
    EXPECT_GT(props, 0) << "no prop model under " << dir;
}

}  // namespace
}  // namespace battle_test
