/*
 * Records the world and the user interface as a list of draws, compares it with the list of the
 * frame before, and draws again only the pixel boxes that changed. Render leads the way: Collect
 * fills next_, Diff compares it with shown_, and Draw replays the new frame inside each damaged
 * box. While collecting, 2D drawing does not reach GL: DrawItem and its helpers append records
 * through flat_, each holding the clip, hole and shine in force. Init must succeed before Render,
 * and Show then brings a kept frame to the window.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Assets.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/ScreenOverlay.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpritePrefetch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiMaterial.h"

namespace eng {

SceneRenderer::SceneRenderer() = default;

SceneRenderer::~SceneRenderer() {
    SpritePrefetch::Enable(false);
    SpritePrefetch::Clear();
    // A zero stands for a sprite that could not be loaded, so there is no texture to delete.
    for (auto& [n, t] : sprites_)
        if (t) gl_.DeleteTexture(t);
}

bool SceneRenderer::Init(int w, int h) {
    if (!gl_.Init()) return false;
    SpritePrefetch::Enable(true);
    // Made only once the GL programs are built. DrawText and DrawOverlays use text_ without a null
    // check, so after a failed Init nothing may be rendered.
    text_ = std::make_unique<TextCache>(gl_);
    Resize(w, h);
    return true;
}

void SceneRenderer::Resize(int w, int h) {
    gl_.SetScreenSize(w, h);
    Screen::SetSize(w, h);
    // Old pixels are no use at a new size, so the next Render draws everything whatever Diff
    // finds.
    whole_ = true;
}

unsigned SceneRenderer::Sprite(const std::string& name) {
    if (name.empty()) return 0;
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    unsigned tex = 0;
    // A picture decoded ahead of time is used if there is one; otherwise the file is decoded here,
    // within the frame. Empty rgba means there is nothing to upload, and tex stays 0.
    std::optional<SpritePrefetch::Picture> pic = SpritePrefetch::Take(name);
    if (!pic) pic = SpritePrefetch::Decode(SpritePrefetch::FileOf(name));
    if (!pic->rgba.empty()) tex = gl_.UploadTexture(pic->width, pic->height, pic->rgba.data());
    if (!tex) Assets::ReportMissing("sprite", name);
    sprites_[name] = tex;  // a missing sprite is remembered too: it draws as its colour
    return tex;
}

PixelRect SceneRenderer::ToPixels(const UiDrawItem& item) const {
    // Screen points have their origin at the bottom-left; the 2D pass at the top-left.
    float minX = item.corners[0].x, maxX = minX, minY = item.corners[0].y, maxY = minY;
    // The result is the upright box around all four corners, so a turned item gets a box larger
    // than itself. With a height of 720, corners from y = 100 to 150 give a top of 570 and a
    // height of 50.
    for (const Vec2& c : item.corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    const float h = static_cast<float>(gl_.height());
    return {minX, h - maxY, maxX - minX, maxY - minY};
}

Vec2 SceneRenderer::ToPixel(const UiDrawItem& item, Vec2 local) const {
    const Vec4 p = item.localToScreen * Vec4(local, 0, 1);
    return {p.x, static_cast<float>(gl_.height()) - p.y};
}

void SceneRenderer::DrawPart(const UiDrawItem& item, const Rect& part, unsigned tex, Vec4 uv) {
    // Top-left, top-right, bottom-right, bottom-left: local y grows upwards.
    flat_.DrawQuad({ToPixel(item, {part.x, part.y + part.height}),
                    ToPixel(item, {part.x + part.width, part.y + part.height}),
                    ToPixel(item, {part.x + part.width, part.y}), ToPixel(item, {part.x, part.y})},
                   tex, item.color, uv);
}

void SceneRenderer::DrawImage(const UiDrawItem& item) {
    // Drawn in the image's own space and mapped to the screen, so a turned image shows turned.
    const Image& img = *item.image;
    // Looked up before the fill is tested, so an image filled to 0 still has its sprite loaded.
    const unsigned tex = Sprite(img.sprite);
    const Rect& r = item.localRect;
    if (img.type != Image::Type::Filled || img.fillAmount() >= 1) {
        DrawPart(item, r, tex, Vec4(0, 0, 1, 1));
        return;
    }
    const float f = img.fillAmount();
    if (f <= 0) return;
    switch (img.fillMethod) {
        case Image::FillMethod::Horizontal: {
            // Origin 0 fills from the left, 1 from the right.
            const bool fromRight = img.fillOrigin == 1;
            // The part and its texture range shrink together, so the picture is uncovered and not
            // squeezed. With a width of 200 and f = 0.25 from the right, the part is 50 wide,
            // starts at r.x + 150 and shows u from 0.75 to 1.
            Rect part = r;
            part.width = r.width * f;
            if (fromRight) part.x = r.x + r.width - part.width;
            DrawPart(item, part, tex, fromRight ? Vec4(1 - f, 0, 1, 1) : Vec4(0, 0, f, 1));
            return;
        }
        case Image::FillMethod::Vertical: {
            // Origin 0 fills from the bottom, 1 from the top.
            const bool fromTop = img.fillOrigin == 1;
            Rect part = r;
            part.height = r.height * f;
            if (fromTop) part.y = r.y + r.height - part.height;
            // v runs down from the picture's top while local y runs up, so a quarter filled from
            // the bottom shows v from 0.75 to 1.
            DrawPart(item, part, tex, fromTop ? Vec4(0, 0, 1, f) : Vec4(0, 1 - f, 1, 1));
            return;
        }
        default: {
            // Radial fills as a fan around the centre, starting at the top.
            const float sweep = img.fillMethod == Image::FillMethod::Radial90    ? 90.0f
                                : img.fillMethod == Image::FillMethod::Radial180 ? 180.0f
                                                                                 : 360.0f;
            const Vec2 c(r.x + r.width / 2, r.y + r.height / 2);
            const Vec2 cp = ToPixel(item, c);
            std::vector<Vec4> pts{{cp.x, cp.y, 0.5f, 0.5f}};
            // About one step for every 7.5 degrees: half of a full circle gives 24 steps over 180
            // degrees. The minimum of 2 gives even a sliver the centre and three edge points,
            // enough for a fan.
            const int steps = std::max(2, static_cast<int>(48 * f * sweep / 360));
            for (int i = 0; i <= steps; ++i) {
                const float a = glm::radians(sweep * f * static_cast<float>(i) / static_cast<float>(steps));
                const float dir = img.fillClockwise ? 1.0f : -1.0f;
                // A unit square's edge point in the direction a (from 12 o'clock).
                float dx = std::sin(a) * dir, dy = std::cos(a);
                // Dividing by the larger part pushes the point from the circle out to the square;
                // that part is at least about 0.7, so never zero. At 30 degrees (0.5, 0.866)
                // becomes (0.577, 1), on the top edge, with texture coordinates of about (0.789,
                // 0).
                const float m = std::max(std::fabs(dx), std::fabs(dy));
                dx /= m;
                dy /= m;
                const Vec2 p = ToPixel(item, {c.x + dx * r.width / 2, c.y + dy * r.height / 2});
                pts.push_back({p.x, p.y, 0.5f + dx / 2, 0.5f - dy / 2});
            }
            flat_.DrawFan(pts, tex, item.color);
        }
    }
}

void SceneRenderer::DrawMaterialImage(const UiDrawItem& item) {
    // A hole wins over a shine: an image with both gets only the hole. Either one stays set in
    // flat_ until it is ended, so it is ended right after the image, or later items would be cut
    // or lit too.
    const UiHole hole = UiMaterial::HoleOf(*item.image);
    const UiShine shine = UiMaterial::ShineOf(*item.image);
    if (hole.shape != UiHole::Shape::None) {
        // Canvas units to window pixels: the hole scales with the canvas.
        const Mat4& m = item.canvasToScreen;
        Hole2D px;
        px.shape = hole.shape == UiHole::Shape::Rect ? Hole2D::Shape::Rect : Hole2D::Shape::Circle;
        // Hole2D counts from the bottom-left, as screen points do, so there is no flip by the
        // screen height here. The matrix's column lengths are the canvas scale: a half-width of 40
        // at a scale of 1.5 is 60 pixels.
        px.centre = Vec2(m * Vec4(hole.centre, 0, 1));
        px.half = Vec2(hole.half.x * glm::length(Vec3(m[0])), hole.half.y * glm::length(Vec3(m[1])));
        flat_.SetHole(&px);
        DrawImage(item);
        flat_.SetHole(nullptr);
        return;
    }
    if (shine.on) {
        // On real time, so it goes on sweeping while the game stands still under a pop-up.
        const Shine2D band{shine.Centre(Time::unscaledTime()), shine.width / 2, shine.slant, shine.color};
        flat_.SetShine(&band);
        DrawImage(item);
        flat_.SetShine(nullptr);
        return;
    }
    DrawImage(item);
}

void SceneRenderer::DrawText(const UiDrawItem& item) {
    const Text& t = *item.text;
    const Mat4& m = item.localToScreen;
    const float sx = glm::length(Vec3(m[0])), sy = item.pixelsPerUnit;
    // Both scales are divisors further down, and a text scaled to nothing has nothing to show.
    if (sx <= 0 || sy <= 0) return;
    const Rect& r = item.localRect;
    const int anchor = static_cast<int>(t.alignment);
    // The nine alignments run row by row from the top-left: 5 gives column 2 and row 1, the right
    // side at mid-height.
    const int column = anchor % 3, row = anchor / 3;
    const TextAlign align =
        column == 0 ? TextAlign::Left : (column == 1 ? TextAlign::Center : TextAlign::Right);
    // The text is made at its size on screen, so the box goes in as pixels and the image comes
    // back in pixels. Dividing by sx and sy below returns it to local units for placing.
    const TextImage* img = text_->Get(t.Runs(item.alpha), t.BoxFor({r.width * sx, r.height * sy}, sy), align);
    if (!img) return;
    // Placed in the text's own units; a text cut at its rect shows its start.
    const float w = static_cast<float>(img->width) / sx, h = static_cast<float>(img->height) / sy;
    const bool wide = t.fitsItsRect() && w > r.width, tall = t.fitsItsRect() && h > r.height;
    // In a rect 200 wide, a centred text of 120 starts 40 in. For the middle row, a height of 50
    // and a text of 20 put the top at r.y + 35, leaving 15 above and below.
    const float x = column == 0 || wide ? r.x : (column == 1 ? r.x + (r.width - w) / 2 : r.x + r.width - w);
    const float top = row == 0 || tall ? r.y + r.height : (row == 1 ? r.y + (r.height + h) / 2 : r.y + h);
    // SetClip replaces the clip instead of nesting it, so the item's own clip has to be
    // intersected by hand. Nothing is restored afterwards: DrawItem and DrawOverlays set the clip
    // afresh before they draw.
    if (t.fitsItsRect()) {
        PixelRect clip = ToPixels(item);
        if (item.clipped) clip = Intersect(clip, ClipPixels(item));
        flat_.SetClip(&clip);
    }
    // True only without turn, shear or mirroring; anything else needs the four-cornered path,
    // where rounding to whole pixels would not help.
    const bool upright = std::fabs(m[0].y) < 1e-4f && std::fabs(m[1].x) < 1e-4f && m[0].x > 0 && m[1].y > 0;
    if (upright) {
        // Whole pixels keep the glyphs sharp.
        const Vec2 at = ToPixel(item, {x, top});
        flat_.DrawTexture({std::floor(at.x), std::floor(at.y), static_cast<float>(img->width),
                           static_cast<float>(img->height)},
                          img->texture, Color{1, 1, 1, 1});
    } else {
        // A copy, so that the tint can be white: the runs given to the text cache already took the
        // item's alpha.
        UiDrawItem quad = item;
        quad.color = Color{1, 1, 1, 1};
        DrawPart(quad, Rect{x, top - h, w, h}, img->texture, Vec4(0, 0, 1, 1));
    }
}

PixelRect SceneRenderer::ClipPixels(const UiDrawItem& item) const {
    return {item.clipRect.x, static_cast<float>(gl_.height()) - item.clipRect.y - item.clipRect.height,
            item.clipRect.width, item.clipRect.height};
}

PixelRect SceneRenderer::Intersect(const PixelRect& a, const PixelRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that do not meet give a width or height of 0, not a negative one: spans 0 to 10
    // and 20 to 30 start at 20 with no width.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void SceneRenderer::DrawItem(const UiDrawItem& item) {
    // A text is let through whatever item.color says, because its opacity comes from item.alpha in
    // DrawText.
    if (item.color.a <= 0 && !item.text) return;
    if (item.clipped) {
        const PixelRect clip = ClipPixels(item);
        flat_.SetClip(&clip);
    } else {
        flat_.SetClip(nullptr);
    }
    if (item.image) {
        DrawMaterialImage(item);
    } else if (item.text) {
        DrawText(item);
    } else {
        // With neither image nor text the item is a plain rectangle; texture 0 leaves just the
        // colour.
        DrawPart(item, item.localRect, 0, Vec4(0, 0, 1, 1));
    }
}

namespace {
// Lets overlays draw through the 2D pass without knowing the renderer.
template <class Flat>
class Painter final : public OverlayPainter {
public:
    Painter(const GlRenderer& gl, Flat& flat, TextCache& text) : gl_(gl), flat_(flat), text_(text) {}
    Vec2 ScreenSize() const override {
        return {static_cast<float>(gl_.width()), static_cast<float>(gl_.height())};
    }
    void Fill(const Vec4& r, const Color& c) override { flat_.DrawRect({r.x, r.y, r.z, r.w}, c); }
    // Measured from the same image that DrawText draws, so an overlay can lay out its text by this
    // size exactly. No image counts as zero size.
    Vec2 MeasureText(const std::string& text, int size) override {
        const TextImage* img = Line(text, size);
        return img ? Vec2(static_cast<float>(img->width), static_cast<float>(img->height)) : Vec2(0);
    }
    void DrawText(const std::string& text, int size, const Color& c, Vec2 at) override {
        // Drawn white and tinted, so one texture serves every colour.
        if (const TextImage* img = Line(text, size))
            flat_.DrawTexture({std::floor(at.x), std::floor(at.y), static_cast<float>(img->width),
                               static_cast<float>(img->height)},
                              img->texture, c);
    }

private:
    const TextImage* Line(const std::string& text, int size) {
        return text_.Get({{text, Color{1, 1, 1, 1}}}, size, 0, TextAlign::Left);
    }
    const GlRenderer& gl_;
    Flat& flat_;
    TextCache& text_;
};
}  // namespace

void SceneRenderer::DrawOverlays() {
    // The last canvas item may have left its clip set, which would cut the overlays.
    flat_.SetClip(nullptr);
    flat_.SetHole(nullptr);
    Painter<FlatList> painter(gl_, flat_, *text_);
    ScreenOverlay::DrawAll(painter);
}

// ---------------------------------------------------------------- the frame list

void SceneRenderer::FlatList::Reset(std::vector<FlatDraw>* out) {
    // Records go straight into the caller's list, which must outlive the drawing up to the next
    // Reset. Push writes through this pointer, so Reset has to come before the first draw.
    out_ = out;
    out_->clear();
    clipped_ = holed_ = shone_ = false;
    clip_ = {};
    hole_ = {};
    shine_ = {};
}

void SceneRenderer::FlatList::SetClip(const PixelRect* r) {
    clipped_ = r != nullptr;
    // The rectangle goes back to its default when clipping ends, so two unclipped records do not
    // differ by a leftover value. The hole and the shine are treated the same way.
    clip_ = r ? *r : PixelRect{};
}

void SceneRenderer::FlatList::SetHole(const Hole2D* h) {
    holed_ = h != nullptr;
    hole_ = h ? *h : Hole2D{};
}

void SceneRenderer::FlatList::SetShine(const Shine2D* s) {
    shone_ = s != nullptr;
    shine_ = s ? *s : Shine2D{};
}

SceneRenderer::FlatDraw& SceneRenderer::FlatList::Push(unsigned tex, const Color& tint) {
    // The reference returned holds only until the next Push, which may move the list's storage;
    // callers fill the record in at once.
    FlatDraw& d = out_->emplace_back();
    d.texture = tex;
    // GL can give a deleted texture's name to a new picture. The serial tells the two apart where
    // the name alone would look unchanged.
    d.textureSerial = gl_.TextureSerial(tex);
    d.tint = tint;
    d.clipped = clipped_;
    d.clip = clip_;
    d.holed = holed_;
    d.hole = hole_;
    d.shone = shone_;
    d.shine = shine_;
    return d;
}

namespace {
PixelBox Around(float x0, float y0, float x1, float y1) {
    // A pixel of margin: a pixel is drawn when its centre is inside.
    auto in = [](float v) { return static_cast<int>(std::clamp(v, -1e6f, 1e6f)); };
    // The clamp comes before the cast, since turning a float beyond int's range into an int is
    // undefined. A span from 10.3 to 20.6 becomes 9 to 22: rounded outwards, then widened by one.
    return {in(std::floor(x0)) - 1, in(std::floor(y0)) - 1, in(std::ceil(x1)) + 1, in(std::ceil(y1)) + 1};
}
// The least and greatest x and y of the points (each with x and y).
struct Extent {
    float x0, y0, x1, y1;
};
template <class Points>
Extent ExtentOf(const Points& pts) {
    // Reads the first point unchecked, so the list must not be empty; callers pass four corners or
    // at least three fan points.
    float x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
    for (const auto& p : pts) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1, y1};
}
}  // namespace

void SceneRenderer::FlatList::DrawTexture(const PixelRect& r, unsigned tex, const Color& tint, Vec4 uv) {
    if (tint.a <= 0) return;  // draws nothing
    FlatDraw& d = Push(tex, tint);
    d.rect = r;
    d.uv = uv;
    d.box = Around(r.x, r.y, r.x + r.w, r.y + r.h);
    // Draw sets its scissor from the same ScissorBox, so the box still covers all that the record
    // can touch. A record clipped away entirely has an empty box and is skipped there.
    if (d.clipped) d.box = d.box.Intersect(GlRenderer::ScissorBox(d.clip));
}

void SceneRenderer::FlatList::DrawQuad(const std::array<Vec2, 4>& corners, unsigned tex, const Color& tint,
                                       Vec4 uv) {
    if (tint.a <= 0) return;
    FlatDraw& d = Push(tex, tint);
    d.turned = true;
    d.corners = corners;
    d.uv = uv;
    const Extent e = ExtentOf(corners);
    // Only the bounds; for a turned record Draw uses the corners.
    d.rect = {e.x0, e.y0, e.x1 - e.x0, e.y1 - e.y0};
    d.box = Around(e.x0, e.y0, e.x1, e.y1);
    if (d.clipped) d.box = d.box.Intersect(GlRenderer::ScissorBox(d.clip));
}

void SceneRenderer::FlatList::DrawFan(const std::vector<Vec4>& pts, unsigned tex, const Color& tint) {
    if (tint.a <= 0 || pts.size() < 3) return;
    FlatDraw& d = Push(tex, tint);
    // A fan that is not empty is also how Draw tells this record from a plain rectangle.
    d.fan = pts;
    const Extent e = ExtentOf(pts);
    d.box = Around(e.x0, e.y0, e.x1, e.y1);
    if (d.clipped) d.box = d.box.Intersect(GlRenderer::ScissorBox(d.clip));
}

void SceneRenderer::CollectWorld(std::vector<MeshDraw>& meshes,
                                 std::vector<const ParticleSystem*>& particles) {
    // One walk for both: the meshes and the particle systems of the active objects.
    struct Walk {
        std::vector<MeshDraw>& meshes;
        std::vector<const ParticleSystem*>& particles;
        void Visit(GameObject& g) {
            // Returning here drops the whole branch: the children of an inactive object are not
            // visited.
            if (!g.activeInHierarchy()) return;
            for (const auto& c : g.components()) {
                if (c->destroyPending()) continue;
                if (auto* mr = dynamic_cast<const MeshRenderer*>(c.get())) {
                    if (mr->enabled())
                        meshes.push_back({g.transform().localToWorld(), mr->color, mr->mesh, mr->unlit});
                } else if (auto* ps = dynamic_cast<const ParticleSystem*>(c.get())) {
                    if (!ps->particles().empty()) particles.push_back(ps);
                }
            }
            const Transform& t = g.transform();
            // Children come after their parent's own components, which fixes the order of the
            // list. See-through meshes are drawn in that order, so it decides which one blends
            // over the other.
            for (int i = 0; i < t.childCount(); ++i) Visit(*t.GetChild(i)->gameObject());
        }
    } walk{meshes, particles};
    World& w = World::Get();
    for (Scene* s : {&w.activeScene(), &w.persistentScene()})
        for (const auto& root : s->roots()) walk.Visit(*root);
}

void SceneRenderer::Collect(Frame& f) {
    f.width = gl_.width();
    f.height = gl_.height();
    f.passes.clear();
    std::vector<MeshDraw> meshes;
    std::vector<const ParticleSystem*> particles;
    CollectWorld(meshes, particles);
    std::vector<Camera*> cams = Camera::allCameras();
    // Cameras of lower depth draw first and later ones over them; the stable sort keeps equal
    // depths in their given order, so the picture does not flicker between frames.
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    for (Camera* cam : cams) {
        Pass& p = f.passes.emplace_back();
        CameraView& v = p.view;
        v.view = cam->viewMatrix();
        v.proj = cam->projectionMatrix();
        v.position = cam->transform().position();
        v.clear = cam->backgroundColor;
        v.clearColor = cam->clearFlags == Camera::ClearFlags::Skybox ||
                       cam->clearFlags == Camera::ClearFlags::SolidColor;
        const Rect pr = cam->pixelRect();
        v.viewport = Vec4(pr.x, pr.y, pr.width, pr.height);
        // Each camera gets its own copy, because the particle quads added below are turned towards
        // that camera alone.
        p.meshes = meshes;
        // Particles live in world space; each is a small quad turned to the camera.
        const Mat4 facing = glm::mat4_cast(cam->transform().rotation());
        // Read from right to left, the quad is scaled, turned, then moved into place. The quad
        // mesh is 1 x 1, so a particle of size 3 is 0.3 units across.
        for (const ParticleSystem* ps : particles)
            for (const auto& q : ps->particles())
                p.meshes.push_back(
                    {glm::translate(Mat4(1), q.position) * facing * glm::scale(Mat4(1), Vec3(q.size * 0.1f)),
                     q.color, MeshKind::Quad, true});
        const Mat4 viewProj = v.proj * v.view;
        // Kept in step with p.meshes: entry i says where mesh i lands. Diff and DrawOrder rely on
        // the shared index.
        p.screen.clear();
        p.screen.reserve(p.meshes.size());
        for (const MeshDraw& d : p.meshes) p.screen.push_back(ProjectMesh(d, viewProj, v.viewport, f.height));
    }
    flat_.Reset(&f.flat);
    std::vector<Canvas*> canvases = Canvas::RootCanvases();
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* c : canvases) {
        for (const UiDrawItem& item : c->BuildDrawList()) DrawItem(item);
    }
    DrawOverlays();
}

FrameDamage SceneRenderer::Diff(const Frame& before, const Frame& now) const {
    FrameDamage damage({0, 0, now.width, now.height});
    if (before.width != now.width || before.height != now.height ||
        before.passes.size() != now.passes.size()) {
        // Passes are compared by position, so with another count or screen size there is no sound
        // pairing.
        damage.AddWhole();
        return damage;
    }
    // Once the damage is the whole screen, further comparing cannot add to it.
    for (size_t p = 0; p < now.passes.size() && !damage.whole(); ++p) {
        const Pass& a = before.passes[p];
        const Pass& b = now.passes[p];
        if (!(a.view == b.view)) {
            // A camera that moved changes all it shows; one that clears clears the whole screen.
            if (b.view.clearColor || a.view.clearColor) {
                damage.AddWhole();
            } else {
                damage.Add(ViewportBox(a.view.viewport, now.height));
                damage.Add(ViewportBox(b.view.viewport, now.height));
            }
            continue;
        }
        auto add = [&](const MeshOnScreen& s) {
            if (s.visible) damage.Add(s.box);
        };
        // A mesh found only in the old list damages the place it has to be wiped from, one found
        // only in the new list the place it appears. A mesh that moved counts as both, so its old
        // and new boxes are drawn again.
        DiffInOrder(
            a.meshes.size(), b.meshes.size(), [&](size_t i, size_t j) { return a.meshes[i] == b.meshes[j]; },
            [&](size_t i) { add(a.screen[i]); }, [&](size_t j) { add(b.screen[j]); });
    }
    DiffInOrder(
        before.flat.size(), now.flat.size(),
        [&](size_t i, size_t j) { return before.flat[i] == now.flat[j]; },
        [&](size_t i) { damage.Add(before.flat[i].box); }, [&](size_t j) { damage.Add(now.flat[j].box); });
    return damage;
}

float SceneRenderer::DrawOrder(const Pass& p, size_t i) const {
    const MeshDraw& d = p.meshes[i];
    // The key of a see-through mesh only has to be the same for all of them: with equal keys the
    // stable sort in Draw keeps their order, and DrawBatch puts them after the solid ones anyway.
    if (d.color.a < 1) return 0;
    const Vec3 off = Vec3(d.model[3]) - p.view.position;
    // Measured to the mesh's origin. The square sorts just as the distance would, without a root.
    const float distance2 = glm::dot(off, off);
    // What fills most of the view (the ground, the sky) is behind nearly everything else:
    // drawn last, it is shaded only where nothing nearer stands.
    const PixelBox& b = p.screen[i].box;
    const float area = static_cast<float>(b.x1 - b.x0) * static_cast<float>(b.y1 - b.y0);
    const float viewArea = p.view.viewport.z * p.view.viewport.w;
    // In a viewport of 1280 x 720 the limit is 460800 pixels. The box means something only for a
    // visible mesh, and Draw asks for no other.
    return area > 0.5f * viewArea ? std::numeric_limits<float>::max() : distance2;
}

void SceneRenderer::Draw(const Frame& f, const PixelBox& box) {
    auto meets = [&box](const PixelBox& b) { return !b.Intersect(box).empty(); };
    // Has to come before BeginFrame, which clears only inside the scissor; otherwise pixels
    // outside the damaged box, which are not drawn again, would be lost.
    gl_.SetScissor(box);
    gl_.BeginFrame(Color{0.05f, 0.05f, 0.07f, 1}, true);
    for (const Pass& p : f.passes) {
        gl_.BeginMeshes(p.view);
        near_.clear();
        for (size_t i = 0; i < p.meshes.size(); ++i)
            if (p.screen[i].visible && meets(p.screen[i].box)) near_.push_back({DrawOrder(p, i), i});
        // Nearest first: the software rasteriser skips the shading of what the depth test
        // finds hidden. See-through meshes keep the scene's order among themselves.
        std::stable_sort(near_.begin(), near_.end(),
                         [](const Ordered& a, const Ordered& b) { return a.key < b.key; });
        batch_.clear();
        // Points into the pass's own list, which must stay unchanged until DrawBatch returns.
        for (const Ordered& o : near_) batch_.push_back(&p.meshes[o.index]);
        gl_.DrawBatch(batch_);
    }
    gl_.Begin2D();
    // Replayed in recorded order, since a later record paints over an earlier one.
    for (const FlatDraw& d : f.flat) {
        if (!meets(d.box)) continue;
        // The record's clip is narrowed to the damaged box, so a see-through item is not blended a
        // second time over pixels outside it.
        gl_.SetScissor(d.clipped ? GlRenderer::ScissorBox(d.clip).Intersect(box) : box);
        gl_.SetHole(d.holed ? &d.hole : nullptr);
        gl_.SetShine(d.shone ? &d.shine : nullptr);
        if (d.turned) {
            gl_.DrawQuad(d.corners, d.texture, d.tint, d.uv);
        } else if (d.fan.empty()) {
            gl_.DrawTexture(d.rect, d.texture, d.tint, d.uv);
        } else {
            gl_.DrawFan(d.fan, d.texture, d.tint);
        }
    }
    gl_.SetHole(nullptr);
    gl_.SetShine(nullptr);
    gl_.SetClip(nullptr);
}

void SceneRenderer::UploadPrefetched() {
    // A little each frame: the screen these are for is not drawn yet, the one that is must keep its pace.
    constexpr auto kBudget = std::chrono::milliseconds(2);
    const auto start = std::chrono::steady_clock::now();
    // The time is checked before a picture is taken, not during its upload, so one large picture
    // can run past the budget.
    while (std::chrono::steady_clock::now() - start < kBudget) {
        auto ready = SpritePrefetch::TakeReady();
        if (!ready) return;
        auto& [name, pic] = *ready;
        // A picture that did not decode is left to its first draw, which reports it.
        if (pic.rgba.empty() || sprites_.count(name)) continue;
        // Names already in sprites_ were passed over: storing a second texture would lose the
        // handle needed to delete the first.
        sprites_[name] = gl_.UploadTexture(pic.width, pic.height, pic.rgba.data());
    }
}

bool SceneRenderer::Render() {
    UploadPrefetched();
    Collect(next_);
    // Drawing straight into the window counts as kept below, so that mode rests on a back buffer
    // that holds its pixels from one frame to the next.
    if (!intoWindow_) gl_.UseKeptFrame();
    // Without a kept frame nothing survives a present: every frame is drawn whole.
    const bool kept = intoWindow_ || gl_.HasKeptFrame();
    FrameDamage damage = Diff(shown_, next_);
    if (whole_ || !kept) damage.AddWhole();
    whole_ = false;
    // Swapped even when nothing changed. shown_ is now the new frame, which Draw reads, and next_
    // holds the old one, whose storage the next Collect fills again.
    std::swap(shown_, next_);
    lastDrawn_.clear();
    // False tells the caller that the picture is the same as before; lastDrawn_ is then empty.
    if (damage.empty()) return false;
    lastDrawn_ = damage.Boxes();
    // Reset here because Draw runs once a box and its BeginFrame keeps counting, so the count
    // covers all boxes together.
    gl_.ResetDrawCalls();
    for (const PixelBox& box : lastDrawn_) Draw(shown_, box);
    return true;
}

void SceneRenderer::Show() {
    // Drawn into the window directly, the frame is already in place and needs no copy.
    if (!intoWindow_) gl_.ShowKeptFrame();
}

}  // namespace eng
