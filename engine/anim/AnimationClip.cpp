/*
 * Converts animation clips from JSON and back. Load fetches a resource's JSON and passes it to
 * FromJson, which gives either a complete clip or null; ToJson writes the same keys. An event's
 * callback has no JSON form, so it does not survive the round trip.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace eng {

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& j) {
    if (!j.is_object()) return nullptr;
    auto clip = std::make_shared<AnimationClip>();
    try {
        clip->name = j.value("name", std::string());
        // A negative length becomes 0, because AnimationState clamps event times to the range 0 to
        // length, which must not be reversed.
        clip->length = std::max(0.0f, j.value("length", 0.0f));
        // A name missing from the enum's table reads as Default, the table's first entry.
        if (auto it = j.find("wrapMode"); it != j.end()) clip->wrapMode = it->get<WrapMode>();
        if (auto it = j.find("events"); it != j.end() && it->is_array()) {
            for (const Json& e : *it) {
                AnimationEvent ev;
                ev.time = e.value("time", 0.0f);
                ev.functionName = e.value("functionName", std::string());
                ev.floatParameter = e.value("floatParameter", 0.0f);
                ev.intParameter = e.value("intParameter", 0);
                ev.stringParameter = e.value("stringParameter", std::string());
                clip->events.push_back(std::move(ev));
            }
        }
    } catch (const std::exception& ex) {
        // A value of the wrong type, even in a single event, rejects the whole clip.
        Log::Error(std::string("animation clip data is malformed: ") + ex.what());
        return nullptr;
    }
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& resourcePath) {
    auto json = Assets::LoadResourceJson(resourcePath);
    if (!json) {
        Log::Error("animation clip '" + resourcePath + "' could not be found");
        return nullptr;
    }
    auto clip = FromJson(*json);
    // "Anim/Enemy_Run" gives "Enemy_Run"; without a slash, npos + 1 wraps to 0 and the whole path
    // is the name.
    if (clip && clip->name.empty()) clip->name = resourcePath.substr(resourcePath.find_last_of('/') + 1);
    return clip;
}

Json AnimationClip::ToJson() const {
    Json j{{"name", name}, {"length", length}, {"wrapMode", wrapMode}};
    Json evs = Json::array();
    for (const auto& e : events)
        evs.push_back({{"time", e.time},
                       {"functionName", e.functionName},
                       {"floatParameter", e.floatParameter},
                       {"intParameter", e.intParameter},
                       {"stringParameter", e.stringParameter}});
    j["events"] = std::move(evs);
    return j;
}

}  // namespace eng
