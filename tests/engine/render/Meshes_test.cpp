#include "engine/render/Meshes.h"

#include <gtest/gtest.h>

namespace eng::test {
namespace {

struct Kind {
    MeshKind kind;
    const char* name;
    bool round;  // whether neighbouring triangles share corners
    MeshDetail detail = MeshDetail::Full;
};

class MeshIndexing : public ::testing::TestWithParam<Kind> {};

TEST_P(MeshIndexing, TheIndexedMeshDrawsTheSameTrianglesWithFewerCorners) {
    const MeshData list = BuildMesh(GetParam().kind, GetParam().detail);
    const IndexedMesh indexed = Indexed(list);
    ASSERT_EQ(indexed.indices.size(), list.positions.size());
    const size_t corners = indexed.vertices.size() / 6;
    for (size_t i = 0; i < list.positions.size(); ++i) {
        const size_t at = indexed.indices[i];
        ASSERT_LT(at, corners);
        const float* v = &indexed.vertices[at * 6];
        EXPECT_EQ(Vec3(v[0], v[1], v[2]), list.positions[i]) << "corner " << i;
        EXPECT_EQ(Vec3(v[3], v[4], v[5]), list.normals[i]) << "corner " << i;
    }
    // A round mesh shares most of its corners; a flat-sided one only within a side.
    if (GetParam().round)
        EXPECT_LT(corners * 3, list.positions.size());
    else
        EXPECT_LT(corners, list.positions.size());
}

class ClosedMesh : public ::testing::TestWithParam<Kind> {};

TEST_P(ClosedMesh, WindsEveryTriangleTheSameWaySeenFromOutside) {
    // The renderer draws closed meshes one-sided: a triangle wound the other way is a hole.
    const MeshData m = BuildMesh(GetParam().kind, GetParam().detail);
    for (size_t i = 0; i + 2 < m.positions.size(); i += 3) {
        const Vec3 a = m.positions[i], b = m.positions[i + 1], c = m.positions[i + 2];
        const Vec3 turn = glm::cross(b - a, c - a);
        if (glm::length(turn) < 1e-6f) continue;  // a sliver at a pole has no side
        // Every built-in closed mesh is convex round its origin.
        EXPECT_LT(glm::dot(turn, (a + b + c) / 3.0f), 0) << "triangle " << i / 3;
    }
}

const Kind kKinds[] = {{MeshKind::Box, "Box", false},
                       {MeshKind::Sphere, "Sphere", true},
                       {MeshKind::Sphere, "CoarseSphere", true, MeshDetail::Coarse},
                       {MeshKind::Capsule, "Capsule", true},
                       {MeshKind::Capsule, "CoarseCapsule", true, MeshDetail::Coarse},
                       {MeshKind::Cylinder, "Cylinder", false},
                       {MeshKind::Plane, "Plane", false},
                       {MeshKind::Quad, "Quad", false}};
std::string Named(const ::testing::TestParamInfo<Kind>& info) {
    return info.param.name;
}
INSTANTIATE_TEST_SUITE_P(, MeshIndexing, ::testing::ValuesIn(kKinds), Named);
// The plane and the quad are open: seen from either side.
INSTANTIATE_TEST_SUITE_P(, ClosedMesh, ::testing::ValuesIn(kKinds, kKinds + 6), Named);

}  // namespace
}  // namespace eng::test
