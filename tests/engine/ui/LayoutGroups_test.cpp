/*
 * Checks where layout groups and size fitters put their children, by building a parent with a
 * group, adding children and reading the resulting screen rectangles. Expected places are written
 * from the parent's top-left corner, and the helpers turn screen rectangles into that form.
 * Settings are often changed between two checks with no step in between, so a reading has to
 * reflect the current settings, not an earlier layout.
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng::test {
namespace {

// A child's placement inside its parent: x from the left edge, y from the top edge (downwards).
struct Placed {
    float x, y, w, h;
};

class LayoutGroups : public UiFixture {
protected:
    GameObject* Parent(Vec2 size) {
        return MakeRect("Group", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, {0, 0}});
    }
    GameObject* Child(GameObject* parent, Vec2 size) {
        // Centre anchors on purpose: the group must take the placement over.
        return MakeRect("Child" + std::to_string(parent->transform().childCount()), parent,
                        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.3f, 0.7f}, size, {123, 45}});
    }
    Placed Of(GameObject* child) {
        const Rect p = ScreenRectOf(child->transform().parent()->gameObject());
        const Rect c = ScreenRectOf(child);
        // Screen y grows upwards, so the distance from the top is the parent's upper edge minus
        // the child's upper edge.
        return {c.x - p.x, (p.y + p.height) - (c.y + c.height), c.width, c.height};
    }
    void Expect(GameObject* child, Placed want) {
        // Names the child in a failure, since several are checked with the same four lines.
        SCOPED_TRACE(child->name);
        const Placed got = Of(child);
        EXPECT_NEAR(got.x, want.x, 1e-3f);
        EXPECT_NEAR(got.y, want.y, 1e-3f);
        EXPECT_NEAR(got.w, want.w, 1e-3f);
        EXPECT_NEAR(got.h, want.h, 1e-3f);
    }
};

TEST_F(LayoutGroups, HorizontalRowKeepsSizesWithPaddingSpacingAndAlignment) {
    GameObject* p = Parent({400, 100});
    auto* g = p->AddComponent<HorizontalLayoutGroup>();
    // Padding is given as left, right, top, bottom: the row starts at 10, 5, and the second child
    // at 10 + 50 + 5 = 65.
    g->padding = {10, 0, 5, 0};
    g->spacing = 5;
    GameObject* a = Child(p, {50, 40});
    GameObject* b = Child(p, {60, 30});
    Expect(a, {10, 5, 50, 40});
    Expect(b, {65, 5, 60, 30});

    g->childAlignment = TextAnchor::MiddleCenter;
    // Row of 115 in the 390 inside the padding; heights centred in the 95 below the top padding.
    Expect(a, {147.5f, 32.5f, 50, 40});
    // The row starts at 10 + (390 - 115) / 2 = 147.5 and b follows at 147.5 + 50 + 5. Each height
    // is centred by itself: b gets 5 + (95 - 30) / 2 = 37.5.
    Expect(b, {202.5f, 37.5f, 60, 30});

    g->childAlignment = TextAnchor::LowerRight;
    g->reverseArrangement = true;
    // Reversed, b comes first. The row of 115 ends at the right edge, so b starts at 400 - 115 =
    // 285 and a at 285 + 60 + 5 = 350; the bottoms line up at 100.
    Expect(b, {285, 70, 60, 30});
    Expect(a, {350, 60, 50, 40});
}

TEST_F(LayoutGroups, SkipsInactiveAndIgnoredChildren) {
    GameObject* p = Parent({400, 100});
    auto* g = p->AddComponent<HorizontalLayoutGroup>();
    g->spacing = 10;
    GameObject* a = Child(p, {50, 50});
    GameObject* hidden = Child(p, {50, 50});
    GameObject* free = Child(p, {50, 50});
    GameObject* b = Child(p, {50, 50});
    hidden->SetActive(false);
    free->AddComponent<LayoutElement>()->ignoreLayout = true;
    Expect(a, {0, 0, 50, 50});
    // Neither skipped child leaves a gap or a second spacing: b follows a at 50 + 10.
    Expect(b, {60, 0, 50, 50});
    hidden->SetActive(true);
    // Once active, the child takes its place in sibling order and pushes b on by 60, while the
    // ignored one still takes no room.
    Expect(hidden, {60, 0, 50, 50});
    Expect(b, {120, 0, 50, 50});
}

TEST_F(LayoutGroups, VerticalColumnControlsAndExpandsChildSizes) {
    GameObject* p = Parent({200, 300});
    auto* g = p->AddComponent<VerticalLayoutGroup>();
    g->padding = {10, 10, 10, 10};
    g->spacing = 10;
    g->childControlWidth = true;
    g->childForceExpandWidth = true;
    g->childControlHeight = true;
    GameObject* a = Child(p, {20, 40});
    GameObject* b = Child(p, {20, 40});
    a->AddComponent<LayoutElement>()->preferredHeight = 40;
    b->AddComponent<LayoutElement>()->preferredHeight = 60;
    // Controlled sizes replace the children's own 20x40: the width is 200 less the padding of 20,
    // the heights are the preferred ones. b starts at 10 + 40 + 10 = 60.
    Expect(a, {10, 10, 180, 40});
    Expect(b, {10, 60, 180, 60});

    // Expanding heights shares the spare 280 - 110 = 170 between both.
    g->childForceExpandHeight = true;
    Expect(a, {10, 10, 180, 125});
    // Each child gains 85 on top of its preferred height, giving 125 and 145, so they do not end
    // up equal. b starts at 10 + 125 + 10 = 145.
    Expect(b, {10, 145, 180, 145});
}

TEST_F(LayoutGroups, ForceExpandWithoutControlSpreadsSlots) {
    GameObject* p = Parent({300, 50});
    auto* g = p->AddComponent<HorizontalLayoutGroup>();
    // Width control stays off, so the spare 200 widens the slots and not the children, which keep
    // their 50.
    g->childForceExpandWidth = true;
    g->childAlignment = TextAnchor::UpperCenter;
    GameObject* a = Child(p, {50, 50});
    GameObject* b = Child(p, {50, 50});
    // Two slots of 150, each child centred in its own.
    Expect(a, {50, 0, 50, 50});
    Expect(b, {200, 0, 50, 50});
}

struct GridCase {
    const char* what;
    // For a fixed constraint, count is the number of columns or rows; the flexible case passes 0
    // and lets the width decide. The length of cells also sets how many children are made.
    GridLayoutGroup::Constraint constraint;
    int count;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::StartAxis axis;
    std::vector<Vec2> cells;  // x, y from the top-left of each child in order
};

TEST_F(LayoutGroups, GridFillsCellsFromItsStartCorner) {
    using G = GridLayoutGroup;
    // Cells are 100x50 with gaps of 10, so columns step by 110 and rows by 60. Three columns take
    // 320 of the 340 and a fourth would need 430. The far corners start at 220 or 60, the last
    // column or row in use, and not at the parent's own edge.
    const GridCase cases[] = {
        {.what = "three columns",
         .constraint = G::Constraint::FixedColumnCount,
         .count = 3,
         .corner = G::Corner::UpperLeft,
         .axis = G::StartAxis::Horizontal,
         .cells = {{0, 0}, {110, 0}, {220, 0}, {0, 60}, {110, 60}}},
        {.what = "flexible fits three in 340",
         .constraint = G::Constraint::Flexible,
         .count = 0,
         .corner = G::Corner::UpperLeft,
         .axis = G::StartAxis::Horizontal,
         .cells = {{0, 0}, {110, 0}, {220, 0}, {0, 60}, {110, 60}}},
        {.what = "from the top right",
         .constraint = G::Constraint::FixedColumnCount,
         .count = 3,
         .corner = G::Corner::UpperRight,
         .axis = G::StartAxis::Horizontal,
         .cells = {{220, 0}, {110, 0}, {0, 0}, {220, 60}, {110, 60}}},
        {.what = "two rows, column by column",
         .constraint = G::Constraint::FixedRowCount,
         .count = 2,
         .corner = G::Corner::UpperLeft,
         .axis = G::StartAxis::Vertical,
         .cells = {{0, 0}, {0, 60}, {110, 0}, {110, 60}, {220, 0}}},
        {.what = "from the bottom left",
         .constraint = G::Constraint::FixedColumnCount,
         .count = 3,
         .corner = G::Corner::LowerLeft,
         .axis = G::StartAxis::Horizontal,
         .cells = {{0, 60}, {110, 60}, {220, 60}, {0, 0}, {110, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* p = Parent({340, 400});
        auto* g = p->AddComponent<G>();
        g->cellSize = {100, 50};
        g->spacing = {10, 10};
        g->constraint = c.constraint;
        g->constraintCount = c.count;
        g->startCorner = c.corner;
        g->startAxis = c.axis;
        std::vector<GameObject*> kids;
        // The children's 10x10 is unlike the cell size, so the check for 100x50 shows that the
        // grid sets it.
        for (size_t i = 0; i < c.cells.size(); ++i) kids.push_back(Child(p, {10, 10}));
        for (size_t i = 0; i < kids.size(); ++i) Expect(kids[i], {c.cells[i].x, c.cells[i].y, 100, 50});
        // Each case removes its parent and steps once, so the next one builds its grid afresh.
        Destroy(p);
        Step();
    }
}

TEST_F(LayoutGroups, ContentSizeFitterGrowsWithTheRows) {
    // Anchored along the canvas's top edge with no size of its own: the width comes from the
    // anchors, and the height is 0 until the fitter sets it.
    GameObject* p = MakeRect("Content", nullptr, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
    auto* g = p->AddComponent<VerticalLayoutGroup>();
    g->padding = {0, 0, 8, 8};
    g->spacing = 4;
    p->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 5; ++i) Child(p, {100, 30});
    EXPECT_NEAR(ScreenRectOf(p).height, 8 + 5 * 30 + 4 * 4 + 8, 1e-3f);
    // Width stays stretched: only the vertical fit was asked for.
    EXPECT_NEAR(ScreenRectOf(p).width, 1280, 1e-3f);
    // A grid's height follows its row count.
    Destroy(p);
    Step();
    GameObject* q = MakeRect("Grid", nullptr, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {330, 0}, {0, 0}});
    auto* grid = q->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->spacing = {10, 20};
    q->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 7; ++i) Child(q, {1, 1});
    // The width of 330 holds three columns (320), so seven children need three rows, the last with
    // one child. The height comes to 3 * 100 + 2 * 20 = 340.
    EXPECT_NEAR(ScreenRectOf(q).height, 3 * 100 + 2 * 20, 1e-3f);
}

// A tip's bar: a column around one text, fitted to it, as tall as its lines.
TEST_F(LayoutGroups, ABarFittedToItsTextGrowsWithTheTextsLines) {
    GameObject* bar = Parent({300, 40});
    auto* g = bar->AddComponent<VerticalLayoutGroup>();
    g->padding = {10, 10, 6, 6};
    g->childControlWidth = g->childControlHeight = g->childForceExpandWidth = true;
    bar->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // The label's own stretched rect does not count here, as the column controls both its width
    // and its height.
    GameObject* label = MakeRect("Text", bar, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, 0}, {0, 0}});
    auto* text = label->AddComponent<Text>();
    text->fontSize = 20;
    // Zero marks the first pass; the one-line height kept from it is what the longer text is
    // measured against.
    float oneLine = 0;
    for (const char* words : {"No video", "No video is ready yet, please try again later"}) {
        SCOPED_TRACE(words);
        text->text = words;
        const Rect box = ScreenRectOf(bar), inner = ScreenRectOf(label);
        const FittedText shown = text->Shown();
        ASSERT_FALSE(shown.lines.empty());
        EXPECT_FALSE(shown.cut);
        EXPECT_NEAR(inner.width, 280, 1e-3f);
        EXPECT_NEAR(inner.height, static_cast<float>(shown.height), 1e-3f)
            << "the text's rect holds its lines";
        // The 12 is the top and bottom padding, 6 each.
        EXPECT_NEAR(box.height, inner.height + 12, 1e-3f);
        if (oneLine == 0) {
            EXPECT_EQ(shown.lines.size(), 1u);
            oneLine = box.height;
        } else {
            EXPECT_GE(shown.lines.size(), 2u);
            EXPECT_GT(box.height, oneLine + 10);
        }
    }
}

TEST_F(LayoutGroups, AFitterOnATextSizesItToTheText) {
    GameObject* label = Parent({10, 10});
    auto* text = label->AddComponent<Text>();
    text->fontSize = 20;
    auto* fit = label->AddComponent<ContentSizeFitter>();
    // With both directions fitted, the starting 10x10 must not hold the text in, nor may the width
    // fitted to the short word limit the longer one set after it.
    fit->horizontalFit = fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    text->text = "Gold";
    const Rect shortWord = ScreenRectOf(label);
    text->text = "Gold 999999999";
    const Rect longer = ScreenRectOf(label);
    EXPECT_GT(shortWord.width, 20);
    EXPECT_GT(longer.width, shortWord.width * 2);
    EXPECT_NEAR(longer.height, shortWord.height, 1e-3f) << "one line, however wide";
    EXPECT_FALSE(text->Shown().cut);
}

}  // namespace
}  // namespace eng::test
