// The hub's badges: the rank card and the counts on the meta-game's buttons.
// The day, dice and limit rules are the shared ones of the daily screens, so a
// badge always agrees with the panel it leads to.
#include "game/core/DailyRules.h"
#include "game/core/DateText.h"
#include "game/core/PanelKit.h"
#include "game/core/ResourceMananger.h"
#include "game/hub/HubRules.h"
#include "game/hub/UiMainPanel.h"

namespace {
using kit::SetText;
using kit::Show;
}  // namespace

void UiMainPanel::ComputeRedPoint() {
    InitRank();
    SetZhuanPanRed();
    SetDiceRed();
    SetStoreRed();
    SetBuildGunRed();
    SetGetGunRed();
}

void UiMainPanel::InitRank() {
    SetText(text_Name, PlayerInfo->PlayerName);
    if (eng::Image* flag = image_Country.get()) {
        flag->sprite = ResourceMananger::GetCountryImage(PlayerInfo->Country);
        // The card's frame is clear until a flag is there to show.
        flag->color = eng::Color{1, 1, 1, flag->sprite.empty() ? 0.0f : 1.0f};
    }
    SetText(text_Number, std::to_string(PlayerInfo->NowRank));
    Show(IsUp, PlayerInfo->lastWave < PlayerInfo->wave);
}

void UiMainPanel::SetGetGunRed() {
    const bool diamond = PlayerInfo->DiamondTicketCount >= 1;
    const bool ad = !diamond && PlayerInfo->AdTicketCount >= 1;
    Show(GetGunRedDiamond, diamond);
    Show(GetGunRedAD, ad);
    if (diamond) SetText(GetGunCountDiamond, "x" + std::to_string(PlayerInfo->DiamondTicketCount));
    if (ad) SetText(GetGunCountAd, "x" + std::to_string(PlayerInfo->AdTicketCount));
}

void UiMainPanel::SetZhuanPanRed() {
    ClassEnum::FrizeData& wheel = PlayerInfo->FrizeData;
    // The last spin's date is the wheel's to write: until it spins, this repeats each refresh.
    DailyRules::RenewWheelDay(wheel, PlayerInfo->FreePrizeTime, DateText::Now());
    Show(ZhuanPanRed, wheel.LeftSpinTime >= 1);
    if (wheel.LeftSpinTime >= 1) SetText(ZhuanpanCount, std::to_string(wheel.LeftSpinTime));
}

void UiMainPanel::SetDiceRed() {
    if (!PlayerInfo->FullDiceDate.empty()) {
        const DailyRules::DiceRegen dice =
            DailyRules::RegenerateDice(PlayerInfo->DiceCount, PlayerInfo->FullDiceDate, DateText::Now());
        PlayerInfo->DiceCount = dice.count;
        PlayerInfo->FullDiceDate = dice.fullDate;
    }
    Show(DiceRed, PlayerInfo->DiceCount >= 1);
    if (PlayerInfo->DiceCount >= 1) SetText(DiceCount, std::to_string(PlayerInfo->DiceCount));
}

void UiMainPanel::SetStoreRed() {
    storeOffersLeft = StoreOffersLeftNow();
}

void UiMainPanel::SetBuildGunRed() {
    Show(BuildGunRed, false);
    const std::optional<std::time_t> end = DateText::Parse(PlayerInfo->NextSetpDate);
    if (PlayerInfo->SelectedPrize != -1 && end && DateText::Now() <= *end) {
        if (_BuildGunCountDown) StopRoutine(_BuildGunCountDown);
        _BuildGunCountDown = 0;
        _BuildGunCountDown = StartRoutine(BuildCountDown(BuildGunCoundDown, *end));
        return;
    }
    Show(BuildGunRed, true);
    if (eng::Text* t = BuildGunCoundDown.get()) t->gameObject()->SetActive(false);
}

eng::Routine UiMainPanel::BuildCountDown(eng::Ref<eng::Text> t, std::time_t targetTime) {
    if (eng::Text* text = t.get()) text->gameObject()->SetActive(true);
    while (true) {
        if (eng::Text* text = t.get()) text->text = DailyRules::HourMinSec(targetTime - DateText::Now());
        co_await eng::Wait::Seconds(1);
        if (DateText::Now() >= targetTime) {
            _BuildGunCountDown = 0;
            SetBuildGunRed();
            co_return;
        }
    }
}
