/*
 * Fills and wires an offer for a single pack. OnStart sets the captions and the three buttons
 * before it looks at the pack table, so closing and "view more" work even when there are no rows.
 * The display and the purchase each take the front row of Data::GetPurchasers(), so a change to
 * which row is shown must be made in Buy as well.
 */
#include "game/economy/UIStoreGiftBags.h"

#include "engine/core/Log.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/PanelKit.h"
#include "game/economy/PurchaserManager.h"

EW_COMPONENT(UIStoreGiftBags);

void UIStoreGiftBags::Fields(eng::FieldList<UIStoreGiftBags>& f) {
    EW_FIELDS(f, UIStoreGiftBags, _Get_Button, _close_Button, _MoreAndMore_button, _buybuttong_text,
              _MoreAndMore_text, _pack_image, _count_text, _price_text, _crate_sprite, _diamond_sprite);
}

void UIStoreGiftBags::OnCreate() {
    UIType = ClassEnum::UIType::UIStoreGiftBags;
}

void UIStoreGiftBags::OnStart() {
    kit::SetText(_buybuttong_text, kit::Str(STR::BuyNow));
    kit::SetText(_MoreAndMore_text, kit::Str(STR::ViewMore));
    kit::Wire(_Get_Button, this, kit::Tap::Guarded, [this] {
        PlayClik();
        Buy();
    });
    kit::Wire(_close_Button, this, kit::Tap::Free, [this] {
        PlayClik();
        Close();
    });
    kit::Wire(_MoreAndMore_button, this, kit::Tap::Free, [this] {
        PlayClik();
        SeeMore();
    });
    const auto& rows = Data::GetPurchasers();
    // Only buying is switched off here; the count, price and picture keep what the scene gave
    // them.
    if (rows.empty()) {
        if (eng::Button* b = _Get_Button.get()) b->interactable = false;
        return;
    }
    const PurchasingData& row = rows.front();
    kit::SetText(_count_text, std::to_string(row.DiaCount));
    kit::SetText(_price_text, kit::PackPrice(row.Price));
    if (eng::Image* img = _pack_image.get())
        img->sprite = row.PurchasinType == ClassEnum::PurchasinType::Box ? _crate_sprite : _diamond_sprite;
}

void UIStoreGiftBags::Buy() {
    // The table is read again at the click rather than kept from OnStart, so the empty case is
    // checked again before front().
    const auto& rows = Data::GetPurchasers();
    if (rows.empty()) {
        eng::Log::Error("未包含此商品 0");
        return;
    }
    PurchaserManager::Buy(rows.front().Code);
}

void UIStoreGiftBags::SeeMore() {
    PlayClik();
    Close();
    EventManager::Broadcast(UIButtonEvent::OpenStore);
}
