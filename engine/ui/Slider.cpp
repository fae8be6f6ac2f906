/*
 * Holds a value within a range and mirrors it in a fill and a handle. Pointer input becomes a
 * fraction of the track, then a value, and ends in Set, which limits it, redraws and notifies in
 * that order. Repeating the current value does nothing.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"

namespace eng {

float Slider::Clamped(float v) const {
    // The limits may be given in either order, while std::clamp requires lo <= hi.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // NaN would pass through std::clamp, so it is replaced first; infinities of either sign also
    // become lo.
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    v = Clamped(v);
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // Works for a falling range too: from 10 to 0, a value of 4 gives -6 / -10 = 0.6.
    return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n) {
    SetValue(minValue + (maxValue - minValue) * Clamp01(n));
}

void Slider::OnCreate() {
    Selectable::OnCreate();
    // Fields exposes value_ directly, past Set, so it is limited here without an event.
    value_ = Clamped(value_);
}

void Slider::OnEnable() {
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int a = axis();
    if (GameObject* fill = fillRect.get()) {
        auto* img = fill->GetComponent<Image>();
        RectData& r = fill->transform().EnsureRect();
        if (img && img->type == Image::Type::Filled) {
            img->SetFillAmount(n);
            // A filled image keeps its full length along the axis because the fill amount already
            // does the cutting; moving the anchors too would shorten it twice.
            r.anchorMin[a] = 0;
            r.anchorMax[a] = 1;
        } else if (reversed()) {
            r.anchorMin[a] = 1 - n;
            r.anchorMax[a] = 1;
        } else {
            r.anchorMin[a] = 0;
            r.anchorMax[a] = n;
        }
    }
    if (GameObject* handle = handleRect.get()) {
        RectData& r = handle->transform().EnsureRect();
        r.anchorMin[a] = r.anchorMax[a] = reversed() ? 1 - n : n;
    }
}

void Slider::UpdateFromPointer(const PointerEventData& e) {
    // The track is the parent of the fill or the handle, or the slider itself.
    Transform* track = &transform();
    if (GameObject* h = handleRect.get(); h && h->transform().parent()) {
        track = h->transform().parent();
    } else if (GameObject* f = fillRect.get(); f && f->transform().parent()) {
        track = f->transform().parent();
    }
    Vec2 local;
    if (!RectLayout::ScreenPointToLocalPoint(*track, e.position, local)) return;
    const Rect r = RectLayout::LocalRect(*track);
    const int a = axis();
    if (r.size()[a] <= 0) return;
    // On a track from -50 to 50, a pointer at 25 gives 75 / 100 = 0.75, or 0.25 when reversed.
    const float n = Clamp01((local[a] - r.min()[a]) / r.size()[a]);
    SetNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base records the press even when the slider is not interactable; only the value change
    // is held back.
    Selectable::OnPointerDown(e);
    if (e.button == 0 && IsInteractable()) UpdateFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button == 0 && IsInteractable()) UpdateFromPointer(e);
}

void Slider::Fields(FieldList<Slider>& f) {
    SelectableFields(f);
    EW_FIELDS(f, Slider, fillRect, handleRect, direction, minValue, maxValue, wholeNumbers)
        .Add("value", &Slider::value_);
}

EW_COMPONENT(Slider);

}  // namespace eng
