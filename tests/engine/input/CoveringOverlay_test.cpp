/*
 * Checks that an overlay covering the screen keeps pointer and key input from the game beneath it.
 * A witness on a button logs both the events delivered to it and the raw input state it polls,
 * since covering has to stop both routes. Tests change the cover or queue input, run a frame, and
 * then take the log. The last test does the same with an advert and a purchase dialog stacked on
 * each other.
 */
#include <functional>

#include "engine/core/ScreenOverlay.h"
#include "engine/input/EventTrigger.h"
#include "engine/input/Input.h"
#include "engine/platform/Sdk.h"
#include "engine/platform/Settings.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng::test {
namespace {

// A screen-covering sheet the test puts up and takes down.
struct Sheet : ScreenOverlay {
    Sheet() : ScreenOverlay(5) {}
    bool up = false;
    std::vector<Key> keys;
    void DrawOverlay(OverlayPainter&) override {}
    // The sheet exists for the whole test, and flipping this flag is all it takes to cover or
    // uncover the screen.
    bool Covers() const override { return up; }
    void OnKey(Key k) override { keys.push_back(k); }
};

// Writes down what reaches a button-like object, and what the raw input shows each frame.
struct Witness : EventTrigger {
    // Has to be set before the first frame runs, because the handlers use it without a check.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData&) override { log->push_back("down"); }
    void OnPointerUp(PointerEventData&) override { log->push_back("up"); }
    void OnPointerClick(PointerEventData&) override { log->push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { log->push_back("drag"); }
    void OnUpdate() override {
        // Polled state does not pass through event delivery, so it would show a press even if the
        // button heard no event.
        if (Input::GetMouseButtonDown()) log->push_back("raw down");
        if (Input::GetKeyDown(Key::Escape)) log->push_back("raw escape");
    }
};

class CoveringOverlay : public UiFixture {
protected:
    CoveringOverlay() {
        // Settings are shared by the whole process. They are reset here and again in the
        // destructor so that an override loaded by one test does not reach another.
        Settings::ResetToDefaults();
        Image* button = MakeImage("Button", nullptr, {0, 0}, {200, 200});
        button->gameObject()->AddComponent<Witness>()->log = &log;
        // Runs one frame so that the button is in place before the first input arrives.
        Step();
    }
    ~CoveringOverlay() override { Settings::ResetToDefaults(); }
    // The centre of the button, which is 200 wide. A move of 80 to the side therefore stays on it.
    static constexpr Vec2 kMiddle{640, 360};
    // Empties the log as it returns it, so each call gives only what came since the last one.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    Sheet sheet;
    std::vector<std::string> log;
};

TEST_F(CoveringOverlay, NoPressMadeWhileItCoversReachesTheGame) {
    // One frame per letter: C the sheet comes up, c it goes, d press, m move away and back, u let go.
    struct Case {
        const char* what;
        const char* script;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"a tap on it", "Cdu", {}},
        {"a drag on it", "Cdmu", {}},
        {"pressed on it, let go once it has gone", "Cdcu", {}},
        {"pressed on it, dragged once it has gone", "Cdcmu", {}},
        {"held when it came up, let go on it", "dCu", {"down", "raw down", "up"}},
        {"held while it came and went, let go after", "dCcu", {"down", "raw down", "up"}},
        {"a tap once it has gone", "Ccdu", {"down", "raw down", "up", "click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* k = c.script; *k; ++k) {
            switch (*k) {
                case 'C':
                    sheet.up = true;
                    break;
                case 'c':
                    sheet.up = false;
                    break;
                case 'd':
                    Input::PointerDown(0, kMiddle);
                    break;
                case 'm':
                    Input::PointerMove(0, kMiddle + Vec2(80, 0));
                    // The frame between the two moves is needed: within a single frame they would
                    // cancel out and there would be no drag to hold back.
                    Step();
                    Input::PointerMove(0, kMiddle);
                    break;
                case 'u':
                    Input::PointerUp(0, kMiddle);
                    break;
                default:
                    // FAIL leaves the test at once, so a mistyped letter in a script cannot pass
                    // unnoticed.
                    FAIL() << *k;
            }
            Step();
        }
        // Some scripts end with the sheet still up. Lowering it and running one more frame lets
        // any held-back event appear in the log, and gives the next case a clean start.
        sheet.up = false;
        Step();
        EXPECT_EQ(Take(), c.heard);
    }
}

TEST_F(CoveringOverlay, KeysGoToItAndAKeyHeldBeforeIsStillLetGo) {
    Input::KeyDown(Key::Return);
    Step();
    sheet.up = true;
    Input::KeyDown(Key::Escape);
    Input::TextInput("x");
    // Return was pressed before the sheet came up, so its release must still clear the held state.
    // Otherwise the game would see the key as held for good.
    Input::KeyUp(Key::Return);
    Step();
    EXPECT_EQ(sheet.keys, (std::vector<Key>{Key::Escape}));
    EXPECT_FALSE(Input::GetKey(Key::Return)) << "let go while covered";
    EXPECT_FALSE(Input::GetKey(Key::Escape));
    sheet.up = false;
    // Escape was not released in between, yet this counts as a new press for the game because the
    // first one went to the sheet alone.
    Input::KeyDown(Key::Escape);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"raw escape"}));
    EXPECT_EQ(sheet.keys.size(), 1u);
}

