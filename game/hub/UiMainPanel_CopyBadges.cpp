// The second hub's top bar and side buttons: stamina and its timer, the red
// badges, the counters and the buttons that open the other panels.
#include <algorithm>

#include "engine/core/TweenManager.h"
#include "game/core/AudioMananger.h"
#include "game/core/DailyRules.h"
#include "game/core/DateText.h"
#include "game/core/GameMananger.h"
#include "game/core/GameStateHelp.h"
#include "game/core/MyGame.h"
#include "game/core/PanelKit.h"
#include "game/core/UiMananger.h"
#include "game/core/services/ChestLinks.h"
#include "game/core/services/CoreServices.h"
#include "game/hub/HubCopyRules.h"
#include "game/hub/HubUpgrades.h"
#include "game/hub/UiMainPanel_Copy.h"

namespace {
using ClassEnum::UIType;
using kit::GM;
using kit::SetText;

void Open(UIType t) {
    UiMananger::Get()->OpenUi(t);
}
constexpr int kBoughtChest = 2;
}  // namespace

// ---- stamina ----

eng::Routine UiMainPanel_Copy::ComputeRecoverTime() {
    // The end time is read from the save once, when the routine starts; a text that can't be
    // parsed counts as 0. A later change to RecoverTime therefore has no effect until the routine
    // is started again.
    FutureTime = DateText::Parse(PlayerInfo->RecoverTime).value_or(0);
    for (;;) {
        const HubCopyRules::Stamina s = HubCopyRules::StaminaAt(FutureTime, DateText::Now());
        eng::Text* count = tili.get();
        if (s.full) {
            PlayerInfo->tili = HubCopyRules::kMaxStamina;
            if (count) {
                count->text = std::to_string(HubCopyRules::kMaxStamina);
                count->alignment = eng::TextAnchor::MiddleCenter;
            }
            // At full stamina the timer is hidden and the routine ends, so nothing refreshes the
            // counter until the next start.
            if (eng::Text* t = text_Recover.get()) t->gameObject()->SetActive(false);
            co_return;
        }
        // While the timer runs, the saved points are overwritten every frame with the value
        // derived from FutureTime. A change made to tili alone would be lost on the next frame; it
        // has to go through RecoverTime and a restart.
        PlayerInfo->tili = s.points;
        if (count) {
            count->text = std::to_string(s.points);
            count->alignment = eng::TextAnchor::MiddleLeft;
        }
        if (eng::Text* t = text_Recover.get()) {
            t->text = s.timer;
            t->gameObject()->SetActive(true);
        }
        co_await eng::Wait::NextFrame();
    }
}

void UiMainPanel_Copy::TiLiADCallBack() {
    // The new time must be stored before the restart, because the routine parses it only at its
    // start. Starting again also brings the timer back when the earlier run had already ended at
    // full stamina.
    PlayerInfo->RecoverTime = HubUpgrades::RecoverSooner(PlayerInfo->RecoverTime, DateText::Now());
    StopRoutine("ComputeRecoverTime");
    StartRoutine("ComputeRecoverTime", ComputeRecoverTime());
}

// ---- badges ----

void UiMainPanel_Copy::ComputeRedPoint() {
    SetZhuanPanRed();
    kit::Show(SignInRed, DailyRules::IsNewDay(PlayerInfo->LastCheckTime, DateText::Now()));
    // These two badges mirror flags kept by the game manager; without a manager they stay as they
    // are.
    if (GameMananger* gm = GM()) {
        kit::Show(ParShopRed, gm->ShowParRed);
        kit::Show(TalentRed, gm->ShowTalentRed);
    }
    SetQeuipRed();
    // A missing mission table counts as 0 rows. The completion list is only ever lengthened, with
    // 0 for not completed, so the loop below can index it by row: 8 saved flags against 10 rows
    // gain two zeros.
    const int rows = missionDatas ? static_cast<int>(missionDatas->size()) : 0;
    if (static_cast<int>(PlayerInfo->MissionComplete.size()) < rows)
        PlayerInfo->MissionComplete.resize(static_cast<size_t>(rows), 0);
    missionTimes = 0;
    GameMananger* gm = GM();
    for (int i = 0; i < rows && gm; ++i) {
        const ::MissionData& m = (*missionDatas)[static_cast<size_t>(i)];
        // Counts missions that have reached their target but aren't marked complete: with a target
        // of 5, a value of 5 counts and 4 doesn't. Without a manager the loop is skipped and the
        // badge hides at 0.
        if (PlayerInfo->MissionComplete[static_cast<size_t>(i)] == 0 && gm->GetTaskValue(m.Title) >= m.Target)
            ++missionTimes;
    }
    SetMissionRed(missionTimes);
    SetStoreRed();
}

void UiMainPanel_Copy::SetZhuanPanRed() {
    kit::Show(ZhuanPanRed, DailyRules::IsNewDay(PlayerInfo->FreePrizeTime, DateText::Now()));
}

