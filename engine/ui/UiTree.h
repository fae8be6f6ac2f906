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

// What the rect layout last saw of an object (see RectLayout::SyncWith).
struct RectSyncEntry {
    Vec2 local{0}, anchored{0}, ref{0};
    bool valid = false;
};

class UiTree : public Service {
public:
    static UiTree& Get() { return World::Get().GetService<UiTree>(); }

    // The enabled pieces of an object (null where it has none, or they are off).
    UiParts Parts(const GameObject& g) const;
    RectSyncEntry& Sync(const GameObject& g) { return Slot(g).sync; }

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
        RectSyncEntry sync;
    };
    Entry& Slot(const GameObject& g);
    const Entry* Find(const GameObject& g) const;
    std::vector<Entry> entries_;  // indexed by object slot
};

}  // namespace eng
