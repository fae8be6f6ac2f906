/*
 * Runs particle systems frame by frame and checks their state, clock and particle count, then
 * checks curve evaluation on its own. A step is one frame of 1/60 s, so the frame counts in the
 * tests are durations and lifetimes turned into frames. A system passes from playing, through a
 * phase where it no longer emits but old particles still live, to stopped. The curve test needs no
 * world and works from a table of times and expected values.
 */
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "tests/support/WorldFixture.h"

namespace eng::test {
namespace {

class Particles : public WorldFixture {
protected:
    ParticleSystem* Make(bool looping, float duration, float lifetime) {
        GameObject* g = GameObject::Create("Fx");
        // The object is off while the fields are set, so switching it on at the end meets the
        // final values, playOnAwake included.
        g->SetActive(false);
        auto* p = g->AddComponent<ParticleSystem>();
        p->playOnAwake = false;
        p->looping = looping;
        p->duration = duration;
        p->startLifetime = lifetime;
        // At 60 frames a second this is about one new particle a frame.
        p->rateOverTime = 60;
        g->SetActive(true);
        return p;
    }
};

TEST_F(Particles, OneShotEmitsForItsDurationAndStopsWhenTheLastParticleDies) {
    ParticleSystem* p = Make(false, 1, 0.5f);
    EXPECT_TRUE(p->isStopped());
    p->Play();
    EXPECT_TRUE(p->isPlaying());
    Step(30);
    EXPECT_TRUE(p->isEmitting());
    EXPECT_GT(p->particleCount(), 0);
    // 61 frames in all, one past the 60 of the duration. Particles live 30 frames, so the late
    // ones are still in flight.
    Step(31);  // past the duration: no more particles, the old ones still fly
    EXPECT_FALSE(p->isEmitting());
    EXPECT_TRUE(p->isPlaying());
    // A system that does not loop holds its clock at the duration instead of running on.
    EXPECT_FLOAT_EQ(p->time(), 1);
    Step(30);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_TRUE(p->isStopped());
    EXPECT_FALSE(p->IsAlive());
}

TEST_F(Particles, StopLetsParticlesFinishUnlessClearedAndLoopingRunsOn) {
    ParticleSystem* p = Make(true, 0.5f, 1);
    p->Play();
    Step(80);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_NEAR(p->time(), 1 / 3.0f, 1e-4f);  // wraps at the duration: 4/3 s into 0.5 s cycles
    p->Stop();
    // Neither playing nor stopped: emission has ended, but IsAlive stays true while particles
    // remain.
    EXPECT_FALSE(p->isPlaying());
    EXPECT_FALSE(p->isStopped());
    EXPECT_TRUE(p->IsAlive());
    const int n = p->particleCount();
    Step();
    EXPECT_LE(p->particleCount(), n);  // no new ones
    // Together with the step before, 61 frames, more than the one-second lifetime of the youngest
    // particle.
    Step(60);
    EXPECT_TRUE(p->isStopped());
    p->Play();
    Step(10);
    p->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_TRUE(p->isStopped());
    p->Play();
    Step(10);
    // Clear removes the particles but, unlike the clearing Stop above, leaves the system playing.
    p->Clear();
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_TRUE(p->isPlaying());
}

TEST_F(Particles, PlaysOnActivationWithChildrenAndHoldsWhilePaused) {
    GameObject* fx = InstantiateSpec(Json::parse(R"({"name": "Boom", "active": false,
        "components": [{"type": "ParticleSystem", "duration": 0.5, "looping": false, "startLifetime": 0.2,
                        "burstCount": 12, "rateOverTime": 0, "startColor": "#FF8000", "playOnAwake": true}],
        "children": [{"name": "Sparks", "components": [{"type": "ParticleSystem", "playOnAwake": false,
                                                         "duration": 2, "looping": false}]}]})"));
    auto* boom = fx->GetComponent<ParticleSystem>();
    auto* sparks = fx->transform().Find("Sparks")->gameObject()->GetComponent<ParticleSystem>();
    EXPECT_FALSE(boom->isPlaying());
    fx->SetActive(true);
    EXPECT_TRUE(boom->isPlaying());
    // Activation goes by the child's own playOnAwake; a call to Play on the parent is what starts
    // the child.
    EXPECT_FALSE(sparks->isPlaying());
    Step();
    EXPECT_EQ(boom->particleCount(), 12);
    // The green part of #FF8000 is hex 80, which is 128 of 255.
    EXPECT_NEAR(boom->particles()[0].color.g, 128 / 255.0f, 1e-6f);
    boom->Play();  // already playing: carries on, and takes its child along
    EXPECT_TRUE(sparks->isPlaying());
    Time::SetTimeScale(0);
    // 100 frames would outlast the 0.2 s lifetime many times over, but at time scale 0 particles
    // do not age.
    Step(100);
    EXPECT_EQ(boom->particleCount(), 12);
    Time::SetTimeScale(1);
    // The lifetime is 12 frames; one passed before the hold, so these 13 take the burst past its
    // end.
    Step(13);
    EXPECT_EQ(boom->particleCount(), 0);
    sparks->Pause();
    EXPECT_TRUE(sparks->isPaused());
    Step(200);
    sparks->Play();
    EXPECT_TRUE(sparks->isPlaying());
    // Switched off, a system stops.
    fx->SetActive(false);
    EXPECT_TRUE(sparks->isStopped());
}

TEST(AnimationCurveTest, EvaluatesBetweenAndBeyondItsKeys) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    AnimationCurve fromJson;
    from_json(Json::parse("[[0, 1], [1, 3], [2, 1]]"), fromJson);
    // Times outside the keys give the nearest end value: the line from (0, 0) to (2, 4) gives 0 at
    // -1 and 4 at 9. The ease follows 3t² - 2t³, so 0.25 gives 0.1875 - 0.03125 = 0.15625. JSON
    // keys are pairs of time and value.
    struct Case {
        const AnimationCurve* c;
        float t, want;
    } cases[] = {{&line, -1, 0},    {&line, 0.5f, 1},     {&line, 1.5f, 3},
                 {&line, 9, 4},     {&ease, 0.5f, 0.5f},  {&ease, 0.25f, 0.15625f},
                 {&fromJson, 1, 3}, {&fromJson, 0.5f, 2}, {&fromJson, 3, 1}};
    for (const auto& c : cases) EXPECT_NEAR(c.c->Evaluate(c.t), c.want, 1e-5f) << c.t;
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1), 0);
}

}  // namespace
}  // namespace eng::test
