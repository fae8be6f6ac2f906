#include "engine/physics/Placement.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

Placement Placement::Of(const Transform& t) {
    // The transform keeps its world matrix until something above it moves.
    const Mat4& m = t.localToWorld();
    return {glm::mat3(m), Vec3(m[3])};
}

float Placement::MaxScale() const {
    return std::max(Scale(0), std::max(Scale(1), Scale(2)));
}

}  // namespace eng
