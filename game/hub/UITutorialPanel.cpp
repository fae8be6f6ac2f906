/*
 * Steps through the panel's child pages, one button per step. OnStart collects the children, wires
 * the buttons and shows index 1; each click then runs OpenStep to swap pages, and the last one
 * also sets FirstFailTutorail and closes the panel.
 */
#include "game/hub/UITutorialPanel.h"

#include "game/core/EventManager.h"
#include "game/core/SaveManangr.h"
#include "game/core/UIEventListener.h"
#include "game/core/services/CoreServices.h"

EW_COMPONENT(UITutorialPanel);

namespace {
constexpr int kLastStep = 4;
}

void UITutorialPanel::Fields(eng::FieldList<UITutorialPanel>& f) {
    EW_FIELDS(f, UITutorialPanel, btn_Step1, btn_Step2, btn_Step3, btn_Step4);
}

void UITutorialPanel::OnStart() {
    Info();
    if (StepPanelList.size() > 1 && StepPanelList[1]) StepPanelList[1]->SetActive(true);
}

void UITutorialPanel::Info() {
    // Emptied first so that a second call does not list the pages twice. The order of the children
    // in the scene is the page order.
    StepPanelList.clear();
    for (int i = 0; i < transform().childCount(); ++i)
        StepPanelList.emplace_back(transform().GetChild(i)->gameObject());
    AddEeve();
    if (::SaveManangr* s = ::SaveManangr::Get()) playerInfo = &s->PlayerInfo();
}

void UITutorialPanel::Wire(const eng::Ref<eng::GameObject>& button, int step) {
    eng::GameObject* b = button.get();
    if (!b) return;
    UIEventListener::Get(b)->OnClick += [this, step](eng::GameObject*) {
        PlayClik();
        OpenStep(step);
        if (step == 2) Report("7", "点开装备引导");
        if (step == 3) Report("8", "天赋升级引导");
        if (step == kLastStep) {
            // Runs after OpenStep, so CutTooggle is broadcast before the panel closes.
            Step4();
            Report("9", "点开装备引导");
        }
    };
}

void UITutorialPanel::AddEeve() {
    Wire(btn_Step1, 1);
    Wire(btn_Step2, 2);
    Wire(btn_Step3, 3);
    Wire(btn_Step4, kLastStep);
}

// Both indexes are checked on their own, so a short list is fine. With four children, step 4 hides
// index 3, finds no index 4 to show, and still broadcasts.
void UITutorialPanel::OpenStep(int i) {
    const size_t n = StepPanelList.size();
    if (i >= 1 && static_cast<size_t>(i - 1) < n && StepPanelList[static_cast<size_t>(i - 1)])
        StepPanelList[static_cast<size_t>(i - 1)]->SetActive(false);
    if (i >= 0 && static_cast<size_t>(i) < n && StepPanelList[static_cast<size_t>(i)])
        StepPanelList[static_cast<size_t>(i)]->SetActive(true);
    if (i == kLastStep) EventManager::Broadcast(UIButtonEvent::CutTooggle);
}

void UITutorialPanel::Step4() {
    if (playerInfo) playerInfo->FirstFailTutorail = true;
    Close();
}

void UITutorialPanel::Report(const char* id, const char* name) {
    CoreServices::Attribution().TrackAttributionEvent(AttributionEventType::guide_step,
                                                      {{"id", id}, {"name", name}});
}
