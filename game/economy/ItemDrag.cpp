/*
 * Forwards presses and releases on a picture to the one shared detail card, and does nothing while
 * no card exists.
 */
#include "game/economy/ItemDrag.h"

#include "engine/core/ComponentTypes.h"
#include "engine/ui/Image.h"
#include "game/economy/InPurchasingiTemShow.h"

EW_COMPONENT(ItemDrag);

void ItemDrag::OnStart() {
    // Pointer events find the picture by raycast, so it has to be a target.
    if (auto* img = gameObject()->GetComponent<eng::Image>()) img->raycastTarget = true;
}

void ItemDrag::OnPointerDown(eng::PointerEventData& e) {
    if (InPurchasingiTemShow* card = InPurchasingiTemShow::_instance.get())
        card->SetEquipDetail(gameObject()->name, e.position);
}

void ItemDrag::OnPointerUp(eng::PointerEventData&) {
    if (InPurchasingiTemShow* card = InPurchasingiTemShow::_instance.get()) card->CloseEquip();
}