void UiMainPanel_Copy::SetSignInRed(bool on) {
    kit::Show(SignInRed, on);
}
void UiMainPanel_Copy::SetTalentShop(bool on) {
    kit::Show(TalentRed, on);
}
void UiMainPanel_Copy::SetEquipShop(bool on) {
    kit::Show(EquipRed, on);
}
void UiMainPanel_Copy::SetParShop(bool on) {
    kit::Show(ParShopRed, on);
}

void UiMainPanel_Copy::SetQeuipRed() {
    // One cell above 0 is enough to light the badge; an empty grid turns it off. The result also
    // goes to the manager's flag, which SetEquipShop leaves alone.
    const bool any = std::any_of(PlayerInfo->GridList.begin(), PlayerInfo->GridList.end(),
                                 [](int cell) { return cell > 0; });
    if (GameMananger* gm = GM()) gm->ShowEquipRed = any;
    kit::Show(EquipRed, any);
}

void UiMainPanel_Copy::SetMissionRed(int n) {
    SetText(text_MissionRed, std::to_string(n));
    kit::Show(MissionRed, n != 0);
}

void UiMainPanel_Copy::SetStoreRed() {
    kit::Show(StoreRed, StoreOffersLeftNow());
}

void UiMainPanel_Copy::XuSetStoreRed() {
    // Drives the same badge as SetStoreRed but from the click flag instead of the offers left, so
    // whichever ran last decides what is shown.
    kit::Show(StoreRed, !PlayerInfo->IsCliksStore);
}

// ---- counters ----

void UiMainPanel_Copy::AddGoldAndDiamond(bool) {
    // The hub's counters count up from what they show; the store page keeps its
    // own counters in step with the save.
    auto countUp = [this](eng::Ref<eng::Text> target, int to) {
        // The running value is shared by the tween's callbacks, which outlive this call. It starts
        // from the label's text, so a label at 100 with 250 saved counts from 100 to 250 in 0.3 s.
        auto value = std::make_shared<int>(target ? GameStateHelp::STRTOINT(target->text) : 0);
        eng::Tween* t =
            eng::Tweens::To([value] { return *value; }, [value](const int& v) { *value = v; }, to, 0.3f);
        t->SetEase(eng::Ease::Linear)->SetTarget(this);
        t->OnUpdate([target, value] { SetText(target, GameStateHelp::INTToK(*value)); });
        t->OnComplete([target, to] { SetText(target, GameStateHelp::INTToK(to)); });
    };
    countUp(gold, PlayerInfo->gold);
    countUp(Diamond, PlayerInfo->diamond);
}

void UiMainPanel_Copy::ResetStoreBoxShow() {
    SetText(_storeCount, std::to_string(PlayerInfo->_purchasingBoxCount));
    kit::Show(_storeBox, PlayerInfo->_purchasingBoxCount > 0);
}

void UiMainPanel_Copy::OpenStoreBox() {
    PlayClik();
    if (PlayerInfo->_purchasingBoxCount <= 0) return;
    // Spent in the frame its cards are granted, so both reach the same save.
    if (IChestReveal::OpenChest(kBoughtChest, 1)) PlayerInfo->_purchasingBoxCount -= 1;
    ResetStoreBoxShow();
}

// ---- panel buttons ----

void UiMainPanel_Copy::OpenRank() {
    PlayClik();
    GameMananger* gm = GM();
    if (!gm || !gm->CanClick) return;
    if (!gm->GteIsNet()) {
        gm->ShowTips(MyGame::GetStrLanguage(STR::Tip_CheckNet));
        return;
    }
    if (eng::GameObject* b = rank.get()) gm->ItemDoScale(b);
    // The ranking opens only once the player data has been modified; until then the button leads
    // to the player data panel.
    Open(PlayerInfo->IsModifyPlayerData ? UIType::RankPanel : UIType::UiPlayerDataPanel);
}

void UiMainPanel_Copy::OpenOffline() {
    eng::Image* button = GetAwared.get();
    if (!button) return;
    eng::Transform& t = button->transform();
    eng::Sequence* wobble = eng::Tweens::NewSequence();
    wobble->SetTarget(this);
    // Four turns of 0.05 s run one after another, to 13, -13, 13 and back to 0 degrees, so the
    // sound, the events and the panel come 0.2 s after the call.
    wobble->Append(eng::Tweens::LocalRotate(t, eng::Vec3(0, 0, 13), 0.05f)->SetEase(eng::Ease::OutCubic));
    wobble->Append(eng::Tweens::LocalRotate(t, eng::Vec3(0, 0, -13), 0.05f)->SetEase(eng::Ease::OutCubic));
    wobble->Append(eng::Tweens::LocalRotate(t, eng::Vec3(0, 0, 13), 0.05f)->SetEase(eng::Ease::OutCubic));
    wobble->Append(eng::Tweens::LocalRotate(t, eng::Vec3(0, 0, 0), 0.05f));
    wobble->OnComplete([this] {
        PlayClik();
        if (ILogServer* server = CoreServices::LogServerManager()) server->LogStringEvent("在线奖励入口", "");
        CoreServices::Attribution().TrackAttributionEvent(AttributionEventType::ClickOnlineRewards, {});
        Open(UIType::UIOffLinePanel);
    });
}
