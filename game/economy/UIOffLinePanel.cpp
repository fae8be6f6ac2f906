#include "game/economy/UIOffLinePanel.h"

#include <algorithm>
#include <cmath>

#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/SaveManangr.h"
#include "game/economy/EconomyUi.h"

EW_COMPONENT(UIOffLinePanel);

namespace {
constexpr float kLevelZeroIncome = 60;
const char* const kYellow = "<color=#FFFF00 >";
const char* const kWhite = "<color=#FFFFFF>";
const char* const kEnd = "</color>";
std::string PerMinute(const std::string& amount, const std::string& unit) {
    return amount + "/" + unit;
}
}  // namespace

void UIOffLinePanel::Fields(eng::FieldList<UIOffLinePanel>& f) {
    EW_FIELDS(f, UIOffLinePanel, btn_Get, btn_Double, btn_Close, btn_LevelUp, text_Money, text_DoubleMoney,
              text_Money1, text_Money2, text_Level, Image_Box, sprite_Box);
}

void UIOffLinePanel::OnCreate() {
    UIType = ClassEnum::UIType::UIOffLinePanel;
}

void UIOffLinePanel::OnStart() {
    Info();
}

float UIOffLinePanel::IncomeOf(int level) {
    const OfflineData* row = level > 0 ? Data::GetOfflineData(level) : nullptr;
    return row ? row->Income : kLevelZeroIncome;
}

void UIOffLinePanel::Info() {
    playerInfo = &SaveManangr::Get()->PlayerInfo();
    econ::Wire(btn_Get, this, [this] { Get(); });
    econ::Wire(btn_Double, this, [this] { Double(); });
    econ::Wire(btn_Close, this, [this] { ClosePanel(); });
    econ::Wire(btn_LevelUp, this, [this] { LevelUp(); });
    AddEeve();
    ShowLevel();
    GameMananger* gm = econ::GM();
    const std::string unit = econ::Str(STR::Min);
    const float now = gm ? gm->MinAddMoney : kLevelZeroIncome;
    econ::SetText(text_Money1, PerMinute(kYellow + econ::General(now) + kEnd, unit));
    const int next = std::min(playerInfo->OfflineLevel + 1, kMaxLevel);
    econ::SetText(text_Money2,
                  PerMinute(kYellow + econ::General(IncomeOf(next)) + kEnd, kWhite + unit + kEnd));
}

void UIOffLinePanel::ShowLevel() {
    econ::SetText(text_Level, "Lv." + std::to_string(playerInfo->OfflineLevel));
    const int n = static_cast<int>(sprite_Box.size());
    if (eng::Image* box = Image_Box.get(); box && n > 0)
        box->sprite = sprite_Box[((playerInfo->OfflineLevel + 5) % n + n) % n];
}

void UIOffLinePanel::AddEeve() {
    EventManager::AddEvent(UIButtonEvent::GetOfflineReward, this, [this] { OffLineAddCallBack(); });
    EventManager::AddEvent(UIButtonEvent::OfflineLevelUp, this, [this] { LevelUpCallBack(); });
}

void UIOffLinePanel::RemoveEeve() {
    EventManager::Removemag(UIButtonEvent::GetOfflineReward);
    EventManager::Removemag(UIButtonEvent::OfflineLevelUp);
}

void UIOffLinePanel::OnUpdate() {
    GameMananger* gm = econ::GM();
    if (!gm) return;
    // The whole part is what a claim pays, so the panel shows that and twice that.
    const int whole = static_cast<int>(std::trunc(gm->awaredCount));
    econ::SetText(text_Money, std::to_string(whole));
    econ::SetText(text_DoubleMoney, std::to_string(2LL * whole));
}

void UIOffLinePanel::Get() {
    econ::Play(DBMusic::Clik);
    if (GameMananger* gm = econ::GM()) gm->GetAwared(1);
    Close();
}

void UIOffLinePanel::Double() {
    econ::Play(DBMusic::Clik);
    if (GameMananger* gm = econ::GM()) gm->ShowRewardAd(kDoubleCode);
}

void UIOffLinePanel::LevelUp() {
    if (playerInfo->OfflineLevel >= kMaxLevel) return;
    if (GameMananger* gm = econ::GM()) gm->ShowRewardAd(kLevelUpCode);
}

void UIOffLinePanel::OffLineAddCallBack() {
    Close();
}

void UIOffLinePanel::LevelUpCallBack() {
    // A stray pay-out at the top level would ask for a row that does not exist.
    if (playerInfo->OfflineLevel >= kMaxLevel) return;
    playerInfo->OfflineLevel += 1;
    SaveManangr::SaveSoon();
    const std::string unit = econ::Str(STR::Min);
    const float income = IncomeOf(playerInfo->OfflineLevel);
    econ::SetText(text_Money1, PerMinute(econ::General(income), unit));
    if (GameMananger* gm = econ::GM()) gm->MinAddMoney = income;
    const int next = std::min(playerInfo->OfflineLevel + 1, kMaxLevel);
    econ::SetText(text_Money2, PerMinute(econ::General(IncomeOf(next)), unit));
    ShowLevel();
}

void UIOffLinePanel::ClosePanel() {
    econ::Play(DBMusic::Clik);
    Close();
}
