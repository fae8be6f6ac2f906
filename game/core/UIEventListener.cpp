/*
 * Adds the listener to an object on first request, then forwards each engine pointer callback to
 * the handler list of the same kind, dropping the event data.
 */
#include "game/core/UIEventListener.h"

#include "engine/core/ComponentTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

EW_COMPONENT(UIEventListener);

UIEventListener* UIEventListener::Get(eng::GameObject* obj) {
    if (!obj) return nullptr;
    if (auto* l = obj->GetComponent<UIEventListener>()) return l;
    // Reached only when the listener is new, so a later Get does not turn raycastTarget back on
    // after other code has cleared it.
    if (auto* img = obj->GetComponent<eng::Image>()) img->raycastTarget = true;
    if (auto* txt = obj->GetComponent<eng::Text>()) txt->raycastTarget = true;
    return obj->AddComponent<UIEventListener>();
}

void UIEventListener::Raise(const UIEventProxy& list) {
    if (!list.empty()) list.Invoke(gameObject());
}

void UIEventListener::OnPointerClick(eng::PointerEventData&) {
    Raise(OnClick);
}
void UIEventListener::OnPointerEnter(eng::PointerEventData&) {
    Raise(OnMouseEnter);
}
void UIEventListener::OnPointerExit(eng::PointerEventData&) {
    Raise(OnMouseExit);
}
void UIEventListener::OnPointerDown(eng::PointerEventData&) {
    Raise(OnMouseDown);
}
void UIEventListener::OnPointerUp(eng::PointerEventData&) {
    Raise(OnMouseUp);
}
