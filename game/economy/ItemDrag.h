#pragma once
#include "engine/core/Behaviour.h"
#include "engine/input/PointerHandlers.h"

// On an item picture of the purchase screens: pressing it asks for the item's
// detail card (the item is the object's name), releasing hides the card.
class ItemDrag : public eng::Behaviour, public eng::PointerDownHandler, public eng::PointerUpHandler {
public:
    void OnStart() override;
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
};
