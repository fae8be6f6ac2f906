#pragma once
#include "engine/core/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "game/core/PlayerInfo.h"
#include "game/core/UiBasic.h"
#include "game/core/VideoOffer.h"

// The stamina refill: a rewarded video (ad code 3) or 10 diamonds. It grants
// nothing itself: it spends the price and announces the refill (event
// TiLiCallBack), which the hub grants.
class UIAddTiLiPanel : public UiBasic {
public:
    static constexpr int kVideoCode = 3;
    static constexpr int kDiamondPrice = 10;

    eng::Ref<eng::Button> btn_Close, btn_RewardAd, btn_Diamond;
    static void Fields(eng::FieldList<UIAddTiLiPanel>& f);

    ::PlayerInfo* playerInfo = nullptr;

    void OnCreate() override;
    void OnStart() override;
    void Info() override;
    void ShowVideo();
    void BuyDiamond();
    void ClosePanel();

private:
    VideoOffer refill_{kVideoCode, false};
};
