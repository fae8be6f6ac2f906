#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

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
};

// Screen rectangle in pixels, origin at the top-left.
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
};

// A hole cut out of the 2D drawing: pixels inside it are left undrawn.
// Window pixels with the origin at the bottom-left.
struct Hole2D {
    enum class Shape { Rect = 1, Circle = 2 };
    Shape shape = Shape::Rect;
    Vec2 centre{0};
    Vec2 half{0};  // half-width and half-height; x is a circle's radius
};

// A band of light that sweeps across a 2D picture, lighting only where the
// picture is drawn. In texture coordinates: the band's centre runs along
// u + slant × (1 − v); the light is added, strongest at the centre.
struct Shine2D {
    float centre = 0, halfWidth = 0.1f, slant = 0;
    Color color{1, 1, 1, 1};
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

    void BeginFrame(const Color& clear);
    // The view matrix of a camera placed by a world transform (+Z forward).
    static Mat4 ViewFromCamera(const Mat4& cameraLocalToWorld);
    void DrawMeshes(const CameraView& cam);
    void DrawMesh(MeshKind kind, const Mat4& model, const Color& color, bool unlit, const CameraView& cam);
    void DrawLine(const Vec3& a, const Vec3& b, const Color& color, const CameraView& cam);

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
    // Clips 2D drawing to r; an empty rect turns clipping off.
    void SetClip(const PixelRect* r);
    unsigned UploadTexture(int w, int h, const std::uint8_t* rgba);
    void DeleteTexture(unsigned tex);

    // The frame buffer as RGBA rows from the top, alpha forced to 255.
    std::vector<std::uint8_t> ReadPixels();

    int drawCalls() const { return drawCalls_; }

private:
    bool InitPrograms(const ShaderSources& shaders);
    void InitMeshes();
    // Triangles of (x, y, u, v) in pixels.
    void Draw2D(const float* v, size_t floats, unsigned tex, const Color& c);
    struct Gpu {
        unsigned vao = 0, vbo = 0;
        int count = 0;
    };
    struct MeshUniforms {
        int mvp = -1, normal = -1, color = -1, light = -1, unlit = -1;
    };
    struct FlatUniforms {
        int screen = -1, color = -1, textured = -1, tex = -1, hole = -1, holeRect = -1;
        int shine = -1, shineBand = -1, shineColor = -1;
    };
    unsigned meshProgram_ = 0, flatProgram_ = 0;
    MeshUniforms mesh_;
    FlatUniforms flat_;
    std::map<MeshKind, Gpu> meshes_;
    unsigned quadVao_ = 0, quadVbo_ = 0, lineVao_ = 0, lineVbo_ = 0;
    int width_ = 1280, height_ = 720;
    int drawCalls_ = 0;
};

}  // namespace eng
