#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/physics/Placement.h"

namespace eng {

// Ray tests against plain shapes in world space. Each gives the distance along
// the ray to the first surface point in [0, maxDistance] and the surface
// normal there; a ray starting inside a shape gives nothing.
struct ShapeHit {
    float distance;
    Vec3 normal;
};

class Shapes {
public:
    static std::optional<ShapeHit> Sphere(const Ray& ray, Vec3 center, float radius, float maxDistance);
    // A box given by its placement and its half extents around localCenter.
    static std::optional<ShapeHit> Box(const Ray& ray, const Placement& place, Vec3 localCenter,
                                       Vec3 halfExtents, float maxDistance);
    // Whether the ray can meet a sphere within maxDistance: a cheap first test.
    // A ray starting inside always can.
    static bool MayHitSphere(const Ray& ray, Vec3 center, float radius, float maxDistance);
    // A capsule: the segment a-b swept by radius.
    static std::optional<ShapeHit> Capsule(const Ray& ray, Vec3 a, Vec3 b, float radius, float maxDistance);
};

}  // namespace eng
