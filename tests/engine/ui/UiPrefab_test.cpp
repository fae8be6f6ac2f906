/*
 * Loads UI components from prefab JSON and checks that their fields, and the references between
 * objects, arrive as written. `InstantiateSpec` builds the tree from parsed JSON; `Instantiate`
 * then copies it, and the same checks run on both trees. The remaining tests cover a text that
 * lives outside the canvas and values beyond their range.
 */
#include "engine/core/Prefab.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng::test {
namespace {

class UiPrefab : public UiFixture {};

// A panel with one child per kind of component under test. References are written as paths from
// the prefab's root: the slider on "Bar" names its fill "Bar/Fill", not "Fill", and the toggle
// finds its group as "Group". Enum values are written by name, and colours as hex with an optional
// alpha pair.
const char* kPanel = R"({
  "name": "Panel", "rect": {"size": [600, 400]},
  "components": [{"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false},
                 {"type": "GridLayoutGroup", "cellSize": [90, 40], "spacing": [4, 6],
                  "padding": {"left": 3, "top": 2}, "constraint": "FixedColumnCount", "constraintCount": 4,
                  "childAlignment": "MiddleCenter"}],
  "children": [
    {"name": "Icon", "rect": {"size": [64, 64]},
     "components": [{"type": "Image", "sprite": "Sprite/Gold", "color": "#FF000080", "imageType": "Filled",
                     "fillMethod": "Horizontal", "fillAmount": 0.25, "material": "Material/ShineShader",
                     "materialFloats": {"_OpenLine": 1.5}, "raycastTarget": false}]},
    {"name": "Title", "components": [{"type": "Text", "text": "<color=#00FF00>Hi</color>", "fontSize": 30,
                                       "alignment": "MiddleLeft", "supportRichText": true}]},
    {"name": "Bar", "rect": {"size": [200, 20]},
     "components": [{"type": "Slider", "fillRect": "Bar/Fill", "value": 0.75}],
     "children": [{"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}}]},
    {"name": "Group", "components": [{"type": "ToggleGroup", "allowSwitchOff": true}]},
    {"name": "Check", "components": [{"type": "Toggle", "group": "Group", "isOn": true}]}
  ]})";

TEST_F(UiPrefab, ComponentFieldsComeFromPrefabJsonAndSurviveACopy) {
    GameObject* panel = InstantiateSpec(Json::parse(kPanel), canvasObject_);
    ASSERT_NE(panel, nullptr);
    // A field the loader complains about would show up here even if the checks below still passed.
    EXPECT_EQ(log_.ErrorCount(), 0);
    // The list is built before the first pass, so the copy is taken before any check runs.
    // References are compared with objects found under the same `root`, so a copy whose slider or
    // toggle still pointed into the original would fail.
    for (GameObject* root : {panel, Instantiate(panel, canvasObject_)}) {
        SCOPED_TRACE(root->name);
        auto* group = root->GetComponent<CanvasGroup>();
        ASSERT_NE(group, nullptr);
        EXPECT_FLOAT_EQ(group->alpha, 0.5f);
        EXPECT_FALSE(group->blocksRaycasts);
        auto* grid = root->GetComponent<GridLayoutGroup>();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->cellSize, Vec2(90, 40));
        // The members run left, right, top, bottom. The JSON names left 3 and top 2, and the sides
        // it leaves out stay 0.
        EXPECT_EQ(grid->padding, (Padding{3, 0, 2, 0}));
        EXPECT_EQ(grid->constraint, GridLayoutGroup::Constraint::FixedColumnCount);
        EXPECT_EQ(grid->childAlignment, TextAnchor::MiddleCenter);

        auto* img = root->transform().Find("Icon")->gameObject()->GetComponent<Image>();
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->sprite, "Sprite/Gold");
        EXPECT_EQ(img->type, Image::Type::Filled);
        EXPECT_EQ(img->fillMethod, Image::FillMethod::Horizontal);
        EXPECT_FLOAT_EQ(img->fillAmount(), 0.25f);
        // The last pair of "#FF000080" is the alpha: hex 80 is 128, out of 255.
        EXPECT_NEAR(img->color.a, 128 / 255.0f, 1e-6f);
        EXPECT_EQ(img->material(), "Material/ShineShader");
        EXPECT_FLOAT_EQ(img->GetMaterialFloat("_OpenLine"), 1.5f);
        EXPECT_FALSE(img->raycastTarget);

        auto* title = root->transform().Find("Title")->gameObject()->GetComponent<Text>();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->fontSize, 30);
        EXPECT_EQ(title->alignment, TextAnchor::MiddleLeft);
        // The colour tag is parsed away, leaving the two visible letters.
        EXPECT_EQ(title->plainText(), "Hi");

        auto* slider = root->transform().Find("Bar")->gameObject()->GetComponent<Slider>();
        ASSERT_NE(slider, nullptr);
        EXPECT_FLOAT_EQ(slider->value(), 0.75f);
        ASSERT_TRUE(slider->fillRect);
        EXPECT_EQ(slider->fillRect.get(), root->transform().Find("Bar/Fill")->gameObject());
        // The JSON gives the fill an `anchorMax` of 1. Reading 0.75 shows that the slider's value
        // was applied to the fill once the reference was resolved, though the fill is a child
        // listed after the slider.
        EXPECT_FLOAT_EQ(slider->fillRect->transform().rect()->anchorMax.x, 0.75f);

        auto* toggle = root->transform().Find("Check")->gameObject()->GetComponent<Toggle>();
        ASSERT_NE(toggle, nullptr);
        EXPECT_TRUE(toggle->isOn());
        // The toggle sits on a sibling of the group, so this link can be made only when both
        // objects exist.
        EXPECT_EQ(toggle->group(),
                  root->transform().Find("Group")->gameObject()->GetComponent<ToggleGroup>());
        EXPECT_TRUE(toggle->group()->allowSwitchOff);
    }
}

TEST_F(UiPrefab, WorldTextsParseTheirMarkupToo) {
    // No parent is passed, since this text needs no canvas. The markup becomes a single coloured
    // run holding just "-25".
    GameObject* g = InstantiateSpec(Json::parse(R"({"name": "Damage", "components": [{"type": "TextMesh",
        "text": "<color=#FF0000>-25</color>", "fontSize": 40, "characterSize": 0.05, "anchor": "LowerCenter"}]})"));
    auto* t = g->GetComponent<TextMesh>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->anchor, TextAnchor::LowerCenter);
    ASSERT_EQ(t->lines().size(), 1u);
    ASSERT_EQ(t->lines()[0].runs.size(), 1u);
    EXPECT_TRUE(t->lines()[0].runs[0].hasColor);
    EXPECT_EQ(t->lines()[0].runs[0].text, "-25");
}

// The slider's value must be clamped to the range from the JSON, 1 to 3, so 9 ends at 3. Clamping
// it to a slider's usual 0 to 1 before reading the range would leave a smaller number. A fill
// amount of 4 is held at 1.
TEST_F(UiPrefab, FieldsOutOfRangeAreHeldInRange) {
    GameObject* g = InstantiateSpec(
        Json::parse(
            R"({"name": "S", "components": [{"type": "Slider", "minValue": 1, "maxValue": 3, "value": 9},
                                                   {"type": "Image", "fillAmount": 4}]})"),
        canvasObject_);
    EXPECT_FLOAT_EQ(g->GetComponent<Slider>()->value(), 3);
    EXPECT_FLOAT_EQ(g->GetComponent<Image>()->fillAmount(), 1);
}

}  // namespace
}  // namespace eng::test
