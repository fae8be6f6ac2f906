/*
 * Checks that a UI image can have a rectangular or round hole cut in it by its material, by
 * counting and probing the pixels of a green image that show through a black one. SetUp writes
 * small material files, points the asset root at them and builds the canvas. Each test then names
 * a material, sets its hole parameters, and calls Step and Render before it reads pixels.
 * Positions are given in canvas units from the middle with y up, while pixels count from the
 * top-left with y down.
 */
#include <filesystem>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiMaterial.h"
#include "tests/support/PictureFixture.h"

namespace eng::test {
namespace {

// A green screen under a black overlay whose material cuts a hole in it.
class HoleMask : public PictureFixture {
protected:
    void SetUp() override {
        PictureFixture::SetUp();
        // The asset root outlives the fixture, so it is kept here for TearDown to put back;
        // otherwise later tests would look in this test's folder.
        oldRoot_ = Assets::Root();
        // A material named "Material/Square" is found under the root at
        // Resources/Material/Square.json.
        const auto dir = tempDir() / "assets" / "Resources" / "Material";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "Square.json") << R"({"shader": "UI/HoleRect"})";
        std::ofstream(dir / "Round.json") << R"({"shader": "UI/HoleCircle"})";
        std::ofstream(dir / "Plain.json") << R"({"colour": "none"})";
        Assets::SetRoot((tempDir() / "assets").string());
        canvas_ = GameObject::Create("Canvas");
        canvas_->tag = "Canvas";
        canvas_->AddComponent<Canvas>();
        // Creation order matters: the ground comes first, so the overlay is drawn over it.
        Full("Ground")->color = Color{0, 1, 0, 1};
        overlay_ = Full("Overlay");
        overlay_->color = Color{0, 0, 0, 1};
    }
    void TearDown() override {
        PictureFixture::TearDown();
        Assets::SetRoot(oldRoot_);
    }
    // Anchors at opposite corners with no size delta make the image fill its parent, so it follows
    // the canvas at any screen size.
    Image* Full(const std::string& name) {
        auto* g = GameObject::Create(name, canvas_);
        RectData& r = g->transform().EnsureRect();
        r.anchorMin = Vec2(0, 0);
        r.anchorMax = Vec2(1, 1);
        r.sizeDelta = Vec2(0, 0);
        return g->AddComponent<Image>();
    }
    bool Green(int x, int y) const { return At(x, y) == std::array<int, 3>{0, 255, 0}; }
    bool Black(int x, int y) const { return At(x, y) == std::array<int, 3>{0, 0, 0}; }

    GameObject* canvas_ = nullptr;
    Image* overlay_ = nullptr;
    std::string oldRoot_;
};

TEST_F(HoleMask, ARectangularHoleShowsWhatLiesBelowInsideItsExtents) {
    overlay_->SetMaterial("Material/Square");
    overlay_->SetMaterialVector("_Center", Vec4(100, 50, 0, 0));
    // The sliders are half extents: 80 and 40 cut a hole of 160 by 80 pixels, which is why 75 to
    // the side is still green and 85 is black.
    overlay_->SetMaterialFloat("_SliderX", 80);
    overlay_->SetMaterialFloat("_SliderY", 40);
    Step();
    Render();
    SaveShot("hole_rect");
    // The centre (100, 50) canvas units from the middle: (740, 310) from the top-left.
    EXPECT_TRUE(Green(740, 310));
    EXPECT_TRUE(Green(740 + 75, 310 - 35));
    EXPECT_TRUE(Black(740 + 85, 310));
    EXPECT_TRUE(Black(740, 310 + 45));
    EXPECT_TRUE(Black(100, 100));
    EXPECT_NEAR(CountNear(0, 0, 1280, 720, {0, 255, 0}, 10), 160 * 80, 400);
    // The hole is in canvas units: on a half-size screen it is half as large.
    Resize(640, 360);
    Step();
    Render();
    // Half of everything: the centre is (320 + 50, 180 - 25) = (370, 155), and the half width is
    // 40, so 43 to the side is covered.
    EXPECT_TRUE(Green(370, 155));
    EXPECT_TRUE(Black(370 + 43, 155));
    EXPECT_NEAR(CountNear(0, 0, 640, 360, {0, 255, 0}, 10), 80 * 40, 200);
}

TEST_F(HoleMask, ARoundHoleShowsWhatLiesBelowWithinItsRadius) {
    overlay_->SetMaterial("Material/Round");
    overlay_->SetMaterialVector("_Center", Vec4(-200, -100, 0, 0));
    overlay_->SetMaterialFloat("_Slider", 60);
    Step();
    Render();
    SaveShot("hole_circle");
    // The centre is (640 - 200, 360 + 100) = (440, 460).
    EXPECT_TRUE(Green(440, 460));
    EXPECT_TRUE(Green(440 + 40, 460 + 40)) << "56.6 from the centre";
    EXPECT_TRUE(Black(440 + 45, 460 + 45)) << "63.6 from the centre";
    EXPECT_TRUE(Black(440 + 65, 460));
    EXPECT_NEAR(CountNear(0, 0, 1280, 720, {0, 255, 0}, 10), 3.14159 * 60 * 60, 400);
}

TEST_F(HoleMask, AnOverlayWithoutAHoleMaterialCoversEverything) {
    for (const char* m : {"", "Material/Plain", "Material/Missing"}) {
        overlay_->SetMaterial(m);
        overlay_->SetMaterialVector("_Center", Vec4(0, 0, 0, 0));
        // These values would open a hole of 400 by 400 under the Square material; without a hole
        // shader they must have no effect.
        overlay_->SetMaterialFloat("_SliderX", 200);
        overlay_->SetMaterialFloat("_SliderY", 200);
        Step();
        Render();
        EXPECT_EQ(CountNear(0, 0, 1280, 720, {0, 255, 0}, 10), 0) << m;
        EXPECT_EQ(UiMaterial::HoleOf(*overlay_).shape, UiHole::Shape::None) << m;
    }
    EXPECT_TRUE(log_.Contains("Material/Missing"));
    // The hole ends with its draw: a plain image after a holed one is whole.
    overlay_->SetMaterial("Material/Square");
    overlay_->SetMaterialFloat("_SliderX", 50);
    overlay_->SetMaterialFloat("_SliderY", 50);
    // Created last, so it is drawn straight after the holed overlay. If the hole were still in
    // force, the middle pixel would not be blue.
    Image* cover = Full("Cover");
    cover->color = Color{0, 0, 1, 1};
    Step();
    Render();
    EXPECT_EQ(At(640, 360), (std::array<int, 3>{0, 0, 255}));
}

}  // namespace
}  // namespace eng::test
