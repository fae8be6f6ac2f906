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
#include "game/core/MyGame.h"
#include "game/core/OfflineClock.h"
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

constexpr std::time_t kTenMinutes = 10 * 60;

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
    IOhelper::CreateDiretore(Constant::SavePaht());
    Load();
    eng::DontDestroyOnLoad(gameObject());
}

void SaveManangr::OnDestroy() {
    if (m_saveManangr.get() == this) m_saveManangr = nullptr;
}

void SaveManangr::OnUpdate() {
    if (pendingTip_.empty()) return;
    // Told in the hub, where the player looks first, not on the loading page.
    if (eng::World::Get().activeSceneName() != Constant::StartSceneName) return;
    if (ISaveGameLink* g = GameLink()) {
        g->ShowTips(pendingTip_);
        pendingTip_.clear();
    }
}

void SaveManangr::Tell(STR tip) {
    const std::string text = MyGame::GetStrLanguage(tip);
    if (ISaveGameLink* g = GameLink()) {
        g->ShowTips(text);
    } else {
        pendingTip_ = text;  // the hub is not up yet
    }
}

void SaveManangr::Load() {
    std::string fileText;
    switch (IOhelper::ReadFile(Constant::SavePaht(), fileText)) {
        case eng::Storage::ReadStatus::Missing:
            StartNewGame();
            return;
        case eng::Storage::ReadStatus::Unreadable:
            // Not ours to replace: a file we may not read (or a failing disk) may
            // still hold the player's progress. Play a new game beside it.
            holdWrites_ = true;
            eng::Log::Error("the save '" + SaveFilePath() +
                            "' exists but cannot be read; it is left as it is, and this run plays a new "
                            "game that is not saved");
            Tell(STR::Tip_SaveUnreadable);
            NewGameValues(*m_playerInfo, DateText::Now());
            Install(IOhelper::Encrypt(eng::WriteRecord(*m_playerInfo)), false);
            return;
        case eng::Storage::ReadStatus::Ok:
            break;
    }
    if (Install(fileText, true)) return;
    // Decision: a save that is neither our cipher text nor a JSON record is kept
    // aside for inspection and the player starts again, instead of running on nothing.
    KeepCorruptFileAside();
    StartNewGame();
}

void SaveManangr::StartNewGame() {
    DataInitialize();
    eng::Prefs::DeleteAll();
    // The new record goes through one write and one read, as every save does.
    std::string fileText;
    if (!lastWriteFailed_ &&
        IOhelper::ReadFile(Constant::SavePaht(), fileText) == eng::Storage::ReadStatus::Ok &&
        Install(fileText, false))
        return;
    // Not written (or not read back): play on in memory; each save moment tries the write again.
    Install(IOhelper::Encrypt(eng::WriteRecord(*m_playerInfo)), false);
}

bool SaveManangr::Install(std::string_view fileText, bool fromDisk) {
    ::PlayerInfo loaded;
    LoadReport report;
    if (ReadSaveText(fileText, loaded, &report) != ReadResult::Ok) return false;
    eng::Log::Info("save folder: " + Constant::SavePaht());
    if (fromDisk && report.changed()) {
        auto join = [](const std::vector<std::string>& names) {
            std::string out;
            for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
            return out;
        };
        if (!report.replaced.empty())
            eng::Log::Warning("save: missing or mistyped members took their new-game values: " +
                              join(report.replaced));
        if (!report.clamped.empty())
            eng::Log::Warning("save: members out of range were brought into range: " + join(report.clamped));
        keepBeforeWrite_ = true;
    }
    Repair(loaded, report.hasRankData, DateText::Now());
    *m_playerInfo = std::move(loaded);
    return true;
}

bool SaveManangr::KeepOriginalBeforeRepairWrite() {
    if (!keepBeforeWrite_) return true;
    const std::string kept =
        eng::Storage::CopyAside(SaveFilePath(), SaveFilePath() + ".before-repair-" + Stamp(DateText::Now()));
    if (kept.empty()) return false;
    eng::Log::Warning("save: the file as it was before its repair is kept as " + kept);
    keepBeforeWrite_ = false;
    return true;
}

void SaveManangr::SaveSoon() {
    if (SaveManangr* live = m_saveManangr.get()) live->saveDue_ = true;
}

void SaveManangr::OnLateUpdate() {
    if (!saveDue_) return;
    saveDue_ = false;
    SetPlayerInfo();
}

void SaveManangr::TakeRunState() {
    OfflineClock::Mark(*m_playerInfo, DateText::Now());
    if (ISaveGameLink* g = GameLink()) {
        m_playerInfo->DifGold = static_cast<int>(std::trunc(g->awaredCount()));
        m_playerInfo->_Offlineearnings = g->Offlineearnings();
    }
    SynchronizationBoxData();
}

bool SaveManangr::SetPlayerInfo() {
    saveDue_ = false;  // this write carries whatever was due
    TakeRunState();
    if (holdWrites_) {
        eng::Log::Info("save: not written, the unreadable save '" + SaveFilePath() + "' stays as it is");
        return false;
    }
    // The original of a mended record is never replaced before its copy is kept.
    if (!KeepOriginalBeforeRepairWrite() || !IOhelper::SetData(Constant::SavePaht(), *m_playerInfo)) {
        lastWriteFailed_ = true;
        eng::Log::Error("the game could not be saved to '" + SaveFilePath() +
                        "'; it tries again at the next save moment");
        Tell(STR::Tip_SaveFailed);
        return false;
    }
    lastWriteFailed_ = false;
    return true;
}

void SaveManangr::DataInitialize() {
    NewGameValues(*m_playerInfo, DateText::Now());
    SetPlayerInfo();
}

void SaveManangr::KeepCorruptFileAside() {
    const std::string from = SaveFilePath();
    // Each kept copy gets a name of its own: several in one second must not replace each other.
    const std::string kept = eng::Storage::MoveAside(from, from + ".corrupt-" + Stamp(DateText::Now()));
    if (!kept.empty()) {
        eng::Log::Error("the save could not be read as a record; it is kept as " + kept +
                        " and a new game starts");
    } else {
        eng::Log::Error("the save could not be read as a record, nor kept aside: " + from);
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
        (g ? g->BackgroundTime() : backgroundTime_) = DateText::NowText();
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
    if (!focused) OfflineClock::Mark(*m_playerInfo, DateText::Now());
}

void SaveManangr::OnAppQuit() {
    SetPlayerInfo();
}
