#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

// Runs onClick when clicked with the primary button while interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;

    // Clicks the button as the player would (nothing happens while it cannot be used).
    void Press();

    void OnPointerClick(PointerEventData& e) override;
    static void Fields(FieldList<Button>& f) { SelectableFields(f); }
};

}  // namespace eng