// The desktop stand-ins cover the screen exactly while they show.
TEST_F(CoveringOverlay, TheAdvertAndThePurchaseDialogCoverWhileTheyAreUp) {
    // Shortens the advert to 2 s, so the 2.5 s stepped later on outlast it.
    Settings::Load("", {"ads.video_seconds=2"});
    std::vector<std::string> bought, failed;
    sdk::Purchases().SetListener([&](const std::string& c) { bought.push_back(c); },
                                 [&](const std::string& c, const std::string&) { failed.push_back(c); });
    // Makes one tap and tells whether the witness noticed anything. It also clears the log, so
    // each probe stands on its own.
    auto tapped = [this] {
        Input::PointerDown(0, kMiddle);
        Step();
        Input::PointerUp(0, kMiddle);
        Step();
        return !Take().empty();
    };
    sdk::Ads().Init("3f9c2a71");
    sdk::Ads().ShowRewarded();
    EXPECT_NE(ScreenOverlay::TopCovering(), nullptr);
    EXPECT_FALSE(tapped()) << "under the advert";
    // The dialog opens while the advert is still showing, which puts two covers up at once. Return
    // then goes to the advert, and the purchase stays pending.
    sdk::Purchases().Buy("pack_small");
    Input::KeyDown(Key::Return);
    Step();
    EXPECT_EQ(sdk::Purchases().PendingProduct(), "pack_small") << "the advert on top takes the key";
    StepSeconds(2.5);
    // The rest only makes sense with the advert gone, so this check stops the test if it is not.
    ASSERT_FALSE(sdk::Ads().IsShowing());
    EXPECT_FALSE(tapped()) << "under the purchase dialog";
    // Enter buys and Escape cancels; either way the dialog goes and taps reach the game again.
    Input::KeyDown(Key::Return);
    // By the end of these two frames the result must be reported and the dialog gone.
    Step(2);
    EXPECT_EQ(bought, (std::vector<std::string>{"pack_small"}));
    EXPECT_TRUE(tapped());
    sdk::Purchases().Buy("pack_big");
    Input::KeyDown(Key::Escape);
    Step(2);
    // Cancelling is reported through the failure listener, with the product's name.
    EXPECT_EQ(failed, (std::vector<std::string>{"pack_big"}));
    EXPECT_EQ(ScreenOverlay::TopCovering(), nullptr);
    EXPECT_TRUE(tapped());
}

}  // namespace
}  // namespace eng::test
