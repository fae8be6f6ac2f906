#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/JsonTypes.h"

namespace eng {

// A template of an object tree: the JSON of its root object.
//   {"name", "tag", "layer", "active", "pos", "rot", "scale",
//    "rect": {"anchorMin", "anchorMax", "pivot", "size", "pos"},
//    "components": [{"type": "Name", <fields>}], "children": [...],
//    "prefab": "resource path"  (an instance of another prefab; the keys here override it),
//    "overrides": [{"path": "Child/Path", "type": "Name", <fields>}]}
struct Prefab {
    std::string name;
    std::shared_ptr<const Json> spec;
    bool valid() const { return spec != nullptr; }
};

// Builds a copy of the prefab under parent (or at the active scene's root),
// running the created and enabled stages of the whole copy before returning.
GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr, bool worldPositionStays = false);
GameObject* InstantiateSpec(const Json& spec, GameObject* parent = nullptr, bool worldPositionStays = false);
// Copies a live object with its serialised fields; references inside the copy
// point into the copy, others keep their targets.
GameObject* Instantiate(GameObject* original, GameObject* parent = nullptr, bool worldPositionStays = false);

// Writes an object tree as prefab JSON (external references need the list).
Json Serialize(GameObject* root, std::vector<Object*>* external = nullptr);

// Scene files live at <assets>/Scenes/<name>.json: {"objects": [prefab JSON...]}.
bool SceneFileExists(const std::string& name);
// The file reads as a scene: a JSON object with its list of objects. A file
// cut short or of another shape is not, though it exists.
bool SceneFileReadable(const std::string& name);
bool LoadSceneFile(const std::string& name);

}  // namespace eng
