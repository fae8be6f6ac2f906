#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace eng {

// The UI pieces of one object, found in one pass over its components.
struct UiParts {
    Graphic* graphic = nullptr;
    const RectMask* mask = nullptr;
    const CanvasGroup* group = nullptr;
};

class UiTree {
public:
    static UiParts Parts(const GameObject& g) {
        UiParts p;
        for (const auto& c : g.components()) {
            Component* raw = c.get();
            if (raw->destroyPending()) continue;
            if (auto* gr = dynamic_cast<Graphic*>(raw)) {
                if (!p.graphic && gr->enabled()) p.graphic = gr;
            } else if (auto* m = dynamic_cast<const RectMask*>(raw)) {
                if (m->enabled()) p.mask = m;
            } else if (auto* cg = dynamic_cast<const CanvasGroup*>(raw)) {
                if (cg->enabled()) p.group = cg;
            }
        }
        return p;
    }
    // An object is visited while it and the whole path to the canvas are active.
    static bool Visible(const GameObject& g) { return g.activeSelf() && !g.destroyPending(); }
};

}  // namespace eng
