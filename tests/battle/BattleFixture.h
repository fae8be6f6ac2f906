#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/RectLayout.h"
#include "game/battle/BattleSeams.h"
#include "game/battle/body/PlayerMove.h"
#include "game/battle/display/UICon.h"
#include "game/battle/player/PlayerCon.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/PlayerInfo.h"
#include "game/core/ResourceMananger.h"
#include "game/core/ResourceManifest.h"
#include "game/core/services/CoreServices.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/support/WorldFixture.h"

namespace battle_test {

// Gun statistics the test chooses; guns it does not name get their clip from
// the table and 10 damage a bullet.
struct FakeArsenal : IArsenalLink {
    std::map<int, GetGunData> stats;
    float crit = 0;
    std::vector<std::pair<int, bool>> asked;
    void WeaponDataMnangerGet() override {}
    GetGunData M_GetGunData(int id, bool IsTryOut) override {
        asked.emplace_back(id, IsTryOut);
        GetGunData out;
        if (auto it = stats.find(id); it != stats.end()) {
            out = it->second;
        } else if (const GunData* r = Data::GetGunRow(id)) {
            out = GetGunData{r->BulletCount, 10};
        }
        out.critEquipAdd = crit;
        return out;
    }
    void AddUpWave() override {}
    float EquipKindTotal(int) override { return 0; }
    int trial = 0;  // a trial gun waiting for the next battle
    int TakePendingTrialGun() override { return std::exchange(trial, 0); }
};

// A hit-box enemy that records the hits it takes.
struct TestEnemy : eng::Behaviour, INpcTarget {
    struct Hit {
        std::string tag;
        float damage;
        double at;
    };
    std::vector<Hit> hits;
    float ratio = 1;
    void Damge(const std::string& tag, float damage, eng::Vec3) override {
        hits.push_back({tag, damage, eng::Time::time()});
    }
    float GetHp() const override { return ratio; }
    eng::GameObject* NpcObject() override { return gameObject(); }
};

// A head box or a carried part of a TestEnemy.
struct TestPart : eng::Behaviour, INpcPart {
    eng::Ref<TestEnemy> owner;
    std::vector<float> partHits;
    INpcTarget* OwnerNpc() override { return owner.get(); }
    void WeaponHitDamage(float damage, eng::Vec3) override { partHits.push_back(damage); }
};

struct FakeBody : eng::Behaviour, IPlayerBody {
    float hp = 100, m_hp = 100;
    float Hp() const override { return hp; }
    float MaxHp() const override { return m_hp; }
    void SetHp(float v) override { hp = v; }
    float GetHpRo() const override { return hp / m_hp; }
};

struct TestWaves : eng::Behaviour, IWaveControl {
    int stops = 0;
    void OnCreate() override { BattleSeams::PublishWaves(this, this); }
    void StopWave() override { ++stops; }
};

// The real game booted to the hub, then a small battle scene: the display,
// the player template from the content set on a level root, and one enemy
// hit-box straight ahead with a head box on top.
template <class Base>
class BattleFixtureOn : public flow::FlowFixtureOn<Base> {
    using Flow = flow::FlowFixtureOn<Base>;

protected:
    using Base::log_;
    using Base::ShutDown;
    using Base::Step;
    using Base::StepSeconds;
    using Base::tempDir;
    using Base::world;
    using Flow::gm;
    using Flow::save;

    void SetUp() override {
        Flow::SetUp();
        CoreServices::Install(&arsenal);
        this->Boot();
    }

    // Edits the save, then loads the battle scene and runs its first frame.
    void EnterBattle(const std::function<void(PlayerInfo&)>& edit = {}) {
        if (edit) edit(save());
        world().RegisterScene("TestBattle", [this] { BuildScene(); });
        world().LoadScene("TestBattle");
        Step();
        ASSERT_NE(PlayerCon::Instance(), nullptr);
        ASSERT_NE(UICon::Instance(), nullptr);
    }

    void BuildScene() {
        eng::GameObject* canvas = eng::Instantiate(ResourceManifest::ModelAt("UI/Canvas"));
        eng::Instantiate(ResourceManifest::ModelAt("UI/UICon"), canvas);
        waves = eng::GameObject::Create("WaveMnanger")->AddComponent<TestWaves>();
        eng::GameObject* e = eng::GameObject::Create("Enemy");
        e->layer = 8;
        e->tag = "NPC";
        e->transform().SetPosition(eng::Vec3(0, 1.6f, 10));
        e->AddComponent<eng::BoxCollider>()->size =
            eng::Vec3(1.5f, 5, 1);  // tall: the shot kick drifts the view down
        enemy = e->AddComponent<TestEnemy>();
        eng::GameObject* head = eng::GameObject::Create("Head", e);
        head->layer = 8;
        head->tag = "Head";
        head->transform().SetLocalPosition(eng::Vec3(0, 2.8f, 0));
        head->AddComponent<eng::SphereCollider>()->radius = 0.3f;
        head->AddComponent<TestPart>()->owner = enemy;
        eng::GameObject* level = eng::GameObject::Create("Level");
        eng::GameObject* posts = eng::GameObject::Create("Player0", level);
        player = eng::Instantiate(ResourceManifest::ModelAt("Models/playerpefab"), posts);
        // The template's own body gives way to the fake one these tests read.
        if (auto* real = player->GetComponent<PlayerMove>()) eng::Destroy(real);
        body = player->AddComponent<FakeBody>();
    }

    PlayerCon& con() { return *PlayerCon::Instance(); }
    UICon& ui() { return *UICon::Instance(); }
    eng::Vec2 Centre() const { return {eng::Screen::width() / 2.0f, eng::Screen::height() / 2.0f}; }

    // Finger down (up) at p; two frames, so a physics step has seen it.
    void Press(eng::Vec2 p) {
        eng::Input::PointerDown(0, p);
        Step(2);
    }
    void Release(eng::Vec2 p) {
        eng::Input::PointerUp(0, p);
        Step(2);
    }
    // Turns the view away from the enemy (no aim-ray hit) by setting it directly.
    void LookAway() { con().camera->transform().SetLocalEulerAngles(eng::Vec3(0, 60, 0)); }
    // Moves the enemy out of the aim ray or back.
    void EnemyAt(eng::Vec3 p) { enemy->transform().SetPosition(p); }
    std::string AmmoText() { return ui().tex_BulletCount ? ui().tex_BulletCount->text : "?"; }

    FakeArsenal arsenal;
    eng::Ref<TestEnemy> enemy;
    eng::Ref<TestWaves> waves;
    eng::Ref<FakeBody> body;
    eng::Ref<eng::GameObject> player;
};

using BattleFixture = BattleFixtureOn<eng::test::WorldFixture>;

}  // namespace battle_test
