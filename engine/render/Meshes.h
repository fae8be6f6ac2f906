#pragma once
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

MeshData BuildMesh(MeshKind kind);

// The box around every vertex of a built-in mesh, in its own units.
struct MeshExtent {
    Vec3 lo{0}, hi{0};
};
const MeshExtent& ExtentOf(MeshKind kind);

}  // namespace eng
