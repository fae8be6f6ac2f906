/*
 * Draws small scenes offscreen with GlRenderer and checks the pixels that come back, the number of
 * draw calls and the log. The fixture opens a 320 by 180 window and starts the renderer for each
 * test. A test places objects with Unlit, then calls BeginFrame, DrawMeshes with a view from
 * Camera, and ReadPixels. The 2D and text tests call Begin2D after BeginFrame in place of the mesh
 * pass. Flat, unlit colours let most checks compare pixels exactly.
 */
#include <cmath>
#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/FontSet.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextCache.h"
#include "engine/render/Window.h"
#include "tests/support/WorldFixture.h"

namespace eng::test {
namespace {

// Renders offscreen (no display needed) and reads pixels back.
class Picture : public WorldFixture {
protected:
    void SetUp() override {
        std::string err;
        // A skip in SetUp also keeps the test body from running, so no test touches gl_ without a
        // context.
        if (!window_.Open("test", 320, 180, true, &err)) GTEST_SKIP() << "no GL context here: " << err;
        ASSERT_TRUE(gl_.Init());
        gl_.SetScreenSize(window_.width(), window_.height());
    }
    // The camera is not turned and looks along +z, so an object with a larger z than the camera is
    // in front of it. The field of view is the vertical one, in degrees.
    CameraView Camera(Vec3 at, float fov = 60) {
        CameraView v;
        Mat4 m = glm::translate(Mat4(1), at);
        v.view = GlRenderer::ViewFromCamera(m);
        v.proj = glm::perspective(glm::radians(fov), 320.0f / 180.0f, 0.1f, 100.0f);
        v.clear = Color{0, 0, 0, 1};
        v.viewport = Vec4(0, 0, gl_.width(), gl_.height());
        return v;
    }
    // An object drawn in one flat colour, whatever the light.
    MeshRenderer* Unlit(const char* name, Vec3 at, Color color, Vec3 scale = Vec3(1)) {
        auto* o = GameObject::Create(name);
        o->transform().SetPosition(at);
        o->transform().SetLocalScale(scale);
        auto* mr = o->AddComponent<MeshRenderer>();
        mr->unlit = true;
        mr->color = color;
        return mr;
    }
    // Four bytes a pixel, rows from the top; the alpha byte is left out. Pixel (15, 25) at width
    // 320 starts at byte (25 * 320 + 15) * 4 = 32060.
    std::array<int, 3> At(const std::vector<std::uint8_t>& px, int x, int y) {
        const size_t i = (static_cast<size_t>(y) * gl_.width() + x) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }
    // Members are destroyed in reverse order, so the renderer goes before the window it draws in.
    // Keep the window declared first.
    Window window_;
    GlRenderer gl_;
};

TEST_F(Picture, ABoxInFrontOfTheCameraShowsItsColourAtTheCentre) {
    GameObject* box = Unlit("Box", Vec3(0, 0, 5), Color{1, 0, 0, 1})->gameObject();
    gl_.BeginFrame(Color{0, 0, 0, 1});
    gl_.DrawMeshes(Camera(Vec3(0)));
    auto px = gl_.ReadPixels();
    EXPECT_EQ(At(px, 160, 90), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(At(px, 5, 5), (std::array<int, 3>{0, 0, 0}));

    // Behind the camera it is not drawn.
    box->transform().SetPosition(Vec3(0, 0, -5));
    gl_.BeginFrame(Color{0, 0, 0, 1});
    gl_.DrawMeshes(Camera(Vec3(0)));
    px = gl_.ReadPixels();
    EXPECT_EQ(At(px, 160, 90), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(Picture, EverySideOfAClosedMeshHidesWhatIsInsideIt) {
    // Closed meshes are drawn one-sided: a side wound the wrong way, or a mirrored model
    // drawn with the wrong side, would show the green box inside through the red shell.
    MeshRenderer* mr = Unlit("Shell", Vec3(0, 0, 6), Color{1, 0, 0, 1});
    GameObject* shell = mr->gameObject();
    // The core sits at the shell's centre and is much smaller, so from any side it can be seen
    // only if the shell's near side is missing.
    Unlit("Core", Vec3(0, 0, 6), Color{0, 1, 0, 1}, Vec3(0.3f));
    // Four turns about y bring the sides to the camera, and the two about x bring the top and the
    // bottom.
    const Vec3 turns[] = {{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {-90, 0, 0}};
    for (MeshKind kind : {MeshKind::Box, MeshKind::Sphere, MeshKind::Capsule, MeshKind::Cylinder}) {
        mr->mesh = kind;
        // A negative scale on one axis reverses the winding of every triangle on screen, so the
        // renderer must swap which side it drops.
        for (float mirror : {1.0f, -1.0f}) {
            shell->transform().SetLocalScale(Vec3(2 * mirror, 2, 2));
            for (const Vec3& turn : turns) {
                shell->transform().SetRotation(Quat(glm::radians(turn)));
                gl_.BeginFrame(Color{0, 0, 0, 1});
                gl_.DrawMeshes(Camera(Vec3(0)));
                EXPECT_EQ(At(gl_.ReadPixels(), 160, 90), (std::array<int, 3>{255, 0, 0}))
                    << "mesh " << static_cast<int>(kind) << " mirror " << mirror << " turned " << turn.x
                    << "," << turn.y;
            }
        }
    }
}

TEST_F(Picture, RoundMeshesCoverTheirRoundOutlineNearAndFar) {
    // Far away a round mesh is drawn with fewer facets; near or far it must fill the
    // circle it stands for, no more and no less.
    MeshRenderer* mr = Unlit("Ball", Vec3(0), Color{1, 1, 0, 1});
    GameObject* ball = mr->gameObject();
    // At 60 degrees this is 90 / 0.577, about 156 pixels for one unit at distance 1.
    const float pixelsPerUnit = 90 / std::tan(glm::radians(30.0f));  // half the height over tan(fov / 2)
    for (MeshKind kind : {MeshKind::Sphere, MeshKind::Capsule}) {
        mr->mesh = kind;
        for (float distance : {4.0f, 30.0f, 60.0f}) {
            ball->transform().SetPosition(Vec3(0, 0, distance));
            // Turned to face the camera with its round end.
            ball->transform().SetRotation(Quat(glm::radians(Vec3(90, 0, 0))));
            gl_.BeginFrame(Color{0, 0, 0, 1});
            gl_.DrawMeshes(Camera(Vec3(0)));
            const auto px = gl_.ReadPixels();
            int lit = 0;
            for (int y = 0; y < gl_.height(); ++y)
                for (int x = 0; x < gl_.width(); ++x) lit += At(px, x, y) == std::array<int, 3>{255, 255, 0};
            // The outline of the (nearest) half sphere of radius R whose centre is c away.
            const float R = 0.5f, c = kind == MeshKind::Capsule ? distance - 0.5f : distance;
            // The outline is where sight lines touch the sphere, not its widest circle, hence the
            // root and not plain c. A sphere at distance 4 gives 155.9 * 0.5 / 3.97, a radius of
            // about 19.6 pixels. For the capsule at 4, the near half sphere is centred at 3.5 and
            // gives 22.5.
            const float r = pixelsPerUnit * R / std::sqrt(c * c - R * R);
            // The slack is 8 percent of the area plus 2 * r for pixels cut by the edge. At
            // distance 60 the radius is about 1.3 and the area 5.3 pixels, so the edge term makes
            // up most of the slack of 3.
            EXPECT_NEAR(lit, glm::pi<float>() * r * r, 0.08 * glm::pi<float>() * r * r + 2 * r)
                << "mesh " << static_cast<int>(kind) << " at " << distance;
        }
    }
}

TEST_F(Picture, AShaderThatDoesNotBuildFailsInitAndSaysWhy) {
    const ShaderSources& good = GlRenderer::DefaultShaders();
    // Compiles, but calls a function no stage defines: only the link fails.
    const char* unlinkable = R"(#version 330 core
vec4 Undefined();
out vec4 oColor;
void main() { oColor = Undefined(); })";
    struct Case {
        const char* name;
        ShaderSources shaders;
        const char* logged;
    };
    const Case cases[] = {
        {"link", {good.meshVertex, good.meshFragment, good.flatVertex, unlinkable}, "failed to link"},
        {"compile",
         {good.meshVertex, "#version 330 core\nvoid main() { oops }", good.flatVertex, good.flatFragment},
         "failed to compile"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a message left by the one before cannot satisfy the check.
        log_.Clear();
        GlRenderer broken;
        EXPECT_FALSE(broken.Init(c.shaders)) << c.name;
        EXPECT_TRUE(log_.Contains(c.logged)) << c.name;
    }
    // After two failed starts in the same context, a renderer with the default shaders must still
    // start.
    GlRenderer fine;
    EXPECT_TRUE(fine.Init());
}

TEST_F(Picture, NarrowFieldOfViewMagnifies) {
    Unlit("Box", Vec3(0.9f, 0, 10), Color{0, 1, 0, 1});
    auto greenColumns = [&](float fov) {
        gl_.BeginFrame(Color{0, 0, 0, 1});
        gl_.DrawMeshes(Camera(Vec3(0), fov));
        auto px = gl_.ReadPixels();
        int n = 0;
        // The box is centred on the camera's height, so the middle row crosses it and the count is
        // its width in pixels.
        for (int x = 0; x < gl_.width(); ++x) n += At(px, x, 90)[1] == 255;
        return n;
    };
    // The scale grows by tan(30) / tan(10), about 3.3 times, which leaves room above the factor of
    // 2 for rounding to whole pixels. The box's centre moves out to about 46 pixels from the
    // middle, still well inside the picture.
    EXPECT_GT(greenColumns(20), 2 * greenColumns(60));
}

TEST_F(Picture, MeshesOfAKindShareOneCallAndWhatTheCameraCannotSeeCostsNone) {
    // 200 boxes in two colours in a wall in front of the camera, and 100 behind it.
    for (int i = 0; i < 300; ++i) {
        // Twenty columns and ten rows, 0.6 apart, fill the front wall. The last hundred boxes take
        // rows 0 to 4 again, at z = -12.
        const float z = i < 200 ? 12.0f : -12.0f;
        Unlit("Box",
              Vec3(static_cast<float>(i % 20) * 0.6f - 6, static_cast<float>(i / 20 % 10) * 0.6f - 3, z),
              i % 2 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1}, Vec3(0.5f));
    }
    gl_.BeginFrame(Color{0, 0, 0, 1});
    gl_.DrawMeshes(Camera(Vec3(0)));
    // One call for both colours: a difference in colour must not split the batch.
    EXPECT_EQ(gl_.drawCalls(), 1);
    auto px = gl_.ReadPixels();
    int red = 0, blue = 0;
    for (int y = 0; y < gl_.height(); ++y)
        for (int x = 0; x < gl_.width(); ++x) {
            const auto c = At(px, x, y);
            red += c == std::array<int, 3>{255, 0, 0};
            blue += c == std::array<int, 3>{0, 0, 255};
        }
    EXPECT_GT(red, 500);
    EXPECT_GT(blue, 500);

    // Turned round, the camera sees only the hundred behind it; turned up, none.
    CameraView back = Camera(Vec3(0));
    back.view = GlRenderer::ViewFromCamera(glm::rotate(Mat4(1), glm::radians(180.0f), Vec3(0, 1, 0)));
    gl_.BeginFrame(Color{0, 0, 0, 1});
    gl_.DrawMeshes(back);
    EXPECT_EQ(gl_.drawCalls(), 1);
    CameraView up = Camera(Vec3(0));
    // Both walls are 12 units away along z but reach only about 3 units up or down, far outside a
    // view of 30 degrees either side of the vertical.
    up.view = GlRenderer::ViewFromCamera(glm::rotate(Mat4(1), glm::radians(-90.0f), Vec3(1, 0, 0)));
    gl_.BeginFrame(Color{0, 0, 0, 1});
    gl_.DrawMeshes(up);
    // The counts 1, 1 and 0 also show that calls from an earlier frame are not carried over.
    EXPECT_EQ(gl_.drawCalls(), 0);
    px = gl_.ReadPixels();
    EXPECT_EQ(At(px, 160, 90), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(Picture, ASeeThroughMeshBlendsOverWhatIsBehindItWhateverTheSceneOrder) {
    // The see-through pane comes first in the scene, the solid wall behind it second.
    Unlit("Pane", Vec3(0, 0, 4), Color{0, 0, 1, 0.5f});
    // If the scene order decided, the pane would blend with the black background before the wall
    // was there, and the centre could not hold half of each colour.
    Unlit("Wall", Vec3(0, 0, 8), Color{1, 0, 0, 1}, Vec3(6, 6, 1));
    gl_.BeginFrame(Color{0, 0, 0, 1});
    gl_.DrawMeshes(Camera(Vec3(0)));
    const auto c = At(gl_.ReadPixels(), 160, 90);
    // Half of the wall's 255 and half of the pane's 255 are each 127.5; the slack of 2 allows for
    // rounding either way.
    EXPECT_NEAR(c[0], 128, 2);  // the wall shows through
    EXPECT_EQ(c[1], 0);
    EXPECT_NEAR(c[2], 128, 2);
}

TEST_F(Picture, PixelsReadIntoAKeptBufferMatchAndReuseIt) {
    gl_.BeginFrame(Color{0, 0, 0, 1});
    gl_.Begin2D();
    // Position and size, not two corners: the rect covers x 10 to 40 and y 20 to 60, so row 25 is
    // inside and row 65 is below it.
    gl_.DrawRect({10, 20, 30, 40}, Color{0, 1, 0, 1});
    std::vector<std::uint8_t> kept;
    gl_.ReadPixels(kept);
    const std::uint8_t* storage = kept.data();
    EXPECT_EQ(kept, gl_.ReadPixels());
    EXPECT_EQ(At(kept, 15, 25), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(At(kept, 15, 65), (std::array<int, 3>{0, 0, 0}));  // rows run from the top
    // Reading a second frame of the same size must leave the buffer where it is, which the pointer
    // check shows: no new storage for each read.
    gl_.ReadPixels(kept);
    EXPECT_EQ(kept.data(), storage);
    EXPECT_EQ(kept.size(), static_cast<size_t>(gl_.width() * gl_.height() * 4));
}

TEST_F(Picture, RectsAndClippingIn2D) {
    gl_.BeginFrame(Color{0, 0, 0, 1});
    gl_.Begin2D();
    gl_.DrawRect({10, 10, 100, 50}, Color{0, 0, 1, 1});
    // The clip lets through x 200 to 220 at full height. The white rect spans x 150 to 300, so
    // (210, 120) lies in both and (160, 120) in the rect alone.
    PixelRect clip{200, 0, 20, 180};
    gl_.SetClip(&clip);
    gl_.DrawRect({150, 100, 150, 50}, Color{1, 1, 1, 1});
    gl_.SetClip(nullptr);
    auto px = gl_.ReadPixels();
    EXPECT_EQ(At(px, 50, 30), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(At(px, 210, 120), (std::array<int, 3>{255, 255, 255}));
    EXPECT_EQ(At(px, 160, 120), (std::array<int, 3>{0, 0, 0}));  // clipped away
}

TEST_F(Picture, TextDrawsInItsRunColoursAndWraps) {
    TextCache text(gl_);
    // A wrap width of 0 keeps the text on one line, however long it is.
    const TextImage* one =
        text.Get({{"Gold ", Color{1, 1, 1, 1}}, {"999", Color{1, 0, 0, 1}}}, 24, 0, TextAlign::Left);
    ASSERT_NE(one, nullptr);
    EXPECT_GT(one->width, one->height);
    // Half the width of the single line forces at least one break.
    const TextImage* wrapped =
        text.Get({{"Gold 999", Color{1, 1, 1, 1}}}, 24, one->width / 2, TextAlign::Left);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_GE(wrapped->height, 2 * one->height - 2);  // two lines
    // The same runs, size, width and alignment must give back the same image, even after another
    // text has been added in between.
    EXPECT_EQ(text.Get({{"Gold ", Color{1, 1, 1, 1}}, {"999", Color{1, 0, 0, 1}}}, 24, 0, TextAlign::Left),
              one);

    gl_.BeginFrame(Color{0, 0, 0, 1});
    gl_.Begin2D();
    // Drawn at its own size from the corner, so image and screen coordinates agree in the loops
    // below. The white tint leaves the run colours as they are.
    gl_.DrawTexture({0, 0, static_cast<float>(one->width), static_cast<float>(one->height)}, one->texture,
                    Color{1, 1, 1, 1});
    auto px = gl_.ReadPixels();
    int white = 0, red = 0;
    for (int y = 0; y < one->height; ++y)
        for (int x = 0; x < one->width; ++x) {
            auto c = At(px, x, y);
            // Thresholds rather than exact colours, because glyph edges are blended with the black
            // behind them.
            white += c[0] > 200 && c[1] > 200;
            red += c[0] > 200 && c[1] < 60;
        }
    EXPECT_GT(white, 20);
    EXPECT_GT(red, 20);
    EXPECT_EQ(At(px, 300, 170), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(Picture, ChineseDrawsInTheCjkFontAndWithoutOneTheTextStillDraws) {
    ASSERT_FALSE(FontSet::FallbackPath().empty()) << "install fonts-wqy-microhei";
    // Lit pixels of a line drawn at the top-left, row by row.
    auto mask = [&](TextCache& text, const std::string& s) {
        const TextImage* img = text.Get({{s, Color{1, 1, 1, 1}}}, 24, 0, TextAlign::Left);
        std::vector<bool> lit;
        if (!img) return lit;
        gl_.BeginFrame(Color{0, 0, 0, 1});
        gl_.Begin2D();
        gl_.DrawTexture({0, 0, static_cast<float>(img->width), static_cast<float>(img->height)}, img->texture,
                        Color{1, 1, 1, 1});
        auto px = gl_.ReadPixels();
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 100; ++x) lit.push_back(At(px, x, y)[0] > 128);
        return lit;
    };
    auto differing = [](const std::vector<bool>& a, const std::vector<bool>& b) {
        int n = 0;
        // Stops at the shorter mask, so an empty one counts as no difference and fails the check
        // for more than 100.
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
        return n;
    };
    // Three characters no font has: the empty boxes that stand for missing glyphs.
    const std::string boxes = "\uE000\uE001\uE002";
    std::vector<bool> withCjk, withoutCjk, missing;
    {
        TextCache text(gl_);
        withCjk = mask(text, "无人机");
        // Taken while the CJK font is present; it serves as the reference for both comparisons.
        missing = mask(text, boxes);
    }
    EXPECT_FALSE(log_.Contains("no CJK font"));
    EXPECT_GT(differing(withCjk, missing), 100) << "drawn as real glyphs, not as boxes";

    // The variable names the CJK font file. It is set before the next TextCache is made, so that
    // one cannot find the font, whereas the cache above already has.
    setenv("EW_CJK_FONT", "/nonexistent/cjk.ttc", 1);
    {
        TextCache text(gl_);
        // Text the main face covers never looks for the CJK file.
        EXPECT_NE(text.Get({{"Drone 3", Color{1, 1, 1, 1}}}, 30, 0, TextAlign::Left), nullptr);
        EXPECT_FALSE(log_.Contains("no CJK font"));
        withoutCjk = mask(text, "无人机");
        // A second size, 30 after the 24 used by mask, gives the warning a chance to repeat; the
        // count below must still be 1.
        EXPECT_NE(text.Get({{"无人机", Color{1, 1, 1, 1}}}, 30, 0, TextAlign::Left), nullptr);
    }
    // The environment belongs to the whole process, so the missing path must not stay set for
    // later tests.
    unsetenv("EW_CJK_FONT");
    EXPECT_EQ(log_.Count("no CJK font at /nonexistent/cjk.ttc"), 1) << "warned once, not at every size";
    EXPECT_LT(differing(withoutCjk, missing), 10) << "without the font the characters are boxes";
}

}  // namespace
}  // namespace eng::test
