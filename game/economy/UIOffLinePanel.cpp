/*
 * Shows the idle gold as it gathers and lets the player claim it, double it or raise the income
 * level. Info runs once from OnStart, wires the buttons and events and fills the texts, while
 * OnUpdate rewrites the two claim amounts each frame. Double and LevelUp only ask for a video;
 * their effects come through the events added in AddEeve. The level lives in the saved player data
 * and the current income in the game manager, so a level-up has to update both.
 */
#include "game/economy/UIOffLinePanel.h"

#include <algorithm>
#include <cmath>

#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/PanelKit.h"
#include "game/core/SaveManangr.h"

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

// Level 0 and below never reach the table, and a level without a row falls back to the same 60.
float UIOffLinePanel::IncomeOf(int level) {
    const OfflineData* row = level > 0 ? Data::GetOfflineData(level) : nullptr;
    return row ? row->Income : kLevelZeroIncome;
}

void UIOffLinePanel::Info() {
    playerInfo = &SaveManangr::Get()->PlayerInfo();
    kit::Wire(btn_Get, this, kit::Tap::Guarded, [this] { Get(); });
    kit::Wire(btn_Double, this, kit::Tap::Guarded, [this] { Double(); });
    kit::Wire(btn_Close, this, kit::Tap::Free, [this] { ClosePanel(); });
    kit::Wire(btn_LevelUp, this, kit::Tap::Guarded, [this] { LevelUp(); });
    AddEeve();
    ShowLevel();
    GameMananger* gm = kit::GM();
    const std::string unit = kit::Str(STR::Min);
    // The current rate comes from the game manager, which LevelUpCallBack keeps up to date; the
    // base income stands in when there is no manager.
    const float now = gm ? gm->MinAddMoney : kLevelZeroIncome;
    kit::SetText(text_Money1, PerMinute(kYellow + kit::General(now) + kEnd, unit));
    // At level 99 this gives 100, and at 100 it stays 100, so the next income then repeats the top
    // row instead of looking past it.
    const int next = std::min(playerInfo->OfflineLevel + 1, kMaxLevel);
    kit::SetText(text_Money2, PerMinute(kYellow + kit::General(IncomeOf(next)) + kEnd, kWhite + unit + kEnd));
}

void UIOffLinePanel::ShowLevel() {
    kit::SetText(text_Level, "Lv." + std::to_string(playerInfo->OfflineLevel));
    // The picture index is taken modulo the list size, so an empty list must be skipped to avoid
    // dividing by zero. With 5 pictures, level 7 gives (7 + 5) % 5 = 2. Adding n and taking the
    // remainder again keeps the index from going negative for a negative level.
    const int n = static_cast<int>(sprite_Box.size());
    if (eng::Image* box = Image_Box.get(); box && n > 0)
        box->sprite = sprite_Box[((playerInfo->OfflineLevel + 5) % n + n) % n];
}

void UIOffLinePanel::AddEeve() {
    EventManager::AddEvent(UIButtonEvent::GetOfflineReward, this, [this] {
        if (double_.TakePayOut()) OffLineAddCallBack();
    });
    EventManager::AddEvent(UIButtonEvent::OfflineLevelUp, this, [this] {
        if (levelUp_.TakePayOut()) LevelUpCallBack();
    });
}

void UIOffLinePanel::RemoveEeve() {
    EventManager::Removemag(UIButtonEvent::GetOfflineReward);
    EventManager::Removemag(UIButtonEvent::OfflineLevelUp);
}

void UIOffLinePanel::OnUpdate() {
    GameMananger* gm = kit::GM();
    if (!gm) return;
    // The whole part is what a claim pays, so the panel shows that and twice that.
    const int whole = static_cast<int>(std::trunc(gm->awaredCount));
    kit::SetText(text_Money, std::to_string(whole));
    // Doubled as a 64-bit number, since 1,500,000,000 twice would not fit an int.
    kit::SetText(text_DoubleMoney, std::to_string(2LL * whole));
}

void UIOffLinePanel::Get() {
    kit::Play(DBMusic::Clik);
    if (GameMananger* gm = kit::GM()) gm->GetAwared(1);
    Close();
}

void UIOffLinePanel::Double() {
    kit::Play(DBMusic::Clik);
    double_.Ask();
}

void UIOffLinePanel::LevelUp() {
    // At the top level no video is asked for, so the player does not watch one for nothing.
    if (playerInfo->OfflineLevel >= kMaxLevel) return;
    levelUp_.Ask();
}

// Adds no gold itself; paying here as well would count the reward twice.
void UIOffLinePanel::OffLineAddCallBack() {
    Close();
}

void UIOffLinePanel::LevelUpCallBack() {
    // A stray pay-out at the top level would ask for a row that does not exist.
    if (playerInfo->OfflineLevel >= kMaxLevel) return;
    playerInfo->OfflineLevel += 1;
    SaveManangr::SaveSoon();
    const std::string unit = kit::Str(STR::Min);
    const float income = IncomeOf(playerInfo->OfflineLevel);
    kit::SetText(text_Money1, PerMinute(kit::General(income), unit));
    // The manager's rate must follow the saved level, because Info reads it for the current income
    // the next time it fills the texts.
    if (GameMananger* gm = kit::GM()) gm->MinAddMoney = income;
    const int next = std::min(playerInfo->OfflineLevel + 1, kMaxLevel);
    kit::SetText(text_Money2, PerMinute(kit::General(IncomeOf(next)), unit));
    ShowLevel();
}

void UIOffLinePanel::ClosePanel() {
    kit::Play(DBMusic::Clik);
    Close();
}
