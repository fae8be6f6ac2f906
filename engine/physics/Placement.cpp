#include "engine/physics/Placement.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

Placement Placement::Of(const Transform& t) {
    const glm::mat3 r = glm::mat3_cast(t.localRotation());
    const Vec3 s = t.localScale();
    Placement local{glm::mat3(r[0] * s.x, r[1] * s.y, r[2] * s.z), t.localPosition()};
    if (!t.parent()) return local;
    const Placement up = Of(*t.parent());
    return {up.basis * local.basis, up.origin + up.basis * local.origin};
}

float Placement::MaxScale() const {
    return std::max(Scale(0), std::max(Scale(1), Scale(2)));
}

}  // namespace eng
