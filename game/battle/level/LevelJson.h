#pragma once
// Reading a level's models as the bundles store them (prefab JSON), for the
// content checks.
#include <string>

#include "engine/core/JsonTypes.h"
#include "engine/core/Math.h"

namespace level_json {

inline const eng::Json* Component(const eng::Json& node, const char* type) {
    auto it = node.find("components");
    if (it == node.end() || !it->is_array()) return nullptr;
    for (const eng::Json& c : *it)
        if (c.value("type", std::string()) == type) return &c;
    return nullptr;
}

inline const eng::Json* Child(const eng::Json& node, const std::string& name) {
    auto it = node.find("children");
    if (it == node.end() || !it->is_array()) return nullptr;
    for (const eng::Json& c : *it)
        if (c.value("name", std::string()) == name) return &c;
    return nullptr;
}

// A path of names below node ("Wave1/Npc0_P0").
inline const eng::Json* At(const eng::Json& node, const std::string& path) {
    const eng::Json* n = &node;
    size_t from = 0;
    while (n && from <= path.size()) {
        const size_t slash = path.find('/', from);
        n = Child(*n, path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return n;
}

inline eng::Vec3 Vec(const eng::Json& node, const char* key, eng::Vec3 fallback = eng::Vec3(0)) {
    auto it = node.find(key);
    if (it == node.end() || !it->is_array() || it->size() < 3) return fallback;
    return eng::Vec3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
}

}  // namespace level_json
