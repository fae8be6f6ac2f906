#include "game/economy/DailyWin.h"

#include "engine/core/ComponentTypes.h"
#include "game/core/DailyRules.h"
#include "game/core/DateText.h"
#include "game/core/SaveManangr.h"
#include "game/core/UiMananger.h"
#include "game/core/services/HubLinks.h"

EW_COMPONENT(DailyWin);

namespace {
constexpr int kFirstChainWave = 5;
constexpr int kLevelsPerChain = 3;  // more than this many new levels since the day began

// Runs `then` once, the next time the panel of `type` closes.
void AfterClose(ClassEnum::UIType type, UiBasic::Callback then) {
    if (UiBasic* panel = UiMananger::Get()->GetUibasic(type)) panel->GetcloseInserEvent(std::move(then));
}
}  // namespace

void DailyWin::MStart() {
    if (::SaveManangr* s = ::SaveManangr::Get()) PlayerInfo = &s->PlayerInfo();
    info();
}

bool DailyWin::IsDue(const ::PlayerInfo& p, std::time_t now) {
    if (p.wave == kFirstChainWave && p.DailyWin.empty()) return true;
    if (p.wave <= p.DailyWinWave + kLevelsPerChain) return false;
    // Once per calendar day; a run dated "later" (a clock set back) counts as today's.
    return DailyRules::IsNewDay(p.DailyWin, now);
}

void DailyWin::info() {
    if (PlayerInfo && IsDue(*PlayerInfo, DateText::Now())) RegisteredEvents();
}

void DailyWin::RegisteredEvents() {
    if (!PlayerInfo) return;
    // Written before the panels show, so leaving them midway does not bring the chain back today.
    PlayerInfo->DailyWinWave = PlayerInfo->wave;
    PlayerInfo->DailyWin = DateText::Format(DateText::Now());
    UiMananger* ui = UiMananger::Get();
    ui->OpenUi(ClassEnum::UIType::UISignInPanel);
    AfterClose(ClassEnum::UIType::UISignInPanel, [] {
        UiMananger::Get()->OpenUi(ClassEnum::UIType::UIPrizePanel);
        AfterClose(ClassEnum::UIType::UIPrizePanel, [] {
            if (IHubPanel* hub = IHubPanel::Live()) hub->CutStoreToggle();
        });
    });
}
