/*
 * Sells the diamond packs and pays out for a rewarded video. OnStart wires the buttons, subscribes
 * to the video event and fills the cards; after that a pack button passes its fixed row number to
 * Buy, which hands that row's Code to PurchaserManager. The panel credits nothing for a pack
 * itself: it adds diamonds only in AdCallBack, once adDiamonds_ has confirmed the pay-out. Buttons
 * and table rows are matched by position.
 */
#include "game/economy/UIPurchasePanel.h"

#include "engine/core/Log.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/PanelKit.h"
#include "game/core/VideoOffer.h"
#include "game/economy/PurchaserManager.h"

EW_COMPONENT(UIPurchasePanel);

void UIPurchasePanel::Fields(eng::FieldList<UIPurchasePanel>& f) {
    EW_FIELDS(f, UIPurchasePanel, btn_AdDiamonds, btn_Buy1, btn_Buy2, btn_Buy3, btn_Close);
}

void UIPurchasePanel::OnCreate() {
    UIType = ClassEnum::UIType::UIPurchasePanel;
}

void UIPurchasePanel::OnStart() {
    kit::Wire(btn_AdDiamonds, this, kit::Tap::Guarded, [this] { OnAdClick(); });
    kit::Wire(btn_Buy1, this, kit::Tap::Guarded, [this] { Buy1(); });
    kit::Wire(btn_Buy2, this, kit::Tap::Guarded, [this] { Buy2(); });
    kit::Wire(btn_Buy3, this, kit::Tap::Guarded, [this] { Buy3(); });
    kit::Wire(btn_Close, this, kit::Tap::Free, [this] { Close(); });
    EventManager::AddEvent(UIButtonEvent::PurchaseAdDiamond, this, [this] {
        // The event alone pays nothing: TakePayOut must return true for the offer held here before
        // diamonds are added.
        if (adDiamonds_.TakePayOut()) AdCallBack();
    });
    DisableSpareButtons();
    ShowRows();
}

void UIPurchasePanel::ShowRows() {
    const auto& rows = Data::GetPurchasers();
    const std::array<const eng::Ref<eng::Button>*, 3> buys{&btn_Buy1, &btn_Buy2, &btn_Buy3};
    // Stops at the shorter list, so with two rows the third card keeps the texts it already has.
    for (size_t i = 0; i < buys.size() && i < rows.size(); ++i) {
        eng::Button* b = buys[i]->get();
        if (!b) continue;
        kit::SetText((b->transform()).gameObject(), "Text", kit::PackPrice(rows[i].Price));
        if (eng::Transform* card = b->transform().parent())
            kit::SetText((*card).gameObject(), "Count", std::to_string(rows[i].DiaCount));
    }
    if (eng::Button* ad = btn_AdDiamonds.get())
        kit::SetText((ad->transform()).gameObject(), "Text", "+" + std::to_string(kVideoDiamonds));
}

void UIPurchasePanel::OnDestroy() {
    UiBasic::OnDestroy();
    EventManager::Removemag(UIButtonEvent::PurchaseAdDiamond);
}

void UIPurchasePanel::DisableSpareButtons() {
    const size_t rows = Data::GetPurchasers().size();
    const std::array<const eng::Ref<eng::Button>*, 3> buys{&btn_Buy1, &btn_Buy2, &btn_Buy3};
    // Starts at the first button without a row: with two rows only index 2 is switched off, with
    // three or more the loop does not run.
    for (size_t i = rows; i < buys.size(); ++i)
        if (eng::Button* b = buys[i]->get()) b->interactable = false;
}

void UIPurchasePanel::OnAdClick() {
    PlayClik();
    adDiamonds_.Ask();
}

void UIPurchasePanel::AdCallBack() {
    if (GameMananger* gm = kit::GM()) gm->AddDiamond(kVideoDiamonds);
}

void UIPurchasePanel::Buy(int row) {
    PlayClik();
    const auto& rows = Data::GetPurchasers();
    // A row outside the table is logged and starts no purchase.
    if (row < 0 || static_cast<size_t>(row) >= rows.size()) {
        eng::Log::Error("未包含此商品 " + std::to_string(row));
        return;
    }
    PurchaserManager::Buy(rows[static_cast<size_t>(row)].Code);
}

void UIPurchasePanel::Close() {
    PlayClik();
    UiBasic::Close();
}
