#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A sphere; a non-uniform scale makes it no ellipsoid but takes the largest axis.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Aabb WorldBounds() const override;
    static void Fields(FieldList<SphereCollider>& f) {
        ColliderFields(f);
        EW_FIELDS(f, SphereCollider, radius);
    }
};

}  // namespace eng
