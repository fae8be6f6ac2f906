/*
 * Tests rays against a sphere placed by its transform, and gives the world box around it, scaling
 * the radius by the largest axis in both.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Shapes.h"

namespace eng {

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Placement p = Placement::Of(transform());
    auto h = Shapes::Sphere(ray, p.Point(center), radius * p.MaxScale(), maxDistance);
    // A miss leaves hit as the caller passed it.
    if (!h) return false;
    hit.collider = const_cast<SphereCollider*>(this);
    hit.distance = h->distance;
    hit.point = ray.GetPoint(h->distance);
    hit.normal = h->normal;
    return true;
}

Aabb SphereCollider::WorldBounds() const {
    const Placement p = Placement::Of(transform());
    // A radius of -2 bounds like 2, keeping lo below hi.
    const float r = std::fabs(radius) * p.MaxScale();
    const Vec3 c = p.Point(center);
    return {c - Vec3(r), c + Vec3(r)};
}

EW_COMPONENT(SphereCollider);

}  // namespace eng
