#pragma once
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/core/PlayerInfo.h"
#include "game/core/SaveLinks.h"

// Holds the live save record and writes it to "/VzData" in the data folder at
// the fixed save moments: a new game, pause, resume, quit and the manual save.
class SaveManangr : public eng::Behaviour {
public:
    SaveManangr();
    ~SaveManangr() override;

    // The single manager; created on first use as the persistent object
    // "SaveMananger", which loads (or starts) the save before Get returns.
    static SaveManangr* Get();

    ::PlayerInfo& PlayerInfo() { return *m_playerInfo; }
    // Replaces the live record's values; references to it stay valid.
    void PlayerInfo(const ::PlayerInfo& info) { *m_playerInfo = info; }

    void ManualSave() { SetPlayerInfo(); }
    // The one writer; false when the file could not be written (the old one is kept).
    bool SetPlayerInfo();
    bool GetIsInitializeRankData(int index);
    void SynchronizationBoxData();
    void InstanceObj();

    void OnCreate() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override;

    // The game manager plugs in here; a link whose owner is gone is ignored. The
    // advertising layer is the one CoreServices publishes.
    static void SetGameLink(eng::Object* owner, ISaveGameLink* link);

    // ---- the save reader, also used on its own by the fuzz target ----
    enum class ReadResult { Ok, NotARecord };
    // Decrypts (plain JSON passes through) and reads the file text into out, which
    // starts from a fresh record. hasRankData tells whether the file held a profile.
    static ReadResult ReadSaveText(std::string_view fileText, ::PlayerInfo& out, bool* hasRankData = nullptr);
    // The repairs every load runs, at the moment now.
    static void Repair(::PlayerInfo& info, bool hasRankData, std::time_t now);
    // The new-game values at the moment now (without writing).
    static void NewGameValues(::PlayerInfo& info, std::time_t now);

    std::string SaveFilePath() const;

private:
    void DataInitialize();
    bool GetPlayinfo();
    void KeepCorruptFileAside();
    ISaveGameLink* GameLink() const;

    std::unique_ptr<::PlayerInfo> m_playerInfo;
    static eng::Ref<SaveManangr> m_saveManangr;
    std::string backgroundTime_;  // used when no game manager is linked
};
