/*
 * Drives a world frame by frame and checks the order and number of the stages its components go
 * through. Many tests attach a Recorder, which writes lines such as "A.create" into the fixture's
 * journal, and compare that journal after building, stepping, toggling or destroying objects. Ref
 * handles tell when an object is really gone, since they turn false where a raw pointer would
 * dangle. A destroy, or a scene load asked for inside a frame, takes effect when the frame ends,
 * so the tests step before they look; a load asked for between frames is complete when the call
 * returns.
 */
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/WorldFixture.h"

namespace eng::test {
namespace {

class Lifecycle : public WorldFixture {
protected:
    // Shared by all recorders of one test. GoogleTest builds a new fixture for each test, so it
    // starts out empty.
    Journal j;
};

TEST_F(Lifecycle, SceneLoadRunsEveryCreateAndEnableBeforeAnyStart) {
    world().RegisterScene("Two", [&] {
        AddRecorder(GameObject::Create("A"), j, "A");
        auto* b = GameObject::Create("B");
        AddRecorder(b, j, "B");
        AddRecorder(GameObject::Create("C", b), j, "C");
    });
    world().LoadScene("Two");
    // The match is exact, so it also proves that no start has run before the first frame.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"A.create", "A.enable", "B.create", "B.enable", "C.create",
                                                 "C.enable"}));
    Step();
    // Starts come in scene order, then the first updates.
    EXPECT_LT(j.IndexOf("C.enable"), j.IndexOf("A.start"));
    // IndexOf gives -1 for a line never written, so a missing right-hand stage fails the
    // comparison.
    EXPECT_LT(j.IndexOf("A.start"), j.IndexOf("B.start"));
    EXPECT_LT(j.IndexOf("C.start"), j.IndexOf("A.update"));
}

TEST_F(Lifecycle, RunTimeAddRunsCreateAndEnableBeforeReturning) {
    auto* g = GameObject::Create("G");
    AddRecorder(g, j, "R");
    EXPECT_EQ(j.lines, (std::vector<std::string>{"R.create", "R.enable"}));
    // Two updates in two frames mean that the first update falls in the same frame as the start.
    Step(2);
    EXPECT_EQ(j.Count("R.start"), 1);
    EXPECT_EQ(j.Count("R.update"), 2);
}

TEST_F(Lifecycle, InactiveObjectIsCreatedOnlyWhenFirstActivated) {
    auto* parent = GameObject::Create("P");
    parent->SetActive(false);
    // The child is active itself and held back only by its parent, so this covers activity passed
    // down the tree.
    auto* child = GameObject::Create("C", parent);
    AddRecorder(child, j, "C");
    Step();
    EXPECT_TRUE(j.lines.empty());
    parent->SetActive(true);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"C.create", "C.enable"}));
    parent->SetActive(false);
    EXPECT_EQ(j.lines.back(), "C.disable");
    parent->SetActive(true);
    EXPECT_EQ(j.Count("C.create"), 1);  // created once only
    EXPECT_EQ(j.Count("C.enable"), 2);
}

TEST_F(Lifecycle, DisabledBehaviourDoesNotUpdateAndIsStartedOnlyOnce) {
    auto* r = AddRecorder(GameObject::Create("G"), j, "R");
    Step();
    r->SetEnabled(false);
    Step(3);
    // The one update comes from the step before disabling; the three frames after it add none.
    EXPECT_EQ(j.Count("R.update"), 1);
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(j.Count("R.update"), 2);
    EXPECT_EQ(j.Count("R.start"), 1);
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadNull) {
    auto* g = GameObject::Create("G");
    auto* child = GameObject::Create("Child", g);
    AddRecorder(child, j, "C");
    Ref<GameObject> ref(g);
    Ref<GameObject> childRef(child);
    // Only the parent is destroyed. The child's Ref and its journal lines show that children go
    // with it.
    Destroy(g);
    EXPECT_TRUE(ref);                           // still there until the frame ends
    EXPECT_EQ(GameObject::Find("G"), nullptr);  // but no longer found
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(j.Count("C.disable"), 1);
    EXPECT_EQ(j.Count("C.destroy"), 1);
}

