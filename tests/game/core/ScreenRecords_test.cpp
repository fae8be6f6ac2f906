/*
 * Checks that choosing a level button shows its icon and hides the icon of the button passed in as
 * the previous one.
 */
#include "game/core/ScreenRecords.h"

#include <gtest/gtest.h>

#include "tests/support/WorldFixture.h"

namespace {

class ScreenRecordsTest : public eng::test::WorldFixture {};

TEST_F(ScreenRecordsTest, CutSeleIconShowsThisIconAndHidesTheOther) {
    auto makeButton = [](const char* name) {
        ClassEnum::LevelComponet b;
        auto* g = eng::GameObject::Create(name);
        b.icon = eng::GameObject::Create("Icon", g)->AddComponent<eng::Image>();
        // Hidden at first, so a visible icon can only come from the call under test.
        b.icon->gameObject()->SetActive(false);
        return b;
    };
    ClassEnum::LevelComponet a = makeButton("A"), b = makeButton("B");
    // Null stands for no previous button.
    a.CutSeleIcon(nullptr);
    EXPECT_TRUE(a.icon->gameObject()->activeSelf());
    b.CutSeleIcon(&a);
    EXPECT_TRUE(b.icon->gameObject()->activeSelf());
    EXPECT_FALSE(a.icon->gameObject()->activeSelf());
    b.CutSeleIcon(&b);  // itself: stays shown
    EXPECT_TRUE(b.icon->gameObject()->activeSelf());
}

}  // namespace
