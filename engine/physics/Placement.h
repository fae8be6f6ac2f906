#pragma once
#include "engine/core/Math.h"

namespace eng {

class Transform;

// An object's place in the world as a 3x3 basis (rotation and scale, in its
// columns) and an origin, read from the transform's kept world matrix: cheaper
// to use than a 4x4 matrix when a ray meets hundreds of colliders.
struct Placement {
    glm::mat3 basis{1};
    Vec3 origin{0};

    static Placement Of(const Transform& t);
    Vec3 Point(Vec3 local) const { return origin + basis * local; }
    float Scale(int axis) const { return glm::length(basis[axis]); }
    float MaxScale() const;
};

}  // namespace eng
