#pragma once
#include <array>

#include "engine/core/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "game/core/UiBasic.h"
#include "game/core/VideoOffer.h"

// The pack panel: three packs for real money (rows 0, 1 and 2 of the pack
// table) and a rewarded video worth 40 diamonds (ad code 105). Its video
// handler lives as long as the panel, so a video pays also while it is hidden.
class UIPurchasePanel : public UiBasic {
public:
    static constexpr int kVideoCode = 105;
    static constexpr int kVideoDiamonds = 40;

    eng::Ref<eng::Button> btn_AdDiamonds, btn_Buy1, btn_Buy2, btn_Buy3, btn_Close;
    static void Fields(eng::FieldList<UIPurchasePanel>& f);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnAdClick();
    // Event PurchaseAdDiamond: the video paid.
    void AdCallBack();
    void Buy1() { Buy(0); }
    void Buy2() { Buy(1); }
    void Buy3() { Buy(2); }
    void Close() override;

private:
    void Buy(int row);
    // A pack button without a row of its own cannot be pressed.
    void DisableSpareButtons();
    // Each pack card shows its row's diamonds and price, the video button its diamonds.
    void ShowRows();
    VideoOffer adDiamonds_{kVideoCode};
};
