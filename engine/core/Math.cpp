/*
 * Converts between Euler angles, quaternions and direction vectors, with the matrix columns taken
 * as right, up and forward.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace eng {

Quat EulerToQuat(const Vec3& e) {
    const Vec3 r = glm::radians(e);
    const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    // The rightmost factor acts first: Z, then X, then Y. QuatToEuler relies on this order.
    return qy * qx * qz;
}

float Repeat360(float d) {
    float r = std::fmod(d, 360.0f);
    if (r < 0) r += 360.0f;
    // Adding 360 to a tiny negative such as -0.000001 rounds to 360 itself, which must become 0.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

Vec3 QuatToEuler(const Quat& qIn) {
    const Quat q = glm::normalize(qIn);
    // Matrix of R = Ry * Rx * Rz; m[col][row].
    const glm::mat3 m = glm::mat3_cast(q);
    const float sinX = -m[2][1];
    float x, y, z;
    // Near 90 degrees of pitch cos(x) nears zero, and with it both arguments of each atan2 below,
    // so heading and roll can't be told apart.
    if (std::fabs(sinX) < 0.99999f) {
        x = std::asin(sinX);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the roll into the heading.
        x = sinX > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Repeat360(glm::degrees(x)), Repeat360(glm::degrees(y)), Repeat360(glm::degrees(z))};
}

Vec3 Forward(const Quat& q) {
    return q * Vec3(0, 0, 1);
}
Vec3 Right(const Quat& q) {
    return q * Vec3(1, 0, 0);
}
Vec3 Up(const Quat& q) {
    return q * Vec3(0, 1, 0);
}

Quat LookRotation(const Vec3& dir, const Vec3& up) {
    if (glm::length(dir) < 1e-6f) return Quat(1, 0, 0, 0);
    const Vec3 f = glm::normalize(dir);
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, 1), f);  // looking straight up or down
    r = glm::normalize(r);
    // f and r are perpendicular unit vectors, so u needs no normalising.
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

}  // namespace eng
