#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shapes.h"

namespace eng {

// A shape that ray casts can hit, placed by its object's transform (so it
// follows tweens and animation of that object). Its layer and tag are its
// object's. Only enabled colliders on active objects are hit; a ray that
// starts inside a shape does not hit that shape.
class Collider : public Behaviour {
public:
    bool isTrigger = false;
    Vec3 center{0};  // in the object's own space

    int layer() const;
    const std::string& tag() const;
    const std::string& name() const;
    bool CompareTag(const std::string& t) const { return tag() == t; }

    // The nearest hit of the ray within maxDistance, in world units.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
    // A world box that holds the whole shape, for the broad phase.
    virtual Aabb WorldBounds() const = 0;

    void OnEnable() override;
    void OnDisable() override;

    template <class T>
    static void ColliderFields(FieldList<T>& f) {
        EW_FIELDS(f, Collider, isTrigger, center);
    }
};

}  // namespace eng
