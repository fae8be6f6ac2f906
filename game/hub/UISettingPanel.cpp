/*
 * Runs the settings pop-up over a paused game: opening sets the time scale to 0, and PanelClose,
 * Yes and CutMainPanel set it back to 1. The three switches change the player's record at once. A
 * dragged slider only fills realSen and raises NeedSaveSen, and SaveSen copies it into the record
 * when PanelClose or Yes runs. The plus and minus buttons move the slider and write the record
 * directly. OnStart has to fetch the save and the button parts before Init can draw them.
 */
#include "game/hub/UISettingPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/AudioMananger.h"
#include "game/core/Constant.h"
#include "game/core/GameMananger.h"
#include "game/core/PanelKit.h"
#include "game/core/ResourcesPool.h"
#include "game/core/UIEventListener.h"
#include "game/core/UiMananger.h"
#include "game/core/services/HubLinks.h"

EW_COMPONENT(UISettingPanel);

namespace {
using kit::GM;
constexpr float kSenSteps = 20;
constexpr float kSenTolerance = 1e-3f;  // far below one step, far above float error
const eng::Color kWhite{1, 1, 1, 1};

// Gives null when the button, its "Text" child or the Text component is missing, so a partly
// filled scene only loses that label.
eng::Text* LabelOf(eng::GameObject* button) {
    eng::Transform* t = button ? button->transform().Find("Text") : nullptr;
    return t ? t->gameObject()->GetComponent<eng::Text>() : nullptr;
}
}  // namespace

void UISettingPanel::Fields(eng::FieldList<UISettingPanel>& f) {
    EW_FIELDS(f, UISettingPanel, ColorGray, btn_Close, btn_Music, btn_Sound, btn_Shake, btn_MainPage, btn_Yes,
              btn_Add, btn_Reduce, slider_Speed, text_Speed, sprite_Open, sprite_Close);
}

// 0.35 * 20 may land a hair under 7; the added 0.001 lifts it over before the floor. A real
// in-between value such as 0.37 gives 7.4 and is still cut to 7.
int UISettingPanel::SenOf(float sliderValue) {
    return static_cast<int>(std::floor(sliderValue * kSenSteps + kSenTolerance));
}

::PlayerInfo* UISettingPanel::Record() const {
    ::SaveManangr* s = save.get();
    // Null until OnStart has set save, so callers test the result before they touch the record.
    return s ? &s->PlayerInfo() : nullptr;
}

void UISettingPanel::Active() {
    UiBasic::Active();
    if (GameMananger* gm = GM()) gm->IsSetting = true;
    // Closing the panel through UiBasic alone would leave time stopped; a new way out has to set
    // the scale back to 1 itself.
    eng::Time::SetTimeScale(0);
}

void UISettingPanel::Wire(const eng::Ref<eng::GameObject>& button, kit::Tap kind,
                          void (UISettingPanel::*fn)()) {
    kit::Wire(button, this, kind, [this, fn] { (this->*fn)(); });
}

void UISettingPanel::OnStart() {
    save = ::SaveManangr::Get();
    Wire(btn_Close, kit::Tap::Free, &UISettingPanel::PanelClose);
    Wire(btn_Music, kit::Tap::Free, &UISettingPanel::Music);
    Wire(btn_Sound, kit::Tap::Free, &UISettingPanel::Sound);
    Wire(btn_Shake, kit::Tap::Free, &UISettingPanel::Shake);
    Wire(btn_MainPage, kit::Tap::Leaves, &UISettingPanel::MainPage);
    Wire(btn_Yes, kit::Tap::Free, &UISettingPanel::Yes);
    Wire(btn_Add, kit::Tap::Free, &UISettingPanel::AddSen);
    Wire(btn_Reduce, kit::Tap::Free, &UISettingPanel::ReduceSen);
    if (eng::Slider* s = slider_Speed.get())
        s->onValueChanged.AddListener(this, [this](float v) { ChangeSpeed(v); });
    // Finds the image and label of one switch button. A missing button leaves both null, and
    // ShowSwitch then skips them.
    auto take = [](const eng::Ref<eng::GameObject>& b, eng::Ref<eng::Image>& image,
                   eng::Ref<eng::Text>& label) {
        eng::GameObject* g = b.get();
        image = g ? g->GetComponent<eng::Image>() : nullptr;
        label = LabelOf(g);
    };
    take(btn_Music, image_Music, txt_Music);
    take(btn_Sound, image_Sound, txt_Sound);
    take(btn_Shake, image_Shake, txt_Shake);
    if (GameMananger* gm = GM()) gm->balanceMoney = 0;
    Init();
}

// Draws one switch from the state it is given and never reads the record, so callers pass the
// value after flipping it.
void UISettingPanel::ShowSwitch(bool on, const eng::Ref<eng::Image>& image,
                                const eng::Ref<eng::Text>& label) {
    if (eng::Image* i = image.get()) i->sprite = on ? sprite_Open : sprite_Close;
    if (eng::Text* t = label.get()) {
        t->text = on ? "Open" : "Close";
        t->color = on ? kWhite : ColorGray;
    }
}

void UISettingPanel::Init() {
    ::PlayerInfo* p = Record();
    if (!p) return;
    ShowSwitch(p->MusicOpen, image_Music, txt_Music);
    ShowSwitch(p->SoundOpen, image_Sound, txt_Sound);
    ShowSwitch(p->ShakeOpen, image_Shake, txt_Shake);
    // The reverse of SenOf: a stored 7 puts the slider at 7 / 20 = 0.35, which SenOf reads as 7
    // again.
    if (eng::Slider* s = slider_Speed.get()) s->SetValue(static_cast<float>(p->Sensitivity) / kSenSteps);
    if (eng::Text* t = text_Speed.get()) t->text = std::to_string(p->Sensitivity);
}

