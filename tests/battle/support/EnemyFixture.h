#pragma once
// A battle level with the player's run held back (no wave opens by itself)
// and a recording body in place of the player's, so an enemy opened by the
// test fires at a body that only writes down what reaches it.
#include <functional>
#include <vector>

#include "engine/core/TweenManager.h"
#include "game/battle/enemy/Npc.h"
#include "tests/battle/support/PlayFixture.h"

namespace battle_test {

struct RecordingBody : PlayerMove {
    struct Hit {
        std::uint64_t frame;
        double time;
        float damage;
    };
    std::vector<Hit> hits;
    void OnCreate() override {}  // no set-up, no run
    void damage(float d) override { hits.push_back({eng::Time::frameCount(), eng::Time::time(), d}); }
};

template <class Base>
class EnemyFixtureOn : public PlayFixtureOn<Base> {
protected:
    using PlayFixtureOn<Base>::Enter;
    using PlayFixtureOn<Base>::Step;
    void EnterLevel(int level, ClassEnum::GameType type = ClassEnum::GameType::Start) {
        ASSERT_TRUE(Enter(type, level));
        PlayerMove* real = PlayerMove::playerMove.get();
        ASSERT_NE(real, nullptr);
        eng::Tweens::Kill(real);  // holds the run, so no wave opens
        eng::GameObject* obj = eng::GameObject::Create("RecordingBody");
        obj->transform().SetPosition(real->transform().position());
        eng::GameObject::Create("Rotate", obj)->transform().SetLocalPosition(eng::Vec3(0, 1.6f, 0));
        body_ = obj->AddComponent<RecordingBody>();
        body_->hp = body_->m_hp = 100;
        PlayerMove::playerMove = body_;
    }
    // An enemy of a wave, given its role before it opens.
    Npc* EnemyOf(int wave, size_t i = 0) {
        WaveMnanger* wm = WaveMnanger::_instance.get();
        if (!wm || !wm->waves.count(wave)) return nullptr;
        Wave* w = wm->waves[wave].get();
        if (!w || w->npcBasics.size() <= i) return nullptr;
        return dynamic_cast<Npc*>(w->npcBasics[i].get());
    }
    static void Role(Npc* n, ClassEnum::NpcType type, ClassEnum::WeaponType weapon,
                     ClassEnum::BulletType bullet = ClassEnum::BulletType::Bullet) {
        n->NpcType = type;
        n->weaponType = weapon;
        n->BulletType = bullet;
        n->IsfragOut = false;
    }
    bool StepUntil(const std::function<bool()>& f, double maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
            if (f()) return true;
            Step();
        }
        return f();
    }
    RecordingBody* body_ = nullptr;
};

using EnemyFixture = EnemyFixtureOn<eng::test::WorldFixture>;

}  // namespace battle_test
