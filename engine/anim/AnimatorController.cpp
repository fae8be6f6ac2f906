/*
 * Reads animator controllers from JSON and looks up their states and parameters by name. Load
 * fetches the resource and passes it to FromJson, which fills a new controller, then checks the
 * references between its parts. Malformed data or a lack of states gives null, while a bad
 * reference is logged and the controller is still returned. Animator relies on these checks when
 * it picks its first state.
 */
#include "engine/anim/AnimatorController.h"

#include <map>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace eng {

// A name not in a table reads as that table's first entry: an unknown parameter type becomes
// Trigger and an unknown mode becomes If.
NLOHMANN_JSON_SERIALIZE_ENUM(AnimatorController::ParamType,
                             {{AnimatorController::ParamType::Trigger, "Trigger"},
                              {AnimatorController::ParamType::Bool, "Bool"},
                              {AnimatorController::ParamType::Float, "Float"},
                              {AnimatorController::ParamType::Int, "Int"}})
NLOHMANN_JSON_SERIALIZE_ENUM(AnimatorController::Condition::Mode,
                             {{AnimatorController::Condition::Mode::If, "If"},
                              {AnimatorController::Condition::Mode::IfNot, "IfNot"},
                              {AnimatorController::Condition::Mode::Greater, "Greater"},
                              {AnimatorController::Condition::Mode::Less, "Less"},
                              {AnimatorController::Condition::Mode::Equals, "Equals"},
                              {AnimatorController::Condition::Mode::NotEqual, "NotEqual"}})

const AnimatorController::State* AnimatorController::FindState(const std::string& name) const {
    // Of states with the same name the first is found. The pointer leads into the states vector,
    // so it is good only while the controller lives and that vector does not change.
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorController::Parameter* AnimatorController::FindParameter(const std::string& name) const {
    // Follows the same rules as FindState: first match, pointer into the vector, null when there
    // is none.
    for (const auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const Json& j) {
    if (!j.is_object()) return nullptr;
    auto c = std::make_shared<AnimatorController>();
    try {
        for (const Json& s : j.value("states", Json::array())) {
            State st;
            // A missing name throws and so rejects the whole controller, as do a transition
            // without "to" and a condition without "parameter"; the other keys have defaults.
            st.name = s.at("name").get<std::string>();
            // Never negative, so Animator's test for length > 0 separates only empty states from
            // timed ones.
            st.length = std::max(0.0f, s.value("length", 1.0f));
            st.loop = s.value("loop", false);
            st.speed = s.value("speed", 1.0f);
            c->states.push_back(st);
        }
        for (const Json& p : j.value("parameters", Json::array())) {
            Parameter par;
            par.name = p.at("name").get<std::string>();
            par.type = p.value("type", ParamType::Trigger);
            const Json d = p.value("default", Json(0));
            // Parameters of every type keep their default as a float, so true becomes 1 and false
            // 0. A default that is neither a boolean nor a number throws.
            par.defaultValue = d.is_boolean() ? (d.get<bool>() ? 1.0f : 0.0f) : d.get<float>();
            c->parameters.push_back(par);
        }
        for (const Json& t : j.value("transitions", Json::array())) {
            Transition tr;
            tr.from = t.value("from", std::string());
            tr.to = t.at("to").get<std::string>();
            // Presence of the key is what counts: "exitTime": 0 still makes an exit time, which
            // lets a transition without conditions fire at once, whereas leaving the key out means
            // such a transition is not taken.
            if (t.contains("exitTime")) {
                tr.hasExitTime = true;
                tr.exitTime = t["exitTime"].get<float>();
            }
            tr.canTransitionToSelf = t.value("canTransitionToSelf", true);
            for (const Json& cj : t.value("conditions", Json::array())) {
                Condition cond;
                cond.parameter = cj.at("parameter").get<std::string>();
                cond.mode = cj.value("mode", Condition::Mode::If);
                cond.threshold = cj.value("threshold", 0.0f);
                tr.conditions.push_back(cond);
            }
            c->transitions.push_back(std::move(tr));
        }
        // Checked only after parsing, when the full list of states is known.
        c->defaultState = j.value("defaultState", std::string());
    } catch (const std::exception& ex) {
        Log::Error(std::string("animator controller data is malformed: ") + ex.what());
        return nullptr;
    }
    // Animator::Rebind takes states.front() when no default is named, so an empty list must not
    // get through.
    if (c->states.empty()) {
        Log::Error("animator controller has no states");
        return nullptr;
    }
    if (!c->defaultState.empty() && !c->FindState(c->defaultState)) {
        Log::Error("animator controller's default state '" + c->defaultState + "' is not among its states");
        // An empty default makes Animator start in the first state instead of one that does not
        // exist.
        c->defaultState.clear();
    }
    for (const auto& t : c->transitions) {
        // Logged only: TryTransition skips a transition whose target is missing, and a condition
        // on a missing parameter never holds, so the rest of the controller keeps working.
        if (!c->FindState(t.to)) Log::Error("animator transition leads to a missing state '" + t.to + "'");
        for (const auto& cond : t.conditions)
            if (!c->FindParameter(cond.parameter))
                Log::Error("animator transition names a missing parameter '" + cond.parameter + "'");
    }
    return c;
}

// Null means either that the resource was not found or that FromJson refused it; both cases are
// logged, except that JSON which is not an object gives null silently.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& resourcePath) {
    auto json = Assets::LoadResourceJson(resourcePath);
    if (!json) {
        Log::Error("animator controller '" + resourcePath + "' could not be found");
        return nullptr;
    }
    return FromJson(*json);
}

}  // namespace eng
