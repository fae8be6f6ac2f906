#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/input/PointerHandlers.h"

namespace eng {

// A base for components that want every pointer event of their object:
// override the ones of interest. Like any drag handler it takes the drags
// begun on it, so a press that turns into a drag is no click.
class EventTrigger : public Behaviour,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public DropHandler {
public:
    void OnPointerEnter(PointerEventData&) override {}
    void OnPointerExit(PointerEventData&) override {}
    void OnPointerDown(PointerEventData&) override {}
    void OnPointerUp(PointerEventData&) override {}
    void OnPointerClick(PointerEventData&) override {}
    void OnBeginDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData&) override {}
    void OnDrop(PointerEventData&) override {}
    static void Fields(FieldList<EventTrigger>&) {}
};

}  // namespace eng
