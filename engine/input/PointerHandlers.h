#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/Key.h"
#include "engine/input/PointerEventData.h"

namespace eng {

// Interfaces a component implements to take pointer events. The event system
// finds them on the object under the pointer, or on its nearest ancestor that
// has one (a click on a button's label reaches the button).
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;
};
// Selection: the pressed selectable (a text field) keeps the keyboard until
// something else is pressed.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
};
class DeselectHandler {
public:
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect() = 0;
};
class KeyboardHandler {
public:
    virtual ~KeyboardHandler() = default;
    virtual void OnTextInput(const std::string& utf8) = 0;
    virtual void OnKeyDown(Key key) = 0;
};

// Finding and calling handlers.
class EventDispatch {
public:
    // A component takes events while it is live: a behaviour when active and
    // enabled, any other component while its object is active.
    static bool Accepts(const Component* c) {
        if (!c || c->destroyPending() || !c->gameObject() || !c->gameObject()->activeInHierarchy())
            return false;
        if (auto* b = dynamic_cast<const Behaviour*>(c)) return b->enabled();
        return true;
    }
    template <class H>
    static bool Has(const GameObject* g) {
        if (!g) return false;
        for (const auto& c : g->components())
            if (dynamic_cast<H*>(c.get()) && Accepts(c.get())) return true;
        return false;
    }
    // Calls every live handler of this kind on the object; true when there was one.
    template <class H, class F>
    static bool Execute(GameObject* g, F&& f) {
        if (!g) return false;
        bool any = false;
        // Index loop: a handler may add components.
        for (size_t i = 0; i < g->components().size(); ++i) {
            Component* c = g->components()[i].get();
            auto* h = dynamic_cast<H*>(c);
            if (!h || !Accepts(c)) continue;
            any = true;
            f(*h);
        }
        return any;
    }
    // The object itself or its nearest ancestor with a handler of this kind.
    template <class H>
    static GameObject* GetEventHandler(GameObject* g) {
        for (Transform* t = g ? &g->transform() : nullptr; t; t = t->parent())
            if (Has<H>(t->gameObject())) return t->gameObject();
        return nullptr;
    }
    // Delivers to the nearest handler up the tree; returns the object that took it.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* g, F&& f) {
        GameObject* target = GetEventHandler<H>(g);
        if (target) Execute<H>(target, f);
        return target;
    }
};

}  // namespace eng
