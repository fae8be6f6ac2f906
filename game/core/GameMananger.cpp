/*
 * Runs the manager's life cycle, from start-up to the per-frame idle gold and adverts. OnCreate
 * settles whether this is a duplicate, OnEnable ties the manager to the save record, and OnStart
 * prepares the services and that record for play. The later callbacks do nothing on a duplicate,
 * and OnStart and OnUpdate also need the save record.
 */
#include "game/core/GameMananger.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Sdk.h"
#include "game/core/Data.h"
#include "game/core/DateText.h"
#include "game/core/SaveManangr.h"
#include "game/core/UiMananger.h"
#include "game/core/services/CoreServices.h"

EW_COMPONENT(GameMananger);

eng::Ref<GameMananger> GameMananger::_instance;

// The link uses gm without a null check, so it is set before OnEnable hands the link to the save
// manager.
GameMananger::GameMananger() {
    saveLink_.gm = this;
}

GameMananger::~GameMananger() = default;

void GameMananger::OnCreate() {
    if (GameMananger* live = _instance.get(); live && live != this) {
        // A second manager would run the start-up again and count idle gold
        // twice; the first one stays.
        eng::Log::Error("GameMananger: a second manager was created; it removes itself");
        duplicate_ = true;
        eng::Destroy(gameObject());
        return;
    }
    _lineIsGet = false;
    miss.assign(Data::MissionData().size(), 0);
    CoreServices::Arsenal().WeaponDataMnangerGet();
}

void GameMananger::OnEnable() {
    if (duplicate_) return;
    isAdd = false;
    IsOpenWave = false;
    eng::DontDestroyOnLoad(gameObject());
    awaredCount = 0;
    eng::Log::SetEnabled(false);
    SaveManangr = ::SaveManangr::Get();
    playerInfo = SaveManangr ? &SaveManangr->PlayerInfo() : nullptr;
    // Published before the record is checked, so _instance can be live while playerInfo is null.
    _instance = this;
    ::SaveManangr::SetGameLink(this, &saveLink_);
    UiMananger::BindStopGameActivity(this, [this](bool stop) { _IsStopGameActivity = stop; });
    if (!playerInfo) {
        eng::Log::Error("GameMananger: no save record; the run cannot start");
        return;
    }
    ActiveAwared();
    InitSaveInfo();
    // The vibrator is the platform's SDK (Vibrate); there is nothing to look up here.
}

// Pads with zeros and leaves saved levels as they are: 12 entries gain 8 zeros. It needs
// playerInfo, which OnEnable checks first.
void GameMananger::InitSaveInfo() {
    while (playerInfo->WeaponLevelDamageList.size() < 20) playerInfo->WeaponLevelDamageList.push_back(0);
}

void GameMananger::OnStart() {
    if (duplicate_ || !playerInfo) return;
    gameType = ClassEnum::GameType::Start;
    eng::Time::SetTargetFrameRate(60);
    UiMananger::Get()->onStart();
    InitSDK();
    InitPlayerData();
    FreshMission();
    if (const DiffData* d = Data::GetDiffData(1)) {
        InitDiff = d->Init;
    } else {
        eng::Log::Error("GameMananger: the difficulty table has no row 1");
    }
    IsGameOverExit = false;
    _TrialWeapon_GameFail = true;
    Thistime = DateText::Now();
    CoreServices::Attribution().AddPushMessaging(*gameObject());
    if (playerInfo->wave == 1) StartRoutine("GetDeepLink", GetDeepLink());
    if (playerInfo->WaveStartInner == 0) StartABFetch(0);
}

// ActivateApp runs on either path, while Init runs only if the SDK is not yet initialised.
void GameMananger::InitSDK() {
    auto& social = eng::sdk::Social();
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    social.Init();
    social.ActivateApp();
}

void GameMananger::InitPlayerData() {
    ::PlayerInfo& p = *playerInfo;
    while (p.TalentLevelList.size() < 6) p.TalentLevelList.push_back(0);
    // Set first, so that level 0 and a level without a table row both keep 60.
    MinAddMoney = 60;
    if (p.OfflineLevel != 0) {
        if (const OfflineData* row = Data::GetOfflineData(p.OfflineLevel)) {
            MinAddMoney = row->Income;
        } else {
            eng::Log::Error("GameMananger: no offline row " + std::to_string(p.OfflineLevel) +
                            "; idle gold stays at 60 a minute");
        }
    }
    while (p.EquipList.size() < 5) p.EquipList.push_back(0);
    while (p.EquipLevelList.size() < 5) p.EquipLevelList.push_back(0);
    // A new bag holds the items 1, 1, 5, 9: the value goes by the cell's index.
    while (p.GridList.size() < 19) {
        // The size before the push is the new cell's index. A bag saved with 3 cells gets 9 in the
        // fourth and then 15 zeros; an empty one gets 1, 1, 5, 9 and the same 15 zeros.
        const size_t i = p.GridList.size();
        p.GridList.push_back(i < 2 ? 1 : i == 2 ? 5 : i == 3 ? 9 : 0);
    }
    while (p.GridLevelList.size() < 19) p.GridLevelList.push_back(p.GridLevelList.size() < 4 ? 1 : 0);
}

void GameMananger::OnUpdate() {
    if (duplicate_ || !playerInfo) return;
    // Idle gold is stepped on even frames only, about 30 times a second at the 60 frames OnStart
    // asks for; a due advert is looked at every frame.
    if (eng::Time::frameCount() % 2 == 0) AddAwerad();
    if (interAdDue_) WaitToShowInterAd();
}

void GameMananger::OnDestroy() {
    if (duplicate_) return;
    AwaredDateTime = DateText::Now();
}

// Returns true only for the one message it handles; a duplicate refuses that one as well.
bool GameMananger::OnMessage(std::string_view name, const std::string& arg) {
    if (name != "ReceiveURI" || duplicate_) return false;
    ReceiveURI(arg);
    return true;
}
