#pragma once
// Reading a level's models as the bundles store them (prefab JSON), for the
// content checks.
#include <string>

#include "engine/core/JsonTypes.h"
#include "engine/core/Math.h"
#include "game/core/PrefabJson.h"

namespace level_json {

using prefab_json::At;
using prefab_json::Child;
using prefab_json::Component;

inline eng::Vec3 Vec(const eng::Json& node, const char* key, eng::Vec3 fallback = eng::Vec3(0)) {
    auto it = node.find(key);
    if (it == node.end() || !it->is_array() || it->size() < 3) return fallback;
    return eng::Vec3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
}

}  // namespace level_json