TEST_F(Lifecycle, DelayedDestroyWaitsForGameTime) {
    Ref<GameObject> ref(GameObject::Create("G"));
    // 0.4 s is short of the delay and 0.4 + 0.2 = 0.6 s is past it, so rounding near 0.5 s cannot
    // decide the result.
    Destroy(ref.get(), 0.5f);
    StepSeconds(0.4);
    EXPECT_TRUE(ref);
    StepSeconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesTheObject) {
    auto* g = GameObject::Create("G");
    auto* r = AddRecorder(g, j, "R");
    Ref<Recorder> rr(r);
    Destroy(r);
    Step();
    EXPECT_FALSE(rr);
    EXPECT_EQ(g->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(j.Count("R.destroy"), 1);
}

// A static that publishes an instance must read null once it is destroyed.
struct Published : Behaviour {
    // Being static, it outlives the object and the test, so it has to be a Ref and not a raw
    // pointer.
    static inline Ref<Published> instance;
    void OnCreate() override { instance = this; }
};

TEST_F(Lifecycle, PublishedStaticClearsOnDestroy) {
    auto* g = GameObject::Create("Manager");
    g->AddComponent<Published>();
    ASSERT_TRUE(Published::instance);
    Destroy(g);
    Step();
    EXPECT_FALSE(Published::instance);
}

TEST_F(Lifecycle, SceneLoadDestroysTheOldSceneButKeepsPersistentObjects) {
    world().RegisterScene("First", [&] {
        AddRecorder(GameObject::Create("Stay"), j, "S");
        AddRecorder(GameObject::Create("Go"), j, "G");
    });
    world().RegisterScene("Second", [] { GameObject::Create("New"); });
    world().LoadScene("First");
    // Has to come between the two loads: the object does not exist before the first, and the
    // second would destroy it.
    DontDestroyOnLoad(GameObject::Find("Stay"));
    world().LoadScene("Second");
    EXPECT_EQ(world().activeSceneName(), "Second");
    EXPECT_NE(GameObject::Find("Stay"), nullptr);
    EXPECT_EQ(GameObject::Find("Go"), nullptr);
    EXPECT_NE(GameObject::Find("New"), nullptr);
    // Read without a step in between, so the old objects get their destroy stage within the load
    // itself.
    EXPECT_EQ(j.Count("G.destroy"), 1);
    EXPECT_EQ(j.Count("S.destroy"), 0);
}

TEST_F(Lifecycle, LoadRequestedDuringAFrameHappensAtItsEnd) {
    struct Loader : Behaviour {
        void OnUpdate() override {
            World::Get().LoadScene("Next");
            seenScene = World::Get().activeSceneName();
        }
        std::string seenScene;
    };
    world().RegisterScene("Next", [] {});
    auto* l = GameObject::Create("L")->AddComponent<Loader>();
    // The load destroys the Loader, so l must not be used after the step; the Ref can still be
    // asked.
    Ref<Loader> ref(l);
    Step();  // Update asks; the frame ends; the load replaces the scene
    EXPECT_EQ(world().activeSceneName(), "Next");
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, MissingSceneIsLoggedAndNothingChanges) {
    GameObject::Create("Here");
    world().LoadScene("NoSuchScene");
    EXPECT_TRUE(log_.Contains("NoSuchScene"));
    EXPECT_NE(GameObject::Find("Here"), nullptr);
}

TEST_F(Lifecycle, MessagesReachBehavioursByName) {
    struct Receiver : Behaviour {
        std::string got;
        bool OnMessage(std::string_view name, const std::string& arg) override {
            // False means not handled, and SendMessage passes that on to its caller, as the last
            // check shows.
            if (name != "ReceiveURI") return false;
            got = arg;
            return true;
        }
    };
    auto* g = GameObject::Create("Plugin");
    auto* r = g->AddComponent<Receiver>();
    EXPECT_TRUE(g->SendMessage("ReceiveURI", "game://level/3"));
    EXPECT_EQ(r->got, "game://level/3");
    EXPECT_FALSE(g->SendMessage("Other"));
}

TEST_F(Lifecycle, AppEventsReachActiveBehaviours) {
    struct Listener : Behaviour {
        std::vector<std::string> seen;
        void OnAppPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnAppFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
        void OnAppQuit() override { seen.push_back("quit"); }
    };
    auto* on = GameObject::Create("On")->AddComponent<Listener>();
    auto* offObj = GameObject::Create("Off");
    auto* off = offObj->AddComponent<Listener>();
    // Switched off only after the component was added, so what counts is being active when the
    // event arrives.
    offObj->SetActive(false);
    world().AppPause(true);
    world().AppFocus(false);
    world().AppPause(false);
    world().AppQuit();
    EXPECT_EQ(on->seen, (std::vector<std::string>{"pause", "blur", "resume", "quit"}));
    EXPECT_TRUE(off->seen.empty());
}

}  // namespace
}  // namespace eng::test
