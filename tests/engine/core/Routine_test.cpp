/*
 * Checks coroutines owned by components: when they first run, how each kind of wait resumes, and
 * what ends them. Runner's static routines count steps or append to a trace; a test starts some of
 * them, steps the frames and reads the result back. A routine runs inside StartRoutine up to its
 * first wait, so the counts include one run before any frame. Stopping its name, deactivating or
 * destroying its object, or an uncaught exception ends it.
 */
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "tests/support/WorldFixture.h"

namespace eng::test {
namespace {

// Counts how far each routine got; the routines take their state as parameters.
struct Runner : Behaviour {
    int steps = 0;
    std::vector<std::string> trace;

    // Never returns by itself, so it runs until something stops it. A static function with a
    // parameter is used because a coroutine keeps its parameters in its own frame, whereas a
    // lambda's captures stay in the lambda object and may be gone at the next resume.
    static Routine Ticker(Runner* self) {
        for (;;) {
            ++self->steps;
            co_await Wait::NextFrame();
        }
    }
    static Routine AfterSeconds(Runner* self, double s, bool real) {
        co_await (real ? Wait::RealSeconds(s) : Wait::Seconds(s));
        self->trace.push_back("done");
    }
    static Routine Inner(Runner* self) {
        self->trace.push_back("inner-start");
        co_await Wait::Seconds(0.5);
        self->trace.push_back("inner-end");
    }
    static Routine Outer(Runner* self) {
        self->trace.push_back("outer-start");
        // Inner goes through no StartRoutine of its own; awaiting it runs it up to its own wait
        // and holds Outer until it ends.
        co_await Inner(self);
        self->trace.push_back("outer-end");
    }
    static Routine UntilFlag(Runner* self, const bool* flag) {
        // The lambda copies the pointer and not the flag, so it sees later changes; the bool must
        // outlive the wait.
        co_await Wait::Until([flag] { return *flag; });
        self->trace.push_back("flag");
    }
    static Routine AtEndOfFrame(Runner* self) {
        co_await Wait::EndOfFrame();
        self->trace.push_back("eof:" + std::to_string(Time::frameCount()));
    }
};

class Routines : public WorldFixture {
protected:
    Runner* MakeRunner() { return GameObject::Create("R")->AddComponent<Runner>(); }
};

TEST_F(Routines, RunAtOnceUpToTheFirstWaitThenOncePerFrame) {
    Runner* r = MakeRunner();
    r->StartRoutine("tick", Runner::Ticker(r));
    EXPECT_EQ(r->steps, 1);
    Step(3);
    // One step at the start and one for each frame: 1 + 3 = 4.
    EXPECT_EQ(r->steps, 4);
}

TEST_F(Routines, StopByNameStopsOnlyThatName) {
    Runner* r = MakeRunner();
    r->StartRoutine("a", Runner::Ticker(r));
    r->StartRoutine("b", Runner::Ticker(r));
    Step();
    // Two starts and one frame of two routines give 2 + 2 = 4. With "a" stopped only "b" counts,
    // so two more frames give 6.
    EXPECT_EQ(r->steps, 4);
    r->StopRoutine("a");
    Step(2);
    EXPECT_EQ(r->steps, 6);
}

TEST_F(Routines, StartingANameAgainRunsAFreshInstanceBesideTheOld) {
    Runner* r = MakeRunner();
    r->StartRoutine("t", Runner::Ticker(r));
    r->StartRoutine("t", Runner::Ticker(r));
    Step();
    // 2 + 2 = 4 again: had the second start replaced the first, one frame would give only 3.
    EXPECT_EQ(r->steps, 4);
    r->StopRoutine("t");  // stops both
    Step();
    EXPECT_EQ(r->steps, 4);
}

TEST_F(Routines, EndWhenTheObjectIsDeactivatedAndDoNotComeBack) {
    Runner* r = MakeRunner();
    r->StartRoutine("t", Runner::Ticker(r));
    r->gameObject()->SetActive(false);
    Step(2);
    r->gameObject()->SetActive(true);
    Step(2);
    // The single step is the one made inside StartRoutine; the frames after reactivation add none.
    EXPECT_EQ(r->steps, 1);
    // A count of zero shows that the routine was dropped and not just paused.
    EXPECT_EQ(world().routines().count(), 0);
}

TEST_F(Routines, EndWithTheirOwnersDestruction) {
    Runner* r = MakeRunner();
    r->StartRoutine("t", Runner::Ticker(r));
    Destroy(r->gameObject());
    Step(3);  // would touch freed memory (ASan) if it still ran
    EXPECT_EQ(world().routines().count(), 0);
}

TEST_F(Routines, CannotStartOnAnInactiveObject) {
    Runner* r = MakeRunner();
    r->gameObject()->SetActive(false);
    // Ticker(r) is called before StartRoutine can refuse it, yet steps stays 0, so calling a
    // routine must not run its body. A result of 0 tells the caller that nothing started.
    EXPECT_EQ(r->StartRoutine("t", Runner::Ticker(r)), 0u);
    EXPECT_EQ(r->steps, 0);
    EXPECT_TRUE(log_.Contains("could not start"));
}

TEST_F(Routines, GameSecondsStandStillAtTimeScaleZeroRealSecondsDoNot) {
    Runner* game = MakeRunner();
    Runner* real = MakeRunner();
    game->StartRoutine(Runner::AfterSeconds(game, 1.0, false));
    real->StartRoutine(Runner::AfterSeconds(real, 1.0, true));
    // Set after both routines have begun waiting, so the change must reach waits already under
    // way.
    Time::SetTimeScale(0);
    StepSeconds(2);
    EXPECT_TRUE(game->trace.empty());
    EXPECT_EQ(real->trace, std::vector<std::string>{"done"});
    Time::SetTimeScale(1);
    StepSeconds(1);
    EXPECT_EQ(game->trace, std::vector<std::string>{"done"});
}

TEST_F(Routines, OneSecondEndsOnTheSixtiethFrameAtSixtyFramesASecond) {
    Runner* r = MakeRunner();
    r->StartRoutine(Runner::AfterSeconds(r, 1.0, false));
    // At 1/60 s a frame, 59 frames are just short of a second and the 60th completes it. Sixty
    // added fractions need not sum to exactly 1.0, and that rounding must not push the end to
    // frame 61.
    Step(59);
    EXPECT_TRUE(r->trace.empty());
    Step(1);
    EXPECT_EQ(r->trace.size(), 1u);
}

TEST_F(Routines, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    Runner* r = MakeRunner();
    r->StartRoutine(Runner::Outer(r));
    EXPECT_EQ(r->trace, (std::vector<std::string>{"outer-start", "inner-start"}));
    StepSeconds(0.6);
    EXPECT_EQ(r->trace, (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-end"}));
}

TEST_F(Routines, UntilResumesOnTheFrameItsConditionHolds) {
    Runner* r = MakeRunner();
    bool flag = false;
    r->StartRoutine(Runner::UntilFlag(r, &flag));
    Step(5);
    EXPECT_TRUE(r->trace.empty());
    flag = true;
    Step();
    EXPECT_EQ(r->trace, std::vector<std::string>{"flag"});
}

TEST_F(Routines, EndOfFrameResumesInTheSameFrame) {
    Runner* r = MakeRunner();
    // Two frames go by first, so the next is frame 3; "eof:4" would mean the wait had slipped a
    // frame.
    Step(2);
    r->StartRoutine(Runner::AtEndOfFrame(r));
    Step();
    EXPECT_EQ(r->trace, std::vector<std::string>{"eof:3"});
}

TEST_F(Routines, EndOfFrameWaitsStartedAtAnyStageResumeAtTheEndOfTheirFrame) {
    // Started from the update stage, from the late stage, and again from an end-of-frame
    // resume (which waits for the next frame's end); a frame with none waiting lets them be.
    struct Starter : Behaviour {
        Runner* runner = nullptr;
        // No frame count equals -1, so a stage left at the default starts nothing.
        int startAtUpdate = -1, startAtLate = -1;
        static Routine Twice(Runner* self) {
            co_await Wait::EndOfFrame();
            self->trace.push_back("first:" + std::to_string(Time::frameCount()));
            co_await Wait::EndOfFrame();
            self->trace.push_back("second:" + std::to_string(Time::frameCount()));
        }
        void OnUpdate() override {
            if (static_cast<int>(Time::frameCount()) == startAtUpdate)
                runner->StartRoutine(Runner::AtEndOfFrame(runner));
        }
        void OnLateUpdate() override {
            if (static_cast<int>(Time::frameCount()) == startAtLate) runner->StartRoutine(Twice(runner));
        }
    };
    Runner* r = MakeRunner();
    auto* s = GameObject::Create("S")->AddComponent<Starter>();
    s->runner = r;
    s->startAtUpdate = 3;
    s->startAtLate = 5;
    // The update of frame 3 gives "eof:3". The late stage of frame 5 starts Twice, which resumes
    // at the end of frame 5, waits again there and resumes at the end of frame 6.
    Step(7);
    EXPECT_EQ(r->trace, (std::vector<std::string>{"eof:3", "first:5", "second:6"}));
}

TEST_F(Routines, ARoutineMayStopItselfAndStartOthers) {
    struct SelfStopper : Behaviour {
        int after = 0;
        static Routine Body(SelfStopper* s) {
            co_await Wait::NextFrame();
            // Other has no wait, so it adds its 10 before StartRoutine returns.
            s->StartRoutine("other", Other(s));
            s->StopRoutine("self");
            ++s->after;  // runs: stopping takes effect at the next wait
            co_await Wait::NextFrame();
            ++s->after;
        }
        static Routine Other(SelfStopper* s) {
            s->after += 10;
            co_return;
        }
    };
    auto* s = GameObject::Create("S")->AddComponent<SelfStopper>();
    s->StartRoutine("self", SelfStopper::Body(s));
    Step(3);
    // 10 from Other and 1 before the second wait; 12 would mean the stopped routine had resumed.
    EXPECT_EQ(s->after, 11);
}

TEST_F(Routines, AnUncaughtExceptionEndsItsRoutineOnlyAndLogsWhatItSaid) {
    struct Thrower : Behaviour {
        int resumed = 0;
        static Routine Child() {
            // Waiting first makes the throw happen during a later frame and not inside
            // StartRoutine.
            co_await Wait::NextFrame();
            throw std::out_of_range("row 7 of the gun table");
        }
        static Routine Parent(Thrower* t) {
            // The child's exception ends the parent here as well, and it is logged under 'load',
            // the name the parent was started with.
            co_await Child();
            ++t->resumed;
        }
        static Routine Odd(Thrower* t) {
            co_await Wait::NextFrame();
            if (t) throw 42;
            ++t->resumed;
        }
    };
    Runner* r = MakeRunner();
    r->StartRoutine("tick", Runner::Ticker(r));
    auto* t = GameObject::Create("T")->AddComponent<Thrower>();
    t->StartRoutine("load", Thrower::Parent(t));
    t->StartRoutine("odd", Thrower::Odd(t));
    Step(3);
    EXPECT_TRUE(log_.Contains("Routine 'load' stopped on an unexpected error: row 7 of the gun table"));
    EXPECT_TRUE(log_.Contains(
        "Routine 'odd' stopped on an unexpected error: an exception that is no std::exception"));
    EXPECT_EQ(t->resumed, 0);
    EXPECT_EQ(r->steps, 4);  // the other routines go on
}

}  // namespace
}  // namespace eng::test
