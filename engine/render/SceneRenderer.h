#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/MeshCulling.h"
#include "engine/render/TextCache.h"

namespace eng {

struct UiDrawItem;
class ParticleSystem;

// Draws the current world: every camera's meshes by depth, then every root
// canvas over them in sorting order, then the live screen overlays.
//
// Each frame is first written down as what it would draw; only the parts of the
// screen where that differs from the frame before are drawn again, over a frame
// kept off screen. A still screen costs the list and no drawing at all.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    bool Init(int width, int height);
    // The next frame is drawn whole at the new size.
    void Resize(int width, int height);
    // Brings the kept frame up to date with the world; false when nothing drawn
    // changed since the last call, so the window needs no new picture.
    bool Render();
    // The next Render draws everything again.
    void Invalidate() { whole_ = true; }
    // Puts the kept frame into the window's back buffer, ready to present.
    void Show();
    // Draws straight into the window's back buffer, which keeps its pixels because the
    // window shows parts of it instead of swapping (Window::canShowParts).
    void DrawIntoWindow(bool on) { intoWindow_ = on; }
    // The boxes the last Render drew again (top-left pixels); empty when it drew nothing.
    const std::vector<PixelBox>& lastDrawn() const { return lastDrawn_; }
    GlRenderer& gl() { return gl_; }
    const GlRenderer& gl() const { return gl_; }

    // One 2D draw as the frame list keeps it, in window pixels from the top-left.
    struct FlatDraw {
        PixelRect rect;  // the quad; a turned quad's corners are in corners, a fan's points in fan
        bool turned = false;
        std::array<Vec2, 4> corners{};  // top-left, top-right, bottom-right, bottom-left
        Vec4 uv{0, 0, 1, 1};
        Color tint;
        unsigned texture = 0;
        std::uint64_t textureSerial = 0;  // tells a reused texture name from the old texture
        bool clipped = false;
        PixelRect clip;
        bool holed = false;
        Hole2D hole;
        bool shone = false;
        Shine2D shine;
        std::vector<Vec4> fan;
        PixelBox box;  // the pixels it can touch
        bool operator==(const FlatDraw&) const = default;
    };

private:
    // One camera's part of a frame.
    struct Pass {
        CameraView view;
        std::vector<MeshDraw> meshes;
        std::vector<MeshOnScreen> screen;  // beside meshes
    };
    struct Frame {
        int width = 0, height = 0;
        std::vector<Pass> passes;
        std::vector<FlatDraw> flat;
    };
    // Records 2D drawing into the frame list with the clip, hole and shine in force.
    class FlatList {
    public:
        explicit FlatList(const GlRenderer& gl) : gl_(gl) {}
        void Reset(std::vector<FlatDraw>* out);
        void SetClip(const PixelRect* r);
        void SetHole(const Hole2D* h);
        void SetShine(const Shine2D* s);
        void DrawTexture(const PixelRect& r, unsigned tex, const Color& tint, Vec4 uv = Vec4(0, 0, 1, 1));
        void DrawQuad(const std::array<Vec2, 4>& corners, unsigned tex, const Color& tint, Vec4 uv);
        void DrawFan(const std::vector<Vec4>& pointsAndUv, unsigned tex, const Color& tint);
        void DrawRect(const PixelRect& r, const Color& c) { DrawTexture(r, 0, c); }

    private:
        FlatDraw& Push(unsigned tex, const Color& tint);
        const GlRenderer& gl_;
        std::vector<FlatDraw>* out_ = nullptr;
        bool clipped_ = false;
        PixelRect clip_;
        bool holed_ = false;
        Hole2D hole_;
        bool shone_ = false;
        Shine2D shine_;
    };

    void Collect(Frame& f);
    void CollectWorld(std::vector<MeshDraw>& meshes, std::vector<const ParticleSystem*>& particles);
    FrameDamage Diff(const Frame& before, const Frame& now) const;
    void Draw(const Frame& f, const PixelBox& box);
    // Where a pass's mesh i comes in the drawing: solid ones nearest first, the widest last.
    float DrawOrder(const Pass& p, size_t i) const;
    void DrawItem(const UiDrawItem& item);
    void DrawImage(const UiDrawItem& item);
    // An image whose material cuts a hole in it or sweeps a light over it; the others as DrawImage.
    void DrawMaterialImage(const UiDrawItem& item);
    void DrawText(const UiDrawItem& item);
    // A part of the item's rect (its own units) with a piece of a texture, turned and scaled as the item is.
    void DrawPart(const UiDrawItem& item, const Rect& part, unsigned tex, Vec4 uv);
    void DrawOverlays();
    // The texture of a sprite name, or 0 (then the image draws as its colour).
    unsigned Sprite(const std::string& name);
    // Uploads sprites decoded ahead (SpritePrefetch), within a small time each frame.
    void UploadPrefetched();
    // The box around the item on screen, and a point of its own rect, in pixels from the top-left.
    PixelRect ToPixels(const UiDrawItem& item) const;
    Vec2 ToPixel(const UiDrawItem& item, Vec2 local) const;
    PixelRect ClipPixels(const UiDrawItem& item) const;
    static PixelRect Intersect(const PixelRect& a, const PixelRect& b);

    GlRenderer gl_;
    std::unique_ptr<TextCache> text_;
    std::map<std::string, unsigned> sprites_;
    FlatList flat_{gl_};
    Frame shown_, next_;
    bool whole_ = true;
    bool intoWindow_ = false;
    std::vector<PixelBox> lastDrawn_;
    std::vector<const MeshDraw*> batch_;
    // A pass's meshes with the order they are drawn in.
    struct Ordered {
        float key;
        size_t index;
    };
    std::vector<Ordered> near_;
};

}  // namespace eng
