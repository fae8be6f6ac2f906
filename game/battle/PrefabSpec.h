#pragma once
#include <string>

#include "engine/core/JsonTypes.h"

// Reading a prefab's JSON the way the content checks do, without building it.
namespace PrefabSpec {
// The node's component of this type, or null.
const eng::Json* Component(const eng::Json& node, const char* type);
// The node's direct child of this name, or null.
const eng::Json* Child(const eng::Json& node, const std::string& name);
// A node by its path of names below node ("Wave1/Npc0_P0"), or null.
const eng::Json* At(const eng::Json& node, const std::string& path);
}  // namespace PrefabSpec
