#pragma once

namespace eng {

class Canvas;
class Transform;

// The layout pass of one canvas: content size fitters from the leaves up,
// then layout groups and anchored positions from the root down.
class CanvasLayout {
public:
    static void Update(Canvas& canvas);
};

}  // namespace eng
