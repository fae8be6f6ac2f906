#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Shapes.h"

namespace eng {

bool CapsuleCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Transform& t = transform();
    const int d = std::clamp(direction, 0, 2);
    const Vec3 s = glm::abs(t.lossyScale());
    // The radius takes the larger of the two cross scales; the length the scale along the axis.
    const float r = radius * std::max(s[(d + 1) % 3], s[(d + 2) % 3]);
    const float half = std::max(height * s[d] * 0.5f, r);
    Vec3 local(0);
    local[d] = 1;
    const Vec3 axis = glm::normalize(t.rotation() * local);
    const Vec3 c = t.TransformPoint(center);
    auto h = Shapes::Capsule(ray, c - axis * (half - r), c + axis * (half - r), r, maxDistance);
    if (!h) return false;
    hit.collider = const_cast<CapsuleCollider*>(this);
    hit.distance = h->distance;
    hit.point = ray.GetPoint(h->distance);
    hit.normal = h->normal;
    return true;
}

EW_COMPONENT(CapsuleCollider);

}  // namespace eng
