#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"

namespace eng {

// What one camera draws the world with.
struct CameraView {
    Mat4 view{1};
    Mat4 proj{1};
    Vec3 position{0};
    Color clear{0.35f, 0.45f, 0.55f, 1};
    bool clearColor = true;
    // Pixel rectangle of the viewport (x, y from the bottom-left, width, height).
    Vec4 viewport{0, 0, 1280, 720};
    bool operator==(const CameraView&) const = default;
};

// Screen rectangle in pixels, origin at the top-left.
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

// Whole pixels [x0, x1) x [y0, y1), origin at the top-left.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool operator==(const PixelBox&) const = default;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
    PixelBox Intersect(const PixelBox& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    PixelBox Union(const PixelBox& o) const {
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
};

// One mesh to draw: what a MeshRenderer (or a particle) shows, placed in the world.
struct MeshDraw {
    Mat4 model{1};
    Color color;
    MeshKind kind = MeshKind::Box;
    bool unlit = false;
    bool operator==(const MeshDraw&) const = default;
};

// A hole cut out of the 2D drawing: pixels inside it are left undrawn.
// Window pixels with the origin at the bottom-left.
struct Hole2D {
    enum class Shape { Rect = 1, Circle = 2 };
    Shape shape = Shape::Rect;
    Vec2 centre{0};
    Vec2 half{0};  // half-width and half-height; x is a circle's radius
    bool operator==(const Hole2D&) const = default;
};

// A band of light that sweeps across a 2D picture, lighting only where the
// picture is drawn. In texture coordinates: the band's centre runs along
// u + slant × (1 − v); the light is added, strongest at the centre.
struct Shine2D {
    float centre = 0, halfWidth = 0.1f, slant = 0;
    Color color{1, 1, 1, 1};
    bool operator==(const Shine2D&) const = default;
};

// The GLSL programs the renderer draws with: lit meshes, and flat or textured 2D.
struct ShaderSources {
    const char* meshVertex;
    const char* meshFragment;
    const char* flatVertex;
    const char* flatFragment;
};

// Draws with OpenGL 3.3 core: lit flat-colour meshes and 2D quads and textures.
class GlRenderer {
public:
    GlRenderer() = default;
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False (and the compiler's or linker's message logged) when a program
    // does not build: nothing would draw.
    bool Init(const ShaderSources& shaders = DefaultShaders());
    static const ShaderSources& DefaultShaders();
    void SetScreenSize(int w, int h);
    int width() const { return width_; }
    int height() const { return height_; }

    // Clears the frame and starts counting draw calls; withinScissor clears only
    // the scissor box and keeps counting.
    void BeginFrame(const Color& clear, bool withinScissor = false);
    // The view matrix of a camera placed by a world transform (+Z forward).
    static Mat4 ViewFromCamera(const Mat4& cameraLocalToWorld);
    // Every enabled mesh of the loaded scenes that the camera can see.
    void DrawMeshes(const CameraView& cam);
    // The viewport, its clearing and the mesh program for one camera's meshes.
    void BeginMeshes(const CameraView& cam);
    // Meshes in few calls: the solid ones instanced by mesh kind, the see-through
    // ones after them in the order given (so they blend over what is behind).
    void DrawBatch(const std::vector<const MeshDraw*>& draws);
    // The enabled MeshRenderers of the loaded scenes, in scene order.
    static void CollectMeshes(std::vector<MeshDraw>& out);

    // 2D, in pixels from the top-left.
    void Begin2D();
    void DrawRect(const PixelRect& r, const Color& c);
    // uv = (u0, v0, u1, v1).
    void DrawTexture(const PixelRect& r, unsigned tex, const Color& tint, Vec4 uv = Vec4(0, 0, 1, 1));
    // Any four-cornered shape (a turned picture): top-left, top-right,
    // bottom-right and bottom-left of the picture, in pixels from the top-left.
    void DrawQuad(const std::array<Vec2, 4>& corners, unsigned tex, const Color& tint,
                  Vec4 uv = Vec4(0, 0, 1, 1));
    // A triangle fan of 2D points (pixels, top-left origin) with texture coordinates.
    void DrawFan(const std::vector<Vec4>& pointsAndUv, unsigned tex, const Color& tint);
    // Cuts a hole out of the 2D drawing that follows; null ends it.
    void SetHole(const Hole2D* hole);
    // Sweeps a light over the 2D drawing that follows; null ends it.
    void SetShine(const Shine2D* shine);
    // Clips 2D drawing to r; null turns clipping off.
    void SetClip(const PixelRect* r);
    // Clips all drawing, clears included, to whole pixels.
    void SetScissor(const PixelBox& box);
    // The whole pixels SetClip(r) keeps.
    static PixelBox ScissorBox(const PixelRect& r);
    unsigned UploadTexture(int w, int h, const std::uint8_t* rgba);
    void DeleteTexture(unsigned tex);
    // Differs for every upload, even when GL hands out a deleted texture's name again; 0 for none.
    std::uint64_t TextureSerial(unsigned tex) const;

    // The frame buffer as RGBA rows from the top, alpha forced to 255.
    std::vector<std::uint8_t> ReadPixels();
    // The same into a buffer kept by the caller, so repeated reads allocate nothing.
    void ReadPixels(std::vector<std::uint8_t>& out);
    // Waits until everything drawn so far is finished.
    void Finish();

    // Draws (and reads) from here on go to a frame kept off screen at the screen's size,
    // which keeps its pixels between frames; it is made again when the size changes.
    void UseKeptFrame();
    bool HasKeptFrame() const;
    // Copies the kept frame to the window's back buffer.
    void ShowKeptFrame();

    int drawCalls() const { return drawCalls_; }
    void ResetDrawCalls() { drawCalls_ = 0; }

private:
    bool InitPrograms(const ShaderSources& shaders);
    void InitMeshes();
    void DropKeptFrame();
    // One mesh's instance data as the mesh program reads it.
    struct Instance {
        float clip[16];  // the camera's view and projection times the model
        float color[4];
        float unlit;
        float normal[9];  // the model's inverse transpose, which turns its normals
    };
    // The mesh slot of a kind at a detail: two a kind.
    static size_t Slot(MeshKind kind, MeshDetail detail) {
        return static_cast<size_t>(kind) * 2 + (detail == MeshDetail::Coarse ? 1 : 0);
    }
    MeshDetail DetailFor(MeshKind kind, const Mat4& model, const Mat4& clip) const;
    void DrawInstances(size_t slot, const std::vector<Instance>& inst);
    // Triangles of (x, y, u, v) in pixels.
    void Draw2D(const float* v, size_t floats, unsigned tex, const Color& c);
    struct Gpu {
        unsigned vao = 0, vbo = 0, ibo = 0;
        int count = 0;  // indices
    };
    struct MeshUniforms {
        int light = -1;
    };
    struct FlatUniforms {
        int screen = -1, color = -1, textured = -1, tex = -1, hole = -1, holeRect = -1;
        int shine = -1, shineBand = -1, shineColor = -1;
    };
    unsigned meshProgram_ = 0, flatProgram_ = 0;
    MeshUniforms mesh_;
    FlatUniforms flat_;
    static constexpr size_t kMeshKinds = 6;
    std::array<Gpu, kMeshKinds * 2> meshes_{};  // by Slot
    Mat4 viewProj_{1};                          // of the camera the meshes are being drawn for
    float pixelsPerUnit_ = 0;                   // on screen, of a length one unit in front of that camera
    std::array<std::vector<Instance>, kMeshKinds * 4> bySlot_;  // by Slot, then as given and mirrored
    unsigned quadVao_ = 0, quadVbo_ = 0, instanceVbo_ = 0;
    unsigned keptFbo_ = 0, keptColor_ = 0, keptDepth_ = 0;
    int keptW_ = 0, keptH_ = 0;
    int width_ = 1280, height_ = 720;
    int drawCalls_ = 0;
    std::unordered_map<unsigned, std::uint64_t> textureSerials_;
    std::uint64_t lastSerial_ = 0;
};

}  // namespace eng
