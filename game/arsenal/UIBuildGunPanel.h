#pragma once
#include <ctime>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/arsenal/BuildGunPool.h"
#include "game/core/UiBasic.h"
#include "game/core/VideoOffer.h"

class PlayerInfo;

// The daily gun build: the player picks one of six guns on offer; it is
// prepared until the next 04:00, built until the 04:00 after that and then
// collected through the reward pop-up. A rewarded video (ad code 103) rolls a
// new offer. Everything lives in the save, so a build goes on across launches.
class UIBuildGunPanel : public UiBasic {
public:
    static constexpr int kRerollCode = 103;

    // ---- editor fields ----
    eng::Ref<eng::ParticleSystem> Particle_Blue, Particle_Yellow;
    eng::Ref<eng::GameObject> Go_DaySelect, Go_Prepare, Go_ToBuild, Go_Building, Go_GetGun;
    eng::Ref<eng::GameObject> GunListRoot;
    std::vector<std::string> GunQualityBG;  // entry background by grade − 1
    std::vector<std::string> SelectBG;      // entry 0: the selection mark
    eng::Ref<eng::Button> Btn_Refresh, Btn_SetPrize, Btn_Build, Btn_GetPrize, Btn_Close;
    int Weight1 = 50, Weight2 = 30, Weight3 = 15, Weight4 = 5;

    static void Fields(eng::FieldList<UIBuildGunPanel>& f);

    void OnCreate() override;
    void OnDestroy() override;
    void Active() override;

    // Shows the view of the saved state.
    void FreshUI();
    // Rolls a new offer; redraws when isFresh (the re-roll video's pay-out).
    void FreshCallBack(bool isFresh);

    void OnFreshClick();
    void OnOKClick();
    void OnToBuildClick();
    void OnGetClick();
    void OnCloseClick();
    void OnToggleChange(eng::Toggle* tog, bool ison, int ID);
    void ClearCountDown();

    int currentSelection() const { return _currentSellectGun; }
    const BuildGunPool& pool() const { return pool_; }

private:
    eng::Routine CountDown();
    eng::Routine PlayBuildEff(eng::Ref<eng::GameObject> icon, eng::Ref<eng::ParticleSystem> particle);
    void ShowOnly(eng::GameObject* view);
    void DrawChoice();
    void DrawPrize(eng::GameObject* view, int prize);
    // The saved end of the running step, kept within one step of now.
    std::time_t StepEnd(::PlayerInfo& p, std::time_t now);
    void StartStep(int step);
    ::PlayerInfo* Save() const;

    BuildGunPool pool_;
    VideoOffer reroll_{kRerollCode};
    int _currentSellectGun = -1;
    int selectedEntry_ = -1;  // the pool entry whose toggle is on
    std::time_t _targetTime = 0;
    eng::Ref<eng::Text> _txtCountDown;
    bool _willPlayEff = false;
};
