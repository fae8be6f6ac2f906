#pragma once
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Ray.h"
#include "engine/core/World.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class Collider;

// Ray queries against the colliders of the loaded scenes. Layer masks have
// bit n set for layer n.
class Physics {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kAllLayers = ~0;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    enum class Triggers { Collide, Ignore };

    // The nearest hit; false (and hit untouched) when nothing is in reach.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers, Triggers triggers = Triggers::Collide);
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                        Triggers triggers = Triggers::Collide);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers,
                                              Triggers triggers = Triggers::Collide);
    // The enabled colliders on active objects, in the order they were enabled.
    static std::vector<Collider*> Colliders();
};

// The collider list behind Physics.
class PhysicsWorld : public Service {
public:
    void Add(Collider* c);
    void Remove(Collider* c);
    std::vector<Ref<Collider>> colliders;
};

}  // namespace eng
