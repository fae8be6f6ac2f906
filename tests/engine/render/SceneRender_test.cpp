#include "engine/anim/ParticleSystem.h"
#include "engine/core/Camera.h"
#include "engine/core/ScreenOverlay.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/PictureFixture.h"

namespace eng::test {
namespace {

class SceneRender : public PictureFixture {
protected:
    GameObject* canvas = nullptr;
    void MakeCamera() {
        auto* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        auto* c = cam->AddComponent<Camera>();
        c->clearFlags = Camera::ClearFlags::SolidColor;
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
    EXPECT_EQ(At(1275, 5), (std::array<int, 3>{0, 255, 0}));
    EXPECT_NE(At(1170, 5), (std::array<int, 3>{0, 255, 0}));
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

TEST_F(SceneRender, PlayingParticlesShowInFrontOfTheCamera) {
    MakeCamera();
    auto* fx = GameObject::Create("Sparks");
    fx->transform().SetPosition(Vec3(0, 0, 5));
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->startSpeed = 0;
    ps->startSize = 10;
    ps->burstCount = 5;
    ps->startColor = Color{1, 1, 0, 1};
    ps->Play();
    Step(2);
    Render();
    EXPECT_GT(CountNear(600, 320, 80, 80, {255, 255, 0}), 100);
    ps->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    Step();
    Render();
    EXPECT_EQ(CountNear(600, 320, 80, 80, {255, 255, 0}), 0);
}

// An overlay that fills one rect.
struct Block : ScreenOverlay {
    Block(int layer, Vec4 rect, Color color) : ScreenOverlay(layer), rect(rect), color(color) {}
    void DrawOverlay(OverlayPainter& p) override { p.Fill(rect, color); }
    Vec4 rect;
    Color color;
};

TEST_F(SceneRender, OverlaysCoverTheCanvasesLowerLayersFirstForAsLongAsTheyLive) {
    MakeCanvas();
    canvas->GetComponent<Canvas>()->sortingOrder = 1000;
    auto* back = MakeUi<Image>("Back", Vec2(0.5f, 0.5f), Vec2(1280, 720), Vec2(0, 0));
    back->color = Color{0, 0, 1, 1};
    Step();
    {
        Block top(5, {100, 100, 200, 200}, Color{1, 0, 0, 1});
        Block under(1, {0, 0, 300, 300}, Color{0, 1, 0, 1});
        Render();
        EXPECT_EQ(At(150, 150), (std::array<int, 3>{255, 0, 0}));
        EXPECT_EQ(At(50, 50), (std::array<int, 3>{0, 255, 0}));
        EXPECT_EQ(At(600, 600), (std::array<int, 3>{0, 0, 255}));
    }
    Render();
    EXPECT_EQ(At(150, 150), (std::array<int, 3>{0, 0, 255}));
}

}  // namespace
}  // namespace eng::test
