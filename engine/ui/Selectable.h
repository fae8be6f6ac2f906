#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Graphic.h"

namespace eng {

// The base of widgets the player presses. It tracks hover and press for the
// renderer's tints, and answers whether it may be used now.
class Selectable : public Behaviour,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Ref<Graphic> targetGraphic;  // the graphic that shows the state; defaults to the object's own

    // Its own switch and every canvas group above it allow interaction.
    bool IsInteractable() const;
    State state() const;
    bool pressed() const { return pressed_; }
    bool hovered() const { return hovered_; }

    void OnCreate() override;
    void OnDisable() override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    template <class T>
    static void SelectableFields(FieldList<T>& f) {
        EW_FIELDS(f, Selectable, interactable, targetGraphic);
    }

private:
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace eng
