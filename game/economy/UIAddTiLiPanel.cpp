/*
 * Handles taps on the refill panel's three buttons: close, ask for the rewarded video, or pay
 * diamonds. A purchase spends the price, broadcasts the refill event and closes; the video path
 * only asks and leaves the rest to the pay-out.
 */
#include "game/economy/UIAddTiLiPanel.h"

#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/PanelKit.h"
#include "game/core/SaveManangr.h"

EW_COMPONENT(UIAddTiLiPanel);

void UIAddTiLiPanel::Fields(eng::FieldList<UIAddTiLiPanel>& f) {
    EW_FIELDS(f, UIAddTiLiPanel, btn_Close, btn_RewardAd, btn_Diamond);
}

void UIAddTiLiPanel::OnCreate() {
    UIType = ClassEnum::UIType::UIAddTiLiPanel;
}

void UIAddTiLiPanel::OnStart() {
    Info();
}

void UIAddTiLiPanel::Info() {
    playerInfo = &SaveManangr::Get()->PlayerInfo();
    kit::Wire(btn_Close, this, kit::Tap::Free, [this] { Close(); });
    kit::Wire(btn_RewardAd, this, kit::Tap::Guarded, [this] { ShowVideo(); });
    kit::Wire(btn_Diamond, this, kit::Tap::Guarded, [this] { BuyDiamond(); });
}

void UIAddTiLiPanel::ShowVideo() {
    // The advertising layer announces the refill and hides this panel when it pays.
    refill_.Ask();
}

void UIAddTiLiPanel::BuyDiamond() {
    // Exactly 10 diamonds is enough; with 9 the tip shows and the panel stays open.
    if (playerInfo->diamond < kDiamondPrice) {
        kit::Tip(STR::TiP_DiamondNotEnough);
        return;
    }
    if (GameMananger* gm = kit::GM()) gm->AddDiamond(-kDiamondPrice);
    EventManager::Broadcast(UIButtonEvent::TiLiCallBack);
    Close();
}

void UIAddTiLiPanel::ClosePanel() {
    Close();
}
