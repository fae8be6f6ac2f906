#pragma once
#include <ctime>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/ComponentTypes.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerInfo.h"
#include "game/core/UiBasic.h"
#include "game/core/VideoOffer.h"
#include "game/core/services/ArsenalLinks.h"

// The store page: diamonds, gold and chests for rewarded videos, for diamonds
// or for free, each offer with its own limit that comes back over time. It is
// a page the hub shows by activating its object, never through the panel
// manager: every activation (and regaining focus) recounts the limits, and
// while it is up it runs the countdowns and watches for a new day.
class UIStorePanel : public UiBasic {
public:
    // ---- constants ----
    static constexpr int _diamondAddInternal = 1800, _diamondCount = 30, _maxTimes = 6;
    static constexpr int _boxAddInternal = 3600, _maxCount = 3, _smallBoxLevel = 3;
    static constexpr int _diamondBoxPrice = 100, _bigBoxLevel = 3;
    static constexpr int _freeDiamondInternal = 10800, _freeDiamondCount = 10, _maxFreeDiamond = 1;
    static constexpr int _basicAdGold = 600, _incraseAdGold = 100, _maxFreeGoldNum = 2;
    static constexpr int _basicDiamondGold = 300, _incraceDiamondGold = 100, _diamondGoldPrice = 30;
    static constexpr int kAdDiamondCode = 10, kAdBoxCode = 11, kAdGoldCode = 12;
    static constexpr int kPityMax = 6;
    static constexpr float kNormalFreeDiamondHeight = 67.57f, kGreyFreeDiamondHeight = 54;
    static const eng::Color _GrayText;

    // ---- scene fields, by offer ----
    eng::Ref<eng::Button> btn_AdDiamonds;
    eng::Ref<eng::Text> DiamondCount, text_AdDiamondTimes, text_AdDiamondCountDown;
    eng::Ref<eng::Button> btn_AdBox;
    eng::Ref<eng::Text> text_BoxCount, text_BoxCountDown, _ADBoxOpenCount_Text;
    eng::Ref<eng::Image> image_SmallBox;
    eng::Ref<eng::Button> btn_DiamondBox;
    eng::Ref<eng::Image> ADBox;
    eng::Ref<eng::Text> text_DiamondBoxPrice, _BoxTimeText, _Open3BoxShow;
    eng::Ref<eng::GameObject> _Diamondtext, __DiamondtextCon, _diamondIocn, _dimaondBox;
    eng::Ref<eng::Image> image_BigBox;
    eng::Ref<eng::Button> btn_FreeDiamond;
    eng::Ref<eng::Text> FreeDiamondCount, text_FreeDiamondCountDown;
    eng::Ref<eng::GameObject> FreeDiamondRed;
    eng::Ref<eng::Button> btn_AdGold;
    eng::Ref<eng::Image> ADgold;
    eng::Ref<eng::Text> text_AdGold, text_FreeGoldNum;
    eng::Ref<eng::GameObject> _Goldtext, _GoldtextCon;
    eng::Ref<eng::Button> btn_DiamondGold;
    eng::Ref<eng::Text> text_DiamondGold;
    std::string sprite_GrayBtn, sprite_BtnFree, FREE, redBg, Gratis, Ad;
    static void Fields(eng::FieldList<UIStorePanel>& f);

    // ---- run-time state ----
    ::PlayerInfo* _playerInfo = nullptr;
    long long _SecToAddTime = 0, _SecToAddCount = 0, _SecToFreeDiamond = 0;
    eng::RoutineId _AdDiamondCountDown = 0, _AdBoxCounDown = 0, _FreeDiamondCountDown = 0;
    bool _isOpenBox = false;   // a chest is on its way to the card reveal
    bool _diamondBox = false;  // a legendary chest opening is in progress
    eng::Ref<eng::Tween> Tween2;

    // ---- life cycle ----
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnAppFocus(bool focused) override;
    void Active() override {}
    void Info() override;
    // The three limit refreshes and the gold refresh, in that order.
    void InfoComponent() override;
    void AddEeve() override;
    void RemoveEeve() override;
    void ClosePanel();

    // ---- regenerating limits ----
    void SetAdDiamondTime();
    void SetSmallBoxTime();
    void SetFreeDiamondTime();
    // The gold offers' texts and pictures.
    void SetOthers();

    // ---- clicks and pay-outs ----
    void GetAdDiamondClick();
    void GetSmallBoxClick();
    void GetBigBoxClick();
    void GetFreeDiamondClick();
    void GetAdGoldClick();
    void GetDiamondGoldClick();
    // Event Store_AdDaimond.
    void GetAdDiamond();
    // Event Store_AdBox.
    void GetAdBox();
    // Event Store_AdGold, and a free claim.
    void GetAdGold();

    // ---- the chests ----
    void ResetOpenBoxCunt();
    void BoxShade();
    void SetBoxDiamond();
    // The legendary chest's countdown to midnight and the new-day check.
    void CheckNewDay(std::time_t now);
    // A chest granted with its payment flies to the hub's middle and is then
    // shown in the card reveal; `done` runs once it is handed over. Without a
    // hub to fly to it is shown at once.
    void OpenBox(eng::Image* image, GrantedChest chest, std::function<void()> done);
    // Ad chests paid (and granted) while another chest was flying, still to show.
    int pendingAdBoxes() const { return static_cast<int>(pendingAdBoxes_.size()); }

private:
    enum class Offer { AdDiamond, AdBox, FreeDiamond };
    struct Limited;
    Limited Of(Offer o);
    void Refresh(Offer o);
    void CountUse(Offer o);
    eng::Routine CountDown(Offer o);
    void StopCountDowns();
    void SetBtnState(bool greyed, eng::Button* button, const std::string& normal);
    void Bounce(const eng::Ref<eng::Button>& pressed);
    std::string PityText(int counter) const;
    void NewMethod();
    void OpenBigBox(bool paid);
    void ChestArrived(eng::Ref<eng::Image> image, eng::Vec3 home, std::shared_ptr<GrantedChest> chest,
                      std::function<void()> done);
    void ChestRevealed(eng::Ref<eng::Image> image, eng::Vec3 home, std::shared_ptr<GrantedChest> chest,
                       std::function<void()> done);
    void ChestSettled();
    static std::time_t MarkOf(const std::string& text);

    std::deque<GrantedChest> pendingAdBoxes_;

private:
    VideoOffer adDiamond_{kAdDiamondCode, false}, adBox_{kAdBoxCode, false}, adGold_{kAdGoldCode, false};
};
