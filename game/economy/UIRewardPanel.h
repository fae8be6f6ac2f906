#pragma once
#include <functional>
#include <string>

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiBasic.h"
#include "game/core/VideoOffer.h"
#include "game/core/services/HubLinks.h"

// The one pop-up through which the meta-game hands out a single reward: an
// amount of gold, diamonds, wheel spins, dice or roulette tickets, or a gun.
// It shows the reward, may offer to double it for a rewarded video (ad code
// 104), grants it, flies its picture to its counter and runs the caller's
// callback when it closes. A caller opens it (UIType 31), fetches it and calls
// InitReward. Each reward is granted once: the first collect or the first
// pay-out of a video it asked for.
class UIRewardPanel : public UiBasic, public IRewardPopup {
public:
    using eRewardType = ClassEnum::eRewardType;
    static constexpr int kVideoCode = 104;

    eng::Ref<eng::GameObject> Root;  // the reward display with its buttons
    eng::Ref<eng::GameObject> GoReward, GoGun;
    eng::Ref<eng::Image> ImageReward;
    eng::Ref<eng::Text> txt_RewardCount;
    eng::Ref<eng::Image> ImageGun;
    eng::Ref<eng::Text> txt_GunName, txt_GunLv;
    eng::Ref<eng::Image> RewardImage;  // the copy that flies to the counter
    eng::Ref<eng::GameObject> Pos_Ori, Pos_Wheel, Pos_Dice, Pos_Ticket;
    // One picture (sprite name) per amount kind.
    std::string Gold, Diamond, Wheel, Dice, AdTicket, DiamondTicket;
    eng::Ref<eng::Button> Btn_Get, Btn_GetSingle, Btn_Double, Btn_Equipped;
    eng::Ref<eng::GameObject> ImageA, ImageB;  // rays turning behind the reward

    static void Fields(eng::FieldList<UIRewardPanel>& f);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Active() override;
    void Close() override;
    void AddEeve() override;
    void RemoveEeve() override;

    // Shows reward tp of amount count (for Gun: the gun with id count, granted
    // here); canDouble adds the video offer; callBack runs whenever the pop-up closes.
    void InitReward(eRewardType tp, int count, bool canDouble, std::function<void()> callBack) override;
    void ShowGranted(eRewardType tp, int count, bool canDouble, std::function<void()> callBack) override;
    void OnGetClick();
    void OnDoubleClick();
    void OnEquipClick();
    // The pay-out of the doubling video.
    void DoubleCallBack();

    eRewardType rewardType() const { return _rewardType; }
    int rewardCount() const { return _rewardCount; }
    bool granted() const { return granted_; }

private:
    eng::Routine ShowReward(eng::GameObject* go, bool isGun);
    eng::Routine GetReward(bool isDouble);
    // Applies the grant of an amount kind.
    void Grant(int m);
    // Where the picture of an amount kind flies on collect, or null.
    eng::GameObject* FlyTarget(eRewardType tp) const;
    void ShowGun(int gunId);
    void ShowAmount(eRewardType tp, int count);
    void Finish();
    std::string KindSprite(eRewardType tp) const;
    void StartRays();
    void StopRays();
    void HideParts();

    eRewardType _rewardType = eRewardType::Gold;
    int _rewardCount = 0;
    bool _canDouble = false;
    std::function<void()> _callBack;
    bool onShow_ = false;  // a reward is on show and not yet granted
    bool granted_ = false;
    VideoOffer double_{kVideoCode};  // the doubling video of the reward on show
    std::string gunFallback_;        // the gun picture of the screen itself
};
