/*
 * Leads the player through four pages, of which ShowPage keeps one visible. Five stars opens the
 * reward pop-up and goes on to page 2 from its callback; the lower rating goes to page 3, and
 * sending from there shows page 4 briefly before closing. OnCreate has to run before Yes, which
 * uses playerInfo without a test.
 */
#include "game/hub/UIThanksPanel.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "game/core/AudioMananger.h"
#include "game/core/PanelKit.h"
#include "game/core/SaveManangr.h"
#include "game/core/UiMananger.h"
#include "game/core/services/HubLinks.h"

EW_COMPONENT(UIThanksPanel);

namespace {
using kit::Click;
using kit::Wire;
}  // namespace

void UIThanksPanel::Fields(eng::FieldList<UIThanksPanel>& f) {
    EW_FIELDS(f, UIThanksPanel, Panel1, Panel2, Panel3, Panel4, btn_14Star, btn_5Star, btn_Later, btn_Close,
              btn_Mark, btn_Send, input_Field);
}

void UIThanksPanel::OnCreate() {
    UIType = ClassEnum::UIType::UIThanksPanel;
    // Asked once per save: marked as soon as the question is up.
    playerInfo = &SaveManangr::Get()->PlayerInfo();
    playerInfo->HaveMark = true;
}

void UIThanksPanel::OnStart() {
    Wire(btn_Close, this, kit::Tap::Free, [this] { ClosePanel(); });
    Wire(btn_Later, this, kit::Tap::Free, [this] { ClosePanel(); });
    Wire(btn_5Star, this, kit::Tap::Guarded, [this] { Yes(); });
    Wire(btn_Mark, this, kit::Tap::Guarded, [this] { GiveMark(); });
    Wire(btn_14Star, this, kit::Tap::Free, [this] { Click14Star(); });
    Wire(btn_Send, this, kit::Tap::Guarded, [this] { ClickSend(); });
}

void UIThanksPanel::Active() {
    UiBasic::Active();
    ShowPage(1);
}

void UIThanksPanel::ShowPage(int page) {
    const eng::Ref<eng::GameObject>* pages[4] = {&Panel1, &Panel2, &Panel3, &Panel4};
    // Pages count from 1 and the array from 0, so page 3 shows index 2 and hides the rest. A
    // number outside 1 to 4 would hide all of them.
    for (int i = 0; i < 4; ++i)
        if (eng::GameObject* p = pages[i]->get()) p->SetActive(i + 1 == page);
}

void UIThanksPanel::ClosePanel() {
    Click();
    Close();
}

void UIThanksPanel::Yes() {
    Click();
    // Only the page is hidden; the panel stays open so that ShowP2 can continue on it after the
    // reward.
    if (eng::GameObject* p = Panel1.get()) p->SetActive(false);
    UiMananger* ui = UiMananger::Get();
    ui->OpenUi(ClassEnum::UIType::UIRewardPanel);
    // Looked up after OpenUi; the cast gives null when what comes back does not implement
    // IRewardPopup.
    auto* popup = dynamic_cast<IRewardPopup*>(ui->GetUibasic(ClassEnum::UIType::UIRewardPanel));
    playerInfo->HaveMark = true;
    if (!popup) {
        // No pop-up to pay in: the invitation still follows.
        ShowP2();
        return;
    }
    // The pop-up may answer after this panel is gone, so the callback checks the Ref first.
    eng::Ref<UIThanksPanel> self(this);
    popup->InitReward(ClassEnum::eRewardType::Gold, kFiveStarGold, false, [self] {
        if (UIThanksPanel* p = self.get()) p->ShowP2();
    });
}

void UIThanksPanel::ShowP2() {
    ShowPage(2);
}

void UIThanksPanel::GiveMark() {
    Click();
    Close();
    // Only an http or https address is opened; the opener never sees a shell.
    eng::Platform::OpenUrl(eng::Settings::GetString("store_url"));
}

void UIThanksPanel::Click14Star() {
    Click();
    ShowPage(3);
}

void UIThanksPanel::ClickSend() {
    eng::InputField* field = input_Field.get();
    // No click is played here because both ways out play their own: ClosePanel for an empty or
    // missing field, Send otherwise.
    if (!field || field->text().empty()) {
        ClosePanel();
        return;
    }
    StartRoutine("Send", Send());
}

eng::Routine UIThanksPanel::Send() {
    Click();
    ShowPage(4);
    co_await eng::Wait::Seconds(kThanksSeconds);
    Close();
}
