#pragma once
#include <optional>
#include <utility>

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

// A box along the world axes.
struct Aabb {
    Vec3 lo{0};
    Vec3 hi{0};
    void Grow(const Aabb& o) {
        lo = glm::min(lo, o.lo);
        hi = glm::max(hi, o.hi);
    }
};

class Shapes {
public:
    // The slab test: whether the ray meets the box within maxDistance. invDir is
    // 1 / ray.direction per axis (infinite where the direction is 0).
    static bool MayHitAabb(const Ray& ray, const Vec3& invDir, const Aabb& box, float maxDistance) {
        float enter = 0, exit = maxDistance;
        for (int i = 0; i < 3; ++i) {
            float t0 = (box.lo[i] - ray.origin[i]) * invDir[i];
            float t1 = (box.hi[i] - ray.origin[i]) * invDir[i];
            if (t0 > t1) std::swap(t0, t1);
            // A NaN (origin on a face, direction 0 on that axis) leaves the range as it is.
            enter = t0 > enter ? t0 : enter;
            exit = t1 < exit ? t1 : exit;
        }
        return enter <= exit;
    }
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
