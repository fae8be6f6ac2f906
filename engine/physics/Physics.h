#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Ray.h"
#include "engine/core/World.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shapes.h"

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

// The collider list behind Physics, and a bounding-volume tree over it that ray
// casts walk instead of trying every collider. The tree is rebuilt on the first
// cast after a collider moved, came or went, or a new frame began (a shape's
// size may have changed).
class PhysicsWorld : public Service {
public:
    void Add(Collider* c);
    void Remove(Collider* c);
    const std::vector<Ref<Collider>>& colliders() const { return colliders_; }

    // Calls visit(collider, listIndex, reach) for each collider whose box the ray meets within
    // reach(); reach is read again after each visit, so a nearer hit prunes what follows.
    template <class Visit, class Reach>
    void Query(const Ray& ray, Visit&& visit, Reach&& reach);

private:
    struct Leaf {
        Collider* collider;
        std::uint32_t index;  // in colliders_, for the enabling order of equal hits
        Aabb box;
    };
    struct Node {
        Aabb box;
        std::uint32_t first = 0, count = 0;  // leaves of a leaf node
        std::uint32_t right = 0;             // an inner node's second child (the first follows it)
        int axis = 0;                        // the children split along it, lower first
    };
    void Refresh();
    std::uint32_t Build(std::uint32_t first, std::uint32_t count);

    std::vector<Ref<Collider>> colliders_;
    std::vector<Leaf> leaves_;
    std::vector<Node> nodes_;
    std::uint64_t builtMoves_ = 0, builtFrame_ = 0, listVersion_ = 1, builtVersion_ = 0;
};

template <class Visit, class Reach>
void PhysicsWorld::Query(const Ray& ray, Visit&& visit, Reach&& reach) {
    Refresh();
    if (nodes_.empty()) return;
    const Vec3 inv(1.0f / ray.direction.x, 1.0f / ray.direction.y, 1.0f / ray.direction.z);
    // Median splits keep the depth under 33 for any count of colliders.
    std::uint32_t stack[72];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& n = nodes_[stack[--top]];
        if (!Shapes::MayHitAabb(ray, inv, n.box, reach())) continue;
        if (n.count > 0) {
            for (std::uint32_t i = n.first; i < n.first + n.count; ++i) {
                const Leaf& l = leaves_[i];
                if (Shapes::MayHitAabb(ray, inv, l.box, reach())) visit(l.collider, l.index);
            }
            continue;
        }
        // The nearer child goes last so it is walked first and its hits prune the other.
        const std::uint32_t lower = static_cast<std::uint32_t>(&n - nodes_.data()) + 1, upper = n.right;
        const bool lowerFirst = ray.direction[n.axis] >= 0;
        stack[top++] = lowerFirst ? upper : lower;
        stack[top++] = lowerFirst ? lower : upper;
    }
}

}  // namespace eng
