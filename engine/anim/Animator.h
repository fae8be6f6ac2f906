#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"

namespace eng {

// Runs an animator controller: one current state whose time moves on, and
// transitions taken when their conditions hold. A trigger stays set until a
// transition uses it (or it is reset). Transitions are immediate. A state that
// does not loop holds its last pose at the end while its normalised time goes
// on past 1.
class Animator : public Behaviour, public AnimationSystem::Client {
public:
    struct StateInfo {
        std::string name;
        float normalizedTime = 0;  // whole loops in the integer part
        float length = 0;
        float speed = 1;
        bool loop = false;
        bool IsName(const std::string& n) const { return name == n; }
    };

    std::string controller;  // resource path of a controller asset, or:
    Json controllerData;     // a controller written inline in the prefab
    float speed = 1;
    bool useUnscaledTime = false;

    void SetController(std::shared_ptr<const AnimatorController> c);
    const AnimatorController* runtimeController() const { return controller_.get(); }

    // A parameter's number, for code that keeps ids instead of names (32-bit FNV-1a of the name).
    static int StringToHash(const std::string& name);
    void SetTrigger(int id) { SetTrigger(NameOf(id)); }
    void ResetTrigger(int id) { ResetTrigger(NameOf(id)); }
    void SetBool(int id, bool v) { SetBool(NameOf(id), v); }
    bool GetBool(int id) const { return GetBool(NameOf(id)); }
    void SetFloat(int id, float v) { SetFloat(NameOf(id), v); }
    void SetInteger(int id, int v) { SetInteger(NameOf(id), v); }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool v);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float v);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int v);
    int GetInteger(const std::string& name) const;
    bool HasParameter(const std::string& name) const;
    bool HasState(const std::string& name) const;

    // Jumps to a state at once (normalisedTime 0 is its start).
    void Play(const std::string& state, float normalizedTime = 0);
    StateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    const std::string& currentStateName() const { return current_; }
    float normalizedTime() const { return GetCurrentAnimatorStateInfo().normalizedTime; }
    // Clips playing on the base layer: one while in a state with a clip.
    int GetCurrentAnimatorClipInfoCount(int layer = 0) const;
    bool IsInTransition(int = 0) const { return false; }
    // Recorded playback is not kept, so there is nothing to stop.
    void StopPlayback() {}
    // Back to the default state with every parameter at its default.
    void Rebind();

    void OnCreate() override;
    // As the animator restarts when switched on again, its object shows the default state.
    void OnEnable() override;
    void OnDisable() override;
    void AnimationTick(float dt) override;
    bool usesUnscaledTime() const override { return useUnscaledTime; }
    static void Fields(FieldList<Animator>& f);

private:
    // The name of the controller's parameter with this id ("" when none has it).
    std::string NameOf(int id) const;
    // The parameter if it exists with this type; a warning once per name otherwise.
    const AnimatorController::Parameter* Param(const std::string& name,
                                               AnimatorController::ParamType type) const;
    bool Holds(const AnimatorController::Condition& c) const;
    // Takes the first transition whose conditions hold; true when one was taken.
    bool TryTransition();
    void Enter(const std::string& state);

    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, float> values_;  // bools, ints and floats
    std::set<std::string> triggers_;
    std::string current_;
    double time_ = 0;
    std::uint64_t enteredFrame_ = 0;
    mutable std::set<std::string> warned_;
};

}  // namespace eng
