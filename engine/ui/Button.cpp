/*
 * Pointer clicks and calls from code both go through Press, so one check guards onClick.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::Press() {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button == 0) Press();
}

EW_COMPONENT(Button);

}  // namespace eng
