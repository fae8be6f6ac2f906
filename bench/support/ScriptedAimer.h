#pragma once
// A stand-in for the player's finger: every shot interval it picks the nearest
// opened enemy, casts a ray from the player's view node at the enemy's head
// (or at its drone), and applies the hit to whatever the ray found the way the
// gun does: a "Weapon" part takes it on the part, any other hit-box on the
// enemy that owns it. Header-only: the battle tests and bench_battle share it;
// it lives with the benchmarks because they may not include test code.
#include <limits>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/battle/body/PlayerMove.h"
#include "game/battle/enemy/ColliderBasic.h"
#include "game/battle/enemy/Npc.h"
#include "game/battle/enemy/Weapon.h"
#include "game/battle/level/WaveMnanger.h"
#include "game/battle/player/PlayerCon.h"

namespace battle_test {

class ScriptedAimer {
public:
    float damagePerShot = 30;
    float interval = 0.25f;
    int shots = 0, hits = 0, partHits = 0, headHits = 0;

    // Call once a frame, after the world's step.
    void Tick() {
        cooldown_ -= eng::Time::deltaTime();
        if (cooldown_ > 0) return;
        WaveMnanger* wm = WaveMnanger::_instance.get();
        PlayerMove* body = PlayerMove::playerMove.get();
        if (!wm || !body || body->hp <= 0) return;
        eng::Transform* eye = body->transform().Find("Rotate");
        const eng::Vec3 from = eye ? eye->position() : body->transform().position() + eng::Vec3(0, 1.6f, 0);
        eng::Vec3 aim;
        if (!PickTarget(*wm, from, aim)) return;
        cooldown_ = interval;
        ++shots;
        eng::RaycastHit hit;
        if (!eng::Physics::Raycast(eng::Ray(from, aim - from), hit, 200, 1 << 8)) return;
        eng::Collider* c = hit.collider.get();
        if (!c) return;
        ++hits;
        eng::GameObject* obj = c->gameObject();
        if (obj->tag == "Weapon") {
            if (auto* part = obj->GetComponent<::Weapon>()) {
                ++partHits;
                part->WeaponHitDamage(damagePerShot, hit.point);
            }
            return;
        }
        NpcBasic* owner = nullptr;
        if (auto* cb = obj->GetComponent<ColliderBasic>()) owner = cb->GetBasic();
        if (!owner) owner = obj->GetComponentInParent<NpcBasic>();
        if (!owner) return;
        if (obj->tag == "Head") ++headHits;
        owner->Damge(obj->tag, damagePerShot, hit.point);
    }

    // The nearest live target of the opened waves seen from `from`: an enemy's head or its drone.
    static bool PickTarget(WaveMnanger& wm, const eng::Vec3& from, eng::Vec3& aim) {
        float best = std::numeric_limits<float>::max();
        bool found = false;
        for (const auto& r : wm.targetList) {
            eng::GameObject* g = r.get();
            auto* npc = g ? g->GetComponent<Npc>() : nullptr;
            if (!npc || npc->isDie || !g->activeInHierarchy()) continue;
            eng::Vec3 p;
            if (npc->weaponType == ClassEnum::WeaponType::UAV) {
                eng::Transform* part = npc->weapon ? npc->weapon->transform().Find("无人机") : nullptr;
                if (!part || !part->gameObject()->activeInHierarchy()) continue;
                p = part->position();
            } else if (eng::Transform* head = g->transform().Find("Head")) {
                p = head->position();
            } else {
                continue;
            }
            const float d = glm::length(p - from);
            if (d < best) {
                best = d;
                aim = p;
                found = true;
            }
        }
        return found;
    }
    float cooldown_ = 0;
};

// A finger that plays through the real gun: it holds the pointer on the
// battle view and, each frame, turns the player's camera onto the nearest
// target, so the gun's own centre ray, cadence, reloads and delayed hits do
// the rest.
class GunAimer {
public:
    // Call once a frame, before the world's step.
    void Tick() {
        PlayerCon* con = PlayerCon::Instance();
        WaveMnanger* wm = WaveMnanger::_instance.get();
        eng::Camera* cam = con ? con->camera.get() : nullptr;
        if (!cam || !wm) return;
        if (!holding_) {
            eng::Input::PointerDown(0, eng::Vec2(eng::Screen::width() * 0.5f, eng::Screen::height() * 0.5f));
            holding_ = true;
        }
        eng::Vec3 aim;
        if (ScriptedAimer::PickTarget(*wm, cam->transform().position(), aim)) cam->transform().LookAt(aim);
    }

private:
    bool holding_ = false;
};

}  // namespace battle_test
