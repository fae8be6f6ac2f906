#pragma once
#include <vector>

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/TableRows.h"
#include "game/core/UiBasic.h"
#include "game/core/VideoOffer.h"
#include "game/core/services/HubLinks.h"

class PlayerInfo;

// The prize wheel: six slots drawn by weight. The player has a daily stock of
// spins (at least 20 each new day); every fifth spin of a day locks the wheel
// for an hour, which a rewarded video (ad code 2) lifts. A spin turns the
// wheel for 151 frames so that it stops inside the drawn slot; the slot's
// prize is granted and saved with the spin, and the reward pop-up shows it.
class UIPrizePanel : public UiBasic {
public:
    static constexpr int kUnlockCode = 2;
    static constexpr int kSlots = 6;
    static constexpr int kFastFrames = 72;  // 20 degrees a frame
    static constexpr float kFastStep = 20;
    static constexpr int kSlowFrames = 79;

    // ---- editor fields ----
    eng::Ref<eng::GameObject> Pan;  // the wheel; its six children are the slots
    eng::Ref<eng::Button> _free_button, btn_AdVideo, btn_Close;
    eng::Ref<eng::GameObject> LockBG, LockIcon, ResetTime;
    eng::Ref<eng::Text> txt_LeftTicket, txt_UnlockTime, txt_Money, txt_Diamond;

    static void Fields(eng::FieldList<UIPrizePanel>& f);

    void OnCreate() override;
    void OnDestroy() override;
    void Active() override;
    void InfoComponent() override;

    // Daily refill, lock state, buttons and texts.
    void FreshUI();
    // The weighted slot draw.
    int GetIndex();
    void RotateWheel();
    void OnAdClick();
    void UnlockWheelCallBack();
    void ClosePanel();

    bool IsRotating = false;
    bool CanRotate = true;
    int ran = 0;
    bool locked() const { return _isLock; }
    // The wheel's turn now, in degrees (0..360).
    float angle() const;

private:
    void LockWheel(bool locked);
    void RotatePanel();
    eng::Routine waitToRotate();
    eng::Routine CountDown();
    void ShowReward();
    ::PlayerInfo* Save() const;
    // A slot's prize as the pop-up offers it.
    struct Prize {
        ClassEnum::eRewardType kind = ClassEnum::eRewardType::Gold;
        int count = 0;
        bool canDouble = false;
        bool valid = false;
    };
    Prize PrizeOf(int slot) const;
    void GrantPrize();

    std::vector<::PrizeData> prizeDatas;
    std::vector<int> ro;
    VideoOffer unlock_{kUnlockCode};
    bool _isLock = false;
    float totalEuler = 0;
};
