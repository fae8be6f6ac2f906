#include "engine/anim/AnimationSystem.h"

#include <algorithm>

namespace eng {

void AnimationSystem::Add(Behaviour* owner, Client* client) {
    if (!live_.insert(client).second) return;
    clients_.push_back({Ref<Behaviour>(owner), client});
}

void AnimationSystem::Remove(Client* client) {
    if (!live_.erase(client)) return;
    std::erase_if(clients_, [client](const Entry& e) { return e.client == client; });
}

void AnimationSystem::LateTick() {
    const World::TimeState& t = World::Get().time();
    std::erase_if(clients_, [this](const Entry& e) {
        if (e.owner) return false;
        live_.erase(e.client);
        return true;
    });
    // A copy: a tick's events may start or stop other players.
    const std::vector<Entry> list = clients_;
    for (const Entry& e : list) {
        Behaviour* b = e.owner.get();
        if (!b || !b->isActiveAndEnabled()) continue;
        if (!live_.count(e.client)) continue;  // removed by an earlier tick this frame
        e.client->AnimationTick(e.client->usesUnscaledTime() ? t.unscaledDeltaTime : t.deltaTime);
    }
}

}  // namespace eng
