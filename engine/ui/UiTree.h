#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

class Graphic;
class RectMask;
class CanvasGroup;
class LayoutGroup;
class ContentSizeFitter;

// The UI pieces of each object, kept by the pieces themselves as they are
// created and destroyed, so the walks over a canvas (layout, hit testing,
// drawing) look them up by the object's slot instead of casting through
// every component of every object.
struct UiParts {
    Graphic* graphic = nullptr;
    RectMask* mask = nullptr;
    CanvasGroup* group = nullptr;
    LayoutGroup* layout = nullptr;
    ContentSizeFitter* fitter = nullptr;
};

class UiTree : public Service {
public:
    static UiTree& Get() { return World::Get().GetService<UiTree>(); }

    // The enabled pieces of an object (null where it has none, or they are off).
    UiParts Parts(const GameObject& g) const;

    template <class T>
    void Set(const GameObject& g, T* UiParts::*member, T* value) {
        Slot(g).parts.*member = value;
    }
    template <class T>
    void Clear(const GameObject& g, T* UiParts::*member, const T* value) {
        Entry& e = Slot(g);
        if (e.parts.*member == value) e.parts.*member = nullptr;
    }

    // An object is walked while it is active and not about to be destroyed.
    static bool Visible(const GameObject& g) { return g.activeSelf() && !g.destroyPending(); }

private:
    struct Entry {
        std::uint32_t gen = 0;
        UiParts parts;
    };
    Entry& Slot(const GameObject& g);
    const Entry* Find(const GameObject& g) const;
    std::vector<Entry> entries_;  // indexed by object slot
};

}  // namespace eng
