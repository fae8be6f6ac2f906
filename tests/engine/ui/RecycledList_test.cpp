#include "engine/ui/RecycledList.h"

#include <set>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng::test {
namespace {

// A 300x250 view with 50-high rows: five rows fill it exactly.
class RecycledListTest : public UiFixture {
protected:
    RecycledListTest() {
        view_ = MakeRect("List", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 250}, {0, 0}});
        GameObject* row = MakeRect("Row", view_, {{0, 1}, {1, 1}, {0.5f, 0.5f}, {0, 50}, {0, 0}});
        MakeRect("Label", row, {})->AddComponent<Text>();
        list_ = view_->AddComponent<RecycledList>();
    }
    RecycledList::ItemProvider Provider(int end = -1) {
        return [this, end](RecycledList& l, int index) -> GameObject* {
            if (end >= 0 && index >= end) {
                asked_.push_back(index);
                return nullptr;
            }
            asked_.push_back(index);
            GameObject* g = l.NewListViewItem("Row");
            g->transform().Find("Label")->gameObject()->GetComponent<Text>()->text = std::to_string(index);
            return g;
        };
    }
    std::vector<int> Shown() const {
        std::vector<int> v;
        for (const auto& s : list_->shownItems()) v.push_back(s.index);
        return v;
    }
    std::vector<int> TakeAsked() { return std::exchange(asked_, {}); }
    // Top edge of a shown row below the view's top edge, in canvas units.
    float TopOf(int index) {
        GameObject* g = list_->GetShownItemByIndex(index);
        if (!g) return NAN;
        const Rect v = ScreenRectOf(view_), r = ScreenRectOf(g);
        return (v.y + v.height) - (r.y + r.height);
    }

    GameObject* view_;
    RecycledList* list_;
    std::vector<int> asked_;
};

TEST_F(RecycledListTest, AsksForExactlyTheRowsInViewAndReusesThemWhenScrolled) {
    list_->InitListView(100, Provider());
    EXPECT_EQ(TakeAsked(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(list_->createdItemCount(), 5);
    EXPECT_FLOAT_EQ(TopOf(0), 0);
    EXPECT_FLOAT_EQ(TopOf(3), 150);
    // The template itself is kept out of sight.
    EXPECT_FALSE(view_->transform().Find("Row")->gameObject()->activeSelf());

    list_->ScrollBy(25);  // row 5 peeks in at the bottom
    EXPECT_EQ(TakeAsked(), (std::vector<int>{5}));
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_FLOAT_EQ(TopOf(0), -25);
    EXPECT_EQ(list_->createdItemCount(), 6);

    GameObject* row0 = list_->GetShownItemByIndex(0);
    list_->ScrollBy(25);  // row 0 has left at the top
    EXPECT_TRUE(TakeAsked().empty());
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(row0->activeSelf());

    list_->ScrollBy(30);  // row 6 comes in, in row 0's old object
    EXPECT_EQ(TakeAsked(), (std::vector<int>{6}));
    EXPECT_EQ(list_->GetShownItemByIndex(6), row0);
    EXPECT_TRUE(row0->activeSelf());
    EXPECT_EQ(list_->createdItemCount(), 6);
    EXPECT_FLOAT_EQ(TopOf(6), 220);

    // Back up: rows scrolled back into view are asked for again.
    list_->ScrollBy(-80);
    EXPECT_EQ(TakeAsked(), (std::vector<int>{0}));
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4}));

    // A jump asks only for the rows where it lands, in recycled objects.
    list_->MovePanelToItemIndex(50);
    EXPECT_EQ(TakeAsked(), (std::vector<int>{50, 51, 52, 53, 54}));
    EXPECT_EQ(list_->createdItemCount(), 6);
    EXPECT_FLOAT_EQ(TopOf(50), 0);
    EXPECT_EQ(
        list_->GetShownItemByIndex(52)->transform().Find("Label")->gameObject()->GetComponent<Text>()->text,
        "52");
}

TEST_F(RecycledListTest, TheEndsOfTheListHoldTheView) {
    list_->InitListView(100, Provider());
    TakeAsked();
    list_->ScrollBy(-40);  // nothing above row 0
    EXPECT_FLOAT_EQ(list_->firstOffset(), 0);
    EXPECT_TRUE(TakeAsked().empty());

    // Near the end the last row rests on the bottom edge.
    list_->MovePanelToItemIndex(98);
    EXPECT_EQ(Shown(), (std::vector<int>{95, 96, 97, 98, 99}));
    EXPECT_FLOAT_EQ(TopOf(99), 200);
    const auto asked = TakeAsked();
    EXPECT_EQ(std::set<int>(asked.begin(), asked.end()), (std::set<int>{95, 96, 97, 98, 99}));

    // With no count the provider ends the list by answering null.
    asked_.clear();
    list_->InitListView(-1, Provider(7));
    list_->ScrollBy(1000);
    EXPECT_EQ(Shown(), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_FLOAT_EQ(TopOf(6), 200);
    // A list shorter than its view stays at the top.
    list_->InitListView(2, Provider());
    list_->ScrollBy(100);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(TopOf(0), 0);
}

TEST_F(RecycledListTest, SmoothScrollRunsAtTheCurvedSpeedAndStopsOnItsRow) {
    list_->InitListView(100, Provider());
    list_->maxScrollSpeed = 600;
    Step();
    // Speed factor 1 for the first second, 2 after: 600 units, then 1200 a second.
    std::vector<float> times;
    list_->ScrollToItemIndex(20, [&](float t) {
        times.push_back(t);
        return t <= 1.0f + 1e-4f ? 1.0f : 2.0f;
    });
    StepSeconds(1.0);
    EXPECT_TRUE(list_->scrolling());
    EXPECT_EQ(list_->firstIndex(), 12);  // 600 of the 1000 units
    StepSeconds(0.5);
    EXPECT_FALSE(list_->scrolling());
    EXPECT_EQ(list_->firstIndex(), 20);
    EXPECT_FLOAT_EQ(list_->firstOffset(), 0);
    ASSERT_FALSE(times.empty());
    EXPECT_NEAR(times.front(), 1 / 60.0, 1e-6);  // the curve's clock starts with this scroll

    // Back up towards the top, stopping exactly on the row.
    list_->ScrollToItemIndex(3);
    StepSeconds(2.0);
    EXPECT_FALSE(list_->scrolling());
    EXPECT_EQ(list_->firstIndex(), 3);
    EXPECT_FLOAT_EQ(TopOf(3), 0);
}

}  // namespace
}  // namespace eng::test
