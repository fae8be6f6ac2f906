#pragma once
#include <ctime>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/core/PlayerInfo.h"
#include "game/core/STR.h"
#include "game/core/SaveLinks.h"

// Holds the live save record and writes it to "/VzData" in the data folder at
// a new game, pause, resume, quit, the manual save, and whenever progress happens.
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
    // Progress happened (a grant, a purchase, a claim, a roll): the record is
    // written once this frame's updates are done, in one write for all that
    // the frame changed, so a payment and what it buys reach the file together.
    static void SaveSoon();
    // The one writer; false when the file could not be written (the old one is
    // kept, the player is told, and the next save moment tries again) or when
    // writes are held back over an unreadable save.
    bool SetPlayerInfo();
    // The last write failed; the next save moment tries again.
    bool lastWriteFailed() const { return lastWriteFailed_; }
    // The save on disk could not be read: this run plays in memory and never writes over it.
    bool writesHeld() const { return holdWrites_; }
    bool GetIsInitializeRankData(int index);
    void SynchronizationBoxData();
    void InstanceObj();

    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override;

    // The game manager plugs in here; a link whose owner is gone is ignored. The
    // advertising layer is the one CoreServices publishes.
    static void SetGameLink(eng::Object* owner, ISaveGameLink* link);

    // ---- the save reader, also used on its own by the fuzz target ----
    enum class ReadResult { Ok, NotARecord };
    // What a read found and mended.
    struct LoadReport {
        bool hasRankData = false;           // the file held a ranking profile
        std::vector<std::string> replaced;  // members missing or of the wrong type: new-game values
        std::vector<std::string> clamped;   // members brought into their valid range
        bool changed() const { return !replaced.empty() || !clamped.empty(); }
    };
    // Decrypts (plain JSON passes through) and reads the file text into out, which
    // starts from a fresh record; members missing or of the wrong type take their
    // new-game values, and counts and levels are brought into their ranges.
    static ReadResult ReadSaveText(std::string_view fileText, ::PlayerInfo& out,
                                   LoadReport* report = nullptr);
    // The repairs every load runs, at the moment now.
    static void Repair(::PlayerInfo& info, bool hasRankData, std::time_t now);
    // Brings counts and levels into their valid ranges; the names of the members changed go to clamped.
    static void ClampRanges(::PlayerInfo& info, std::vector<std::string>* clamped);
    // The new-game values at the moment now (without writing).
    static void NewGameValues(::PlayerInfo& info, std::time_t now);

    std::string SaveFilePath() const;

private:
    void DataInitialize();
    void Load();
    void StartNewGame();
    bool Install(std::string_view fileText, bool fromDisk);
    void KeepCorruptFileAside();
    bool KeepOriginalBeforeRepairWrite();
    void Tell(STR tip);
    // What the run holds beside the record goes into it at every write, so the
    // file is the same whatever ends the run (a quit, a kill, a power cut): the
    // moment the player was last here, the idle gold pot, the offline gold
    // still on offer and the chest countdowns.
    void TakeRunState();
    ISaveGameLink* GameLink() const;

    std::unique_ptr<::PlayerInfo> m_playerInfo;
    static eng::Ref<SaveManangr> m_saveManangr;
    std::string backgroundTime_;  // used when no game manager is linked
    bool lastWriteFailed_ = false;
    bool holdWrites_ = false;
    bool saveDue_ = false;
    bool keepBeforeWrite_ = false;  // a load mended the file's record: keep the original at the first write
    std::string pendingTip_;        // shown once the game manager is there
};
