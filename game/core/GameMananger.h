#pragma once
#include <array>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/core/ClassEnum.h"
#include "game/core/PlayerInfo.h"
#include "game/core/STR.h"
#include "game/core/SaveLinks.h"
#include "game/core/VideoOffer.h"
#include "game/core/services/ArsenalLinks.h"

class SaveManangr;

// The run-time singleton of the game: a component of the boot scene's object
// that survives scene loads. It runs the start-up of a run, collects idle gold,
// and carries in public fields the state that the hub, the battle and the
// panels share. Everything reaches it as GameMananger::_instance.
//
// Operations by topic: life cycle here and in GameMananger.cpp; the level flow
// in GameManangerFlow.cpp; currencies, idle and offline gold and stamina in
// GameManangerMoney.cpp; tips, adverts, task counters and grants in
// GameManangerTips.cpp and GameManangerGrants.cpp; the A/B value, the deep
// link and vibration in GameManangerRemote.cpp.
class GameMananger : public eng::Behaviour {
public:
    GameMananger();
    ~GameMananger() override;

    // The live manager; reads null before the boot scene is up and once it is gone.
    static eng::Ref<GameMananger> _instance;

    // ---- shared state ----
    ::PlayerInfo* playerInfo = nullptr;  // the save manager's record, set when enabled
    bool IsFailure = false;              // true when the last battle was WON
    ::SaveManangr* SaveManangr = nullptr;
    ClassEnum::GameData headCount;  // statistics of the running battle
    int sceneindex = 0;
    bool IsSetting = false;  // the settings panel is open during a battle
    bool NeedComputeUnlock = false;
    int WhitchRewardShow = 0;  // what the money fly-in shows: 1 gold, 2 diamonds
    int NeedShowMoney = 0;
    bool NeedToShowThanks = false;
    std::string TipsContent = "UI/TipsContent";    // prefab of the one-line tip
    std::string PowerContent = "UI/PowerContent";  // prefab of the power-change pop-up
    int balanceMoney = 0;
    int WhitchAds = 0;  // code of the last rewarded request, until its video pays
    VideoRequest
        videoRequest;  // the last rewarded request, taken by the advert layer when it shows the video
    int WhitchInterAds = 0;
    std::time_t LastEnterTime = 0;  // the battle scene started (set by the player's gun)
    int ShowIntersAdTime = 0;
    int SceneIndex = 0;  // the level to play: its scene row and model suffix
    std::time_t AwaredDateTime = 0;
    float awaredCount = 0;    // idle gold collected and not yet claimed
    int Offlineearnings = 0;  // offline gold offered to the player
    // The absence this run began after: from the moment the player last left to
    // the start. Both offline rules pay it; time played since is no absence.
    std::pair<std::time_t, std::time_t> awayBeforeRun{0, 0};
    std::string BackgroundTime;
    bool isAdd = false;
    std::vector<int> miss;   // one entry per mission row
    float InitDiff = 0;      // difficulty factor
    float MinAddMoney = 60;  // idle gold per minute
    bool ShowParRed = true, ShowTalentRed = true, ShowEquipRed = true;
    std::array<std::string, 6> IconSprites;  // equipment-kind icons, filled by the equipment panel
    int GiveEquipNum = 0;
    std::array<int, 3> GetEquipAndLevel{};
    bool EquipIsFull = false;
    bool GameFail = false;
    bool _TrialWeapon_GameFail = true;
    std::optional<ClassEnum::RankData> rankData;  // the last ranking reply
    ClassEnum::GameType gameType = ClassEnum::GameType::Start;
    std::vector<eng::Ref<eng::Behaviour>> boxobjs;  // the hub's chest slots
    int boxID = 0;
    bool _IsStopGameActivity = false;  // a panel is open
    bool _lineIsGet = false;
    bool _IsInvincible = false;
    bool _IsResurgence = false;
    bool IsOpenWave = false;
    bool _isOpenBox = false;
    int _isselectWave = 0;  // the chosen level counted over all sections, from 1
    std::time_t startgametime = 0;
    int _newAwardID = 0;
    bool isNewWave = false;  // the chosen level is the newest one reached
    bool IsOpenCamearRo = false;
    bool IsGameOverExit = false;  // the hub's copy of the last battle's win flag
    int SelectedSection = -1;
    int UnlockIndexEquip = 0;  // the gun the unlock panel offers, by id
    bool CanClick = true;      // the click lock of ItemDoScale
    eng::Vec3 vector{0.8f, 0.8f, 0.8f};
    eng::Vec3 daoVector{0, 0, 180};
    std::time_t Thistime = 0;  // clock of the idle-gold step
    eng::Color color_Blue{0.23921569f, 0.5058824f, 0.7019608f, 1};
    eng::Color color_Green{0.37254903f, 0.73333335f, 0.19607843f, 1};
    eng::Color color_Gold{0.81960785f, 0.6862745f, 0.4392157f, 1};
    float hpEquipAdd = 0, dodgeEquipAdd = 0;
    std::array<int, 24> euqiparray{1, 5, 9,  13, 17, 21, 2, 6, 10, 14, 18, 22,
                                   3, 7, 11, 15, 19, 23, 4, 8, 12, 16, 20, 24};
    int _GetDeepLinkCount = 0;

    static void Fields(eng::FieldList<GameMananger>& f) {
        EW_FIELDS(f, GameMananger, TipsContent, PowerContent);
    }