void UISettingPanel::Music() {
    kit::Click();
    ::PlayerInfo* p = Record();
    if (!p) return;
    // Flipped before the audio call, so the branch below acts on the new state: on replays the
    // background music, off pauses it.
    p->MusicOpen = !p->MusicOpen;
    AudioMananger* a = AudioMananger::GetAudioMananger();
    if (p->MusicOpen)
        a->BGMReplay();
    else
        a->BGMPause();
    ShowSwitch(p->MusicOpen, image_Music, txt_Music);
}

void UISettingPanel::Sound() {
    kit::Click();
    ::PlayerInfo* p = Record();
    if (!p) return;
    // Only the looping sounds need a call here; the flag itself is flipped first, as in Music.
    p->SoundOpen = !p->SoundOpen;
    AudioMananger* a = AudioMananger::GetAudioMananger();
    if (p->SoundOpen)
        a->UnMuteLoopSound();
    else
        a->MuteLoopSound();
    ShowSwitch(p->SoundOpen, image_Sound, txt_Sound);
}

void UISettingPanel::Shake() {
    kit::Click();
    ::PlayerInfo* p = Record();
    if (!p) return;
    p->ShakeOpen = !p->ShakeOpen;
    ShowSwitch(p->ShakeOpen, image_Shake, txt_Shake);
}

void UISettingPanel::ChangeSpeed(float value) {
    // A repeated callback with the same position must not count as an edit, or NeedSaveSen would
    // be raised with nothing to save.
    if (value == saveaa) return;
    // A drag to 0.52 gives 10.4, shown as 10. The record keeps its old value until SaveSen.
    realSen = SenOf(value);
    if (eng::Text* t = text_Speed.get()) t->text = std::to_string(realSen);
    saveaa = value;
    NeedSaveSen = true;
}

void UISettingPanel::AddSen() {
    eng::Slider* s = slider_Speed.get();
    if (!s || s->value() >= 1) return;
    // One press is 0.1, two steps of 1/20: 0.35 becomes 0.45 and the sensitivity goes from 7 to 9.
    // From 0.95 the cap stops it at 1, which is 20.
    s->SetValue(std::min(1.0f, s->value() + 0.1f));
    SetSen();
}

void UISettingPanel::ReduceSen() {
    eng::Slider* s = slider_Speed.get();
    if (!s || s->value() <= 0) return;
    // The mirror of AddSen: from 0.05 the floor stops it at 0 instead of -0.05.
    s->SetValue(std::max(0.0f, s->value() - 0.1f));
    SetSen();
}

// Reads the position back from the slider, so it must run after SetValue. It writes the record
// itself and does not depend on NeedSaveSen.
void UISettingPanel::SetSen() {
    eng::Slider* s = slider_Speed.get();
    ::PlayerInfo* p = Record();
    if (!s || !p) return;
    realSen = SenOf(s->value());
    p->Sensitivity = realSen;
    if (eng::Text* t = text_Speed.get()) t->text = std::to_string(realSen);
}

// Does nothing unless the slider reported a change. With no record it returns before clearing the
// flag, so the edit stays pending.
void UISettingPanel::SaveSen() {
    if (!NeedSaveSen) return;
    ::PlayerInfo* p = Record();
    if (!p) return;
    p->Sensitivity = realSen;
    NeedSaveSen = false;
    // Called after the record holds the new sensitivity, and only outside the start scene.
    if (eng::World::Get().activeSceneName() != Constant::StartSceneName)
        HubServices::SettingsBattle().SetLimit();
}

void UISettingPanel::PanelClose() {
    kit::Click();
    SaveSen();
    ClosePanel();
    eng::Time::SetTimeScale(1);
}

void UISettingPanel::Yes() {
    kit::Click();
    eng::Time::SetTimeScale(1);
    SaveSen();
    ClosePanel();
}

// Leaves the time scale alone; each caller restores it. The panel closes even when there is no
// GameMananger to reset.
void UISettingPanel::ClosePanel() {
    if (GameMananger* gm = GM()) {
        gm->IsSetting = false;
        gm->NeedToShowThanks = false;
        gm->balanceMoney = 0;
    }
    Close();
}

void UISettingPanel::MainPage() {
    kit::Click();
    GameMananger* gm = GM();
    if (gm && gm->gameType == ClassEnum::GameType::Hero) {
        // Hidden rather than closed, because the callback still needs this panel to run
        // CutMainPanel. Time stays stopped until then.
        gameObject()->SetActive(false);
        eng::Ref<UISettingPanel> self = this;
        // The callback holds a Ref and tests it, so an answer that comes after the panel is gone
        // does nothing.
        HubServices::SettingsBattle().OpenHeroExitHitPanel([self] {
            if (UISettingPanel* p = self.get()) p->CutMainPanel();
        });
        return;
    }
    CutMainPanel();
}

void UISettingPanel::CutMainPanel() {
    GameMananger* gm = GM();
    if (gm) gm->IsGameOverExit = false;
    eng::Time::SetTimeScale(1);
    ResourcesPool::Get()->SetBulletParent();
    // The panel currently in charge tells where the player is: UICon leaves the battle through the
    // ad, ReduceTiLi and Cut, while UiMainPanel only needs the pop-up closed. For other types just
    // the steps above take effect.
    const ClassEnum::UIType current = UiMananger::Get()->CurrntUIType;
    if (current == ClassEnum::UIType::UICon) {
        if (!gm) return;
        gm->ShowIntersAd();
        gm->IsSetting = false;
        gm->ReduceTiLi();
        gm->Cut();
    } else if (current == ClassEnum::UIType::UiMainPanel) {
        ClosePanel();
    }
}
