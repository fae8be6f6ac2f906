#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ClassEnum.h"
#include "game/core/PlayerInfo.h"
#include "game/core/TableRows.h"
#include "game/core/UIButtonEvent.h"
#include "game/core/services/GuideLinks.h"
#include "game/hub/CircleGuidanceController.h"
#include "game/hub/RectGuidanceController.h"

// The novice guide: one step at a time it darkens the hub but for a hole over
// one control (the object tagged "Nov" + the step's Tag), puts a text bubble
// beside it and a hand that keeps pressing it, and lets taps inside the hole
// through. The hubs decide which step opens and when it is done; the guide
// keeps the steps' done flags in the save.
class NoviceGuidePanel : public eng::Behaviour, public IGuideStep {
public:
    // The bubble's placement is written in guide units: the canvas units of
    // the 1280x720 layout over this many.
    static constexpr float kUnit = 7.5f;
    // The hand picture's fingertip from its centre when pressed (scale 0.45),
    // and a few units more so that the press lands a little inside the control.
    static constexpr eng::Vec2 kFingertip{-7, 28};
    static constexpr float kPressOffset = 33;

    static eng::Ref<NoviceGuidePanel> _instance;

    // ---- scene fields ----
    std::vector<eng::Ref<eng::Image>> _Click_sprites;  // the hand of step id at id − 1
    eng::Ref<eng::Image> _mask;
    eng::Ref<eng::Text> _Novdes;
    eng::Ref<eng::GameObject> _novdesCon;
    eng::Ref<eng::GameObject> _NovComponentCon;
    static void Fields(eng::FieldList<NoviceGuidePanel>& f);

    // ---- code fields ----
    int _novId = 0;
    const ::NoviceGuideData* noviceGuideData = nullptr;  // the row Info last looked at
    eng::Ref<RectGuidanceController> rect;
    eng::Ref<CircleGuidanceController> circle;
    float x = kPressOffset, y = kPressOffset;
    eng::Vec3 startpos{0};
    eng::Ref<eng::Tween> _Click_Tween1, _Click_Tween2;
    ::PlayerInfo* _playerinfo = nullptr;
    std::vector<UIButtonEvent> uIButtonEvents;

    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    // The hub asks for step novID.
    void OpenNov(int novID) override;
    // The hub reports that the player did what the current step asked.
    void NovExit() override;
    int NovId() const override { return _novId; }
    // Shows step _novId.
    void Info();
    void OnCLickMove();

    // The save entry of the step Info last looked at (null before).
    ClassEnum::NovData* NovData() const;
    // Where the bubble goes for a target at canvas point (x, y): centred, below
    // a target above −11 guide units, above any other.
    static eng::Vec2 BubblePlace(eng::Vec2 targetCanvas);

private:
    eng::GameObject* Hand() const;
    void StopHand();
    void ShowStep(const ::NoviceGuideData& row);
    void PlaceWhenSettled();
    void PlaceOnTarget(const ::NoviceGuideData& row, eng::GameObject& target);
    bool PressRight() const;
    void PlaceHand(eng::GameObject& target);
    void PlaceMask(const ::NoviceGuideData& row, eng::Image* target);
    void ReportStep(const std::string& id);
    int novDataIndex_ = -1;
    const ::NoviceGuideData* waitingRow_ = nullptr;  // a shown step whose target is not placed yet
    std::optional<eng::Rect> lastTargetRect_;
    std::vector<std::optional<eng::Vec3>> restPos_;  // each hand's place before its first press
};
