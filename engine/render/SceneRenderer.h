#pragma once
#include <map>
#include <memory>
#include <string>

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
    void DrawImage(const UiDrawItem& item, const PixelRect& r);
    // An image whose material cuts a hole in it; the others as DrawImage.
    void DrawMaterialImage(const UiDrawItem& item, const PixelRect& r);
    void DrawText(const UiDrawItem& item, const PixelRect& r);
    void DrawOverlays();
    void DrawParticles(const CameraView& v, const Quat& facing);
    // The texture of a sprite name, or 0 (then the image draws as its colour).
    unsigned Sprite(const std::string& name);
    PixelRect ToPixels(const UiDrawItem& item) const;

    GlRenderer gl_;
    std::unique_ptr<TextCache> text_;
    std::map<std::string, unsigned> sprites_;
};

}  // namespace eng
