#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

namespace eng {

// Triangle lists of the built-in meshes: unit size, centred on the origin
// (the plane is 10 x 10 in XZ, the quad 1 x 1 in XY facing -Z).
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
};

// How finely a round mesh is cut: coarse is for one so small on screen that its facets are
// under a pixel. Flat-sided meshes are the same at either.
enum class MeshDetail { Full, Coarse };
MeshData BuildMesh(MeshKind kind, MeshDetail detail = MeshDetail::Full);
// Whether a kind has a coarse cut of its own.
inline bool IsRound(MeshKind kind) {
    return kind == MeshKind::Sphere || kind == MeshKind::Capsule;
}
// Whether a kind encloses a volume, so that its far side is never seen: the plane and the
// quad are open and seen from either side.
inline bool IsClosed(MeshKind kind) {
    return kind != MeshKind::Plane && kind != MeshKind::Quad;
}

// The same triangles with each distinct corner stored once: position and normal
// interleaved, six floats a corner, and three indices a triangle.
struct IndexedMesh {
    std::vector<float> vertices;
    std::vector<std::uint16_t> indices;
};
IndexedMesh Indexed(const MeshData& mesh);

// The box around every vertex of a built-in mesh, in its own units.
struct MeshExtent {
    Vec3 lo{0}, hi{0};
};
const MeshExtent& ExtentOf(MeshKind kind);

}  // namespace eng
