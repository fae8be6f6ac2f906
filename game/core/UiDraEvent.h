#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/EventTrigger.h"
#include "game/core/Multicast.h"

// Tells a click from the end of a sideways drag: a click raises OnUiClik only
// when the pointer moved at most one pixel sideways in its last frame. As an
// event trigger the object takes its own drags and releases (and passes none
// on), so a drag that starts on it moves nothing behind it and is no click.
class UiDraEvent : public eng::EventTrigger {
public:
    using UiEvent = Multicast<eng::GameObject*, float>;

    static UiDraEvent* Get(eng::GameObject* obj);

    eng::Ref<eng::GameObject> obj;  // not used
    eng::Vec3 startpos{0, 0, 0};    // not used
    UiEvent OnUiClik;
    UiEvent OnUiEndDrg;  // never raised
    UiEvent OnUiUp;      // never raised

    void OnPointerClick(eng::PointerEventData& e) override;
    void OnBeginDrag(eng::PointerEventData&) override {}
    void OnEndDrag(eng::PointerEventData&) override {}
    void OnPointerUp(eng::PointerEventData&) override {}
};
