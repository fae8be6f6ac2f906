/*
 * Makes the triangles of the built-in meshes from formulas. BuildMesh appends loose triangles
 * through Tri and Quad, the round shapes coming from Revolve and a profile that gives radius,
 * height and normal at each ring. Indexed folds such a list into distinct corners and indices,
 * while ExtentOf measures the full-detail lists once and keeps the boxes. Corner order matters
 * throughout: the cross product of a triangle's edges, taken in turn, points against its normal.
 */
#include "engine/render/Meshes.h"

#include <array>
#include <cmath>
#include <map>

namespace eng {
namespace {
constexpr float kPi = 3.14159265f;

void Tri(MeshData& m, Vec3 a, Vec3 b, Vec3 c, Vec3 na, Vec3 nb, Vec3 nc) {
    m.positions.insert(m.positions.end(), {a, b, c});
    m.normals.insert(m.normals.end(), {na, nb, nc});
}

void Quad(MeshData& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) {
    Tri(m, a, b, c, n, n, n);
    Tri(m, a, c, d, n, n, n);
}

MeshData Box() {
    MeshData m;
    const float h = 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float s : {-1.0f, 1.0f}) {
            Vec3 n(0);
            n[axis] = s;
            // u and v are the two axes after n's own, in cyclic order, so u x v points along the
            // positive axis. On the negative side the normal is reversed, hence the swapped
            // corners below.
            Vec3 u(0), v(0);
            u[(axis + 1) % 3] = h;
            v[(axis + 2) % 3] = h;
            const Vec3 c = n * h;
            // Every closed mesh winds its triangles one way seen from outside, so that
            // the renderer can skip the sides facing away.
            if (s > 0)
                Quad(m, c - u - v, c - u + v, c + u + v, c + u - v, n);
            else
                Quad(m, c - u - v, c + u - v, c + u + v, c - u + v, n);
        }
    }
    return m;
}

// A sphere-like surface of revolution: radius r(phi) and height y(phi).
template <class Profile>
MeshData Revolve(int rings, int segments, Profile profile) {
    MeshData m;
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < segments; ++j) {
            Vec3 p[4], n[4];
            const int ri[4] = {i, i + 1, i + 1, i};
            const int sj[4] = {j, j, j + 1, j + 1};
            for (int k = 0; k < 4; ++k) {
                // At the last segment theta is a full turn, whose float sine is not quite 0. The
                // seam's two sides thus differ in their last bits, and Indexed keeps both.
                const float theta = 2 * kPi * static_cast<float>(sj[k]) / static_cast<float>(segments);
                auto [r, y, nr, ny] = profile(static_cast<float>(ri[k]) / static_cast<float>(rings));
                p[k] = Vec3(r * std::cos(theta), y, r * std::sin(theta));
                n[k] =
                    glm::normalize(Vec3(nr * std::cos(theta), ny, nr * std::sin(theta)) + Vec3(0, 1e-6f, 0));
            }
            Tri(m, p[0], p[1], p[2], n[0], n[1], n[2]);
            Tri(m, p[0], p[2], p[3], n[0], n[2], n[3]);
        }
    }
    return m;
}

struct Ring {
    float r, y, nr, ny;
};
}  // namespace

