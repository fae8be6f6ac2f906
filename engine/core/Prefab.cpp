/*
 * Turns prefab JSON into object trees and live trees back into JSON. Build makes the objects and
 * fills their components through the ComponentTypes table, while work that needs the finished tree
 * gathers in the context's pending list. That list must run after Build and before the tree enters
 * the world, which Place and LoadSceneFile both do. Cloning a live object is Serialize followed by
 * Build, with a side list carrying the references that lead out of the tree.
 */
#include "engine/core/Prefab.h"

#include <filesystem>

#include "engine/core/Assets.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

// ---------------------------------------------------------------- component types

namespace {
struct TypeTable {
    std::vector<ComponentTypes::TypeInfo> types;
};
TypeTable& Types() {
    static TypeTable t;
    return t;
}
}  // namespace

// A second type with the same name replaces the first in its place. A new name may move the whole
// vector, so a pointer from Find holds only until the next Add.
void ComponentTypes::Add(TypeInfo info) {
    for (auto& t : Types().types) {
        if (t.name == info.name) {
            t = std::move(info);
            return;
        }
    }
    Types().types.push_back(std::move(info));
}

const ComponentTypes::TypeInfo* ComponentTypes::Find(const std::string& name) {
    for (auto& t : Types().types)
        if (t.name == name) return &t;
    return nullptr;
}

// Matches the exact type: a class derived from a registered component is not found through its
// base.
const ComponentTypes::TypeInfo* ComponentTypes::Find(std::type_index type) {
    for (auto& t : Types().types)
        if (t.type == type) return &t;
    return nullptr;
}

// Reads the paths that RefTo writes: "." is the root itself, and an empty path means no reference.
GameObject* RefResolver::Resolve(const std::string& path) const {
    if (!root) return nullptr;
    if (path == ".") return root;
    if (path.empty()) return nullptr;
    Transform* t = root->transform().Find(path);
    return t ? t->gameObject() : nullptr;
}

namespace {
// Climbs from t towards root, putting each name in front: a Hand under Arm under root gives
// "Arm/Hand". The root's own name is left out, so t == root gives an empty string.
std::string PathFrom(const Transform* root, const Transform* t) {
    std::string path;
    for (; t && t != root; t = t->parent())
        path = path.empty() ? t->gameObject()->name : t->gameObject()->name + "/" + path;
    return path;
}
}  // namespace

// Has three results: null for no target, a path for a target inside the tree, and {"$ext": n} for
// one outside it, where n is its index in the external list.
Json WriteContext::RefTo(Object* target) const {
    if (!target) return nullptr;
    GameObject* g = dynamic_cast<GameObject*>(target);
    if (!g)
        if (auto* c = dynamic_cast<Component*>(target)) g = c->gameObject();
    // Inside the tree: the path of the object (a component is found again by its type).
    if (g && root && g->transform().IsChildOf(&root->transform())) {
        const std::string path = PathFrom(&root->transform(), &g->transform());
        return path.empty() ? "." : path;
    }
    // With no list to hold the pointer, a reference out of the tree is written as null.
    if (!external) return nullptr;
    external->push_back(target);
    // The index is that of the entry just pushed, so the first outside reference gets 0. A target
    // referred to twice gets two entries.
    return Json{{"$ext", external->size() - 1}};
}

// ---------------------------------------------------------------- building

