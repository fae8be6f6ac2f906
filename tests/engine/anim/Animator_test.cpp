#include "engine/anim/Animator.h"

#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "tests/support/WorldFixture.h"

namespace eng::test {
namespace {

// A gun: idle loops; a shot plays once and holds; a reload plays and goes back to idle.
const char* kGun = R"({
  "defaultState": "Idle",
  "states": [{"name": "Idle", "length": 1, "loop": true},
             {"name": "Shoot", "length": 0.5},
             {"name": "Reload", "length": 1, "speed": 2},
             {"name": "Run", "length": 0.6, "loop": true}],
  "parameters": [{"name": "Tri_Shoot", "type": "Trigger"}, {"name": "Tri_Reload", "type": "Trigger"},
                 {"name": "Running", "type": "Bool"}, {"name": "Ammo", "type": "Int", "default": 5},
                 {"name": "Speed", "type": "Float"}],
  "transitions": [{"from": "Any", "to": "Shoot", "conditions": [{"parameter": "Tri_Shoot", "mode": "If"}]},
                  {"from": "Any", "to": "Reload", "conditions": [{"parameter": "Tri_Reload", "mode": "If"}],
                   "canTransitionToSelf": false},
                  {"from": "Reload", "to": "Idle", "exitTime": 1},
                  {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Running", "mode": "If"},
                                                              {"parameter": "Speed", "mode": "Greater", "threshold": 0.5}]},
                  {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Running", "mode": "IfNot"}]}]})";

class AnimatorTest : public WorldFixture {
protected:
    AnimatorTest() {
        GameObject* g = GameObject::Create("Gun");
        anim_ = g->AddComponent<Animator>();
        anim_->SetController(AnimatorController::FromJson(Json::parse(kGun)));
    }
    Animator* anim_;
};

TEST_F(AnimatorTest, TriggerMovesToItsStateWhichHoldsAtItsEnd) {
    EXPECT_EQ(anim_->currentStateName(), "Idle");
    Step(30);
    EXPECT_NEAR(anim_->normalizedTime(), 0.5f, 1e-4f);
    anim_->SetTrigger("Tri_Shoot");
    Step();
    EXPECT_TRUE(anim_->GetCurrentAnimatorStateInfo(0).IsName("Shoot"));
    EXPECT_FLOAT_EQ(anim_->normalizedTime(), 0);  // entered this frame, from its start
    Step(30);
    EXPECT_NEAR(anim_->normalizedTime(), 1, 1e-4f);
    Step(30);
    // Not looping and no way out: it holds, its time running on past the end.
    EXPECT_EQ(anim_->currentStateName(), "Shoot");
    EXPECT_NEAR(anim_->normalizedTime(), 2, 1e-4f);
    EXPECT_FALSE(anim_->GetCurrentAnimatorStateInfo().loop);
    EXPECT_EQ(anim_->GetCurrentAnimatorClipInfoCount(0), 1);
    // A trigger again from any state restarts the shot (by its id this time).
    anim_->SetTrigger(Animator::StringToHash("Tri_Shoot"));
    Step();
    EXPECT_FLOAT_EQ(anim_->normalizedTime(), 0);
}

TEST_F(AnimatorTest, ExitTimeReturnsAndTriggersWaitUntilUsed) {
    anim_->SetTrigger("Tri_Reload");
    Step();
    ASSERT_EQ(anim_->currentStateName(), "Reload");
    // Speed 2: the one-second clip ends after half a second, then back to idle.
    Step(29);
    EXPECT_EQ(anim_->currentStateName(), "Reload");
    Step();
    EXPECT_EQ(anim_->currentStateName(), "Idle");
    // A trigger no transition can use now waits: reload refuses to restart itself.
    anim_->SetTrigger("Tri_Reload");
    Step();
    ASSERT_EQ(anim_->currentStateName(), "Reload");
    anim_->SetTrigger("Tri_Reload");
    Step(5);
    EXPECT_EQ(anim_->currentStateName(), "Reload");
    anim_->ResetTrigger("Tri_Reload");
    Step(40);
    EXPECT_EQ(anim_->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, BoolsIntsAndFloatsDriveConditions) {
    EXPECT_EQ(anim_->GetInteger("Ammo"), 5);
    anim_->SetBool("Running", true);
    Step();
    EXPECT_EQ(anim_->currentStateName(), "Idle");  // speed not above 0.5 yet
    anim_->SetFloat("Speed", 0.8f);
    Step();
    EXPECT_EQ(anim_->currentStateName(), "Run");
    anim_->SetBool("Running", false);
    Step();
    EXPECT_EQ(anim_->currentStateName(), "Idle");
    // Unknown names and wrong types are reported once and change nothing.
    anim_->SetBool("Tri_Shoot", true);
    anim_->SetTrigger("Fire");
    anim_->SetTrigger("Fire");
    Step();
    EXPECT_EQ(anim_->currentStateName(), "Idle");
    EXPECT_EQ(log_.Count("parameter 'Fire' does not exist"), 1);
    EXPECT_EQ(log_.Count("parameter 'Tri_Shoot' does not exist with that type"), 1);
}

TEST_F(AnimatorTest, SwitchingOffAndOnStartsFromTheDefaultState) {
    anim_->SetBool("Running", true);
    anim_->SetFloat("Speed", 1);
    anim_->SetTrigger("Tri_Shoot");
    Step();
    ASSERT_EQ(anim_->currentStateName(), "Shoot");
    anim_->gameObject()->SetActive(false);
    anim_->gameObject()->SetActive(true);
    EXPECT_EQ(anim_->currentStateName(), "Idle");
    EXPECT_FALSE(anim_->GetBool("Running"));
    Step();
    EXPECT_EQ(anim_->currentStateName(), "Idle");
    // A disabled animator stands still.
    anim_->SetEnabled(false);
    const float before = anim_->normalizedTime();
    Step(10);
    EXPECT_FLOAT_EQ(anim_->normalizedTime(), before);
    // Play jumps straight to a state.
    anim_->SetEnabled(true);
    anim_->Play("Run", 0.5f);
    EXPECT_EQ(anim_->currentStateName(), "Run");
    EXPECT_NEAR(anim_->normalizedTime(), 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, ControllerComesFromPrefabDataAndTimeScaleHoldsIt) {
    Json spec = Json::parse(R"({"name": "Escort", "components": [{"type": "Animator"}]})");
    spec["components"][0]["controllerData"] = Json::parse(kGun);
    GameObject* g = InstantiateSpec(spec);
    auto* a = g->GetComponent<Animator>();
    ASSERT_NE(a->runtimeController(), nullptr);
    EXPECT_EQ(a->currentStateName(), "Idle");
    a->SetTrigger("Tri_Shoot");
    Step();
    Time::SetTimeScale(0);
    Step(60);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0);
    Time::SetTimeScale(1);
    Step(15);
    EXPECT_NEAR(a->normalizedTime(), 0.5f, 1e-4f);
    // Broken controller data is refused with a message, not a crash.
    Json bad = Json::parse(
        R"({"name": "X", "components": [{"type": "Animator", "controllerData": {"states": []}}]})");
    GameObject* x = InstantiateSpec(bad);
    EXPECT_EQ(x->GetComponent<Animator>()->runtimeController(), nullptr);
    EXPECT_TRUE(log_.Contains("animator controller has no states"));
    x->GetComponent<Animator>()->SetTrigger("Any");
    Step();
}

}  // namespace
}  // namespace eng::test
