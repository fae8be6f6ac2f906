#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Math.h"

namespace eng {

enum class MeshKind { Box, Sphere, Capsule, Cylinder, Plane, Quad };

// Draws one simple mesh in a flat colour with the object's world placement.
// The level's blocks are boxes scaled by their transforms.
class MeshRenderer : public Behaviour {
public:
    MeshKind mesh = MeshKind::Box;
    Color color{0.8f, 0.8f, 0.8f, 1};
    // Unlit meshes ignore the light (muzzle flashes, tracers, sky).
    bool unlit = false;

    static void Fields(FieldList<MeshRenderer>& f) { EW_FIELDS(f, MeshRenderer, mesh, color, unlit); }
};

}  // namespace eng
