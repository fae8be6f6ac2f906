#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng::test {
namespace {

// Notes what the battle would read in its physics step and in its frame update.
struct Reader : Behaviour {
    std::vector<std::string> steps, frames;
    void OnFixedUpdate() override {
        std::string s;
        if (Input::GetMouseButtonDownInStep()) s += "down ";
        if (Input::GetMouseButtonInStep()) s += "held ";
        if (Input::GetMouseButtonUpInStep()) s += "up ";
        steps.push_back(s);
    }
    void OnUpdate() override {
        std::string s;
        if (Input::GetMouseButtonDown()) s += "down ";
        if (Input::GetMouseButton()) s += "held ";
        if (Input::GetMouseButtonUp()) s += "up ";
        frames.push_back(s);
    }
};

class RawTouch : public UiFixture {
protected:
    RawTouch() {
        reader_ = GameObject::Create("Reader")->AddComponent<Reader>();
        // One physics step every third frame, so presses can fall between steps.
        world().time().fixedDeltaTime = 3 / 60.0f;
        Step(3);
        reader_->steps.clear();
        reader_->frames.clear();
    }
    Reader* reader_;
};

TEST_F(RawTouch, AQuickTapBetweenPhysicsStepsIsStillSeenByTheNextStep) {
    Input::PointerDown(0, Vec2(100, 100));
    Input::PointerUp(0, Vec2(100, 100));
    Step(3);
    // The frame sees both edges once; the step that follows sees them too.
    EXPECT_EQ(reader_->frames, (std::vector<std::string>{"down up ", "", ""}));
    ASSERT_EQ(reader_->steps.size(), 1u);
    EXPECT_EQ(reader_->steps[0], "down held up ");
    Step(3);
    EXPECT_EQ(reader_->steps.back(), "");  // consumed by that step
}

TEST_F(RawTouch, HoldAcrossStepsAndReleaseAnywhere) {
    Input::PointerDown(0, Vec2(10, 10));
    Step(3);
    Input::PointerMove(0, Vec2(30, 10));
    Step(3);
    Input::PointerUp(0, Vec2(900, 700));  // far from any UI: a release is a release
    Step(3);
    EXPECT_EQ(reader_->steps, (std::vector<std::string>{"down held ", "held ", "up "}));
    EXPECT_EQ(reader_->frames[0], "down held ");
    EXPECT_EQ(reader_->frames[1], "held ");
    EXPECT_EQ(reader_->frames[6], "up ");
    EXPECT_EQ(Input::mousePosition(), Vec2(900, 700));
    // While paused no step runs: the release waits for the first step after the pause.
    Input::PointerDown(0, Vec2(1, 1));
    Step(3);
    Time::SetTimeScale(0);
    Input::PointerUp(0, Vec2(1, 1));
    Step(10);
    const size_t before = reader_->steps.size();
    Time::SetTimeScale(1);
    Step(3);
    ASSERT_EQ(reader_->steps.size(), before + 1);
    EXPECT_EQ(reader_->steps.back(), "up ");
}

TEST_F(RawTouch, TouchListCarriesPhasesPerFrameAndPerStep) {
    Input::PointerDown(0, Vec2(10, 10));
    Input::PointerDown(1, Vec2(500, 10));
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    Input::PointerMove(1, Vec2(520, 30));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vec2(20, 20));
    // No physics step has run since the touches began: the step list still shows them beginning.
    ASSERT_EQ(Input::stepTouchCount(), 2);
    EXPECT_EQ(Input::GetStepTouch(1).phase, TouchPhase::Began);
    Input::PointerUp(0, Vec2(10, 10));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    Input::PointerCancel(1);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(RawTouch, KnowsWhetherAReleaseLandedOnTheUi) {
    MakeImage("Button", nullptr, {0, 0}, {200, 100});
    Input::PointerDown(0, Vec2(640, 360));
    Input::PointerUp(0, Vec2(640, 360));
    Step();
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject(0));
    Input::PointerDown(0, Vec2(10, 10));
    Input::PointerUp(0, Vec2(10, 10));
    Step();
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject(0));
    EXPECT_TRUE(Input::GetMouseButtonUp());
}

TEST_F(RawTouch, KeysHaveHeldAndPressedStates) {
    Input::KeyDown(Key::Escape);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    Input::KeyUp(Key::Escape);
    Step();
    EXPECT_FALSE(Input::GetKey(Key::Escape));
}

}  // namespace
}  // namespace eng::test
