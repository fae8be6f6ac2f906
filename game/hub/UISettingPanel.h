#pragma once
#include <string>

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/PanelKit.h"
#include "game/core/SaveManangr.h"
#include "game/core/UiBasic.h"

// The settings pop-up of the hub and of the battle: music, sound and
// vibration switches, the aiming sensitivity, and in battle the way back to
// the hub. The game is paused while it is open.
class UISettingPanel : public UiBasic {
public:
    // ---- scene fields ----
    eng::Color ColorGray{0.55f, 0.58f, 0.62f, 1};
    eng::Ref<eng::GameObject> btn_Close, btn_Music, btn_Sound, btn_Shake, btn_MainPage, btn_Yes, btn_Add,
        btn_Reduce;
    eng::Ref<eng::Slider> slider_Speed;  // 0..1
    eng::Ref<eng::Text> text_Speed;
    std::string sprite_Open, sprite_Close;

    static void Fields(eng::FieldList<UISettingPanel>& f);

    // ---- code fields ----
    eng::Ref<::SaveManangr> save;
    eng::Ref<eng::Image> image_Music, image_Sound, image_Shake;
    eng::Ref<eng::Text> txt_Music, txt_Sound, txt_Shake;
    float saveaa = 0;  // last slider value seen
    int realSen = 0;   // sensitivity being edited
    bool NeedSaveSen = false;

    void Active() override;
    void OnStart() override;

    void Init();
    void Music();
    void Sound();
    void Shake();
    void ChangeSpeed(float value);
    void AddSen();
    void ReduceSen();
    void SetSen();
    void SaveSen();
    void PanelClose();
    void Yes();
    void ClosePanel();
    void MainPage();
    void CutMainPanel();

    // The sensitivity a slider position stands for: whole steps of 1/20, cut
    // down, but a value a hair under a step (0.35 stored as 0.34999999)
    // still counts as that step, so reopening never lowers it.
    static int SenOf(float sliderValue);

private:
    ::PlayerInfo* Record() const;
    void ShowSwitch(bool on, const eng::Ref<eng::Image>& image, const eng::Ref<eng::Text>& label);
    void Wire(const eng::Ref<eng::GameObject>& button, kit::Tap kind, void (UISettingPanel::*fn)());
};
