/*
 * Builds scene tree nodes, attaches their components, and finds or destroys them. Ownership runs
 * downwards: a scene holds its roots, a transform its children, an object its components; the
 * pointers handed out are plain and own nothing. Changes to activation and components are reported
 * to the World, which also queues destruction. Searches go through the active scene first, then
 * the persistent one.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace eng {

GameObject::GameObject(std::string n) : name(std::move(n)), transform_(this) {}

GameObject::~GameObject() {
    // Children first, then components, so nothing outlives what it points at.
    transform_.children_.clear();
    // Cleared by hand because members are destroyed in reverse order of declaration, which would
    // take the components before the children.
    components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = obj.get();
    World& w = World::Get();
    if (parent) {
        raw->transform_.parent_ = &parent->transform_;
        // The parent link and ownership are both in place before the world is told, so it finds
        // the object already in the tree.
        parent->transform_.children_.push_back(std::move(obj));
        w.OnActivationChanged(raw);
    } else {
        w.PlaceRoot(std::move(obj), &w.activeScene());
    }
    return raw;
}

Scene* GameObject::scene() const {
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject()->scene_;
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    World::Get().OnActivationChanged(this);
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Set before the world hears of the component, since transform() and gameObject() depend on
    // it.
    raw->owner_ = this;
    components_.push_back(std::move(c));
    if (World* w = World::Current()) w->OnComponentAdded(raw);
    return raw;
}

bool GameObject::SendMessage(std::string_view msg, const std::string& arg) {
    bool taken = false;
    // Goes by index because a handler may add components and so reallocate the vector, which would
    // break iterators. The size is read afresh each time, so a component added on the way gets the
    // message too.
    for (size_t i = 0; i < components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(components_[i].get());
        if (b && b->isActiveAndEnabled() && b->OnMessage(msg, arg)) taken = true;
    }
    if (!taken) Log::Warning("SendMessage " + std::string(msg) + " has no receiver on '" + name + "'");
    return taken;
}

namespace {
template <class F>
GameObject* Search(GameObject* obj, F&& match) {
    // An inactive or dying object hides its whole subtree. The rest is visited depth first, a
    // parent before its children.
    if (!obj->activeInHierarchy() || obj->destroyPending()) return nullptr;
    if (match(obj)) return obj;
    for (int i = 0; i < obj->transform().childCount(); ++i)
        if (GameObject* g = Search(obj->transform().GetChild(i)->gameObject(), match)) return g;
    return nullptr;
}

template <class F>
GameObject* SearchScenes(F&& match) {
    World& w = World::Get();
    for (Scene* s : {&w.activeScene(), &w.persistentScene()})
        for (const auto& r : s->roots())
            if (GameObject* g = Search(r.get(), match)) return g;
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    const size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos)
        return SearchScenes([&](GameObject* g) { return g->name == nameOrPath; });
    // "A/B/C" splits into root "A" and the remaining path "B/C".
    std::string_view rootName = nameOrPath.substr(0, slash);
    std::string_view rest = nameOrPath.substr(slash + 1);
    World& w = World::Get();
    for (Scene* s : {&w.activeScene(), &w.persistentScene()}) {
        for (const auto& r : s->roots()) {
            // Roots may share a name, so one that lacks the path does not end the search.
            if (r->name != rootName || !r->activeInHierarchy()) continue;
            if (Transform* t = r->transform().Find(rest); t && t->gameObject()->activeInHierarchy())
                return t->gameObject();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return SearchScenes([&](GameObject* g) { return g->tag == tag; });
}

std::vector<GameObject*> GameObject::FindAllWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    SearchScenes([&](GameObject* g) {
        if (g->tag == tag) out.push_back(g);
        // Never reporting a match keeps the search going through the remaining objects.
        return false;
    });
    return out;
}

void Destroy(Object* obj, float delaySeconds) {
    if (!obj) return;
    // With no current world the call does nothing.
    if (World* w = World::Current()) w->QueueDestroy(obj, delaySeconds);
}

void DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    World::Get().MakePersistent(obj);
}

}  // namespace eng
