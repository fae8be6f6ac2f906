#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonTypes.h"

namespace eng {

// The state machine an Animator runs, as written in a controller asset:
//   {"defaultState": "Idle",
//    "states": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Shoot", "length": 0.3, "speed": 1}],
//    "parameters": [{"name": "Tri_Shoot", "type": "Trigger"}, {"name": "RollStart", "type": "Bool"}],
//    "transitions": [{"from": "Any", "to": "Shoot", "conditions": [{"parameter": "Tri_Shoot", "mode":
//    "If"}]},
//                    {"from": "Shoot", "to": "Idle", "exitTime": 1}]}
// A transition from "Any" (or with no "from") leaves whatever state is current.
struct AnimatorController {
    struct State {
        std::string name;
        float length = 1;  // seconds of the state's clip at speed 1
        bool loop = false;
        float speed = 1;
    };
    enum class ParamType { Trigger, Bool, Float, Int };
    struct Parameter {
        std::string name;
        ParamType type = ParamType::Trigger;
        float defaultValue = 0;  // bools and ints as numbers
    };
    struct Condition {
        enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
        std::string parameter;
        Mode mode = Mode::If;
        float threshold = 0;
    };
    struct Transition {
        std::string from;  // "" or "Any": from any state
        std::string to;
        std::vector<Condition> conditions;
        // With an exit time the transition also waits for the state's normalised time to reach it.
        bool hasExitTime = false;
        float exitTime = 1;
        bool canTransitionToSelf = true;  // for transitions from any state
        bool fromAny() const { return from.empty() || from == "Any"; }
    };

    std::vector<State> states;
    std::vector<Parameter> parameters;
    std::vector<Transition> transitions;
    std::string defaultState;  // "" : the first state

    const State* FindState(const std::string& name) const;
    const Parameter* FindParameter(const std::string& name) const;

    // Null (and a logged error) when the data does not describe a controller.
    static std::shared_ptr<const AnimatorController> FromJson(const Json& j);
    // A controller asset by resource path, read once.
    static std::shared_ptr<const AnimatorController> Load(const std::string& resourcePath);
};

}  // namespace eng
