// Gold and diamonds, idle and offline gold, stamina.
#include <cmath>

#include "engine/core/Log.h"
#include "game/core/AudioMananger.h"
#include "game/core/DailyRules.h"
#include "game/core/DateText.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/OfflineClock.h"
#include "game/core/Saturating.h"
#include "game/core/SaveManangr.h"
#include "game/core/UiMananger.h"

namespace {
constexpr float kIdlePotLimit = 99999;
constexpr int kOfflineCap = 6000;
constexpr std::time_t kStaminaStep = 5 * 60;

void PlayGetMoney() {
    AudioMananger::GetAudioMananger()->SoundPlay(DBMusic::GetMoney, 1, nullptr, 1);
}
}  // namespace

void GameMananger::AddGold(int gold, int equipNum) {
    if (!playerInfo) return;
    playerInfo->gold = SaturatingAdd(playerInfo->gold, gold);
    GiveEquipNum = equipNum;
    EventManager::Broadcast(UIButtonEvent::FreshMainGold);
    if (gold <= 0) {
        // Gold spent raises the combat power (-INT_MIN does not exist: one short of it is close enough).
        playerInfo->fighting = SaturatingAdd(playerInfo->fighting, gold == INT_MIN ? INT_MAX : -gold);
    } else {
        WhitchRewardShow = 1;
        NeedShowMoney = gold;
        UiMananger::Get()->OpenUi(ClassEnum::UIType::UIMoneyPanel);
        PlayGetMoney();
    }
    EventManager::Broadcast(UIButtonEvent::GoldAndDiamond, true);
    ::SaveManangr::SaveSoon();  // gold won or spent is progress
}

void GameMananger::AddDiamond(int diamond) {
    if (!playerInfo) return;
    playerInfo->diamond = SaturatingAdd(playerInfo->diamond, diamond);
    EventManager::Broadcast(UIButtonEvent::FreshMainDiamond);
    if (diamond > 0) {
        WhitchRewardShow = 2;
        NeedShowMoney = diamond;
        UiMananger::Get()->OpenUi(ClassEnum::UIType::UIMoneyPanel);
        PlayGetMoney();
    }
    EventManager::Broadcast(UIButtonEvent::GoldAndDiamond, true);
    ::SaveManangr::SaveSoon();
}

void GameMananger::GetAwared(int index) {
    if (!playerInfo) return;
    playerInfo->GetOnlineAwardTime = SaturatingAdd(playerInfo->GetOnlineAwardTime, 1);
    AddGold(SaturatingMul(index, static_cast<int>(std::trunc(awaredCount))), 0);
    awaredCount = 0;
}

void GameMananger::AddAwerad() {
    if (awaredCount > kIdlePotLimit) return;
    const std::time_t now = DateText::Now();
    // Only the seconds component of the gap counts: a minute or more away adds
    // just what is left over, so time in the background is not paid twice.
    const long long gap = static_cast<long long>(now - Thistime);
    const int s = static_cast<int>(gap % 60);
    if (s < 1) return;
    awaredCount += MinAddMoney / 60 * static_cast<float>(s);
    Thistime = now;
}

void GameMananger::ActiveAwared() {
    ::PlayerInfo& p = *playerInfo;
    const std::time_t now = DateText::Now();
    // A first start has no absence behind it.
    const std::time_t left = OfflineClock::LeftAt(p).value_or(now);
    if (p.dateTime.empty()) p.dateTime = DateText::Format(now);
    awayBeforeRun = {left, now};
    awaredCount = static_cast<float>(p.DifGold);
    Offlineearnings = DailyRules::StartOfflineGold(p._Offlineearnings, left, now);
    if (awaredCount >= kOfflineCap) awaredCount = kOfflineCap;
    p.DifGold = 0;
    p._Offlineearnings = 0;
}

int GameMananger::HubOfflineGold() const {
    return DailyRules::OfflineGold(awayBeforeRun.first, awayBeforeRun.second);
}

void GameMananger::ReduceTiLi() {
    if (!playerInfo) return;
    playerInfo->tili -= 1;
    const std::time_t now = DateText::Now();
    // A recovery moment that does not read counts as already past.
    const std::time_t recover = DateText::Parse(playerInfo->RecoverTime).value_or(now);
    const std::time_t base = now >= recover ? now : recover;
    playerInfo->RecoverTime = DateText::Format(base + kStaminaStep);
}
