/*
 * Derives a widget's state on request from two pointer flags and the interaction switches, so no
 * stored state can fall out of step with them.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace eng {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::Combined(transform()).interactable;
}

// The order sets the priority: disabled hides a press, and a press hides hovering.
Selectable::State Selectable::state() const {
    if (!IsInteractable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    return hovered_ ? State::Highlighted : State::Normal;
}

void Selectable::OnCreate() {
    transform().EnsureRect();
    if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

// Clears both flags, so a widget disabled in mid-press does not come back pressed.
void Selectable::OnDisable() {
    pressed_ = false;
    hovered_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
}
void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button == 0) pressed_ = true;
}
void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button == 0) pressed_ = false;
}

}  // namespace eng
