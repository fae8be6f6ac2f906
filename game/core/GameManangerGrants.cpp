// Task counters and the daily reset, card grants, equipment bonuses and
// colours, the shot effect, the kill counter and the button pulse.
#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/TweenManager.h"
#include "engine/platform/Platform.h"
#include "game/core/AudioMananger.h"
#include "game/core/DailyRules.h"
#include "game/core/Data.h"
#include "game/core/DateText.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/MyGame.h"
#include "game/core/Resource.h"
#include "game/core/Saturating.h"
#include "game/core/services/ChestLinks.h"
#include "game/core/services/CoreServices.h"

namespace {
// The task counters by the key the task table names them with.
int* TaskCounter(::PlayerInfo& p, const std::string& name) {
    // The returned pointer leads into the player record itself, so one lookup serves both
    // GetTaskValue, which reads the counter, and FreshMission, which zeroes it. A key that matches
    // nothing gives null.
    if (name == "LEVEL") return &p.CompleteLevelNum;
    if (name == "TURN") return &p.TurnTime;
    if (name == "KILL") return &p.HeadShotNum;
    if (name == "UPGRADE") return &p.UpgradeTime;
    if (name == "NORMAL") return &p.NormalNum;
    if (name == "HARD") return &p.HardNum;
    if (name == "HERO") return &p.HeroNum;
    if (name == "ONLINE") return &p.GetOnlineAwardTime;
    if (name == "OPENBOX") return &p.OpenBoxTime;
    if (name == "WATCHAD") return &p.WatchAdTime;
    if (name == "TALENT") return &p.UpgradeTalent;
    if (name == "EQUIP") return &p.MergeEquip;
    return nullptr;
}
// Each key here must also be known to TaskCounter, because FreshMission writes through the result
// without a null check. A counter known only to TaskCounter could be read but would never be reset
// with the day.
constexpr const char* kTaskKeys[] = {"LEVEL", "TURN",   "KILL",    "UPGRADE", "NORMAL", "HARD",
                                     "HERO",  "ONLINE", "OPENBOX", "WATCHAD", "TALENT", "EQUIP"};

// The streak sounds by kill count.
bool StreakSound(int kills, DBMusic& out) {
    // Only exact counts match, so kill 3 has a sound and kill 4 has none. On false, out is left
    // untouched, and the caller must test the result before it reads the sound.
    switch (kills) {
        case 3:
            out = DBMusic::A3;
            return true;
        case 5:
            out = DBMusic::A5;
            return true;
        case 7:
            out = DBMusic::A7;
            return true;
        case 9:
            out = DBMusic::A9;
            return true;
        case 11:
            out = DBMusic::A11;
            return true;
        case 13:
            out = DBMusic::A13;
            return true;
        case 15:
            out = DBMusic::A15;
            return true;
        case 17:
            out = DBMusic::A17;
            return true;
        default:
            return false;
    }
}

// Writes the same local scale to the node and, by recursion, to all its descendants, replacing
// whatever scales the prefab came with.
void ScaleTree(eng::Transform& t, const eng::Vec3& s) {
    t.SetLocalScale(s);
    for (int i = 0; i < t.childCount(); ++i) ScaleTree(*t.GetChild(i), s);
}
}  // namespace

// Missing player data and an unknown key both read as 0, so a caller can't tell them from a
// counter that has not moved.
int GameMananger::GetTaskValue(const std::string& name) const {
    if (!playerInfo) return 0;
    const int* counter = TaskCounter(*playerInfo, name);
    return counter ? *counter : 0;
}

// Two independent resets share one clock reading. The big chest hangs on _StoreBoxDate, which is
// only read here, while the tasks hang on LastFreshMissionTime, which is stamped below so that
// later calls on the same day keep the progress made.
void GameMananger::FreshMission() {
    if (!playerInfo) return;
    ::PlayerInfo& p = *playerInfo;
    const std::time_t now = DateText::Now();
    // Calendar days, not days of the month or of the year: a chest taken on
    // the 31st is offered again on the 1st, and a clock set back into an
    // earlier day resets nothing.
    if (DailyRules::IsNewDay(p._StoreBoxDate, now)) p.HaveOpenBigBox = false;
    if (DailyRules::IsNewDay(p.LastFreshMissionTime, now)) {
        for (const char* key : kTaskKeys) *TaskCounter(p, key) = 0;
        for (int& done : p.MissionComplete) done = 0;
        p.IsTaskBoxReveived = false;
        p.LastFreshMissionTime = DateText::Format(now);
        p.IsCliksStore = false;
    }
}

