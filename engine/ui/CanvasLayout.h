#pragma once

namespace eng {

class Canvas;
class Transform;

// The layout pass of one canvas: content size fitters from the leaves up,
// then layout groups and anchored positions from the root down.
class CanvasLayout {
public:
    static void Update(Canvas& canvas);
    // Puts a root canvas on the screen: centred, at the scale of its scale mode.
    static void PlaceRoot(Canvas& canvas);
};

}  // namespace eng
