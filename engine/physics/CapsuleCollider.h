#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A capsule along one local axis (0 x, 1 y, 2 z): height end to end, caps included.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;
    int direction = 1;

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Aabb WorldBounds() const override;
    static void Fields(FieldList<CapsuleCollider>& f) {
        ColliderFields(f);
        EW_FIELDS(f, CapsuleCollider, radius, height, direction);
    }

private:
    // The axis segment the radius sweeps, in world space.
    struct Segment {
        Vec3 a, b;
        float radius;
    };
    Segment WorldSegment() const;
};

}  // namespace eng
