#pragma once
// Reading prefab JSON as the prefab files store it, for the content checks.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/JsonTypes.h"

namespace prefab_json {

// The node's array under key ("children", "components"), or null.
inline const eng::Json* List(const eng::Json* node, const char* key) {
    if (!node) return nullptr;
    auto it = node->find(key);
    return it != node->end() && it->is_array() ? &*it : nullptr;
}
inline const eng::Json* Children(const eng::Json* node) {
    return List(node, "children");
}

// The first entry of a node's list whose field is value, or null.
inline const eng::Json* Find(const eng::Json& node, const char* list, const char* field,
                             const std::string& value) {
    if (const eng::Json* l = List(&node, list))
        for (const eng::Json& c : *l)
            if (c.value(field, std::string()) == value) return &c;
    return nullptr;
}

// The node's first component of a type, or null.
inline const eng::Json* Component(const eng::Json& node, const char* type) {
    return Find(node, "components", "type", type);
}

inline const eng::Json* Child(const eng::Json& node, const std::string& name) {
    return Find(node, "children", "name", name);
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

// The fields of a component that name objects of the prefab (a path, or a list
// of them) but name nothing there; "." is the root. Fields listed in notPaths
// hold other strings (sprite names) and are skipped.
inline std::vector<std::string> UnresolvedPaths(const eng::Json& root, const eng::Json& component,
                                                std::initializer_list<const char*> notPaths = {}) {
    std::vector<std::string> out;
    auto resolves = [&](const eng::Json& v) {
        return !v.is_string() || v.get<std::string>() == "." || At(root, v.get<std::string>()) != nullptr;
    };
    for (auto it = component.begin(); it != component.end(); ++it) {
        bool skip = it.key() == "type";
        for (const char* n : notPaths) skip = skip || it.key() == n;
        if (skip) continue;
        if (it->is_array()) {
            for (const eng::Json& v : *it)
                if (!resolves(v)) out.push_back(it.key() + " names '" + v.get<std::string>() + "'");
        } else if (!resolves(*it)) {
            out.push_back(it.key() + " names '" + it->get<std::string>() + "'");
        }
    }
    return out;
}

}  // namespace prefab_json