// The meaning of card.count depends on the type: copies of a weapon, the level stored beside an
// item, or an amount of currency. With isShow false the grant is stored without any interface
// event.
void GameMananger::AddGun(const CardTypeData& card, bool isShow, bool isweapon, bool isEquip) {
    if (!playerInfo) return;
    ::PlayerInfo& p = *playerInfo;
    switch (card.awaredType) {
        case ClassEnum::AwaredType::Weapon: {
            bool owned = false;
            for (auto& w : p.weaponDatas)
                if (w.id == card.id) {
                    // A weapon already owned stays a single entry and only its count grows, held
                    // at the integer limit instead of wrapping round.
                    w.count = SaturatingAdd(w.count, card.count);
                    owned = true;
                    break;
                }
            if (!owned) {
                // The grade comes from the gun table. An id without a row there is still granted,
                // with grade 0.
                const GunData* row = Data::GetGunRow(card.id);
                ClassEnum::WeaponData w(card.id, 1, row ? row->Grade : 0);
                w.count = card.count;
                p.weaponDatas.push_back(w);
            }
            break;
        }
        case ClassEnum::AwaredType::Equip: {
            // GridLevelList runs parallel to GridList, cell by cell. A shorter list is padded with
            // level 0 first, otherwise the writes to index i below could fall outside it.
            if (p.GridLevelList.size() < p.GridList.size()) p.GridLevelList.resize(p.GridList.size(), 0);
            bool stored = false;
            // Id 0 marks a free cell, and the first one found takes the item.
            for (size_t i = 0; i < p.GridList.size() && !stored; ++i)
                if (p.GridList[i] == 0) {
                    p.GridList[i] = card.id;
                    p.GridLevelList[i] = card.count;
                    stored = true;
                }
            // A full bag: the lowest-tier item found (tier by tier, kind by kind)
            // gives way to a better one.
            const int newTier = GetIndex(card.id) / 6;
            // Six neighbouring entries of euqiparray form a tier. A new item at position 13 has
            // tier 13 / 6 = 2, so only items at positions 0 to 11 may be replaced, the earliest
            // position first. An item of tier 0 replaces nothing.
            for (int id : euqiparray) {
                if (stored) break;
                if (GetIndex(id) / 6 >= newTier) continue;
                for (size_t i = 0; i < p.GridList.size(); ++i)
                    if (p.GridList[i] == id) {
                        // The old item is overwritten together with its level, and nothing is
                        // given back for it.
                        p.GridList[i] = card.id;
                        p.GridLevelList[i] = card.count;
                        stored = true;
                        break;
                    }
            }
            if (!stored)
                eng::Log::Error("GameMananger: the bag is full; item " + std::to_string(card.id) +
                                " is dropped");
            break;
        }
        case ClassEnum::AwaredType::Diamond:
            p.diamond = SaturatingAdd(p.diamond, card.count);
            break;
        case ClassEnum::AwaredType::Gold:
            p.gold = SaturatingAdd(p.gold, card.count);
            break;
    }
    if (isShow) ShowCardGrants(isweapon, isEquip);
}

// It works from the flags and the current bag, not from a card, so it also runs when AddGun had to
// drop the item.
void GameMananger::ShowCardGrants(bool isweapon, bool isEquip) {
    if (!playerInfo) return;
    EventManager::Broadcast(UIButtonEvent::GoldAndDiamond, false);
    if (isEquip) ShowEquipRed = true;
    if (isweapon) EventManager::Broadcast(UIButtonEvent::ResetWeapon);
    // The tip depends on the bag after the grant, so filling the last free cell already shows it.
    // A list without any cells counts as full too.
    bool full = true;
    for (int cell : playerInfo->GridList) full = full && cell != 0;
    if (full) ShowTips(MyGame::GetStrLanguage(STR::EquipFull));
    EventManager::Broadcast(UIButtonEvent::AddItem);
}

// An id that is not in the table gives 0, the same as the first entry, and is therefore treated as
// tier 0 by the tier comparisons.
int GameMananger::GetIndex(int id) const {
    for (size_t i = 0; i < euqiparray.size(); ++i)
        if (euqiparray[i] == id) return static_cast<int>(i);
    return 0;
}

// True only for a strictly higher tier: positions 7 and 5 compare as 1 > 0, while positions 8 and
// 7 are both tier 1 and give false.
bool GameMananger::GetIsReset(int newid, int resetid) const {
    return GetIndex(newid) / 6 > GetIndex(resetid) / 6;
}

