/*
 * Looks up nodes and components in parsed prefab JSON without copying: results point into the
 * caller's document, which must outlive them. A missing or non-array list reads as not found.
 */
#include "game/battle/PrefabSpec.h"

namespace PrefabSpec {

const eng::Json* Component(const eng::Json& node, const char* type) {
    auto it = node.find("components");
    if (it == node.end() || !it->is_array()) return nullptr;
    for (const eng::Json& c : *it)
        if (c.value("type", std::string()) == type) return &c;
    return nullptr;
}

const eng::Json* Child(const eng::Json& node, const std::string& name) {
    auto it = node.find("children");
    if (it == node.end() || !it->is_array()) return nullptr;
    for (const eng::Json& c : *it)
        if (c.value("name", std::string()) == name) return &c;
    return nullptr;
}

// "Wave1/Npc0_P0" looks up Wave1, then Npc0_P0 inside it. An empty path does not return node
// itself; it searches for a child with an empty name.
const eng::Json* At(const eng::Json& node, const std::string& path) {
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

}  // namespace PrefabSpec
