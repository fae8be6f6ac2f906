/*
 * Stores each object's UI pieces in an array indexed by object slot, with a generation number to
 * tell a slot's present owner from an earlier one. Writers go through Slot, which grows or resets
 * entries; Parts only reads.
 */
#include "engine/ui/UiTree.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"

namespace eng {

UiTree::Entry& UiTree::Slot(const GameObject& g) {
    const std::uint32_t s = g.slot();
    // Grows with headroom: slot 10 gives 16 entries. Growth invalidates references returned
    // earlier.
    if (s >= entries_.size()) entries_.resize(s + 1 + s / 2);
    Entry& e = entries_[s];
    // A slot reused by a new object starts afresh.
    if (e.gen != g.generation()) e = Entry{g.generation(), {}};
    return e;
}

const UiTree::Entry* UiTree::Find(const GameObject& g) const {
    const std::uint32_t s = g.slot();
    if (s >= entries_.size() || entries_[s].gen != g.generation()) return nullptr;
    return &entries_[s];
}

UiParts UiTree::Parts(const GameObject& g) const {
    const Entry* e = Find(g);
    if (!e) return {};
    // A copy: disabled pieces are hidden from the caller but stay stored for when they are enabled
    // again.
    UiParts p = e->parts;
    if (p.graphic && !p.graphic->enabled()) p.graphic = nullptr;
    if (p.mask && !p.mask->enabled()) p.mask = nullptr;
    if (p.group && !p.group->enabled()) p.group = nullptr;
    if (p.layout && !p.layout->enabled()) p.layout = nullptr;
    if (p.fitter && !p.fitter->enabled()) p.fitter = nullptr;
    return p;
}

}  // namespace eng
