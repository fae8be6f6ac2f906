/*
 * Attaches at most one click filter to an object through Get, and raises OnUiClik with the object
 * and the sideways movement.
 */
#include "game/core/UiDraEvent.h"

#include <cmath>

#include "engine/core/ComponentTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

EW_COMPONENT(UiDraEvent);

UiDraEvent* UiDraEvent::Get(eng::GameObject* obj) {
    if (!obj) return nullptr;
    if (auto* l = obj->GetComponent<UiDraEvent>()) return l;
    if (auto* img = obj->GetComponent<eng::Image>()) img->raycastTarget = true;
    if (auto* txt = obj->GetComponent<eng::Text>()) txt->raycastTarget = true;
    return obj->AddComponent<UiDraEvent>();
}

void UiDraEvent::OnPointerClick(eng::PointerEventData& e) {
    const float dir = e.delta.x;
    // A movement of exactly 1 or -1 still counts as a click; 1.5 does not.
    if (!OnUiClik.empty() && std::fabs(dir) <= 1) OnUiClik.Invoke(gameObject(), dir);
}
