#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {

class Collider;

// Where a ray met a collider. It holds the collider weakly: a hit kept past
// the collider's end reads as no collider.
struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;

    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace eng
