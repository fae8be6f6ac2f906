/*
 * Tests the animation player by stepping the world in frames of 1/60 second and checking which
 * events fired, on which frame, and where each clip's time and weight stand. Events made by the
 * fixture report to one shared list, while some tests listen through a handler or a message
 * instead. Step counts are chosen around the frame on which something is due, so a change of frame
 * length or clip length means working them out again.
 */
#include "engine/anim/Animation.h"

#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "tests/support/WorldFixture.h"

namespace eng::test {
namespace {

// One event as its callback received it, stamped with the frame on which it fired.
struct Heard {
    std::uint64_t frame;
    std::string name;
    float value;
};

class AnimationTest : public WorldFixture {
protected:
    // The clip lasts one second, which is sixty steps, and plays once.
    Animation* MakePlayer(const std::string& name = "Enemy") {
        auto* a = GameObject::Create(name)->AddComponent<Animation>();
        a->AddClip("Attack", 1.0f, WrapMode::Once);
        return a;
    }
    // The callback writes to this fixture's list, so the event must not fire after the fixture is
    // gone.
    AnimationEvent Event(float t, const std::string& fn, float v) {
        AnimationEvent e;
        e.time = t;
        e.functionName = fn;
        e.floatParameter = v;
        e.callback = [this](const AnimationEvent& ev) {
            heard.push_back({Time::frameCount(), ev.functionName, ev.floatParameter});
        };
        return e;
    }
    // Shared by all players of a test, so its size and order count across them.
    std::vector<Heard> heard;
};

TEST_F(AnimationTest, EventFiresOnceWhenItsTimePasses) {
    Animation* a = MakePlayer();
    ASSERT_TRUE(a->AddEvent("Attack", Event(0.5f, "Hit", 2.5f)));
    // Taken before Play, so the event is due exactly thirty frames later.
    const auto start = Time::frameCount();
    ASSERT_TRUE(a->Play("Attack"));
    Step(29);
    EXPECT_TRUE(heard.empty());
    Step();  // thirty frames of 1/60: the clip's time reaches 0.5
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].frame, start + 30);
    EXPECT_EQ(heard[0].name, "Hit");
    EXPECT_FLOAT_EQ(heard[0].value, 2.5f);
    // Ninety frames in all, well past the sixty that the clip lasts.
    Step(60);
    EXPECT_EQ(heard.size(), 1u);  // once, and the clip has ended
    EXPECT_FALSE(a->IsPlaying("Attack"));
    // Played again, it fires again.
    a->Play("Attack");
    Step(31);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(AnimationTest, AScaledClipStandsStillWhileTimeScaleIsZero) {
    Animation* scaled = MakePlayer("Scaled");
    Animation* real = MakePlayer("Real");
    real->useUnscaledTime = true;
    scaled->AddEvent("Attack", Event(0.5f, "scaled", 0));
    real->AddEvent("Attack", Event(0.5f, "real", 0));
    scaled->Play("Attack");
    real->Play("Attack");
    Step(12);  // 0.2 s
    Time::SetTimeScale(0);
    // The unscaled clip has now run 132 frames, past its event and its end; the scaled one still
    // stands at 12.
    Step(120);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].name, "real");  // the unscaled clip ran on through the pause
    EXPECT_NEAR(scaled->GetState("Attack")->time(), 0.2f, 1e-5f);
    EXPECT_TRUE(scaled->IsPlaying("Attack"));
    Time::SetTimeScale(1);
    // 12 + 17 = 29 scaled frames, one short of the event at 0.5 s; the next step reaches it.
    Step(17);
    EXPECT_EQ(heard.size(), 1u);
    Step();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].name, "scaled");
}

TEST_F(AnimationTest, EventsAddedAtRunTimeBelongToOnePlayerClipEventsToAll) {
    auto shared = std::make_shared<AnimationClip>();
    shared->name = "Walk";
    shared->length = 0.5f;
    shared->wrapMode = WrapMode::Loop;
    Animation* a = GameObject::Create("A")->AddComponent<Animation>();
    Animation* b = GameObject::Create("B")->AddComponent<Animation>();
    a->AddClip(shared, "Walk");
    b->AddClip(shared, "Walk");
    a->AddEvent("Walk", Event(0.25f, "mine", 0));
    // An event in the clip itself reaches every player's handler.
    std::vector<std::string> steps;
    // The out pointer has no initial value, so it must be set before the first event arrives.
    struct Feet : Behaviour, AnimationEventHandler {
        std::vector<std::string>* out;
        void OnAnimationEvent(const AnimationEvent& e) override {
            out->push_back(gameObject()->name + ":" + e.functionName);
        }
    };
    for (Animation* p : {a, b}) p->gameObject()->AddComponent<Feet>()->out = &steps;
    AnimationEvent stepEvent;
    stepEvent.time = 0;
    stepEvent.functionName = "Step";
    // Added to the clip after both players took it, so it reaches them only because they share the
    // one object.
    shared->events.push_back(stepEvent);

    a->Play("Walk");
    b->Play("Walk");
    // A loop is 30 frames: the event at 0.25 s falls on frames 15 and 45, while the one at time 0
    // comes at the start, at 0.5 s and at 1 s, hence two and three.
    Step(60);  // one second: two loops
    // The per-player event: once a loop, on its player only.
    EXPECT_EQ(heard.size(), 2u);
    // The loop-start event: at the start and at each new loop, for both.
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "A:Step"), 3);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "B:Step"), 3);
    // Normalized time counts loops and does not wrap: 1 s over a length of 0.5 s gives 2.
    EXPECT_NEAR(a->GetState("Walk")->normalizedTime(), 2, 1e-4f);
}

