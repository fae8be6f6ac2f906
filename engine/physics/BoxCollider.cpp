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

EW_COMPONENT(BoxCollider);

}  // namespace eng
