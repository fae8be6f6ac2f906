/*
 * Tests rays against an oriented box and gives the world box that encloses it.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Shapes.h"

namespace eng {

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    auto h = Shapes::Box(ray, Placement::Of(transform()), center, size * 0.5f, maxDistance);
    if (!h) return false;
    hit.collider = const_cast<BoxCollider*>(this);
    hit.distance = h->distance;
    hit.point = ray.GetPoint(h->distance);
    hit.normal = h->normal;
    return true;
}

Aabb BoxCollider::WorldBounds() const {
    const Placement p = Placement::Of(transform());
    const Vec3 half = glm::abs(size) * 0.5f;
    // Each world axis sums what the three turned half edges add to it: a unit cube turned 45
    // degrees reaches 0.354 + 0.354 = 0.707 along the two axes it turns in.
    const Vec3 reach =
        glm::abs(p.basis[0]) * half.x + glm::abs(p.basis[1]) * half.y + glm::abs(p.basis[2]) * half.z;
    const Vec3 c = p.Point(center);
    return {c - reach, c + reach};
}

EW_COMPONENT(BoxCollider);

}  // namespace eng
