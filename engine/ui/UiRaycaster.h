#pragma once
#include "engine/core/Math.h"

namespace eng {

class Canvas;
class Graphic;

// Finds the top-most raycast target of a canvas under a screen point. Later
// siblings and children are on top; a rect mask hides what lies outside it;
// a canvas group that does not block raycasts lets the pointer through
// everything below it. Inactive objects and disabled graphics are skipped.
class UiRaycaster {
public:
    static Graphic* Raycast(const Canvas& canvas, Vec2 screen);
};

}  // namespace eng
