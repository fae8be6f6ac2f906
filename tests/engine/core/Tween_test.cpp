/*
 * Checks easing curves, and tweens and sequences driven frame by frame on a simulated clock. A
 * tween reads its start through a getter or a transform, writes through a setter on later frames,
 * and reports its end through a callback. The fixture advances time in fixed steps, so expected
 * values follow from the number of ticks. Weak references show when a tween has died, whether by
 * finishing, by being killed or by losing its target.
 */
#include <cmath>

#include "engine/core/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "tests/support/WorldFixture.h"

namespace eng::test {
namespace {

class Tweening : public WorldFixture {
protected:
    // Steps of 0.1 s make the frame arithmetic of these tests plain.
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // The real clock moves by the same amount as the frame, so wall time and world time
            // agree during a test.
            realClock_.now += 0.1;
            world().Step(0.1);
        }
    }
};

TEST(Eases, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum by its integer values, which relies on Linear being first, InOutBounce last
    // and the values between them having no gaps. An ease added outside that range would not be
    // tested.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0), 0, 1e-5);
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 1), 1, 1e-5);
    }
}

TEST(Eases, MidpointsHaveTheirShape) {
    // The expected values come from the plain formulas. At 0.5, InQuart gives 0.5 to the fourth
    // power, 0.0625, and OutCubic gives 1 - 0.5 cubed, 0.875.
    struct Case {
        Ease ease;
        float at, expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},    {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},    {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f}, {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::OutCubic, 0.5f, 0.875f},  {Ease::InSine, 0.5f, 1 - std::cos(0.7853982f)},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.at), c.expected, 1e-5) << static_cast<int>(c.ease);
    // An eased value can therefore leave the range 0 to 1 on the way, and code that uses it must
    // not count on those bounds.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.0f);  // overshoots
}

TEST_F(Tweening, SequenceAppendJoinInsertAndCallbacksHitTheirFrames) {
    float a = 0, b = 0, c = 0;
    std::vector<std::string> calls;
    auto lin = [](Tween* t) { return t->SetEase(Ease::Linear); };
    Sequence* s = Tweens::NewSequence();
    // The raw pointer is no longer good once the sequence kills itself, so its death is observed
    // through this reference.
    Ref<Tween> ref(s);
    s->Append(lin(Tweens::To([&] { return a; }, [&](const float& v) { a = v; }, 10.f, 1.0f)));  // 0..1
    // Join starts together with the tween appended before it, at 0, and does not move the end of
    // the sequence.
    s->Join(lin(Tweens::To([&] { return b; }, [&](const float& v) { b = v; }, 20.f, 0.5f)));    // 0..0.5
    s->AppendCallback([&] { calls.push_back("mid"); });                                         // at 1
    s->Append(lin(Tweens::To([&] { return c; }, [&](const float& v) { c = v; }, 1.f, 1.0f)));   // 1..2
    s->Insert(0.3f, lin(Tweens::To([&] { return b; }, [&](const float& v) { b = v; }, 0.f, 0.0f)))
        ->SetAutoKill(true);
    s->OnComplete([&] { calls.push_back("end"); });
    // Only the two appended tweens add length, 1 + 1. The joined and inserted ones end inside that
    // span.
    EXPECT_FLOAT_EQ(s->duration(), 2.0f);

    Tick(2);  // t = 0.2
    // With linear easing a is 10 * 0.2 = 2, and b is 20 * 0.2 / 0.5 = 8.
    EXPECT_NEAR(a, 2, 1e-4);
    EXPECT_NEAR(b, 8, 1e-4);
    Tick(2);  // t = 0.4: the zero-length insert at 0.3 has snapped b to 0
    EXPECT_NEAR(a, 4, 1e-4);
    Tick(6);  // t = 1.0
    EXPECT_NEAR(a, 10, 1e-4);
    EXPECT_EQ(calls, std::vector<std::string>{"mid"});
    // The third tween begins at exactly this moment, so c has not moved yet although the callback
    // before it has run.
    EXPECT_NEAR(c, 0, 1e-4);
    Tick(5);  // t = 1.5
    EXPECT_NEAR(c, 0.5, 1e-4);
    Tick(5);  // t = 2.0
    EXPECT_NEAR(c, 1, 1e-4);
    EXPECT_EQ(calls, (std::vector<std::string>{"mid", "end"}));
    EXPECT_FALSE(ref);  // auto-killed once it completed
}

TEST_F(Tweening, TweenWhoseTargetIsDestroyedDiesSilently) {
    auto* g = GameObject::Create("Mover");
    bool completed = false;
    Ref<Tween> t(
        Tweens::LocalMove(g->transform(), Vec3(10, 0, 0), 1.0f)->OnComplete([&] { completed = true; }));
    Tick(3);
    Destroy(g);
    Tick(20);  // would write through a dangling transform (ASan) if it still ran
    // Twenty more ticks take the clock well past the tween's 1 s, so the completion callback had
    // its chance and was withheld.
    EXPECT_FALSE(completed);
    EXPECT_FALSE(t);
}

TEST_F(Tweening, SequenceChildWithADeadTargetIsSkipped) {
    auto* g = GameObject::Create("Child");
    bool done = false;
    Sequence* s = Tweens::NewSequence();
    s->Append(Tweens::LocalMoveX(g->transform(), 5, 1));
    s->AppendCallback([&] { done = true; });
    Tick(2);
    // The child is lost at 0.2 of its 1 s. The twelve ticks that follow reach 1.4, past the
    // callback at 1, which must still run.
    Destroy(g);
    Tick(12);
    EXPECT_TRUE(done);  // the sequence itself carries on
}

