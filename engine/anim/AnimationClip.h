#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonTypes.h"

namespace eng {

// How a clip carries on past its end.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

// A call at a moment of a clip. With no callback the event goes to the
// object's AnimationEventHandler components, or else as a message by
// functionName (the float written as text).
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter;
    std::function<void(const AnimationEvent&)> callback;
};

// A named piece of animation: what the engine keeps of it is its length, its
// wrap mode and its events (the renderer may add poses later).
struct AnimationClip {
    std::string name;
    float length = 0;
    WrapMode wrapMode = WrapMode::Default;
    std::vector<AnimationEvent> events;  // fire for every player of the clip

    // {"name": "Run", "length": 0.8, "wrapMode": "Loop",
    //  "events": [{"time": 0.2, "functionName": "Step", "floatParameter": 1}]}
    static std::shared_ptr<AnimationClip> FromJson(const Json& j);
    // A clip from a resource JSON file of that form ("Anim/Enemy_Run"); null when missing.
    static std::shared_ptr<AnimationClip> Load(const std::string& resourcePath);
    Json ToJson() const;
};

// Components that take the animation events of their object.
class AnimationEventHandler {
public:
    virtual ~AnimationEventHandler() = default;
    virtual void OnAnimationEvent(const AnimationEvent& e) = 0;
};

NLOHMANN_JSON_SERIALIZE_ENUM(WrapMode, {{WrapMode::Default, "Default"},
                                        {WrapMode::Once, "Once"},
                                        {WrapMode::Loop, "Loop"},
                                        {WrapMode::PingPong, "PingPong"},
                                        {WrapMode::ClampForever, "ClampForever"}})

}  // namespace eng
