#include "game/battle/BattleSeams.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace {
// The published wave manager, per world.
struct SeamState : eng::Service {
    eng::Ref<eng::Object> wavesOwner;
    IWaveControl* waves = nullptr;
};
SeamState* State() {
    eng::World* w = eng::World::Current();
    return w ? &w->GetService<SeamState>() : nullptr;
}

}  // namespace

void BattleSeams::PublishWaves(const eng::Object* owner, IWaveControl* waves) {
    if (SeamState* s = State()) {
        s->wavesOwner = const_cast<eng::Object*>(owner);
        s->waves = waves;
    }
}

IWaveControl* BattleSeams::Waves() {
    SeamState* s = State();
    return s && s->wavesOwner ? s->waves : nullptr;
}

INpcTarget* BattleSeams::NpcOn(eng::GameObject* obj) {
    return obj ? obj->GetComponent<INpcTarget>() : nullptr;
}

INpcTarget* BattleSeams::EnemyOf(const eng::Collider* collider, Sight sight) {
    if (!collider) return nullptr;
    eng::GameObject* obj = collider->gameObject();
    // The aim and the hits take head boxes and drones for the enemy that
    // carries them; the scope's health bar takes "Cube" boxes so.
    const std::string& name = collider->name();
    const bool carried = sight == Sight::Aim ? name == "Head" || name == "无人机" : name == "Cube";
    if (carried) {
        INpcPart* part = obj->GetComponent<INpcPart>();
        return part ? part->OwnerNpc() : nullptr;
    }
    return NpcOn(obj);
}
