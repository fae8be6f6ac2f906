#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/SkillType.h"
#include "game/core/VideoOffer.h"

class UICon;

// What a Hero battle adds to the battle display: the stage bar and the pick of
// one skill out of three on pick stages, the owned-skill row and magazine
// count, the revive dialog offered at every death and the exit dialog. It sits
// beside UICon on the display's object and finds its parts, all in the
// display's prefab, through UICon's fields.
class HeroBattleDisplay : public eng::Behaviour {
public:
    static constexpr int kReviveAd = 7;

    static HeroBattleDisplay* Instance();
    // Adds the Hero part to the display (once) and runs the stage display.
    static HeroBattleDisplay* Attach(UICon& display);

    // Stage of a level within its block of 11: 1..11.
    static int Stage(int sceneIndex);
    static bool PickStage(int stage);

    void SkillInfo();
    ::SkillType GetSKillType();
    void SkillInfoReset();
    void ResetSkillUiShow();
    void Pick(::SkillType type);

    // The body's death in Hero mode: close = give up, resurrection = the body's revive.
    void GameResurrection(std::function<void()> Close, std::function<void()> Resurrection);
    void FUHUO(std::function<void()> Resurrection);
    void ResetEvent();
    void OpenHeroExitHitPanel(std::function<void()> unityAction);

    // Test and screenshot access.
    std::vector<::SkillType> offered;  // the three types on the buttons, in order
    bool picking() const { return picking_; }
    bool reviveOpen() const { return reviveOpen_; }
    void PressGiveUp();
    void PressRevive();

    void OnCreate() override;
    void OnDestroy() override;

private:
    // The dialogs' captions, from the string table.
    void Captions();
    void CloseRevive(bool revived);
    eng::Ref<UICon> display_;
    std::vector<::SkillType> idlist;
    bool idlistBuilt_ = false;
    bool picking_ = false;
    bool reviveOpen_ = false;
    std::function<void()> close_, resurrection_;
    int reviveSerial_ = 0;
    VideoOffer revive_{kReviveAd, false};
};