namespace {
// Anything but an array that converts cleanly yields def, so a malformed value does not stop the
// build.
Vec3 ReadVec3(const Json& j, Vec3 def) {
    if (!j.is_array()) return def;
    try {
        return j.get<Vec3>();
    } catch (const std::exception&) {
        return def;
    }
}
Vec2 ReadVec2(const Json& j, Vec2 def) {
    if (!j.is_array()) return def;
    try {
        return j.get<Vec2>();
    } catch (const std::exception&) {
        return def;
    }
}

// Declared ahead because ApplyOverrides and Build call each other for children.
std::unique_ptr<GameObject> Build(const Json& spec, BuildContext& ctx, int depth);

// Serves both a fresh object and a placed nested prefab. Simple keys replace a value only when
// present with the right type, while components and children are added to those already there.
void ApplyOverrides(GameObject* obj, const Json& spec, BuildContext& ctx, int depth) {
    if (auto it = spec.find("name"); it != spec.end() && it->is_string()) obj->name = it->get<std::string>();
    if (auto it = spec.find("tag"); it != spec.end() && it->is_string()) obj->tag = it->get<std::string>();
    if (auto it = spec.find("layer"); it != spec.end() && it->is_number_integer())
        obj->layer = it->get<int>();
    if (auto it = spec.find("active"); it != spec.end() && it->is_boolean()) obj->SetActive(it->get<bool>());
    Transform& t = obj->transform();
    if (auto it = spec.find("pos"); it != spec.end()) t.SetLocalPosition(ReadVec3(*it, t.localPosition()));
    if (auto it = spec.find("rot"); it != spec.end()) t.SetLocalEulerAngles(ReadVec3(*it, Vec3(0)));
    if (auto it = spec.find("scale"); it != spec.end()) t.SetLocalScale(ReadVec3(*it, t.localScale()));
    if (auto it = spec.find("rect"); it != spec.end() && it->is_object()) {
        RectData& r = t.EnsureRect();
        const Json& rj = *it;
        if (rj.contains("anchorMin")) r.anchorMin = ReadVec2(rj["anchorMin"], r.anchorMin);
        if (rj.contains("anchorMax")) r.anchorMax = ReadVec2(rj["anchorMax"], r.anchorMax);
        if (rj.contains("pivot")) r.pivot = ReadVec2(rj["pivot"], r.pivot);
        if (rj.contains("size")) r.sizeDelta = ReadVec2(rj["size"], r.sizeDelta);
        if (rj.contains("pos")) r.anchoredPosition = ReadVec2(rj["pos"], r.anchoredPosition);
    }
    if (auto it = spec.find("components"); it != spec.end() && it->is_array()) {
        for (const Json& cj : *it) {
            const std::string type = cj.value("type", std::string());
            const auto* info = ComponentTypes::Find(type);
            if (!info) {
                // An unknown type costs only this one component; the rest of the object is still
                // built.
                Log::Error("prefab '" + obj->name + "' names an unknown component type '" + type + "'");
                continue;
            }
            // Attached first, so the reader fills a component that already has its game object.
            Component* c = obj->Attach(info->make());
            info->read(*c, cj, ctx);
        }
    }
    if (auto it = spec.find("children"); it != spec.end() && it->is_array()) {
        for (const Json& chj : *it) {
            // Children share ctx, so their references resolve from the same root and their pending
            // work joins the same list. A child that fails to build is dropped and its siblings go
            // on.
            auto child = Build(chj, ctx, depth + 1);
            if (!child) continue;
            obj->transform().AdoptChild(std::move(child));
        }
    }
}

// Changes objects deep inside a nested prefab, found by path from its root; an empty path means
// the root itself.
void ApplyFieldOverrides(GameObject* root, const Json& spec, BuildContext& ctx) {
    auto it = spec.find("overrides");
    if (it == spec.end() || !it->is_array()) return;
    for (const Json& o : *it) {
        const std::string path = o.value("path", std::string());
        Transform* t = path.empty() ? &root->transform() : root->transform().Find(path);
        // A tag alone retags one object of the nested prefab for this placement.
        if (auto tag = o.find("tag"); t && tag != o.end() && tag->is_string() && !o.contains("type")) {
            t->gameObject()->tag = tag->get<std::string>();
            continue;
        }
        const auto* info = ComponentTypes::Find(o.value("type", std::string()));
        if (!t || !info) {
            Log::Error("prefab override at '" + path + "' finds no such object or component");
            continue;
        }
        for (const auto& c : t->gameObject()->components()) {
            // Only the first component of exactly this type takes the fields; a second one on the
            // same object keeps its own.
            if (std::type_index(typeid(*c)) == info->type) {
                info->read(*c, o, ctx);
                break;
            }
        }
    }
}

// Returns null for a spec that isn't an object, for a nested prefab that can't be built and past
// the depth limit. The first object made with a ctx becomes its root, from which reference paths
// start.
std::unique_ptr<GameObject> Build(const Json& spec, BuildContext& ctx, int depth) {
    if (!spec.is_object()) return nullptr;
    // Children and nested prefabs both add to depth, so a prefab that contains itself ends here
    // instead of recursing without end.
    if (depth > 64) {
        Log::Error("prefab nesting is too deep");
        return nullptr;
    }
    std::unique_ptr<GameObject> obj;
    if (auto it = spec.find("prefab"); it != spec.end() && it->is_string()) {
        auto inner = Assets::LoadPrefab(it->get<std::string>());
        if (!inner.valid()) {
            Log::Error("prefab '" + it->get<std::string>() + "' could not be found");
            return nullptr;
        }
        // The nested prefab resolves its own references from its own root.
        BuildContext inner_ctx;
        // The outside list is shared, so an "$ext" index means the same entry at every nesting
        // level.
        inner_ctx.external = ctx.external;
        obj = Build(*inner.spec, inner_ctx, depth + 1);
        if (!obj) return nullptr;
        // Uses inner_ctx, so references in the overrides also start from the nested prefab's root.
        ApplyFieldOverrides(obj.get(), spec, inner_ctx);
        // The nested work waits with the outer work until the whole tree stands.
        for (auto& p : inner_ctx.pending) ctx.pending.push_back(std::move(p));
        if (!ctx.root) ctx.root = obj.get();
        // The placement's own keys go on last, over the nested prefab's values and field
        // overrides, and resolve references from the outer root.
        Json rest = spec;
        rest.erase("prefab");
        ApplyOverrides(obj.get(), rest, ctx, depth);
        return obj;
    }
    obj = std::make_unique<GameObject>(spec.value("name", std::string("GameObject")));
    // Set before the components are read, so they find a root in ctx.
    if (!ctx.root) ctx.root = obj.get();
    ApplyOverrides(obj.get(), spec, ctx, depth);
    return obj;
}
}  // namespace
}  // namespace eng