TEST_F(Tweening, ScaledTweensPauseAtTimeScaleZeroUnscaledOnesRun) {
    float scaled = 0, unscaled = 0;
    Tweens::To([&] { return scaled; }, [&](const float& v) { scaled = v; }, 1.f, 1.f)->SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time, so five ticks carry it to 0.5 while the
    // time scale is zero.
    Tweens::To([&] { return unscaled; }, [&](const float& v) { unscaled = v; }, 1.f, 1.f)
        ->SetEase(Ease::Linear)
        ->SetUpdate(true);
    Time::SetTimeScale(0);
    Tick(5);
    EXPECT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 0.5, 1e-4);
}

TEST_F(Tweening, DelayLoopsAndKill) {
    float v = 0;
    int completions = 0;
    // The delay runs to 0.3, the way up to 0.8 and the way back to 1.3. The delay is served once,
    // not before each loop. At 0.5 the value is 0.2 / 0.5 = 0.4, and at 0.9 it is 1 - 0.1 / 0.5 =
    // 0.8.
    Ref<Tween> t(Tweens::To([&] { return v; }, [&](const float& x) { v = x; }, 1.f, 0.5f)
                     ->SetEase(Ease::Linear)
                     ->SetDelay(0.3f)
                     ->SetLoops(2, LoopType::Yoyo)
                     ->OnComplete([&] { ++completions; }));
    Tick(2);
    EXPECT_EQ(v, 0);  // still in its delay
    Tick(3);          // 0.5: 0.2 into the first loop
    EXPECT_NEAR(v, 0.4, 1e-4);
    Tick(4);  // 0.9: 0.1 into the way back
    EXPECT_NEAR(v, 0.8, 1e-4);
    Tick(10);
    EXPECT_NEAR(v, 0, 1e-4);
    // Completion is reported once for the whole tween, not once per loop.
    EXPECT_EQ(completions, 1);

    float w = 0;
    Ref<Tween> k(Tweens::To([&] { return w; }, [&](const float& x) { w = x; }, 1.f, 1.f)->OnComplete([&] {
        ++completions;
    }));
    Tick(2);
    // A plain Kill stops the tween where it stands, at about 0.2 s, and does not report
    // completion. The shared counter therefore stays at 1.
    k->Kill();
    Tick(20);
    EXPECT_LT(w, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, KillWithCompleteJumpsToTheEnd) {
    auto* g = GameObject::Create("G");
    bool done = false;
    Tweens::LocalMove(g->transform(), Vec3(3, 0, 0), 2)->OnComplete([&] { done = true; });
    Tick();
    // The tween was made on the transform but is found through its game object. Passing true moves
    // it to its end value and runs its callback before it dies, and the result is the number of
    // tweens killed.
    EXPECT_EQ(Tweens::Kill(g, true), 1);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(g->transform().localPosition().x, 3);
    EXPECT_FALSE(Tweens::IsTweening(g));
}

TEST_F(Tweening, IntTweensRoundAndDelayedCallsFire) {
    int coins = 0;
    Tweens::To([&] { return coins; }, [&](const int& x) { coins = x; }, 10, 1.f)->SetEase(Ease::Linear);
    int fired = 0;
    // The delay of 0.35 falls between two frames, so the call comes on the first frame at or after
    // it, at 0.4.
    Tweens::DelayedCall(0.35f, [&] { ++fired; });
    Tick(3);
    // Rounding matters here: a progress a hair under 0.3 would give 2 if the value were cut off
    // instead.
    EXPECT_EQ(coins, 3);
    EXPECT_EQ(fired, 0);
    Tick(1);
    EXPECT_EQ(fired, 1);
    Tick(6);
    EXPECT_EQ(coins, 10);
}

TEST_F(Tweening, PunchShakeAndJumpReturnToTheirEnds) {
    auto* g = GameObject::Create("G");
    g->transform().SetLocalPosition(Vec3(1, 2, 3));
    Tweens::PunchScale(g->transform(), Vec3(0.3f), 0.5f);
    Tweens::ShakePosition(g->transform(), 0.5f, Vec3(1));
    Tick(2);
    // At 0.2 s the shake is still running. At 0.7 s both effects, 0.5 s long, are over and must
    // have put back the exact starting position and scale.
    EXPECT_NE(g->transform().localPosition(), Vec3(1, 2, 3));
    Tick(5);
    EXPECT_NEAR(glm::length(g->transform().localPosition() - Vec3(1, 2, 3)), 0, 1e-4);
    EXPECT_NEAR(glm::length(g->transform().localScale() - Vec3(1)), 0, 1e-4);

    bool peaked = false;
    // The jump starts at height 2 and ends at 0, so only the arc can lift it above 2.5. The flag
    // gathers over the frames because the peak falls somewhere in the middle.
    Tweens::Jump(g->transform(), Vec3(5, 0, 0), 2, 1, 1.0f)->OnUpdate([&] {
        peaked |= g->transform().position().y > 2.5f;
    });
    Tick(11);
    EXPECT_TRUE(peaked);
    EXPECT_NEAR(glm::length(g->transform().position() - Vec3(5, 0, 0)), 0, 1e-4);
}

}  // namespace
}  // namespace eng::test
