#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    static Color Lerp(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

// Rotations follow the usual game convention: +Y up, +Z forward, Euler angles in
// degrees applied Z, then X, then Y.
Quat EulerToQuat(const Vec3& eulerDegrees);
// Euler angles in [0, 360) that give back the same rotation.
Vec3 QuatToEuler(const Quat& q);
Vec3 Forward(const Quat& q);
Vec3 Right(const Quat& q);
Vec3 Up(const Quat& q);
// Rotation that looks along dir with the given up; identity for a zero direction.
Quat LookRotation(const Vec3& dir, const Vec3& up = Vec3(0, 1, 0));
float Repeat360(float degrees);
float Clamp01(float v);

}  // namespace eng
