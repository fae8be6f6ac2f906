#include "game/core/SaveManangr.h"

#include <cmath>
#include <cstdio>

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Storage.h"
#include "game/core/Constant.h"
#include "game/core/Data.h"
#include "game/core/DateText.h"
#include "game/core/IOhelper.h"
#include "game/core/SaveRecords.h"
#include "game/core/services/CoreServices.h"

EW_COMPONENT(SaveManangr);

eng::Ref<SaveManangr> SaveManangr::m_saveManangr;

namespace {
struct Links {
    eng::Ref<eng::Object> gameOwner;
    ISaveGameLink* game = nullptr;
};
Links& L() {
    static Links l;
    return l;
}

constexpr int kBoxSlots = 3;
constexpr std::time_t kTenMinutes = 10 * 60;

std::string EarlyDate(int y, int m, int d) {
    return DateText::Format(DateText::LocalMidnight(y, m, d));
}

// A file name stamp for the corrupt copy: yyyyMMdd-HHmmss, local time.
std::string Stamp(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}
}  // namespace

SaveManangr::SaveManangr() : m_playerInfo(std::make_unique<::PlayerInfo>()) {}
SaveManangr::~SaveManangr() = default;

SaveManangr* SaveManangr::Get() {
    if (SaveManangr* live = m_saveManangr.get()) return live;
    if (!eng::World::Current()) return nullptr;
    auto* go = eng::GameObject::Create("SaveMananger");
    return go->AddComponent<SaveManangr>();  // its created step loads the save
}

void SaveManangr::SetGameLink(eng::Object* owner, ISaveGameLink* link) {
    L().gameOwner = eng::Ref<eng::Object>(owner);
    L().game = owner ? link : nullptr;
}

ISaveGameLink* SaveManangr::GameLink() const {
    return L().gameOwner ? L().game : nullptr;
}

std::string SaveManangr::SaveFilePath() const {
    return Constant::SavePaht() + Constant::DataName;
}

void SaveManangr::OnCreate() {
    m_saveManangr = eng::Ref<SaveManangr>(this);
    const std::string folder = Constant::SavePaht();
    IOhelper::CreateDiretore(folder);
    if (!IOhelper::GetIsFileExists(SaveFilePath())) {
        DataInitialize();
        eng::Prefs::DeleteAll();
    }
    if (!GetPlayinfo()) {
        // Decision: a save that is neither our cipher text nor a JSON record is kept
        // aside for inspection and the player starts again, instead of running on nothing.
        KeepCorruptFileAside();
        DataInitialize();
        eng::Prefs::DeleteAll();
        if (!GetPlayinfo()) eng::Log::Error("存档写入失败：使用内存中的新存档继续");
    }
    eng::DontDestroyOnLoad(gameObject());
}

void SaveManangr::OnDestroy() {
    if (m_saveManangr.get() == this) m_saveManangr = nullptr;
}

bool SaveManangr::SetPlayerInfo() {
    if (!IOhelper::SetData(Constant::SavePaht(), *m_playerInfo)) {
        eng::Log::Error("存档写入失败: " + SaveFilePath());
        return false;
    }
    return true;
}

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
    p.HandA = p.HandB = 13;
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
    p.totalRank = p.NowRank + 5;
    p.PlayerName = "Player" + digits;
    p.Country = eng::Random::Range(0, 42);
    p.AB = eng::Random::Range(0, 2) == 0 ? "A" : "B";
    p.lastWave = 1;
}

void SaveManangr::DataInitialize() {
    NewGameValues(*m_playerInfo, DateText::Now());
    SetPlayerInfo();
}

SaveManangr::ReadResult SaveManangr::ReadSaveText(std::string_view fileText, ::PlayerInfo& out,
                                                  bool* hasRankData) {
    std::string text = StringEncryption::DecryptDES(fileText, Constant::DussecretKey());
    const eng::Json j = eng::Json::parse(text, nullptr, false);
    if (!j.is_object()) return ReadResult::NotARecord;
    out = ::PlayerInfo();
    if (!eng::ReadRecord(text, out)) return ReadResult::NotARecord;
    if (hasRankData) {
        auto it = j.find("RankData");
        *hasRankData = it != j.end() && it->is_object();
    }
    return ReadResult::Ok;
}

bool SaveManangr::GetPlayinfo() {
    auto text = eng::Storage::ReadAll(SaveFilePath());
    if (!text) return false;
    ::PlayerInfo loaded;
    bool hasRank = false;
    if (ReadSaveText(*text, loaded, &hasRank) != ReadResult::Ok) return false;
    eng::Log::Error(Constant::SavePaht());
    Repair(loaded, hasRank, DateText::Now());
    *m_playerInfo = std::move(loaded);
    return true;
}

void SaveManangr::Repair(::PlayerInfo& p, bool hasRankData, std::time_t now) {
    if (!hasRankData) p.RankData = ::RankData::Fresh();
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

void SaveManangr::KeepCorruptFileAside() {
    const std::string from = SaveFilePath();
    const std::string to = from + ".corrupt-" + Stamp(DateText::Now());
    if (eng::Storage::Rename(from, to)) {
        eng::Log::Error("存档无法读取，已另存为 " + to + "，开始新游戏");
    } else {
        eng::Log::Error("存档无法读取，也无法另存: " + from);
    }
}

bool SaveManangr::GetIsInitializeRankData(int index) {
    if (!eng::Prefs::Has("Rank")) {
        eng::Prefs::Set("Rank", index);
    } else if (index != 0) {
        eng::Prefs::Set("Rnak", index);
    }
    return eng::Prefs::Get("Rnak") == 1;
}

void SaveManangr::SynchronizationBoxData() {
    if (ISaveGameLink* g = GameLink()) g->SynBoxData();
}

void SaveManangr::InstanceObj() {
    eng::Log::Info("~~~~~~~~~~~~");
}

void SaveManangr::OnAppPause(bool paused) {
    ISaveGameLink* g = GameLink();
    if (paused) {
        if (g) m_playerInfo->DifGold = static_cast<int>(std::trunc(g->awaredCount()));
        (g ? g->BackgroundTime() : backgroundTime_) = DateText::NowText();
        SynchronizationBoxData();
        SetPlayerInfo();
        return;
    }
    const std::string& since = g ? g->BackgroundTime() : backgroundTime_;
    if (!since.empty()) {
        // A moment that does not read is treated as no absence at all.
        auto t = DateText::Parse(since);
        if (t && DateText::Now() - *t > kTenMinutes)
            if (IAdManagerHost* ads = CoreServices::AdManager())
                if (IAdManager* player = ads->AdPlayer()) player->LoadVideo();
    }
    SetPlayerInfo();
}

void SaveManangr::OnAppFocus(bool focused) {
    if (!focused) m_playerInfo->OffLineDate = DateText::NowText();
}

void SaveManangr::OnAppQuit() {
    if (ISaveGameLink* g = GameLink()) {
        m_playerInfo->DifGold = static_cast<int>(std::trunc(g->awaredCount()));
        m_playerInfo->_Offlineearnings = g->Offlineearnings();
    }
    m_playerInfo->dateTime = DateText::NowText();
    SynchronizationBoxData();
    SetPlayerInfo();
}
