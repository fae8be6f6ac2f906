#pragma once
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ClassEnum.h"
#include "game/core/PlayerInfo.h"
#include "game/core/TableRows.h"
#include "game/core/UiBasic.h"
#include "game/core/VideoOffer.h"

// The result screen of "BalanceScene": works out what the battle pays, shows
// it, offers to double it for a rewarded video (ad code 1), writes the gains
// and task counters into the save record, reports the stage and returns to the
// hub. It lives in its scene and is never opened through the panel manager.
//
// A battle is paid exactly once: by the collect button, or by the first
// pay-out of a video this screen asked for. Anything later pays nothing.
class UIBalancePanel : public UiBasic {
public:
    static constexpr int kVideoCode = 1;
    static constexpr int kWinDiamonds = 2;

    eng::Ref<eng::GameObject> WinPanel, LosePanel;
    eng::Ref<eng::Image> victory, Failure;
    eng::Ref<eng::GameObject> _infoBgTran;     // kills, headshots and gold lines; opens vertically
    eng::Ref<eng::GameObject> _buttonConTran;  // the two buttons
    eng::Ref<eng::GameObject> _doubleButton, _GetHomeButotn;
    eng::Ref<eng::GameObject> btn_Get, btn_DoubleGet;
    eng::Ref<eng::Text> text_Kill, text_Head, text_AddKillMoney, text_AddHeadMoney;
    eng::Ref<eng::Text> text_VirMoney, text_MoneyToTal, text_DiamondTotal, text_Windiamond;
    eng::Ref<eng::GameObject> go_WinDiamond;
    eng::Ref<eng::ParticleSystem> resultEffect;

    static void Fields(eng::FieldList<UIBalancePanel>& f);

    void OnCreate() override;
    void OnStart() override;
    // A window closed on this screen keeps what the battle earned, as a plain collect would.
    void OnAppQuit() override;
    void AddEeve() override;
    void RemoveEeve() override;

    // Recomputes goldEquipAdd from the equipped gold items.
    void GetEquipInfo();
    // Computes and shows the battle's gold and diamonds; count is the Hero gold factor.
    void TextShow(float count);
    // The collect button: pays once and goes back to the hub (network needed).
    void OnceGet();
    // The double button: asks for the rewarded video of code 1.
    void ShowBalanceAd();
    // The pay-out of that video: pays `times` times and goes back to the hub.
    void GetMultiAward(int times);
    // The payment itself; a second payment pays nothing.
    void GetAwared(int coefficient);
    // Pays `times` times and returns to the hub (for binding to a control).
    void GetAward(int times);
    // Click sound, pay once, back to the hub (for binding to a control).
    void MainPage();

    // What the battle pays (plain amounts) and the gold factor of hero skills.
    int moneynum = 0;
    int diamond = 0;
    float goldEquipAdd = 0;
    float goldFactor() const { return goldFactor_; }
    bool won() const { return won_; }
    bool paid() const { return paid_; }
    bool figuresShown() const { return shown_; }

private:
    // The collect buttons come in; after a loss the trial-gun offer follows them.
    eng::Routine ButtonsIn(bool lost);
    void StartUp();
    void TitleAnimation(eng::Image* title);
    float HeroGoldFactor() const;
    void ReportStageEnd() const;
    void BackToHub();

    ::PlayerInfo* playerInfo = nullptr;
    const ::SceneData* sceneData = nullptr;
    ClassEnum::GameData gameData;
    const ::DiffData* DiffData = nullptr;

    float goldFactor_ = 1;
    bool won_ = false;
    bool shown_ = false;
    bool paid_ = false;
    VideoOffer double_{kVideoCode};
};
