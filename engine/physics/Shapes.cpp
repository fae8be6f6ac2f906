#include "engine/physics/Shapes.h"

#include <algorithm>
#include <cmath>

namespace eng {

std::optional<ShapeHit> Shapes::Sphere(const Ray& ray, Vec3 c, float r, float maxDistance) {
    if (r <= 0) return std::nullopt;
    const Vec3 oc = ray.origin - c;
    const float cc = glm::dot(oc, oc) - r * r;
    if (cc <= 0) return std::nullopt;  // starts inside (or on) the sphere
    const float b = glm::dot(oc, ray.direction);
    if (b > 0) return std::nullopt;  // outside and pointing away
    const float disc = b * b - cc;
    if (disc < 0) return std::nullopt;
    const float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance) return std::nullopt;
    return ShapeHit{t, glm::normalize(ray.GetPoint(t) - c)};
}

bool Shapes::MayHitSphere(const Ray& ray, Vec3 c, float r, float maxDistance) {
    const Vec3 oc = ray.origin - c;
    const float cc = glm::dot(oc, oc) - r * r;
    if (cc <= 0) return true;
    const float b = glm::dot(oc, ray.direction);
    if (b > 0) return false;
    const float disc = b * b - cc;
    return disc >= 0 && -b - std::sqrt(disc) <= maxDistance;
}

std::optional<ShapeHit> Shapes::Box(const Ray& ray, const Placement& place, Vec3 center, Vec3 half,
                                    float maxDistance) {
    // Most rays miss most boxes: the sphere round the box turns them away cheaply.
    const Vec3 reach = glm::abs(place.basis[0]) * half.x + glm::abs(place.basis[1]) * half.y +
                       glm::abs(place.basis[2]) * half.z;
    if (!MayHitSphere(ray, place.Point(center), glm::length(reach), maxDistance)) return std::nullopt;
    if (std::fabs(glm::determinant(place.basis)) < 1e-20f) return std::nullopt;
    const glm::mat3 inv = glm::inverse(place.basis);
    // In the box's space the ray keeps its parameter: world point = o + t d there too.
    const Vec3 o = inv * (ray.origin - place.origin) - center;
    const Vec3 d = inv * ray.direction;
    float enter = -INFINITY, exit = INFINITY;
    int axis = -1;
    float sign = 1;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -half[i] || o[i] > half[i]) return std::nullopt;
            continue;
        }
        float t0 = (-half[i] - o[i]) / d[i];
        float t1 = (half[i] - o[i]) / d[i];
        float s = -1;  // entering through the negative face
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1;
        }
        if (t0 > enter) {
            enter = t0;
            axis = i;
            sign = s;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return std::nullopt;
    }
    if (axis < 0 || enter < 0 || enter > maxDistance) return std::nullopt;  // inside, behind or too far
    Vec3 n(0);
    n[axis] = sign;
    // Normals go through the inverse transpose, so a stretched box's faces stay square to them.
    const Vec3 wn = glm::transpose(inv) * n;
    return ShapeHit{enter, glm::normalize(wn)};
}

std::optional<ShapeHit> Shapes::Capsule(const Ray& ray, Vec3 a, Vec3 b, float r, float maxDistance) {
    if (r <= 0) return std::nullopt;
    if (!MayHitSphere(ray, (a + b) * 0.5f, glm::distance(a, b) * 0.5f + r, maxDistance)) return std::nullopt;
    const Vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // Starting inside: the nearest point of the segment is within the radius.
    {
        const float u = len2 > 0 ? std::clamp(glm::dot(ray.origin - a, ab) / len2, 0.0f, 1.0f) : 0;
        const Vec3 near = a + ab * u;
        if (glm::dot(ray.origin - near, ray.origin - near) <= r * r) return std::nullopt;
    }
    std::optional<ShapeHit> best;
    auto take = [&](std::optional<ShapeHit> h) {
        if (h && (!best || h->distance < best->distance)) best = h;
    };
    if (len2 > 1e-12f) {
        // The side: an infinite cylinder, kept where the foot of the hit lies on the segment.
        const Vec3 axis = ab / std::sqrt(len2);
        const Vec3 ao = ray.origin - a;
        const Vec3 dPerp = ray.direction - axis * glm::dot(ray.direction, axis);
        const Vec3 oPerp = ao - axis * glm::dot(ao, axis);
        const float qa = glm::dot(dPerp, dPerp);
        const float qb = 2 * glm::dot(dPerp, oPerp);
        const float qc = glm::dot(oPerp, oPerp) - r * r;
        const float disc = qb * qb - 4 * qa * qc;
        if (qa > 1e-12f && disc >= 0) {
            const float t = (-qb - std::sqrt(disc)) / (2 * qa);
            if (t >= 0 && t <= maxDistance) {
                const Vec3 p = ray.GetPoint(t);
                const float s = glm::dot(p - a, axis);
                if (s >= 0 && s * s <= len2) take(ShapeHit{t, glm::normalize(p - (a + axis * s))});
            }
        }
    }
    take(Sphere(ray, a, r, maxDistance));
    take(Sphere(ray, b, r, maxDistance));
    return best;
}

}  // namespace eng
