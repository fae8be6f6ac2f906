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

template <class T>
T* Find(eng::GameObject* obj) {
    if (!obj) return nullptr;
    for (const auto& c : obj->components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending()) return t;
    return nullptr;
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
    return Find<INpcTarget>(obj);
}

INpcTarget* BattleSeams::EnemyOf(const eng::Collider* collider) {
    if (!collider) return nullptr;
    eng::GameObject* obj = collider->gameObject();
    // Head boxes and drones stand for the enemy that carries them.
    if (collider->name() == "Head" || collider->name() == "无人机") {
        INpcPart* part = Find<INpcPart>(obj);
        return part ? part->OwnerNpc() : nullptr;
    }
    return Find<INpcTarget>(obj);
}