eng::Color GameMananger::IntJieGetColor(int jie) const {
    switch (jie) {
        case 2:
            return color_Green;
        case 3:
            return color_Blue;
        case 4:
            return color_Gold;
        default:
            return eng::Color{1, 1, 1, 1};
    }
}

void GameMananger::GetEquipInfo() {
    // The arsenal keeps the one sum of an equipment kind: health items (ids 1..4), defence items (21..24).
    constexpr int kHealthKind = 0, kDefenceKind = 5;
    // Both totals are replaced, not added to, so repeated calls do not pile up. Without player
    // data they fall back to 0.
    hpEquipAdd = playerInfo ? CoreServices::Arsenal().EquipKindTotal(kHealthKind) : 0;
    dodgeEquipAdd = playerInfo ? CoreServices::Arsenal().EquipKindTotal(kDefenceKind) : 0;
}

// Each successful call creates a new instance, and the caller must be ready for null. Only an
// effect chosen by index is scaled to 0.3; the default one keeps the scale of its prefab.
eng::GameObject* GameMananger::GetShotEffects() {
    Resource* registry = Resource::Get();
    if (!registry) {
        eng::Log::Error("GameMananger: no resource registry for the shot effect");
        return nullptr;
    }
    const int index = playerInfo ? playerInfo->ParticleIndex : 0;
    if (index != 0) {
        // An unknown effect id falls back to the default effect instead of nothing.
        if (eng::Prefab effect = registry->GetShotEffects(index); effect.valid()) {
            eng::GameObject* copy = eng::Instantiate(effect);
            if (copy) ScaleTree(copy->transform(), eng::Vec3(0.3f));
            return copy;
        }
    }
    if (!registry->bulletParsystem.valid()) {
        eng::Log::Error("GameMananger: the registry has no default shot effect");
        return nullptr;
    }
    return eng::Instantiate(registry->bulletParsystem);
}

// Called once per kill: a head shot raises both counters. The streak follows killCount, which
// InstanceGameData clears and ContinueBattle leaves alone, so a continued battle carries its
// streak on.
void GameMananger::SetHeadCount(bool IsHead) {
    if (IsHead) headCount.headCount += 1;
    headCount.killCount += 1;
    DBMusic sound;
    if (StreakSound(headCount.killCount, sound))
        AudioMananger::GetAudioMananger()->SoundPlay(sound, 1, nullptr, 1);
    if (gameType == ClassEnum::GameType::Hero) EventManager::Broadcast(UIButtonEvent::ShowShotAward);
}

// CanClick is one gate for all buttons, so a pulse on one blocks a pulse on another. It reopens
// after 0.1 s, just the length of the pulse, 0.06 + 0.04.
void GameMananger::ItemDoScale(eng::GameObject* obj) {
    if (!CanClick || !obj) return;
    CanClick = false;
    // This timer is bound to the manager and the pulse to the button, which keeps the shared gate
    // independent of the button's own tweens.
    eng::Tweens::DelayedCall(0.1f, [this] { CanClick = true; })->SetTarget(this);
    eng::Transform& t = obj->transform();
    eng::Sequence* seq = eng::Tweens::NewSequence();
    seq->Append(eng::Tweens::Scale(t, vector, 0.06f)->SetEase(eng::Ease::OutQuart));
    // The pulse ends at scale 1, whatever scale the object had before.
    seq->Append(eng::Tweens::Scale(t, 1.0f, 0.04f)->SetEase(eng::Ease::OutQuart));
    seq->SetTarget(obj);
}

bool GameMananger::ComputeNetwork() const {
    return eng::Platform::IsReachable();
}

bool GameMananger::GteIsNet() const {
    return eng::Platform::IsReachable();
}

void GameMananger::ClearBox(int index) {
    if (!playerInfo) return;
    for (auto& box : playerInfo->boxDatas) {
        // The search goes on after a match, so all boxes with this index are cleared. A cleared
        // box has index 0 itself.
        if (box.index != index) continue;
        box.Id = 0;
        box.Min = 0;
        box.index = 0;
        box.SecondsTime = 0;
        box.nowTime = "";
    }
}

void GameMananger::SynBoxData() {
    // Slots that are empty or do not implement IChestSlot fail the cast and are skipped.
    for (const auto& slot : boxobjs)
        if (auto* s = dynamic_cast<IChestSlot*>(slot.get())) s->SynBoxData();
}
