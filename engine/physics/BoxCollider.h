#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A box of the given size around center, in the object's own space.
class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Aabb WorldBounds() const override;
    static void Fields(FieldList<BoxCollider>& f) {
        ColliderFields(f);
        EW_FIELDS(f, BoxCollider, size);
    }
};

}  // namespace eng
