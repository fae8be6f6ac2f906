#pragma once
#include "engine/render/GlRenderer.h"

namespace eng {

// Where one mesh lands for a camera: whether any of it is inside the view, and
// the whole pixels it can touch (top-left origin), within the viewport. A mesh
// reaching behind the camera may touch the whole viewport.
struct MeshOnScreen {
    bool visible = false;
    PixelBox box;
};

MeshOnScreen ProjectMesh(const MeshDraw& d, const Mat4& viewProj, const Vec4& viewport, int screenHeight);
// The same visibility test without the box.
bool MeshInView(const MeshDraw& d, const Mat4& viewProj);
// A camera's viewport as whole pixels from the top-left.
PixelBox ViewportBox(const Vec4& viewport, int screenHeight);

}  // namespace eng