TEST_F(AnimationTest, WrapModesDecideWhatHappensAtTheEnd) {
    auto* a = GameObject::Create("P")->AddComponent<Animation>();
    a->AddClip("Once", 0.5f, WrapMode::Once);
    a->AddClip("Hold", 0.5f, WrapMode::ClampForever);
    a->Play("Once");
    // The clip ends at frame 30; one more step carries it past the end.
    Step(31);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FLOAT_EQ(a->GetState("Once")->time(), 0);  // a clip that played once is rewound
    a->Play("Hold");
    Step(60);
    EXPECT_TRUE(a->IsPlaying("Hold"));
    // A clamped clip's time keeps running past the end: 60 frames are 1 s, twice its length.
    EXPECT_NEAR(a->GetState("Hold")->normalizedTime(), 2, 1e-4f);
    // Playing a clip that already plays does not restart it; Stop rewinds.
    a->Play("Hold");
    EXPECT_NEAR(a->GetState("Hold")->normalizedTime(), 2, 1e-4f);
    a->Stop();
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(a->Play("Missing"));
    EXPECT_TRUE(log_.Contains("has no clip 'Missing'"));
}

TEST_F(AnimationTest, CrossFadeRunsBothUntilTheOldOneHasFadedOut) {
    auto* a = GameObject::Create("P")->AddComponent<Animation>();
    a->AddClip("Idle", 1, WrapMode::Loop);
    a->AddClip("Run", 1, WrapMode::Loop);
    a->Play("Idle");
    Step(10);
    a->CrossFade("Run", 0.5f);
    // 15 frames are 0.25 s, half of the 0.5 s fade, so the weights meet at one half.
    Step(15);
    EXPECT_TRUE(a->IsPlaying("Idle"));
    EXPECT_TRUE(a->IsPlaying("Run"));
    EXPECT_NEAR(a->GetState("Run")->weight, 0.5f, 1e-3f);
    EXPECT_NEAR(a->GetState("Idle")->weight, 0.5f, 1e-3f);
    // 31 frames since the fade began, one more than its 30, so the old clip has stopped.
    Step(16);
    EXPECT_FALSE(a->IsPlaying("Idle"));
    EXPECT_FLOAT_EQ(a->GetState("Run")->weight, 1);
}

TEST_F(AnimationTest, ClipsComeFromPrefabsAndResourceFilesAndPlayOnActivation) {
    const std::string oldRoot = Assets::Root();
    std::filesystem::create_directories(tempDir() / "Resources/Anim");
    std::ofstream(tempDir() / "Resources/Anim/Die.json")
        << R"({"length": 0.8, "events": [{"time": 0.8, "functionName": "Dead", "floatParameter": 1}]})";
    // Must come before the prefab is built, since "Anim/Die" is looked up under this root.
    Assets::SetRoot(tempDir().string());
    struct Listener : Behaviour {
        std::vector<std::string> got;
        bool OnMessage(std::string_view name, const std::string& arg) override {
            got.push_back(std::string(name) + "(" + arg + ")");
            return true;
        }
    };
    // One clip is written out in place and the other named by its resource path. The object starts
    // inactive, so the automatic clip has to wait for SetActive.
    GameObject* g = InstantiateSpec(Json::parse(R"({"name": "Npc", "active": false, "components": [
        {"type": "Animation", "clip": "Idle", "playAutomatically": true,
         "clips": [{"name": "Idle", "length": 2, "wrapMode": "Loop"}, "Anim/Die"]}]})"));
    auto* listener = g->AddComponent<Listener>();
    auto* a = g->GetComponent<Animation>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetClipCount(), 2);
    EXPECT_FALSE(a->isPlaying());
    g->SetActive(true);
    EXPECT_TRUE(a->IsPlaying("Idle"));
    // The clip from the file is known by the last part of its path.
    ASSERT_NE(a->GetState("Die"), nullptr);
    EXPECT_FLOAT_EQ(a->GetState("Die")->length(), 0.8f);
    // With no handler and no callback the event arrives as a message by name.
    a->Play("Die");
    // 0.8 s is 48 frames, plus one to spare; the event sits at the clip's very end and must still
    // fire.
    Step(49);
    EXPECT_EQ(listener->got, (std::vector<std::string>{"Dead(1)"}));
    // A copy has the clips, including one added at run time.
    a->AddClip("Spawn", 0.3f);
    GameObject* copy = Instantiate(g);
    // Idle, Die and the added Spawn.
    EXPECT_EQ(copy->GetComponent<Animation>()->GetClipCount(), 3);
    EXPECT_FLOAT_EQ(copy->GetComponent<Animation>()->GetState("Spawn")->length(), 0.3f);
    // The root is global, so it is put back for the tests that follow.
    Assets::SetRoot(oldRoot);
}

}  // namespace
}  // namespace eng::test
