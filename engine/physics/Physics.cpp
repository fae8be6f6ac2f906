#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace eng {
namespace {
PhysicsWorld& W() {
    return World::Get().GetService<PhysicsWorld>();
}

bool Eligible(const Collider& c, int layerMask, Physics::Triggers triggers) {
    if (c.destroyPending() || !c.isActiveAndEnabled()) return false;
    if (triggers == Physics::Triggers::Ignore && c.isTrigger) return false;
    const int layer = c.layer();
    return layer >= 0 && layer < 32 && (layerMask & (1 << layer)) != 0;
}
}  // namespace

void PhysicsWorld::Add(Collider* c) {
    for (const auto& r : colliders)
        if (r.get() == c) return;
    colliders.emplace_back(c);
}

void PhysicsWorld::Remove(Collider* c) {
    std::erase_if(colliders, [c](const Ref<Collider>& r) { return !r || r.get() == c; });
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, Triggers triggers) {
    if (!(maxDistance >= 0)) return false;
    bool any = false;
    RaycastHit best;
    best.distance = maxDistance;
    for (const auto& r : W().colliders) {
        const Collider* c = r.get();
        if (!c || !Eligible(*c, layerMask, triggers)) continue;
        RaycastHit h;
        // Searching only up to the best so far lets far shapes give up early.
        if (c->Raycast(ray, best.distance, h) && (!any || h.distance < best.distance)) {
            best = h;
            any = true;
        }
    }
    if (any) hit = best;
    return any;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, Triggers triggers) {
    RaycastHit h;
    return Raycast(ray, h, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            Triggers triggers) {
    std::vector<RaycastHit> out;
    if (!(maxDistance >= 0)) return out;
    for (const auto& r : W().colliders) {
        const Collider* c = r.get();
        if (!c || !Eligible(*c, layerMask, triggers)) continue;
        RaycastHit h;
        if (c->Raycast(ray, maxDistance, h)) out.push_back(h);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return out;
}

std::vector<Collider*> Physics::Colliders() {
    std::vector<Collider*> out;
    for (const auto& r : W().colliders)
        if (Collider* c = r.get(); c && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

}  // namespace eng
