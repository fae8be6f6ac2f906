/*
 * Works out an amount of gold, offers it for a rewarded video and pays it out. OnEnable fixes the
 * amount in _sum and folds the info block away; WaitInfo brings the block back in. The get button
 * only asks the offer, and gold moves later, when the button event arrives and the offer confirms
 * a pay-out. GetGold then pays the same _sum that was shown.
 */
#include "game/economy/UIGetGoldPanel.h"

#include "engine/core/Screen.h"
#include "engine/core/TweenManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/PanelKit.h"
#include "game/core/Saturating.h"
#include "game/core/SaveManangr.h"

EW_COMPONENT(UIGetGoldPanel);

namespace {
// Takes its own copy of the text, so the caller's string keeps its stars while the returned one
// has line breaks.
std::string LineBreaks(std::string s) {
    for (char& c : s)
        if (c == '*') c = '\n';
    return s;
}
}  // namespace

void UIGetGoldPanel::Fields(eng::FieldList<UIGetGoldPanel>& f) {
    EW_FIELDS(f, UIGetGoldPanel, _countBase, _addgoldcount, _goldcount_text, _Des_text, _button_text,
              _AddDes_Text, _bg_CloseBut, _close, _getbutton, _buttonInfo_con);
}

void UIGetGoldPanel::OnCreate() {
    UIType = ClassEnum::UIType::UIGetGoldPanel;
    playerInfo = &SaveManangr::Get()->PlayerInfo();
    kit::SetText(_Des_text, kit::Str(STR::Ad_Gold));
    kit::SetText(_button_text, kit::Str(STR::Free));
    kit::SetText(_AddDes_Text, LineBreaks(kit::Str(STR::GOLD_Video)));
    AddEeve();
    kit::Wire(_bg_CloseBut, this, kit::Tap::Free, [this] { Close(); });
    kit::Wire(_close, this, kit::Tap::Free, [this] { Close(); });
    kit::Wire(_getbutton, this, kit::Tap::Guarded, [this] { gold_.Ask(); });
}

void UIGetGoldPanel::OnEnable() {
    // With the defaults of 600 and 100, a player with 3 earlier offers sees 600 + 3 * 100 = 900.
    _sum = SaturatingAdd(_countBase, SaturatingMul(playerInfo->AdGoldTime, _addgoldcount));
    kit::SetText(_goldcount_text, std::to_string(_sum));
    if (eng::GameObject* block = _buttonInfo_con.get()) {
        eng::Transform& t = block->transform();
        // Tweens left from an earlier showing would go on moving the block after this reset. They
        // are found by the target that WaitInfo sets on them.
        eng::Tweens::Kill(block);
        t.SetLocalScale(eng::Vec3(0));
        eng::Vec3 p = t.localPosition();
        p.y = static_cast<float>(eng::Screen::height() / 2);
        t.SetLocalPosition(p);
    }
}

void UIGetGoldPanel::WaitInfo() {
    eng::GameObject* block = _buttonInfo_con.get();
    if (!block) return;
    eng::Transform& t = block->transform();
    eng::Tweens::LocalMoveY(t, 0, 0.1f)->SetEase(eng::Ease::Linear)->SetTarget(block);
    eng::Tweens::Scale(t, 1.0f, 0.25f)->SetEase(eng::Ease::Linear)->SetTarget(block);
}

void UIGetGoldPanel::AddEeve() {
    EventManager::AddEvent(UIButtonEvent::UIGetGoldPanel, this, [this] {
        if (gold_.TakePayOut()) GetGold();
    });
}

void UIGetGoldPanel::RemoveEeve() {
    EventManager::Removemag(UIButtonEvent::UIGetGoldPanel);
}

void UIGetGoldPanel::GetGold() {
    if (GameMananger* gm = kit::GM()) gm->AddGold(_sum, 0);
    // Raised after the payment, so it affects the next showing and not this one.
    playerInfo->AdGoldTime = SaturatingAdd(playerInfo->AdGoldTime, 1);
    Close();
}