    // ---- properties ----
    bool GetFailure() const { return IsFailure; }
    const ClassEnum::GameData& GetGameData() const { return headCount; }
    int GetSceneIndex() const { return SceneIndex; }
    float GetSetAwared() const { return awaredCount; }
    void GetSetAwared(float v) { awaredCount = v; }
    int GetOfflineearnings() const { return Offlineearnings; }
    ClassEnum::GameType GetGameType() const { return gameType; }
    bool Get_IsStopGameActivity() const { return _IsStopGameActivity; }
    bool GetIsGameExit() const { return IsGameOverExit; }
    float GethpEquipAdd() const { return hpEquipAdd; }
    float GetdodgeEquipAdd() const { return dodgeEquipAdd; }

    // ---- life cycle ----
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    bool OnMessage(std::string_view name, const std::string& arg) override;

    // ---- small operations ----
    bool GetIsManual() const { return false; }
    void SceneInfo(eng::Transform*) {}
    void WaveDataReset() { IsFailure = false; }

    // ---- level flow ----
    // New battle statistics; the battle may end once again.
    void InstanceGameData();
    // Ends the battle (true: won). Only the first call of a battle acts.
    void GameOver(bool isFalure);
    // Leaves a running battle for the hub.
    void Cut();
    // The progress update of a won battle, on the save and the chosen section.
    static void ApplyBattleResult(::PlayerInfo& info, ClassEnum::GameType type, int selectWave, bool newWave,
                                  int& selectedSection);
    bool battleOver() const { return battleOver_; }
    // A Hero level leads straight on to the next one: the battle may end again.
    void ContinueBattle();

    // ---- currencies, idle and offline gold, stamina ----
    void AddGold(int gold, int equipNum);
    void AddDiamond(int diamond);
    void GetAwared(int index);
    void ActiveAwared();
    // The hub's offer for the absence before this run (10 a whole minute, 5000 beyond 500 minutes).
    int HubOfflineGold() const;
    void AddAwerad();
    void ReduceTiLi();

    // ---- tips, adverts, task counters, grants ----
    void ShowTips(const std::string& content);
    void ShowPower(int index, int last);
    void ShowRewardAd(int ad);
    void ShowIntersAd();
    // The interstitial of a plain collect on the result screen: it waits until
    // the hub's own showing after the battle (the gold fly-in, a won chest, any
    // pop-up) is over, so it never covers them.
    void ShowIntersAdInHub();
    void ShowInterAdRandom();
    void AddADCount();
    // A rewarded video paid out: the daily task counter "WATCHAD" counts it.
    void AddWatchedVideo();
    int GetTaskValue(const std::string& name) const;
    void FreshMission();
    void ComputeMiss() {}
    void AddGun(const CardTypeData& cardTypeData, bool isShow, bool isweapon, bool isEquip);
    // What the hub shows once a reveal's cards are in: counters, the gun card,
    // the bag badge and the full-bag tip (the part of AddGun that isShow runs).
    void ShowCardGrants(bool isweapon, bool isEquip);
    int GetIndex(int id) const;
    bool GetIsReset(int newid, int resetid) const;
    eng::Color IntJieGetColor(int jie) const;
    void GetEquipInfo();
    // A copy of the hit effect of the equipped gun effect; the caller places it.
    eng::GameObject* GetShotEffects();
    void SetHeadCount(bool IsHead);
    void ItemDoScale(eng::GameObject* obj);
    bool ComputeNetwork() const;
    bool GteIsNet() const;
    void ClearBox(int index);
    // Writes every chest slot's countdown into the save record (before a save).
    void SynBoxData();

    // ---- remote A/B value, deep link, vibration ----
    eng::Routine GetABSet(int wait);
    eng::Routine GetDeepLink();
    void ReceiveURI(const std::string& uri);
    void Vibrate(std::int64_t virbrateTime);

private:
    // The save manager's view of the manager (its member names are taken by the fields).
    struct SaveLink final : ISaveGameLink {
        GameMananger* gm = nullptr;
        float awaredCount() const override { return gm->awaredCount; }
        int Offlineearnings() const override { return gm->Offlineearnings; }
        std::string& BackgroundTime() override { return gm->BackgroundTime; }
        void SynBoxData() override { gm->SynBoxData(); }
        void ShowTips(const std::string& text) override { gm->ShowTips(text); }
    };

    void InitSaveInfo();
    void InitSDK();
    void InitPlayerData();
    void GameOverCompleted(int battle);
    void HeroChain();
    eng::Routine CutRoutine();
    eng::Routine TipLife(eng::Ref<eng::GameObject> tip);
    eng::Routine PowerLife(eng::Ref<eng::GameObject> pop, std::shared_ptr<int> shown, int last);
    eng::GameObject* TakeFromHolder(int holder, const std::string& prefab);
    void StartABFetch(int wait);
    void RetryABFetch();

    void WaitToShowInterAd();
    void ShowInterstitial(bool stopTime);

    SaveLink saveLink_;
    bool interAdDue_ = false;
    double interAdIdle_ = 0;   // real seconds the hub has shown no pop-up while one is due
    int abRetryPause_ = 1;     // seconds before the next A/B retry; doubles up to a few minutes
    bool duplicate_ = false;   // a second manager, going away at once
    bool battleOver_ = false;  // the running battle has ended (GameOver acted)
    int battle_ = 0;           // counts battle starts and exits, so a late completion can tell
};
