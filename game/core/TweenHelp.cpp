/*
 * Keeps one list for the whole process that ties an object's slot and generation to its tweens.
 * AddTween and StopTween drop the entries of dead objects before they search, while Count searches
 * the list as it is.
 */
#include "game/core/TweenHelp.h"

#include <algorithm>

namespace {
struct Entry {
    // Both numbers must match, so a later object in a reused slot does not inherit the earlier
    // one's tweens.
    std::uint32_t slot, gen;
    std::vector<eng::Ref<eng::Tween>> tweens;
};
std::vector<Entry>& Registry() {
    static std::vector<Entry> r;
    return r;
}
void DropDead() {
    auto& r = Registry();
    r.erase(std::remove_if(r.begin(), r.end(),
                           [](const Entry& e) { return !eng::Object::IsLive(e.slot, e.gen); }),
            r.end());
}
Entry* FindEntry(const eng::Object* npc) {
    if (!npc) return nullptr;
    for (auto& e : Registry())
        if (e.slot == npc->slot() && e.gen == npc->generation()) return &e;
    return nullptr;
}
}  // namespace

eng::Tween* TweenHelp::AddTweenKillEase(eng::Tween* tween) {
    if (!tween) return nullptr;
    tween->SetAutoKill(true)->SetEase(eng::Ease::Linear);
    return tween;
}

eng::Tween* TweenHelp::AddTween(eng::Tween* tween, const eng::Object* npc) {
    if (!tween || !npc) return nullptr;
    DropDead();
    if (Entry* e = FindEntry(npc)) {
        e->tweens.emplace_back(tween);
    } else {
        Registry().push_back({npc->slot(), npc->generation(), {eng::Ref<eng::Tween>(tween)}});
    }
    return tween;
}

void TweenHelp::StopTween(const eng::Object* npc) {
    DropDead();
    Entry* e = FindEntry(npc);
    if (!e) return;
    // The tweens are moved out and the entry erased before the first Kill, so registry changes
    // made during a kill cannot disturb the loop.
    auto tweens = std::move(e->tweens);
    auto& r = Registry();
    r.erase(r.begin() + (e - r.data()));
    for (auto& t : tweens)
        if (eng::Tween* live = t.get()) live->Kill(false);
}

int TweenHelp::Count(const eng::Object* npc) {
    Entry* e = FindEntry(npc);
    return e ? static_cast<int>(e->tweens.size()) : 0;
}

void TweenHelp::Clear() {
    Registry().clear();
}