namespace eng {
namespace {
// Hands ownership to the parent or the world; the returned pointer only observes.
GameObject* Place(std::unique_ptr<GameObject> obj, BuildContext& ctx, GameObject* parent, bool worldStays) {
    // Runs while the tree is complete but not yet placed, so references are filled in before
    // activation.
    for (auto& p : ctx.pending) p();
    GameObject* raw = obj.get();
    World& w = World::Get();
    if (parent) {
        // The object has no parent yet, so its local position and rotation are also its world
        // ones. They must be read before AdoptChild changes what they are relative to.
        const Vec3 wp = raw->transform().localPosition();
        const Quat wr = raw->transform().localRotation();
        parent->transform().AdoptChild(std::move(obj));
        if (worldStays) {
            raw->transform().SetPosition(wp);
            raw->transform().SetRotation(wr);
        }
        // Told after the move, so whatever runs on activation finds the object at its final
        // position.
        w.OnActivationChanged(raw);
    } else {
        w.PlaceRoot(std::move(obj), &w.activeScene());
    }
    return raw;
}
}  // namespace

GameObject* InstantiateSpec(const Json& spec, GameObject* parent, bool worldPositionStays) {
    BuildContext ctx;
    auto obj = Build(spec, ctx, 0);
    if (!obj) return nullptr;
    return Place(std::move(obj), ctx, parent, worldPositionStays);
}

GameObject* Instantiate(const Prefab& prefab, GameObject* parent, bool worldPositionStays) {
    if (!prefab.valid()) {
        Log::Error("Instantiate: the prefab '" + prefab.name + "' is empty");
        return nullptr;
    }
    return InstantiateSpec(*prefab.spec, parent, worldPositionStays);
}

namespace {
// Uses the same keys that ApplyOverrides reads; a field added to one needs its partner in the
// other.
Json Write(GameObject* obj, const WriteContext& w) {
    Json j;
    j["name"] = obj->name;
    j["tag"] = obj->tag;
    j["layer"] = obj->layer;
    j["active"] = obj->activeSelf();
    const Transform& t = obj->transform();
    j["pos"] = t.localPosition();
    j["rot"] = t.localEulerAngles();
    j["scale"] = t.localScale();
    if (const RectData* r = t.rect()) {
        j["rect"] = {{"anchorMin", r->anchorMin},
                     {"anchorMax", r->anchorMax},
                     {"pivot", r->pivot},
                     {"size", r->sizeDelta},
                     {"pos", r->anchoredPosition}};
    }
    Json comps = Json::array();
    for (const auto& c : obj->components()) {
        // A component already marked for destruction must not come back to life in the copy.
        if (c->destroyPending()) continue;
        const auto* info = ComponentTypes::Find(std::type_index(typeid(*c)));
        if (!info) continue;  // not serialisable: the copy goes without it
        Json cj = Json::object();
        cj["type"] = info->name;
        info->write(*c, cj, w);
        comps.push_back(std::move(cj));
    }
    j["components"] = std::move(comps);
    Json kids = Json::array();
    // Children are written in index order, which Build keeps when it adopts them.
    for (int i = 0; i < t.childCount(); ++i) kids.push_back(Write(t.GetChild(i)->gameObject(), w));
    j["children"] = std::move(kids);
    return j;
}
}  // namespace

Json Serialize(GameObject* root, std::vector<Object*>* external) {
    WriteContext w{root, external};
    return Write(root, w);
}

GameObject* Instantiate(GameObject* original, GameObject* parent, bool worldPositionStays) {
    if (!original) return nullptr;
    std::vector<Object*> external;
    // The list holds plain pointers and lives until Place has returned, so pending work can still
    // look up outside targets.
    Json spec = Serialize(original, &external);
    BuildContext ctx;
    ctx.external = &external;
    auto obj = Build(spec, ctx, 0);
    if (!obj) return nullptr;
    // "Crate" becomes "Crate(Clone)". Reference paths leave out the root's name, so renaming it
    // before the pending work runs breaks none of them.
    obj->name = original->name + "(Clone)";
    return Place(std::move(obj), ctx, parent, worldPositionStays);
}

namespace {
std::string ScenePath(const std::string& name) {
    return Assets::Root() + "/Scenes/" + name + ".json";
}
}  // namespace

// Refusing ".." keeps a name from climbing out of the Scenes folder. With ec, a file system error
// reads as false instead of throwing.
bool SceneFileExists(const std::string& name) {
    std::error_code ec;
    return !name.empty() && name.find("..") == std::string::npos &&
           std::filesystem::is_regular_file(ScenePath(name), ec);
}

bool SceneFileReadable(const std::string& name) {
    if (!SceneFileExists(name)) return false;
    auto json = Assets::LoadJsonFile(ScenePath(name));
    if (!json || !json->is_object()) return false;
    auto it = json->find("objects");
    return it != json->end() && it->is_array();
}

bool LoadSceneFile(const std::string& name) {
    auto json = Assets::LoadJsonFile(ScenePath(name));
    if (!json || !json->is_object()) {
        Log::Error("Scene file '" + name + "' could not be read");
        return false;
    }
    auto it = json->find("objects");
    // A scene without an object list loads as an empty one and counts as success, although
    // SceneFileReadable turns it down.
    if (it == json->end() || !it->is_array()) return true;
    World& w = World::Get();
    for (const Json& spec : *it) {
        // A new context for each entry makes each its own root, so reference paths can't lead from
        // one scene object to another.
        BuildContext ctx;
        auto obj = Build(spec, ctx, 0);
        // A failed entry is left out, and the scene still loads with the others.
        if (!obj) continue;
        for (auto& p : ctx.pending) p();
        w.PlaceRoot(std::move(obj), &w.activeScene());
    }
    return true;
}

}  // namespace eng