MeshData BuildMesh(MeshKind kind, MeshDetail detail) {
    const bool coarse = detail == MeshDetail::Coarse;
    switch (kind) {
        case MeshKind::Box:
            return Box();
        case MeshKind::Sphere:
            return Revolve(coarse ? 8 : 12, coarse ? 10 : 16, [](float t) {
                const float phi = t * kPi;
                return Ring{0.5f * std::sin(phi), 0.5f * std::cos(phi), std::sin(phi), std::cos(phi)};
            });
        case MeshKind::Capsule:
            // Height 2, radius 0.5: two half spheres joined by a straight part.
            // A ring falls on each end of the straight part at either detail.
            return Revolve(coarse ? 8 : 16, coarse ? 10 : 16, [](float t) {
                // The first and last quarters of t are the half spheres. At t = 0.125 phi is 45
                // degrees, so the radius is about 0.354 and y about 0.854; at t = 1 phi is 180
                // degrees and y is -1.
                if (t < 0.25f || t > 0.75f) {
                    const float phi = (t < 0.25f ? t : t - 0.5f) * 2 * kPi;
                    const float y = 0.5f * std::cos(phi) + (t < 0.25f ? 0.5f : -0.5f);
                    return Ring{0.5f * std::sin(phi), y, std::sin(phi), std::cos(phi)};
                }
                return Ring{0.5f, 0.5f - (t - 0.25f) * 2, 1, 0};
            });
        case MeshKind::Cylinder: {
            // The side is one band from y = 1 down to -1. The caps add their own corners with
            // upright normals, so the rim stays a sharp edge in the light.
            MeshData m = Revolve(1, 16, [](float t) { return Ring{0.5f, 1 - 2 * t, 1, 0}; });
            for (float y : {-1.0f, 1.0f}) {
                for (int j = 0; j < 16; ++j) {
                    const float a = 2 * kPi * static_cast<float>(j) / 16,
                                b = 2 * kPi * static_cast<float>(j + 1) / 16;
                    const Vec3 n(0, y, 0);
                    const Vec3 pa(0.5f * std::cos(a), y, 0.5f * std::sin(a)),
                        pb(0.5f * std::cos(b), y, 0.5f * std::sin(b));
                    if (y > 0)
                        Tri(m, Vec3(0, y, 0), pa, pb, n, n, n);
                    else
                        Tri(m, Vec3(0, y, 0), pb, pa, n, n, n);
                }
            }
            return m;
        }
        case MeshKind::Plane: {
            MeshData m;
            Quad(m, Vec3(-5, 0, -5), Vec3(5, 0, -5), Vec3(5, 0, 5), Vec3(-5, 0, 5), Vec3(0, 1, 0));
            return m;
        }
        case MeshKind::Quad: {
            MeshData m;
            Quad(m, Vec3(-0.5f, -0.5f, 0), Vec3(0.5f, -0.5f, 0), Vec3(0.5f, 0.5f, 0), Vec3(-0.5f, 0.5f, 0),
                 Vec3(0, 0, -1));
            return m;
        }
    }
    return {};
}

IndexedMesh Indexed(const MeshData& mesh) {
    IndexedMesh out;
    // Corners are shared only when exactly equal: the generators compute a shared corner by
    // the same arithmetic, and nothing drawn may move.
    std::map<std::array<float, 6>, std::uint16_t> seen;
    out.indices.reserve(mesh.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3 &p = mesh.positions[i], &n = mesh.normals[i];
        const std::array<float, 6> corner{p.x, p.y, p.z, n.x, n.y, n.z};
        // The number offered is that of the next free corner; a corner seen before keeps its first
        // one. A box's 36 corners come down to 24, four a face, since faces differ in normal.
        // Sixteen bits number at most 65536 distinct corners.
        auto [it, added] = seen.try_emplace(corner, static_cast<std::uint16_t>(out.vertices.size() / 6));
        if (added) out.vertices.insert(out.vertices.end(), corner.begin(), corner.end());
        out.indices.push_back(it->second);
    }
    return out;
}

const MeshExtent& ExtentOf(MeshKind kind) {
    // Built on the first call and kept. The box also holds the coarse cut, which has the same
    // radius and height. A new MeshKind needs a larger array here and a case in BuildMesh, as
    // front() needs at least one vertex.
    static const std::array<MeshExtent, 6> kExtents = [] {
        std::array<MeshExtent, 6> out{};
        for (size_t k = 0; k < out.size(); ++k) {
            const MeshData m = BuildMesh(static_cast<MeshKind>(k));
            MeshExtent e{m.positions.front(), m.positions.front()};
            for (const Vec3& p : m.positions) {
                e.lo = glm::min(e.lo, p);
                e.hi = glm::max(e.hi, p);
            }
            out[k] = e;
        }
        return out;
    }();
    return kExtents[static_cast<size_t>(kind)];
}

}  // namespace eng
