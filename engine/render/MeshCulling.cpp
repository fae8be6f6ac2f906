#include "engine/render/MeshCulling.h"

#include <array>
#include <cmath>

#include "engine/render/Meshes.h"

namespace eng {
namespace {

// The corners of the mesh's box in clip space; the box of the built-in mesh
// bounds every vertex, so what lies outside it lies outside the mesh.
std::array<Vec4, 8> ClipCorners(const MeshDraw& d, const Mat4& viewProj) {
    const MeshExtent& e = ExtentOf(d.kind);
    const Mat4 m = viewProj * d.model;
    std::array<Vec4, 8> out;
    for (int i = 0; i < 8; ++i) {
        const Vec3 p((i & 1) ? e.hi.x : e.lo.x, (i & 2) ? e.hi.y : e.lo.y, (i & 4) ? e.hi.z : e.lo.z);
        out[static_cast<size_t>(i)] = m * Vec4(p, 1);
    }
    return out;
}

// True when all corners are beyond one face of the view volume.
bool AllOutside(const std::array<Vec4, 8>& c) {
    for (int axis = 0; axis < 3; ++axis) {
        bool below = true, above = true;
        for (const Vec4& p : c) {
            below = below && p[axis] < -p.w;
            above = above && p[axis] > p.w;
        }
        if (below || above) return true;
    }
    return false;
}

}  // namespace

PixelBox ViewportBox(const Vec4& vp, int screenHeight) {
    const int x = static_cast<int>(vp.x), y = static_cast<int>(vp.y);
    const int w = static_cast<int>(vp.z), h = static_cast<int>(vp.w);
    return {x, screenHeight - (y + h), x + w, screenHeight - y};
}

bool MeshInView(const MeshDraw& d, const Mat4& viewProj) {
    return !AllOutside(ClipCorners(d, viewProj));
}

MeshOnScreen ProjectMesh(const MeshDraw& d, const Mat4& viewProj, const Vec4& vp, int screenHeight) {
    const std::array<Vec4, 8> c = ClipCorners(d, viewProj);
    if (AllOutside(c)) return {};
    const PixelBox view = ViewportBox(vp, screenHeight);
    float lx = INFINITY, ly = INFINITY, hx = -INFINITY, hy = -INFINITY;
    for (const Vec4& p : c) {
        if (!(p.w > 1e-5f)) return {true, view};  // reaches behind the camera
        const float x = p.x / p.w, y = p.y / p.w;
        lx = std::min(lx, x);
        hx = std::max(hx, x);
        ly = std::min(ly, y);
        hy = std::max(hy, y);
    }
    // Normalised device units to pixels, a pixel of margin for rounding at the edges.
    const float left = vp.x + (lx * 0.5f + 0.5f) * vp.z, right = vp.x + (hx * 0.5f + 0.5f) * vp.z;
    const float bottom = vp.y + (ly * 0.5f + 0.5f) * vp.w, top = vp.y + (hy * 0.5f + 0.5f) * vp.w;
    const float sh = static_cast<float>(screenHeight);
    auto clampInt = [](float v) { return static_cast<int>(std::clamp(v, -1e6f, 1e6f)); };
    const PixelBox box{clampInt(std::floor(left)) - 1, clampInt(std::floor(sh - top)) - 1,
                       clampInt(std::ceil(right)) + 1, clampInt(std::ceil(sh - bottom)) + 1};
    return {true, box.Intersect(view)};
}

}  // namespace eng
