/*
 * Plays scripted taps on two wired buttons and compares the actions that ran with the expected
 * letters. The taps go through the real event system, so the wiring made by kit::Wire is tested
 * together with the guard behind it. Free buttons take each tap, Guarded ones drop a tap that
 * follows too soon even on another button, and Leaves ones stay shut until shown again. A last
 * test asks the guard directly.
 */
#include "game/core/TapGuard.h"

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "game/core/PanelKit.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/CaseName.h"

namespace {

using kit::Tap;

// One thing the player does: tap a button, or its screen hides or shows,
// after some real seconds.
struct Move {
    // Waited before the move, not after it; 0 keeps the move in the same frame as the one before.
    double after;
    char button;  // 'A' or 'B'
    enum { Tapped, Hidden, Shown } what = Tapped;
};
struct TapCase {
    const char* name;
    Tap kind;
    std::vector<Move> steps;
    std::string acted;  // the buttons whose action ran, in order
    bool paused = false;
    friend void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }
};

// Two buttons side by side on a canvas, wired as a panel wires them.
class TapGuardTest : public eng::test::UiFixture, public ::testing::WithParamInterface<TapCase> {
protected:
    eng::GameObject* MakeButton(char name, eng::Vec2 at, Tap kind) {
        eng::GameObject* g = MakeImage(std::string(1, name), nullptr, at)->gameObject();
        g->AddComponent<eng::Button>();
        kit::Wire(g, g, kind, [this, name] { acted_ += name; });
        return g;
    }
    void TapOn(eng::GameObject* g) {
        // The button's centre is read from the layout, so the layout has to be current or the tap
        // could miss.
        canvas_->UpdateLayout();
        const eng::Vec2 at = eng::RectLayout::ScreenRect(g->transform()).center();
        eng::EventSystem::current().PointerDown(0, at);
        eng::EventSystem::current().PointerUp(0, at);
    }
    std::string acted_;
};

TEST_P(TapGuardTest, ATapActsOnce) {
    const TapCase& c = GetParam();
    eng::GameObject* a = MakeButton('A', {-200, 0}, c.kind);
    eng::GameObject* b = MakeButton('B', {200, 0}, c.kind);
    Step();
    // A guard that measured game time would never open again at scale 0.
    if (c.paused) eng::Time::SetTimeScale(0);
    for (const Move& s : c.steps) {
        if (s.after > 0) StepSeconds(s.after);
        eng::GameObject* g = s.button == 'A' ? a : b;
        if (s.what == Move::Hidden) g->SetActive(false);
        if (s.what == Move::Shown) g->SetActive(true);
        if (s.what == Move::Tapped) TapOn(g);
    }
    EXPECT_EQ(acted_, c.acted);
}

// kSlow follows the guard's own window and ends 0.05 s past it; kQuick has to stay inside that
// window.
constexpr double kQuick = 0.1, kSlow = TapGuard::kDoubleTapSeconds + 0.05;
using S = Move;

// In ALeavingButtonStaysShut the first A acts, the next two are dropped however late they come,
// and B still acts: "AB". In ALeavingButtonOpensWhenShownAgain A acts, is hidden and shown, acts
// at once, and is then shut again, so the slow last tap adds nothing: "AA".
INSTANTIATE_TEST_SUITE_P(
    Sequences, TapGuardTest,
    ::testing::Values(
        TapCase{"FreeButtonsTakeEveryTap", Tap::Free, {{0, 'A'}, {kQuick, 'A'}, {kQuick, 'B'}}, "AAB"},
        TapCase{"ADoubleTapActsOnce", Tap::Guarded, {{0, 'A'}, {kQuick, 'A'}}, "A"},
        TapCase{"TripleTapActsOnce", Tap::Guarded, {{0, 'A'}, {kQuick, 'A'}, {kQuick, 'A'}}, "A"},
        TapCase{"TwoTapsInOneFrameActOnce", Tap::Guarded, {{0, 'A'}, {0, 'A'}}, "A"},
        TapCase{"SlowTapsEachAct", Tap::Guarded, {{0, 'A'}, {kSlow, 'A'}, {kSlow, 'A'}}, "AAA"},
        // The first tap turned what was under the finger into another button.
        TapCase{"TheRestOfADoubleTapOnAnotherButtonIsDropped", Tap::Guarded, {{0, 'A'}, {kQuick, 'B'}}, "A"},
        TapCase{"AnotherButtonLaterActs", Tap::Guarded, {{0, 'A'}, {kSlow, 'B'}}, "AB"},
        TapCase{"PausedGameTimeDoesNotHoldTheGuardShut", Tap::Guarded, {{0, 'A'}, {kSlow, 'A'}}, "AA", true},
        TapCase{"PausedGameTimeStillDropsADoubleTap", Tap::Guarded, {{0, 'A'}, {kQuick, 'A'}}, "A", true},
        TapCase{
            "ALeavingButtonStaysShut", Tap::Leaves, {{0, 'A'}, {kSlow, 'A'}, {1, 'A'}, {kSlow, 'B'}}, "AB"},
        TapCase{"ALeavingButtonOpensWhenShownAgain",
                Tap::Leaves,
                {{0, 'A'}, {kSlow, 'A', S::Hidden}, {0, 'A', S::Shown}, {0, 'A'}, {kSlow, 'A'}},
                "AA"},
        TapCase{"ShowingAnotherButtonDoesNotOpenIt",
                Tap::Leaves,
                {{0, 'A'}, {kSlow, 'B', S::Hidden}, {0, 'B', S::Shown}, {0, 'A'}},
                "A"}),
    eng::test::NameCase());

// A handler wired elsewhere asks the guard itself.
class TapGuardByHand : public eng::test::UiFixture {};

TEST_F(TapGuardByHand, MayActGuardsAHandlerWiredByHand) {
    eng::GameObject* g = eng::GameObject::Create("Leave");
    Step();
    // MayAct is more than a question: a yes for a Leaves tap shuts the object at once, so it
    // should be asked once per tap.
    EXPECT_TRUE(kit::MayAct(g, Tap::Leaves));
    EXPECT_TRUE(TapGuard::IsShut(g));
    StepSeconds(1);
    EXPECT_FALSE(kit::MayAct(g, Tap::Leaves));
    // A Free tap passes even on an object that is shut.
    EXPECT_TRUE(kit::MayAct(g, Tap::Free));
    EXPECT_FALSE(kit::MayAct(nullptr, Tap::Guarded));
}

}  // namespace
