/*
 * Folds the canvas groups above an object into one alpha and two switches. Combined climbs to the
 * top of the tree collecting enabled groups, then runs Apply from the outermost inwards.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/UiTree.h"

namespace eng {

// Alpha 0.5 inside alpha 0.5 gives 0.25, and a switch turned off above stays off below, unless
// ignoreParentGroups starts afresh from the defaults.
CanvasGroup::State CanvasGroup::Apply(State in, const CanvasGroup& g) {
    State s = g.ignoreParentGroups ? State{} : in;
    s.alpha *= Clamp01(g.alpha);
    s.interactable = s.interactable && g.interactable;
    s.blocksRaycasts = s.blocksRaycasts && g.blocksRaycasts;
    return s;
}

CanvasGroup::State CanvasGroup::Combined(const Transform& t) {
    std::vector<const CanvasGroup*> groups;
    for (const Transform* p = &t; p; p = p->parent())
        for (const auto& c : p->gameObject()->components())
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get());
                g && g->enabled() && !g->destroyPending())
                groups.push_back(g);
    State s;
    // Outermost first, so that ignoreParentGroups discards only what lies above its group.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) s = Apply(s, **it);
    return s;
}

void CanvasGroup::OnCreate() {
    UiTree::Get().Set(*gameObject(), &UiParts::group, this);
}
void CanvasGroup::OnDestroy() {
    UiTree::Get().Clear(*gameObject(), &UiParts::group, this);
}

void CanvasGroup::Fields(FieldList<CanvasGroup>& f) {
    EW_FIELDS(f, CanvasGroup, alpha, interactable, blocksRaycasts, ignoreParentGroups);
}

EW_COMPONENT(CanvasGroup);

}  // namespace eng
