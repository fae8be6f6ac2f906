#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/PlayerInfo.h"
#include "game/core/VideoOffer.h"
#include "game/core/services/HubLinks.h"

// The gun roulette, a sub-panel that slides up over the hub: an advert tab and
// a diamond tab, each a grid of guns with the player's level of each. A spin
// hops a highlight over the tab's guns ten times, stops on one and hands it
// to the reward pop-up, which adds the gun or raises its level. An advert
// spin costs a video or an advert ticket, a diamond spin 200 diamonds or a
// diamond ticket. Tapping an owned gun takes it in hand.
class GetGunManager : public eng::Behaviour, public IHubSubPanel {
public:
    static constexpr int kVideoCode = 101;
    static constexpr int kDiamondPrice = 200;
    static constexpr int kHops = 10;

    std::vector<int> AdGunID, DiamondGunID;  // one gun id per button, same index
    std::vector<eng::Ref<eng::Button>> AdGunBtns, DiamondGunBtns;
    eng::Ref<eng::Toggle> TogAd, TogDiamond;
    eng::Ref<eng::Button> Btn_Ad, Btn_TicketAd, Btn_Diamond, Btn_TicketDiamond, Btn_Close;
    eng::Ref<eng::GameObject> GoAdTicketCount, GoDiamondTicketCount;
    eng::Ref<eng::Text> AdTicketCount, DiamondTicketCount;
    eng::Ref<eng::GameObject> AdGunRoot, DiamondGunRoot;
    eng::Ref<eng::Image> Image_Select;  // the highlight that hops over the guns
    eng::Ref<eng::GameObject> Mask;     // up from a spin's start until its reward pop-up closes
    eng::Ref<eng::GameObject> MainPanel;

    static void Fields(eng::FieldList<GetGunManager>& f);

    void OnStart() override;
    void OnDestroy() override;

    // Redraws the ticket counts, both grids and the shown tab's buttons.
    void FreshInfo() override;
    // Starts a spin of the advert tab (true) or the diamond tab (false); also
    // the pay-out of the roulette's video (event AdGetGun).
    void GetGun(bool isAd);
    // The reward pop-up has closed: the roulette shows the new gun and takes taps again.
    void CallBack();

    void OnGunClick(eng::Transform* btn, bool idAd, int GunId);
    void OnToggleChange(bool isAD, bool isOn);
    void OnAdClick();
    void OnDiamondClick();
    void OnTicketClick(bool isAd);
    void OnCloseClick();
    // The click, the highlight's step and the stop of a spin.
    static void PlaySoundMove();
    static void PlaySoundChoose();

    // The gun the last spin won (0 before any).
    int lastSpinGun() const { return lastGun_; }

private:
    void InitEvent();
    void DrawTicketCounts();
    void DrawTab(const std::vector<eng::Ref<eng::Button>>& btns, const std::vector<int>& ids);
    void ShowTabParts(bool isAd, bool on);
    void SetUsingImage(eng::GameObject* marker);
    bool HasPrizes(bool isAd) const;
    eng::Routine Spin(bool isAd, int prizeAt);
    ::PlayerInfo& Save() const;

    eng::Ref<eng::GameObject> _gunUsing;
    int lastGun_ = 0;
    VideoOffer spin_{kVideoCode};
};
