#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/TextCache.h"

namespace eng {

struct UiDrawItem;

// Draws the current world: every camera's meshes by depth, then every root
// canvas over them in sorting order, then the live screen overlays.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    bool Init(int width, int height);
    void Resize(int width, int height);
    void Render();
    GlRenderer& gl() { return gl_; }
    const GlRenderer& gl() const { return gl_; }

private:
    void DrawItem(const UiDrawItem& item);
    void DrawImage(const UiDrawItem& item);
    // An image whose material cuts a hole in it or sweeps a light over it; the others as DrawImage.
    void DrawMaterialImage(const UiDrawItem& item);
    void DrawText(const UiDrawItem& item);
    // A part of the item's rect (its own units) with a piece of a texture, turned and scaled as the item is.
    void DrawPart(const UiDrawItem& item, const Rect& part, unsigned tex, Vec4 uv);
    void DrawOverlays();
    void DrawParticles(const CameraView& v, const Quat& facing);
    // The texture of a sprite name, or 0 (then the image draws as its colour).
    unsigned Sprite(const std::string& name);
    // The box around the item on screen, and a point of its own rect, in pixels from the top-left.
    PixelRect ToPixels(const UiDrawItem& item) const;
    Vec2 ToPixel(const UiDrawItem& item, Vec2 local) const;
    PixelRect ClipPixels(const UiDrawItem& item) const;
    static PixelRect Intersect(const PixelRect& a, const PixelRect& b);

    GlRenderer gl_;
    std::unique_ptr<TextCache> text_;
    std::map<std::string, unsigned> sprites_;
};

}  // namespace eng
