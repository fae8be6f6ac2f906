#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Shapes.h"

namespace eng {

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Transform& t = transform();
    const Vec3 s = glm::abs(t.lossyScale());
    const float r = radius * std::max(s.x, std::max(s.y, s.z));
    auto h = Shapes::Sphere(ray, t.TransformPoint(center), r, maxDistance);
    if (!h) return false;
    hit.collider = const_cast<SphereCollider*>(this);
    hit.distance = h->distance;
    hit.point = ray.GetPoint(h->distance);
    hit.normal = h->normal;
    return true;
}

EW_COMPONENT(SphereCollider);

}  // namespace eng
