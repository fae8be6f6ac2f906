/*
 * Builds small scenes, draws them and checks the pixels and the redrawn areas that come back. A
 * test creates its objects, lets Step advance the scene, renders, then reads single pixels with At
 * or counts matching ones over a region with CountNear. Where a test must know whether something
 * was drawn, it calls renderer().Render() itself for the returned flag and reads the boxes from
 * lastDrawn(). Fixed pixel positions assume a 1280 by 720 picture with rows counted from the top,
 * while canvas positions count upwards. The sprite name test runs outside the fixture and swaps
 * the global asset root instead.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Assets.h"
#include "engine/core/Camera.h"
#include "engine/core/ScreenOverlay.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpritePrefetch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/PictureFixture.h"

namespace eng::test {
namespace {

// Shared scene builders. MakeCanvas has to run before MakeUi, which parents its objects to canvas;
// until then that pointer is null.
class SceneRender : public PictureFixture {
protected:
    GameObject* canvas = nullptr;
    void MakeCamera() {
        auto* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        auto* c = cam->AddComponent<Camera>();
        c->clearFlags = Camera::ClearFlags::SolidColor;
        // An opaque black ground lets a test compare exact values, such as {0, 0, 0} just outside
        // the panel.
        c->backgroundColor = Color{0, 0, 0, 1};
    }
    void MakeCanvas() {
        canvas = GameObject::Create("Canvas");
        canvas->tag = "Canvas";
        canvas->AddComponent<Canvas>();
    }
    template <class T>
    T* MakeUi(const std::string& name, Vec2 anchor, Vec2 size, Vec2 pos) {
        auto* g = GameObject::Create(name, canvas);
        RectData& r = g->transform().EnsureRect();
        // Anchors and pivot share one point, so the rect keeps its fixed size and hangs from the
        // matching point of the canvas. With anchor (1, 1) and position (0, 0) the rect's
        // top-right corner sits on the canvas's top-right corner.
        r.anchorMin = r.anchorMax = r.pivot = anchor;
        r.sizeDelta = size;
        r.anchoredPosition = pos;
        return g->AddComponent<T>();
    }
};

TEST_F(SceneRender, BoxAtTheCentrePanelAtItsRectAndTextInIt) {
    MakeCamera();
    auto* box = GameObject::Create("Box");
    box->transform().SetPosition(Vec3(0, 0, 6));
    auto* mr = box->AddComponent<MeshRenderer>();
    mr->color = Color{1, 0, 0, 1};
    // Unlit, so the centre pixel is exactly the colour set here and not a shaded version of it.
    mr->unlit = true;
    MakeCanvas();
    // A blue panel in the bottom-left corner, 300 x 200 canvas units.
    auto* panel = MakeUi<Image>("Panel", Vec2(0, 0), Vec2(300, 200), Vec2(0, 0));
    panel->color = Color{0, 0, 1, 1};
    auto* label = MakeUi<Text>("Label", Vec2(0, 0), Vec2(300, 100), Vec2(0, 50));
    label->text = "GOLD 1.5K";
    label->fontSize = 40;
    label->color = Color{1, 1, 1, 1};
    label->alignment = TextAnchor::MiddleCenter;
    Step();
    Render();
    Save((tempDir() / "scene.png").string());
    EXPECT_TRUE(NotBlank());
    EXPECT_EQ(At(640, 360), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(At(20, 700), (std::array<int, 3>{0, 0, 255}));      // inside the panel (top-left origin)
    EXPECT_EQ(At(400, 700), (std::array<int, 3>{0, 0, 0}));       // right of it
    EXPECT_GT(CountNear(0, 520, 300, 100, {255, 255, 255}), 50);  // the label's letters
}

TEST_F(SceneRender, ResizedWindowKeepsTheUiAnchored) {
    MakeCanvas();
    auto* corner = MakeUi<Image>("Corner", Vec2(1, 1), Vec2(100, 100), Vec2(0, 0));
    corner->color = Color{0, 1, 0, 1};
    Step();
    Render();
    // The 100 unit square covers columns 1180 to 1279 here, so 1275 is inside it and 1170 is
    // outside.
    EXPECT_EQ(At(1275, 5), (std::array<int, 3>{0, 255, 0}));
    EXPECT_NE(At(1170, 5), (std::array<int, 3>{0, 255, 0}));
    // Half the size in both directions keeps the aspect ratio, so the scale is one half whichever
    // side it is taken from. The square then covers columns 590 to 639 and rows 0 to 49.
    Resize(640, 360);
    Step();
    Render();
    // Still in the top-right corner, scaled with the screen: 50 pixels now.
    EXPECT_EQ(At(635, 5), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(At(595, 45), (std::array<int, 3>{0, 255, 0}));
    EXPECT_NE(At(585, 5), (std::array<int, 3>{0, 255, 0}));
}

TEST_F(SceneRender, FillAmountAndMissingSprites) {
    MakeCanvas();
    auto* bar = MakeUi<Image>("Bar", Vec2(0, 1), Vec2(400, 50), Vec2(0, 0));
    bar->color = Color{1, 1, 0, 1};
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    // A quarter of 400 fills columns 0 to 99 from the left, with the probes at 50 and 150 on
    // either side of that edge.
    bar->SetFillAmount(0.25f);
    auto* missing = MakeUi<Image>("Missing", Vec2(0.5f, 0.5f), Vec2(100, 100), Vec2(0, 0));
    missing->sprite = "NoSuchSprite";
    missing->color = Color{1, 0, 1, 1};
    Step();
    Render();
    EXPECT_EQ(At(50, 25), (std::array<int, 3>{255, 255, 0}));
    EXPECT_NE(At(150, 25), (std::array<int, 3>{255, 255, 0}));   // past a quarter of 400
    EXPECT_EQ(At(640, 360), (std::array<int, 3>{255, 0, 255}));  // drawn as its colour
}

TEST_F(SceneRender, ASpriteDecodedAheadDrawsAsOneDecodedAtItsDraw) {
    // The same file under two names: one named ahead and taken up between frames, one read at its draw.
    SpritePrefetch::Start({"UI/Start/Emblem", "NoSpriteNamedAhead"});
    MakeCanvas();
    // This frame runs before the images exist, which gives the sprite named ahead a chance to be
    // taken up before its first draw.
    Step();
    Render();
    auto* ahead = MakeUi<Image>("Ahead", Vec2(0, 0), Vec2(180, 180), Vec2(100, 100));
    ahead->sprite = "UI/Start/Emblem";
    auto* atDraw = MakeUi<Image>("AtDraw", Vec2(0, 0), Vec2(180, 180), Vec2(400, 100));
    // The doubled slash makes a different name string for the same path on disk, so this image
    // can't be served by the entry made under the first name.
    atDraw->sprite = "UI//Start/Emblem";
    auto* missing = MakeUi<Image>("Missing", Vec2(0, 0), Vec2(100, 100), Vec2(800, 100));
    missing->sprite = "NoSpriteNamedAhead";
    missing->color = Color{1, 0, 1, 1};
    Step();
    Render();
    // Every third pixel of the 180 by 180 squares is compared, which gives 60 by 60 samples. The
    // second count guards against two equally empty squares passing as a match.
    int same = 0, drawn = 0;
    for (int y = 0; y < 180; y += 3) {
        for (int x = 0; x < 180; x += 3) {
            // Placed by their bottom-left corners: 100..280 and 400..580 across, 100..280 up.
            const auto a = At(100 + x, height() - 280 + y), b = At(400 + x, height() - 280 + y);
            same += a == b;
            drawn += a != At(5, 5);
        }
    }
    EXPECT_EQ(same, 60 * 60);
    EXPECT_GT(drawn, 400) << "the emblem is drawn, not only the background";
    // Named ahead or not, a sprite with no file draws as its colour and is reported once.
    EXPECT_EQ(At(850, height() - 150), (std::array<int, 3>{255, 0, 255}));
    // The name is met twice, once when named ahead and once at the draw, and must still give a
    // single log line.
    EXPECT_EQ(log_.Count("the sprite 'NoSpriteNamedAhead' is missing"), 1);
}

// Covers the awkward shapes of a prefab tree: a prefab that contains itself, a reference to a
// prefab with no file, an empty sprite name, and a sprite on a component other than Image several
// children deep. The walk has to end in spite of the cycle.
TEST(SpriteNames, AreFoundInObjectsComponentsAndNestedPrefabs) {
    const auto root = std::filesystem::temp_directory_path() / "ew-sprite-names";
    std::filesystem::create_directories(root / "Resources" / "UI");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the search reads it.
    std::ofstream(root / "Resources/UI/Inner.json")
        << R"({"name": "Inner", "components": [{"type": "Image", "sprite": "UI/B"}],
              "children": [{"prefab": "UI/Inner"}]})";
    Assets::SetRoot(root.string());
    const Json spec = Json::parse(R"({"name": "Top", "components": [{"type": "Image", "sprite": "UI/A"},
        {"type": "Image", "sprite": ""}], "children": [{"prefab": "UI/Inner"}, {"prefab": "UI/Gone"},
        {"name": "Deep", "children": [{"components": [{"type": "Button", "sprite": "UI/C"}]}]}]})");
    // The matcher ignores order but not duplicates: a name reported twice, or the empty name,
    // would fail it.
    EXPECT_THAT(SpritePrefetch::NamedIn(spec), testing::UnorderedElementsAre("UI/A", "UI/B", "UI/C"));
    // The root is global state, so it is put back before the folder goes. The check above is an
    // EXPECT, which lets the test carry on to this clean-up even when it fails.
    Assets::SetRoot(EW_ASSET_ROOT);
    std::filesystem::remove_all(root);
}

TEST_F(SceneRender, PlayingParticlesShowInFrontOfTheCamera) {
    MakeCamera();
    auto* fx = GameObject::Create("Sparks");
    fx->transform().SetPosition(Vec3(0, 0, 5));
    auto* ps = fx->AddComponent<ParticleSystem>();
    // With no speed the particles stay at the emitter, straight ahead of the camera, so a fixed
    // square around the centre is enough to find them.
    ps->startSpeed = 0;
    ps->startSize = 10;
    ps->burstCount = 5;
    ps->startColor = Color{1, 1, 0, 1};
    ps->Play();
    // Two steps, because particles are emitted on the frame after Play.
    Step(2);
    Render();
    EXPECT_GT(CountNear(600, 320, 80, 80, {255, 255, 0}), 100);
    ps->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    Step();
    Render();
    EXPECT_EQ(CountNear(600, 320, 80, 80, {255, 255, 0}), 0);
}

// The area of the boxes the last render drew again.
long DrawnArea(const SceneRenderer& r) {
    // Areas are simply added, so boxes that overlap would count twice and the sum could exceed the
    // number of pixels touched.
    long a = 0;
    for (const PixelBox& b : r.lastDrawn()) a += b.area();
    return a;
}

TEST_F(SceneRender, OnlyWhatChangedIsDrawnAgainAndTheFrameMatchesAWholeDrawing) {
    // A lit scene under a canvas: a box, a see-through ball, a panel, a label, a clipped
    // icon, sparks. Each change below is drawn over the kept frame; the result must be
    // the picture a whole drawing gives, and cost less than the whole screen where the
    // change is small.
    MakeCamera();
    auto* box = GameObject::Create("Box");
    box->transform().SetPosition(Vec3(-1, 0, 6));
    box->AddComponent<MeshRenderer>()->color = Color{0.9f, 0.3f, 0.2f, 1};
    auto* ball = GameObject::Create("Ball");
    ball->transform().SetPosition(Vec3(1, 0.5f, 7));
    auto* glass = ball->AddComponent<MeshRenderer>();
    glass->mesh = MeshKind::Sphere;
    glass->color = Color{0.2f, 0.4f, 1, 0.5f};
    auto* fx = GameObject::Create("Sparks");
    fx->transform().SetPosition(Vec3(2, -1, 5));
    auto* sparks = fx->AddComponent<ParticleSystem>();
    sparks->startSpeed = 0;
    sparks->startSize = 4;
    sparks->burstCount = 3;
    sparks->startColor = Color{1, 1, 0, 1};
    sparks->Play();
    Step(2);
    // Without live particles the later spark cases would change nothing, so the test stops here.
    ASSERT_FALSE(sparks->particles().empty());
    MakeCanvas();
    auto* panel = MakeUi<Image>("Panel", Vec2(0, 0), Vec2(300, 200), Vec2(20, 20));
    panel->color = Color{0, 0, 1, 0.8f};
    auto* label = MakeUi<Text>("Label", Vec2(0, 0), Vec2(300, 100), Vec2(20, 70));
    label->text = "GOLD 1.5K";
    label->fontSize = 40;
    label->alignment = TextAnchor::MiddleCenter;
    auto* icon = MakeUi<Image>("Icon", Vec2(1, 1), Vec2(80, 80), Vec2(-60, -60));
    icon->color = Color{0, 1, 0, 1};
    Step();
    Render();
    const long screen = static_cast<long>(width()) * height();
    EXPECT_EQ(DrawnArea(renderer()), screen);  // the first frame is drawn whole

    // Nothing changed: nothing drawn.
    Step();
    // The direct call returns false when the kept frame is still right, and the list of boxes is
    // then empty as well.
    EXPECT_FALSE(renderer().Render());
    EXPECT_TRUE(renderer().lastDrawn().empty());

    // One edit to the scene. The small flag turns on the upper limit for the redrawn area; without
    // it only the picture is compared.
    struct Case {
        const char* what;
        std::function<void()> change;
        bool small;  // the change covers a small part of the screen
    };
    // The cases run in order on one scene and build on each other: the icon must be hidden before
    // it is shown, and the sparks cleared before they play again. A new case should leave the
    // scene in a state that the later ones can start from.
    const Case cases[] = {
        {"panel colour",
         [&] {
             panel->color = Color{1, 0, 1, 0.8f};
         },
         true},
        {"label text", [&] { label->text = "GOLD 2.5K"; }, true},
        {"icon hidden", [&] { icon->gameObject()->SetActive(false); }, true},
        {"icon shown", [&] { icon->gameObject()->SetActive(true); }, true},
        {"box turned", [&] { box->transform().Rotate(Vec3(0, 20, 0)); }, true},
        {"ball moved behind the box", [&] { ball->transform().SetPosition(Vec3(-1, 0.2f, 8)); }, true},
        {"box coloured",
         [&] {
             box->GetComponent<MeshRenderer>()->color = Color{0.2f, 0.9f, 0.2f, 1};
         },
         true},
        {"sparks cleared", [&] { sparks->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear); },
         true},
        {"sparks again",
         [&] {
             sparks->Play();
             Step();  // they are emitted on the frame after
         },
         true},
        {"a new panel in the middle of the list",
         [&] {
             auto* extra = MakeUi<Image>("Extra", Vec2(0.5f, 0.5f), Vec2(120, 60), Vec2(0, 0));
             extra->color = Color{1, 1, 1, 1};
             // Children so far are panel, label and icon. Index 1 moves the new one between panel
             // and label, so the list shifts in the middle and does not merely grow at its end.
             extra->transform().SetSiblingIndex(1);
         },
         true},
        {"camera moved", [&] { Camera::main()->transform().SetPosition(Vec3(0.3f, 0, 0)); }, false},
    };
    std::vector<std::uint8_t> partial, whole;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        Step();
        // Only the change is drawn here, over the frame kept from the whole drawing that ended the
        // previous case.
        ASSERT_TRUE(renderer().Render());
        const long drawn = DrawnArea(renderer());
        EXPECT_GT(drawn, 0);
        if (c.small) {
            // A quarter of 1280 by 720 is 230400 pixels.
            EXPECT_LT(drawn, screen / 4);
        }
        // The partial picture must be read before Invalidate and the second Render, which draw
        // over it.
        renderer().gl().ReadPixels(partial);
        // Forces the same scene to be drawn whole as the reference. That drawing also becomes the
        // kept frame for the next case, so a mismatch in one case does not carry over.
        renderer().Invalidate();
        ASSERT_TRUE(renderer().Render());
        renderer().gl().ReadPixels(whole);
        ASSERT_EQ(partial.size(), whole.size());
        size_t differ = 0;
        // Counts differing bytes, not pixels, and tolerates none.
        for (size_t i = 0; i < partial.size(); ++i) differ += partial[i] != whole[i];
        EXPECT_EQ(differ, 0u);
    }
}

TEST_F(SceneRender, AResizeDrawsTheWholeFrameAgain) {
    MakeCanvas();
    MakeUi<Image>("Panel", Vec2(0, 0), Vec2(300, 200), Vec2(20, 20))->color = Color{0, 0, 1, 1};
    Step();
    Render();
    // Shows that an unchanged scene is not drawn again, so the redraw after the resize must come
    // from the resize.
    EXPECT_FALSE(renderer().Render());
    Resize(800, 600);
    Step();
    ASSERT_TRUE(renderer().Render());
    EXPECT_EQ(DrawnArea(renderer()), 800L * 600L);
    Resize(1280, 720);
}

// An overlay that fills one rect.
struct Block : ScreenOverlay {
    // The layer goes to the base class, while the rect is kept here and measured from the top-left
    // corner of the screen, as the probes below show.
    Block(int layer, Vec4 rect, Color color) : ScreenOverlay(layer), rect(rect), color(color) {}
    void DrawOverlay(OverlayPainter& p) override { p.Fill(rect, color); }
    Vec4 rect;
    Color color;
};

TEST_F(SceneRender, OverlaysCoverTheCanvasesLowerLayersFirstForAsLongAsTheyLive) {
    MakeCanvas();
    // Higher than both overlay layers, which shows that overlays cover a canvas whatever its
    // sorting order.
    canvas->GetComponent<Canvas>()->sortingOrder = 1000;
    auto* back = MakeUi<Image>("Back", Vec2(0.5f, 0.5f), Vec2(1280, 720), Vec2(0, 0));
    back->color = Color{0, 0, 1, 1};
    Step();
    {
        // The higher layer is created first, so an order taken from creation would put green over
        // red at (150, 150).
        Block top(5, {100, 100, 200, 200}, Color{1, 0, 0, 1});
        Block under(1, {0, 0, 300, 300}, Color{0, 1, 0, 1});
        Render();
        EXPECT_EQ(At(150, 150), (std::array<int, 3>{255, 0, 0}));
        EXPECT_EQ(At(50, 50), (std::array<int, 3>{0, 255, 0}));
        EXPECT_EQ(At(600, 600), (std::array<int, 3>{0, 0, 255}));
    }
    // Both blocks were destroyed at the end of the scope. No Step comes between, so the render
    // itself has to notice that they are gone.
    Render();
    EXPECT_EQ(At(150, 150), (std::array<int, 3>{0, 0, 255}));
}

}  // namespace
}  // namespace eng::test
