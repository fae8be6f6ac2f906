#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerHandlers.h"
#include "game/core/Multicast.h"

// Gives any screen object click and pointer events: Get on the object, then a
// handler added to OnClick. Each handler receives the listener's own object.
// Drags are not taken here, so a scroll view around the object still scrolls.
class UIEventListener : public eng::Behaviour,
                        public eng::PointerClickHandler,
                        public eng::PointerEnterHandler,
                        public eng::PointerExitHandler,
                        public eng::PointerDownHandler,
                        public eng::PointerUpHandler {
public:
    using UIEventProxy = Multicast<eng::GameObject*>;
    using EventTriggerEvent = Multicast<eng::GameObject*, float>;

    // The object's listener, added on first use; adding one also makes the
    // object's picture and text take pointer hits.
    static UIEventListener* Get(eng::GameObject* obj);

    // Removes every click handler (callers re-wiring a button do this first).
    void Clear() { OnClick.Clear(); }

    UIEventProxy OnClick;
    UIEventProxy OnMouseEnter;
    UIEventProxy OnMouseExit;
    UIEventProxy OnMouseDown;
    UIEventProxy OnMouseUp;
    EventTriggerEvent ArgEvent;  // nothing raises it

    void OnPointerClick(eng::PointerEventData& e) override;
    void OnPointerEnter(eng::PointerEventData& e) override;
    void OnPointerExit(eng::PointerEventData& e) override;
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;

private:
    void Raise(const UIEventProxy& list);
};
