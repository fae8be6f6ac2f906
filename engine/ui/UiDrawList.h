#pragma once
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace eng {

class Canvas;
class Graphic;
class Image;
class Text;

// One graphic to draw, resolved to the screen. Items come back to front.
struct UiDrawItem {
    const Graphic* graphic = nullptr;
    const Image* image = nullptr;  // set when the graphic is an image
    const Text* text = nullptr;    // set when the graphic is a text
    // Screen pixels (origin bottom-left): bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> corners{};
    Rect localRect;           // the rect in the object's own units
    Mat4 localToScreen{1};    // maps points of localRect to screen pixels (drop z)
    Mat4 canvasToScreen{1};   // maps the root canvas's local units to screen pixels
    float pixelsPerUnit = 1;  // the vertical scale of localToScreen, for font sizes
    Color color;              // the graphic's colour with every alpha below applied
    float alpha = 1;          // canvas groups times the graphic's canvas alpha
    bool clipped = false;     // true under a rect mask: draw only inside clipRect
    Rect clipRect;            // screen pixels
    int sortingOrder = 0;     // of the root canvas
};

// Walks a canvas in drawing order (parents before children, siblings in order).
class UiDrawList {
public:
    static void Collect(Canvas& canvas, std::vector<UiDrawItem>& out);
};

}  // namespace eng
