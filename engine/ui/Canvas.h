#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/ui/UiDrawList.h"

namespace eng {

class Camera;
class Graphic;

// The root of a UI tree. A root canvas covers the screen: it places itself at
// the screen's centre with the scale of its scale mode, so below it world space
// is screen pixels and local units are canvas units of the reference resolution.
// The game's main canvas is the object tagged "Canvas".
class Canvas : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Kept for screen-space-camera canvases: such a canvas still covers the
    // screen exactly, so points map the same way as on an overlay.
    Ref<Camera> worldCamera;
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1280, 720};
    // 0 scales with the screen's width, 1 with its height, between blends the two.
    float matchWidthOrHeight = 0;
    // The scale of a constant-pixel-size canvas.
    float constantScale = 1;
    // Root canvases draw in this order (higher on top); equal ones in the order they were enabled.
    int sortingOrder = 0;

    // Pixels per canvas unit for the current screen size.
    float scaleFactor() const;
    // The canvas size in canvas units.
    Vec2 size() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas();

    // Screen pixels to canvas units measured from the canvas's bottom-left corner, and back.
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;

    // Places the canvas on the screen and resolves every rect below it: content
    // size fitters, layout groups, anchored positions.
    void UpdateLayout();
    // The top-most raycast target under a screen point (after UpdateLayout), or null.
    Graphic* Raycast(Vec2 screen) const;
    // Everything to draw, back to front, with its screen placement.
    std::vector<UiDrawItem> BuildDrawList();

    // The canvas on the object tagged "Canvas".
    static Canvas* Main();
    // Enabled root canvases from the back to the front.
    static std::vector<Canvas*> RootCanvases();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Fields(FieldList<Canvas>& f);

private:
    std::uint64_t enableOrder_ = 0;
};

}  // namespace eng
