/*
 * Reduces a capsule to a world-space segment and radius, from which both the ray test and the
 * bounds are worked out.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Shapes.h"

namespace eng {

CapsuleCollider::Segment CapsuleCollider::WorldSegment() const {
    const Placement p = Placement::Of(transform());
    const int d = std::clamp(direction, 0, 2);
    // The radius takes the larger of the two cross scales; the length the scale along the axis.
    const float r = radius * std::max(p.Scale((d + 1) % 3), p.Scale((d + 2) % 3));
    const float along = p.Scale(d);
    // Never shorter than the radius: height 2 and radius 0.5 put the ends 0.5 either side of the
    // centre, while height 0.6 gives a segment of no length, a sphere.
    const float half = std::max(height * along * 0.5f, r);
    // A zero scale along the axis would divide by zero, so the axis collapses instead.
    const Vec3 axis = along > 0 ? p.basis[d] / along : Vec3(0);
    const Vec3 c = p.Point(center);
    return {c - axis * (half - r), c + axis * (half - r), r};
}

Aabb CapsuleCollider::WorldBounds() const {
    const Segment s = WorldSegment();
    // The magnitude keeps lo below hi even for a negative radius.
    const Vec3 r(std::fabs(s.radius));
    return {glm::min(s.a, s.b) - r, glm::max(s.a, s.b) + r};
}

bool CapsuleCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Segment s = WorldSegment();
    auto h = Shapes::Capsule(ray, s.a, s.b, s.radius, maxDistance);
    if (!h) return false;
    hit.collider = const_cast<CapsuleCollider*>(this);
    hit.distance = h->distance;
    hit.point = ray.GetPoint(h->distance);
    hit.normal = h->normal;
    return true;
}

EW_COMPONENT(CapsuleCollider);

}  // namespace eng
