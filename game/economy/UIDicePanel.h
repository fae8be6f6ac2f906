#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiBasic.h"
#include "game/core/VideoOffer.h"
#include "game/economy/DiceBoard.h"

class PlayerInfo;

// The dice board: each roll spends a die, the marker hops to a square drawn
// by weight and the square's reward is offered through the reward pop-up;
// landing on the start deals a new board. Dice regenerate one per ten
// minutes up to 20, and a rewarded video (ad code 106) adds 10.
class UIDicePanel : public UiBasic {
public:
    static constexpr int kTopUpCode = 106;
    static constexpr int kTopUpDice = 10;

    // ---- editor fields ----
    std::vector<eng::Ref<eng::Image>> img_Bricks;  // the squares, in board order
    eng::Ref<eng::GameObject> trans_CurrentStep;   // the marker
    eng::Ref<eng::Button> btn_Roll, btn_Ad, Btn_Close;
    eng::Ref<eng::Text> txt_GoldCount, txt_DiamondCount, text_RollNum, text_CountDown, text_Next;
    eng::Ref<eng::Image> img_Dice;
    std::vector<std::string> sp_DiceResults;  // die faces, index distance − 1
    std::vector<std::string> sp_BrickTypes;   // square pictures by type
    std::string sp_oldbrick;                  // a square already passed
    float upMaxY = 100;

    static void Fields(eng::FieldList<UIDicePanel>& f);

    void OnCreate() override;
    void OnDestroy() override;
    void Active() override;

    // Regenerates dice, restarts the countdown and redraws counters and buttons.
    void FreshUI();
    // The end of the die's roll: shows the face and starts the hops.
    void RollEnd();
    void OnRollButtonClick();
    void OnAdClick();
    void AdCallBack();
    void ClosePanel();

    bool rolling() const { return _isRolling; }
    int nextStep() const { return nextStep_; }
    ZQ_Dice_BrickType landing() const { return _moveOverReward; }

private:
    eng::Routine WaitMoveStep();
    eng::Routine CountDown(long long remaining);
    void RandomBrickReward();
    void SetBrickSprite();
    void ShowReward();
    void PlaceMarker(int square);
    eng::Vec3 SquareAt(int square) const;
    eng::Animator* DiceAnimator() const;
    ::PlayerInfo* Save() const;
    int squares() const { return static_cast<int>(img_Bricks.size()); }

    VideoOffer topUp_{kTopUpCode};
    int nextStep_ = 0;
    int hopFrom_ = 0;  // the square the roll in progress started from
    bool _isRolling = false;
    ZQ_Dice_BrickType _moveOverReward = ZQ_Dice_BrickType::Empty;
};

// Sits on the die's animated object and ends the roll when the roll state
// has played for its clip's length, tumbling the faces meanwhile.
class DiceAnimCallback : public eng::Behaviour {
public:
    eng::Ref<UIDicePanel> parent;
    static constexpr const char* kRollState = "Roll";
    static constexpr float kFaceEvery = 0.08f;  // seconds per face while tumbling

    static void Fields(eng::FieldList<DiceAnimCallback>& f) { f.Add("parent", &DiceAnimCallback::parent); }
    void OnUpdate() override;
    void RollEnd();

private:
    bool armed_ = true;
    float faceClock_ = 0;
};
