// The save's new-game values, its reader and the repairs every load runs.
#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <set>

#include "engine/core/MacroForEach.h"
#include "engine/core/Random.h"
#include "game/core/DailyRules.h"
#include "game/core/Data.h"
#include "game/core/DateText.h"
#include "game/core/GameLimits.h"
#include "game/core/IOhelper.h"
#include "game/core/SaveManangr.h"
#include "game/core/SaveRecords.h"

namespace {
constexpr int kBoxSlots = 3;
constexpr std::time_t kTenMinutes = 10 * 60;

std::string EarlyDate(int y, int m, int d) {
    return DateText::Format(DateText::LocalMidnight(y, m, d));
}

// Whether a member as read (written out again) is what the file held. A member
// of the wrong type was left at its initial value, so the two differ; members
// of nested records that the file lacks keep their initial values, as in any
// older file.
bool Conforms(const eng::OrderedJson& file, const eng::OrderedJson& read) {
    if (read.is_object()) {
        if (!file.is_object()) return false;
        for (auto it = read.begin(); it != read.end(); ++it) {
            const auto f = file.find(it.key());
            if (f != file.end() && !Conforms(*f, it.value())) return false;
        }
        return true;
    }
    if (read.is_array()) {
        if (!file.is_array() || file.size() != read.size()) return false;
        for (size_t i = 0; i < read.size(); ++i)
            if (!Conforms(file[i], read[i])) return false;
        return true;
    }
    if (read.is_boolean()) return file.is_boolean();
    if (read.is_string()) return file.is_string();
    if (read.is_number_integer()) return file.is_number() && file == read;
    if (read.is_number_float()) return file.is_number();
    return file.type() == read.type();
}

template <class T>
void CheckMember(const eng::OrderedJson& j, const char* name, const T& value, std::set<std::string>& bad) {
    const auto it = j.find(name);
    if (it == j.end() || !Conforms(*it, eng::record::WriteValue<eng::OrderedJson>(value))) bad.insert(name);
}

#define EW_SAVE_CHECK_MEMBER(ctx, member) CheckMember(j, #member, out.member, bad);
#define EW_SAVE_TAKE_MEMBER(ctx, member) \
    if (bad.count(#member)) out.member = newGame.member;

// Members missing from the file or of the wrong type take their new-game
// values; their names, in file order, go to replaced.
void RepairMembers(const eng::OrderedJson& j, ::PlayerInfo& out, std::vector<std::string>& replaced) {
    std::set<std::string> bad;
    EW_FOR_EACH(EW_SAVE_CHECK_MEMBER, _, EW_PLAYERINFO_MEMBERS)
    if (bad.empty()) return;
    // Only now: a new game draws random numbers, which a sound file must not consume.
    ::PlayerInfo newGame;
    SaveManangr::NewGameValues(newGame, DateText::Now());
    EW_FOR_EACH(EW_SAVE_TAKE_MEMBER, _, EW_PLAYERINFO_MEMBERS)
    const eng::OrderedJson order = eng::record::WriteValue<eng::OrderedJson>(out);
    for (auto it = order.begin(); it != order.end(); ++it)
        if (bad.count(it.key())) replaced.push_back(it.key());
}

#undef EW_SAVE_CHECK_MEMBER
#undef EW_SAVE_TAKE_MEMBER

// ---- ranges ----
//
// Every number of the record and the range it may hold, in one place. The
// bounds are the rules' own (GameLimits, DailyRules) and the configuration
// tables' (ids that name a row, a row's own maximum); counts stop at the int
// range and the arithmetic that grants them saturates. A number a file holds
// outside its range is brought to the nearest value inside it and named in
// the load's report, so the original is kept before the first write.

constexpr int kNewGameGun = 13;
// A new game's place on the local board: six digits from 130000 to 149999 (see NewGameValues).
constexpr int kLowestNewGamePlace = 149999;
constexpr int kLeaderboardRowsBelow = 5;
// A chest's countdown keeps the seconds of its current minute.
constexpr float kSecondsOfAMinute = 60;

struct Clamper {
    std::vector<std::string>* changed;
    void Note(const char* name) {
        if (changed && std::find(changed->begin(), changed->end(), name) == changed->end())
            changed->push_back(name);
    }
    bool Into(int& v, int lo, int hi, const char* name) {
        const int c = std::clamp(v, lo, std::max(lo, hi));
        if (c == v) return false;
        v = c;
        Note(name);
        return true;
    }
    void List(std::vector<int>& list, int lo, int hi, const char* name) {
        for (int& v : list) Into(v, lo, hi, name);
    }
    void Count(int& v, const char* name) { Into(v, 0, INT_MAX, name); }
    void Float(float& v, float lo, float hi, const char* name) {
        const float c = std::isfinite(v) ? std::clamp(v, lo, std::max(lo, hi)) : lo;
        if (c == v) return;
        v = c;
        Note(name);
    }
    // A list longer than the places the game has for it keeps its first entries.
    void Trim(std::vector<int>& list, size_t places, const char* name) {
        if (list.size() <= places) return;
        list.resize(places);
        Note(name);
    }
    // An id that names no row of its table becomes `none`.
    template <class Exists>
    void Id(int& v, int none, Exists exists, const char* name) {
        if (v == none || exists(v)) return;
        v = none;
        Note(name);
    }
};

// What the tables allow, read once per load.
struct TableLimits {
    int topGun = 0, topGrade = 0, topOffline = 0;
    std::vector<int> talentTops;  // the highest level of each talent row

    TableLimits() {
        for (const GunData& g : Data::SetGunData()) {
            topGun = std::max(topGun, g.ID);
            topGrade = std::max(topGrade, g.Grade);
        }
        for (const OfflineData& o : Data::OfflineData()) topOffline = std::max(topOffline, o.ID);
        for (const TalentData& row : Data::TalentData())
            talentTops.push_back(GameLimits::TopTalentLevel(row));
    }
    static bool Gun(int id) { return Data::GetGunRow(id) != nullptr; }
    static bool Equip(int id) { return Data::GetEquipData(id) != nullptr; }
    static bool Effect(int id) { return Data::GetParticleData(id) != nullptr; }
    static bool Offline(int id) { return Data::GetOfflineData(id) != nullptr; }
};

void ClampCounts(::PlayerInfo& p, Clamper& c) {
    const std::pair<int*, const char*> counts[] = {
        {&p.fighting, "fighting"},
        {&p.gold, "gold"},
        {&p.diamond, "diamond"},
        {&p.RefreshTime, "RefreshTime"},
        {&p.DiceCount, "DiceCount"},
        {&p.DiceCurrentStep, "DiceCurrentStep"},
        {&p.AdTicketCount, "AdTicketCount"},
        {&p.DiamondTicketCount, "DiamondTicketCount"},
        {&p.weaponLevel, "weaponLevel"},
        {&p.CompleteLevelNum, "CompleteLevelNum"},
        {&p.TurnTime, "TurnTime"},
        {&p.HeadShotNum, "HeadShotNum"},
        {&p.UpgradeTime, "UpgradeTime"},
        {&p.NormalNum, "NormalNum"},
        {&p.HardNum, "HardNum"},
        {&p.HeroNum, "HeroNum"},
        {&p.GetOnlineAwardTime, "GetOnlineAwardTime"},
        {&p.OpenBoxTime, "OpenBoxTime"},
        {&p.WatchAdTime, "WatchAdTime"},
        {&p.UpgradeTalent, "UpgradeTalent"},
        {&p.MergeEquip, "MergeEquip"},
        {&p.DifGold, "DifGold"},
        {&p.EquipPanelStep, "EquipPanelStep"},
        {&p.AdGoldTime, "AdGoldTime"},
        {&p.DiamondGoldTime, "DiamondGoldTime"},
        {&p.FreeGoldTime, "FreeGoldTime"},
        {&p.AdDiamondNum, "AdDiamondNum"},
        {&p.AdSmallBoxNum, "AdSmallBoxNum"},
        {&p.FreeDiamondNum, "FreeDiamondNum"},
        {&p._Offlineearnings, "_Offlineearnings"},
        {&p._mainGoldcount, "_mainGoldcount"},
        {&p._Open3BoxCount, "_Open3BoxCount"},
        {&p.__ADBoxOpenCount, "__ADBoxOpenCount"},
        {&p._wavecount, "_wavecount"},
        {&p._purchasingBoxCount, "_purchasingBoxCount"},
        {&p._CrossPromoteOpenWave, "_CrossPromoteOpenWave"},
        {&p._dbcount, "_dbcount"},
        {&p.WaveStartInner, "WaveStartInner"},
        {&p.FrizeData.LeftSpinTime, "FrizeData"},
        {&p.FrizeData.TodaySpinTime, "FrizeData"},
    };
    for (const auto& [v, name] : counts) c.Count(*v, name);
    c.Into(p._adcount, 0, GameLimits::kAdCount, "_adcount");
}

void ClampLevels(::PlayerInfo& p, const TableLimits& t, Clamper& c) {
    c.Into(p.wave, 1, GameLimits::kMaxWave, "wave");
    c.Into(p.herowave, 1, GameLimits::kMaxWave, "herowave");
    c.Into(p.trueWave, 1, GameLimits::kMaxWave, "trueWave");
    c.Into(p.lastWave, 1, GameLimits::kMaxWave, "lastWave");
    c.Into(p.DailyWinWave, 0, GameLimits::kMaxWave, "DailyWinWave");
    c.Into(p.tili, 0, GameLimits::kFullStamina, "tili");
    c.Into(p.HelmetLevel, 0, GameLimits::kArmourLevels, "HelmetLevel");
    c.Into(p.ArmorLevel, 0, GameLimits::kArmourLevels, "ArmorLevel");
    c.Into(p.Sensitivity, 0, GameLimits::kSensitivitySteps, "Sensitivity");
    // 7 is a finished cycle: the sign-in starts the next one itself.
    c.Into(p.CheckInTime, 0, DailyRules::kSignInDays, "CheckInTime");
    c.Into(p.Country, 0, GameLimits::kCountryFlags - 1, "Country");
    c.Into(p.BuildStep, -1, GameLimits::kBuildSteps, "BuildStep");
    c.Into(p.totalRank, 1, kLowestNewGamePlace + kLeaderboardRowsBelow, "totalRank");
    c.Into(p.NowRank, 1, p.totalRank, "NowRank");
    // A gun id outside the table is no gun at all: the hand takes the new game's gun.
    c.Id(p.HandA, kNewGameGun, TableLimits::Gun, "HandA");
    c.Id(p.HandB, kNewGameGun, TableLimits::Gun, "HandB");
    c.Id(p.SelectedPrize, -1, TableLimits::Gun, "SelectedPrize");
    c.Id(p.ParticleIndex, 0, TableLimits::Effect, "ParticleIndex");
    // The offline income level names a row of its table (0: none bought yet).
    if (p.OfflineLevel != 0 && !TableLimits::Offline(p.OfflineLevel))
        c.Into(p.OfflineLevel, 0, t.topOffline, "OfflineLevel");
}

void ClampLists(::PlayerInfo& p, const TableLimits& t, Clamper& c) {
    c.List(p.SectionInfo_Simple, 1, GameLimits::kSectionProgress, "SectionInfo_Simple");
    c.List(p.SectionInfo_Hard, 1, GameLimits::kSectionProgress, "SectionInfo_Hard");
    c.List(p.SectionInfo_Now, 1, GameLimits::kSectionLevels, "SectionInfo_Now");
    c.List(p.SectionReward, 0, INT_MAX, "SectionReward");
    c.List(p.PrizePool, 1, t.topGun, "PrizePool");
    c.List(p.WeaponLevelDamageList, 0, GameLimits::kStatLevels, "WeaponLevelDamageList");
    c.List(p.WeaponLevelBulletList, 0, GameLimits::kStatLevels, "WeaponLevelBulletList");
    c.List(p.MissionComplete, 0, 1, "MissionComplete");
    c.List(p.WeaponUnlock, 0, 1, "WeaponUnlock");
    c.List(p.ParticleUnlock, 0, 1, "ParticleUnlock");
    c.List(p.ParticleNowTarget, 0, INT_MAX, "ParticleNowTarget");
    for (size_t i = 0; i < p.TalentLevelList.size(); ++i)
        c.Into(p.TalentLevelList[i], 0, i < t.talentTops.size() ? t.talentTops[i] : INT_MAX,
               "TalentLevelList");
    c.Trim(p.EquipList, GameLimits::kEquipSlots, "EquipList");
    c.Trim(p.EquipLevelList, GameLimits::kEquipSlots, "EquipLevelList");
    c.Trim(p.GridList, GameLimits::kBagCells, "GridList");
    c.Trim(p.GridLevelList, GameLimits::kBagCells, "GridLevelList");
    for (int& id : p.EquipList) c.Id(id, 0, TableLimits::Equip, "EquipList");
    for (int& id : p.GridList) c.Id(id, 0, TableLimits::Equip, "GridList");
    c.List(p.EquipLevelList, 0, GameLimits::kEquipLevels, "EquipLevelList");
    c.List(p.GridLevelList, 0, GameLimits::kEquipLevels, "GridLevelList");
    c.List(p.DiceRewardEveryBrick, 0, INT_MAX, "DiceRewardEveryBrick");
    // An owned gun the table does not know is no gun at all.
    const size_t owned = p.weaponDatas.size();
    std::erase_if(p.weaponDatas, [](const ClassEnum::WeaponData& w) { return !TableLimits::Gun(w.id); });
    if (p.weaponDatas.size() != owned) c.Note("weaponDatas");
    for (auto& w : p.weaponDatas) {
        c.Into(w.lv, 1, GameLimits::kGunLevels, "weaponDatas");
        c.Into(w.count, 0, INT_MAX, "weaponDatas");
        c.Into(w.grade, 0, t.topGrade, "weaponDatas");
    }
    // Guide steps and new-player awards name rows of their tables.
    const size_t steps = p._novDatas.size(), awards = p._newWaveAwareds.size();
    std::erase_if(p._novDatas, [](const ClassEnum::NovData& d) { return !Data::GetNoviceGuideData(d.ID); });
    std::erase_if(p._newWaveAwareds,
                  [](const ClassEnum::NewWaveAwared& a) { return !Data::GetNewPlayerWaveAward(a.ID); });
    if (p._novDatas.size() != steps) c.Note("_novDatas");
    if (p._newWaveAwareds.size() != awards) c.Note("_newWaveAwareds");
    for (auto& b : p.boxDatas) {
        const BoxData* row = Data::GetBoxData(b.Id);
        if (b.Id != 0 && !row) c.Into(b.Id, 0, 0, "boxDatas");
        c.Into(b.index, 0, kBoxSlots, "boxDatas");
        // A chest waits at most its whole opening time; an empty slot waits for nothing.
        c.Float(b.Min, 0, row ? row->OpenTime : 0, "boxDatas");
        c.Float(b.SecondsTime, 0, row ? kSecondsOfAMinute : 0, "boxDatas");
    }
    c.Float(p.RankData.power, -FLT_MAX, FLT_MAX, "RankData");
}

// Numbers beyond the single-precision range would be dropped by the reader
// without a word; they are taken as the largest float of their sign instead,
// so the range table brings them in and the report names their member.
// Anything below the midpoint between the largest float and the next power of
// two reads as the largest float: the writer's own shortest text for it,
// "3.4028235e+38", is a little above it and must load without a repair.
constexpr double kFloatReach = 0x1.ffffffp127;
void KeepFloatsInRange(eng::OrderedJson& j, const std::string& member, std::vector<std::string>& clamped) {
    if (j.is_number_float()) {
        const double d = j.get<double>();
        if (std::fabs(d) < kFloatReach) return;
        j = d < 0 ? -FLT_MAX : FLT_MAX;
        if (std::find(clamped.begin(), clamped.end(), member) == clamped.end()) clamped.push_back(member);
        return;
    }
    if (j.is_object() || j.is_array())
        for (auto& e : j) KeepFloatsInRange(e, member, clamped);
}
}  // namespace

void SaveManangr::NewGameValues(::PlayerInfo& p, std::time_t now) {
    p = ::PlayerInfo();
    const std::string nowText = DateText::Format(now);
    p.wave = 1;
    p.gold = 500;
    p.MusicOpen = p.SoundOpen = p.ShakeOpen = true;
    p.Sensitivity = 10;
    p.LastCheckTime = EarlyDate(1970, 1, 1);
    p.CheckInTime = 0;
    p.tili = 10;
    p.HandA = p.HandB = kNewGameGun;
    p.HelmetLevel = p.ArmorLevel = 0;
    p.CompleteLevelNum = p.TurnTime = p.HeadShotNum = p.UpgradeTime = p.NormalNum = p.HardNum = p.HeroNum = 0;
    p.GetOnlineAwardTime = p.OpenBoxTime = p.WatchAdTime = p.UpgradeTalent = p.MergeEquip = 0;
    p.IsTaskBoxReveived = false;
    p.LastFreshMissionTime = nowText;
    p.RecoverTime = EarlyDate(1970, 1, 1);
    p.WeaponLevelDamageList.clear();
    p.WeaponLevelBulletList.clear();
    p.WeaponUnlock.clear();
    p.HaveMark = false;
    p.FreePrizeTime = "";
    p.DifGold = 0;
    p.dateTime = nowText;
    p.OfflineLevel = p.ParticleIndex = 0;
    p.FirstOpenEquip = false;
    p.EquipPanelStep = 0;
    p.FirstFailTutorail = false;
    p.RankData = ::RankData::Fresh();
    p.AdGoldTime = p.DiamondGoldTime = p.FreeGoldTime = 0;
    p.LastSmallBox = p.LastFreeDiamond = p.LastAdDiamondTime = EarlyDate(2019, 10, 10);
    p.HaveOpenBigBox = false;
    p.AdDiamondNum = p.AdSmallBoxNum = p.FreeDiamondNum = 0;
    p.WeaponLevelDamageList.assign(20, 0);
    p.WeaponLevelBulletList.assign(20, 0);
    p.MissionComplete.assign(Data::MissionData().size(), 0);
    for (int i = 0; i < 20; ++i) p.WeaponUnlock.push_back(i == p.HandA - 1 || i == p.HandB - 1 ? 1 : 0);
    p.boxDatas.assign(kBoxSlots, ClassEnum::Box());
    p.weaponDatas.clear();
    for (int id : {13, 14}) {
        // A missing row is a content error the validator reports; the gun still comes, at grade 0.
        auto row = Data::GetGunData(id);
        p.weaponDatas.emplace_back(id, 1, row ? row->Grade : 0);
    }
    p.DeepLinkValue = "";
    p.IsGetDeepLink = false;
    p.PrizePool = {2, 3, 12, 10, 4, 17};
    p.SelectedPrize = p.BuildStep = -1;
    p.NextSetpDate = "";
    p.AdTicketCount = 2;
    p.DiamondTicketCount = 0;
    p.DiceCount = 20;

    std::string digits = "1" + std::to_string(eng::Random::Range(3, 5));
    for (int i = 0; i < 4; ++i) digits += std::to_string(eng::Random::Range(0, 10));
    p.NowRank = std::stoi(digits);
    p.totalRank = p.NowRank + kLeaderboardRowsBelow;
    p.PlayerName = "Player" + digits;
    p.Country = eng::Random::Range(0, GameLimits::kCountryFlags);
    // One identity for a new player: the online profile starts as the local one.
    p.RankData.name = p.PlayerName;
    p.RankData.state = ::RankData::StateOfCountry(p.Country);
    p.AB = eng::Random::Range(0, 2) == 0 ? "A" : "B";
    p.lastWave = 1;
}

SaveManangr::ReadResult SaveManangr::ReadSaveText(std::string_view fileText, ::PlayerInfo& out,
                                                  LoadReport* report) {
    const std::string text = IOhelper::Decrypt(fileText);
    eng::OrderedJson j = eng::OrderedJson::parse(text, nullptr, false);
    if (!j.is_object()) return ReadResult::NotARecord;
    LoadReport local;
    LoadReport& r = report ? *report : local;
    for (auto it = j.begin(); it != j.end(); ++it) KeepFloatsInRange(it.value(), it.key(), r.clamped);
    out = ::PlayerInfo();
    if (!eng::ReadRecordJson(j, out)) return ReadResult::NotARecord;
    RepairMembers(j, out, r.replaced);
    // A profile missing or of the wrong type starts again as the record's own local one.
    if (std::find(r.replaced.begin(), r.replaced.end(), "RankData") != r.replaced.end())
        out.RankData = ::RankData::Local(out.PlayerName, out.Country);
    r.hasRankData = true;
    ClampRanges(out, &r.clamped);
    return ReadResult::Ok;
}

void SaveManangr::ClampRanges(::PlayerInfo& p, std::vector<std::string>* clamped) {
    Clamper c{clamped};
    const TableLimits tables;
    ClampCounts(p, c);
    ClampLevels(p, tables, c);
    ClampLists(p, tables, c);
}

void SaveManangr::Repair(::PlayerInfo& p, bool hasRankData, std::time_t now) {
    if (!hasRankData) p.RankData = ::RankData::Local(p.PlayerName, p.Country);
    // DataRe: missing store dates count from long ago.
    for (std::string* d : {&p.LastAdDiamondTime, &p.LastSmallBox, &p.LastFreeDiamond})
        if (d->empty()) *d = EarlyDate(2019, 10, 10);
    // The slot arrays always hold 3 entries; the screens index them.
    p.boxDatas.resize(kBoxSlots);
    p.mianBoxDates.resize(kBoxSlots);
    // AddResetData: older saves kept only unlock flags.
    if (p.weaponDatas.empty()) {
        for (size_t i = 0; i < p.WeaponUnlock.size(); ++i) {
            const int id = static_cast<int>(i) + 1;
            auto row = Data::GetGunData(id);
            if (!row || p.WeaponUnlock[i] != 1) continue;
            bool owned = false;
            for (const auto& w : p.weaponDatas) owned = owned || w.id == row->ID;
            if (!owned) p.weaponDatas.emplace_back(row->ID, 1, row->Grade);
        }
    }
    p._ISPopStoreiftBag = false;
    // NewDataWrite.
    if (p.mianBoxDates[0].exitTime.empty()) {
        p.mianBoxDates.assign(kBoxSlots, ClassEnum::MianBoxDate());
        for (int i = 0; i < kBoxSlots; ++i)
            p.mianBoxDates[static_cast<size_t>(i)].exitTime =
                DateText::Format(i == 1 ? now - kTenMinutes : now);
    }
    if (p._novDatas.empty())
        for (const auto& row : Data::GetNoviceGuideDatas()) p._novDatas.push_back({row.ID, false});
    if (p._newWaveAwareds.empty())
        for (const auto& row : Data::GetSetnewPlayerWaveAwards())
            p._newWaveAwareds.push_back({row.ID, false});
    if (p.DailyWin.empty()) {
        p.DailyWinWave = p.wave;
    } else {
        // A date that does not read counts as another day.
        auto when = DateText::Parse(p.DailyWin);
        if (!when || DateText::Day(*when) != DateText::Day(now)) p.DailyWinWave = p.wave;
    }
    if (p.wave >= 4) p._iscloseNov = true;
}
