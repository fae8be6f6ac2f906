/*
 * Keeps a value and a handle size within 0..1 and shows both through the handle's anchors.
 * Dragging turns the pointer's place on the handle's parent into a value and goes through
 * SetValue, which redraws before it tells listeners.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectLayout.h"

namespace eng {

void Scrollbar::SetValue(float v) {
    v = Clamp01(v);
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    onValueChanged.Invoke(value_);
}

void Scrollbar::SetSize(float s) {
    size_ = Clamp01(s);
    UpdateVisuals();
}

// Fields exposes value_ and size_ directly, past the setters, so both are clamped here, without an
// event.
void Scrollbar::OnEnable() {
    value_ = Clamp01(value_);
    size_ = Clamp01(size_);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    GameObject* h = handleRect.get();
    if (!h) return;
    RectData& r = h->transform().EnsureRect();
    const int a = axis();
    const float v = reversed() ? 1 - value_ : value_;
    // Value 0.5 and size 0.2 give anchors 0.4 to 0.6; value 1 ends exactly at 1.
    r.anchorMin[a] = v * (1 - size_);
    r.anchorMax[a] = r.anchorMin[a] + size_;
}

void Scrollbar::OnDrag(PointerEventData& e) {
    GameObject* h = handleRect.get();
    if (e.button != 0 || !IsInteractable() || !h || !h->transform().parent()) return;
    Transform& track = *h->transform().parent();
    Vec2 local;
    if (!RectLayout::ScreenPointToLocalPoint(track, e.position, local)) return;
    const Rect r = RectLayout::LocalRect(track);
    const int a = axis();
    // On a track of 100 with size 0.2 the handle can travel 80, so a pointer at 50 gives (50 - 10)
    // / 80 = 0.5.
    const float free = r.size()[a] * (1 - size_);
    if (free <= 0) return;
    // The pointer holds the handle by its middle.
    const float n = Clamp01((local[a] - r.min()[a] - r.size()[a] * size_ * 0.5f) / free);
    SetValue(reversed() ? 1 - n : n);
}

void Scrollbar::Fields(FieldList<Scrollbar>& f) {
    SelectableFields(f);
    EW_FIELDS(f, Scrollbar, handleRect, direction)
        .Add("value", &Scrollbar::value_)
        .Add("size", &Scrollbar::size_);
}

EW_COMPONENT(Scrollbar);

}  // namespace eng
