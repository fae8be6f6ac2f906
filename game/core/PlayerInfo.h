/*
 * Holds the persisted state as plain public data, with defaults that stand until a load or the
 * game overwrites them. In-class initialisers set the fixed defaults, and the constructor adds the
 * one that depends on the clock. The member list macro at the end names the same fields for the
 * save, so a field added, removed or renamed in the class needs the same change there. A renamed
 * field no longer matches its key in older saves, which is why odd spellings have to stay.
 */
#pragma once
#include <string>
#include <vector>

#include "game/core/ClassEnum.h"
#include "game/core/RankData.h"

// The save record: the whole persisted state of the game. Its member names are
// the JSON keys of the save file, in this order. Values here are a fresh
// record's (also what a key missing from an older file leaves in place).
class PlayerInfo {
public:
    // Defined out of line because it reads the current time; it sets _StoreBoxDate and leaves the
    // rest to the initialisers below.
    PlayerInfo();

    // The numbers and flags all carry an initialiser: a plain int or bool without one would hold
    // an indeterminate value, and a key missing from the file would leave it so.
    int wave = 0;
    int fighting = 0;
    int gold = 0;
    int tili = 0;
    int diamond = 0;
    // OfflineClock::Mark writes this together with dateTime. Changing one alone may have no
    // effect, since LeftAt takes the later of the two.
    std::string OffLineDate;
    std::vector<int> SectionInfo_Simple;
    std::vector<int> SectionInfo_Hard;
    std::vector<int> SectionInfo_Now;
    std::vector<int> SectionReward;
    std::vector<int> PrizePool;
    int SelectedPrize = 0;
    int BuildStep = 0;
    std::string NextSetpDate;
    int RefreshTime = 0;
    int DiceCount = 0;
    std::string FullDiceDate;
    int DiceCurrentStep = 0;
    std::vector<int> DiceRewardEveryBrick;
    int AdTicketCount = 0;
    int DiamondTicketCount = 0;
    // The id that both hand queries below compare against. It starts at 0 like HandB, so in a
    // fresh record id 0 matches both hands.
    int HandA = 0;
    int HandB = 0;
    int weaponLevel = 0;
    bool MusicOpen = false;
    bool SoundOpen = false;
    bool ShakeOpen = false;
    int Sensitivity = 0;
    std::string LastCheckTime;
    int CheckInTime = 0;
    // A flag despite its name: it cannot hold a position.
    bool _checkInIndex = false;
    std::vector<int> WeaponLevelDamageList;
    std::vector<int> WeaponLevelBulletList;
    int HelmetLevel = 0;
    int ArmorLevel = 0;
    bool IsTaskBoxReveived = false;
    int CompleteLevelNum = 0;
    int TurnTime = 0;
    int HeadShotNum = 0;
    int UpgradeTime = 0;
    int NormalNum = 0;
    int HardNum = 0;
    int HeroNum = 0;
    int GetOnlineAwardTime = 0;
    int OpenBoxTime = 0;
    int WatchAdTime = 0;
    int UpgradeTalent = 0;
    int MergeEquip = 0;
    std::string LastFreshMissionTime;
    std::string _StoreBoxDate;
    std::vector<int> MissionComplete;
    std::vector<int> WeaponUnlock;
    std::string RecoverTime;
    bool HaveMark = false;
    int DifGold = 0;
    std::string FreePrizeTime;
    std::string dateTime;
    int OfflineLevel = 0;
    int ParticleIndex = 0;
    std::vector<int> ParticleUnlock;
    std::vector<int> ParticleNowTarget;
    std::vector<int> TalentLevelList;
    std::vector<int> EquipList;
    std::vector<int> EquipLevelList;
    std::vector<int> GridList;
    std::vector<int> GridLevelList;
    bool FirstOpenEquip = false;
    int EquipPanelStep = 0;
    ::RankData RankData;
    bool IsModifyPlayerData = false;
    bool FirstFailTutorail = false;
    std::vector<ClassEnum::WeaponData> weaponDatas;
    // Three default entries exist from the start here and in mianBoxDates, so indexes 0 to 2 work
    // on a fresh record. The other lists start empty and need a size check before indexing.
    std::vector<ClassEnum::Box> boxDatas = std::vector<ClassEnum::Box>(3);
    std::vector<ClassEnum::MianBoxDate> mianBoxDates = std::vector<ClassEnum::MianBoxDate>(3);
    // Starts at 1, the first level of the first Hero section. ModeProgress::Advance rounds up to
    // the section and opens the next: from 12, (12 + 10) / 11 gives section 2, so the new value is
    // 2 x 11 + 1 = 23, capped at kMaxWave.
    int herowave = 1;
    // Moves up by one only when the level just won equals it, so winning an older True level again
    // changes nothing.
    int trueWave = 1;
    int AdGoldTime = 0;
    int DiamondGoldTime = 0;
    int FreeGoldTime = 0;
    std::string LastSmallBox;
    bool HaveOpenBigBox = false;
    std::string LastFreeDiamond;
    std::string LastAdDiamondTime;
    int AdDiamondNum = 0;
    int AdSmallBoxNum = 0;
    int FreeDiamondNum = 0;
    bool IsCliksStore = false;
    std::string DailyWin;
    int DailyWinWave = 0;
    bool IsGetDeepLink = false;
    std::string DeepLinkValue;
    bool _equipClickHit = false;
    int _Offlineearnings = 0;
    int _mainGoldcount = 0;
    bool _iscloseNov = false;
    bool _mainboxIsGet = false;
    std::vector<ClassEnum::NovData> _novDatas;
    std::vector<ClassEnum::NewWaveAwared> _newWaveAwareds;
    // The member hides its type's name inside the class, so the type has to be written with its
    // ClassEnum qualifier.
    ClassEnum::FrizeData FrizeData;
    int _Open3BoxCount = 0;
    int __ADBoxOpenCount = 0;
    bool _Isturnplate = false;
    int _wavecount = 0;
    // True by default, unlike the other flags, so a save without this key reads as true.
    bool _isOpenMainBox = true;
    int _purchasingBoxCount = 0;
    bool _ISPopStoreiftBag = false;
    int _CrossPromoteOpenWave = 12;
    int _dbcount = 0;
    bool isShowBox = false;
    std::string _Belonging;
    int _adcount = 0;
    int totalRank = 0;
    int NowRank = 0;
    std::string PlayerName;
    int Country = 0;
    int lastWave = 0;
    std::string AB;
    int WaveStartInner = 0;

    // Checks HandA alone; an id held only in HandB gives false.
    bool GetIsUse(int id) const { return id == HandA; }
    // Gives 2 for any id other than HandA's, even one in neither hand. With HandA 3 and HandB 5,
    // id 3 gives 1, while 5 and 7 both give 2, so the caller must already know that the id is
    // held.
    int GetIsHandAOrHandB(int id) const { return id == HandA ? 1 : 2; }
};

// The member names in file order (the save's own key list).
#define EW_PLAYERINFO_MEMBERS                                                                                \
    wave, fighting, gold, tili, diamond, OffLineDate, SectionInfo_Simple, SectionInfo_Hard, SectionInfo_Now, \
        SectionReward, PrizePool, SelectedPrize, BuildStep, NextSetpDate, RefreshTime, DiceCount,            \
        FullDiceDate, DiceCurrentStep, DiceRewardEveryBrick, AdTicketCount, DiamondTicketCount, HandA,       \
        HandB, weaponLevel, MusicOpen, SoundOpen, ShakeOpen, Sensitivity, LastCheckTime, CheckInTime,        \
        _checkInIndex, WeaponLevelDamageList, WeaponLevelBulletList, HelmetLevel, ArmorLevel,                \
        IsTaskBoxReveived, CompleteLevelNum, TurnTime, HeadShotNum, UpgradeTime, NormalNum, HardNum,         \
        HeroNum, GetOnlineAwardTime, OpenBoxTime, WatchAdTime, UpgradeTalent, MergeEquip,                    \
        LastFreshMissionTime, _StoreBoxDate, MissionComplete, WeaponUnlock, RecoverTime, HaveMark, DifGold,  \
        FreePrizeTime, dateTime, OfflineLevel, ParticleIndex, ParticleUnlock, ParticleNowTarget,             \
        TalentLevelList, EquipList, EquipLevelList, GridList, GridLevelList, FirstOpenEquip, EquipPanelStep, \
        RankData, IsModifyPlayerData, FirstFailTutorail, weaponDatas, boxDatas, mianBoxDates, herowave,      \
        trueWave, AdGoldTime, DiamondGoldTime, FreeGoldTime, LastSmallBox, HaveOpenBigBox, LastFreeDiamond,  \
        LastAdDiamondTime, AdDiamondNum, AdSmallBoxNum, FreeDiamondNum, IsCliksStore, DailyWin,              \
        DailyWinWave, IsGetDeepLink, DeepLinkValue, _equipClickHit, _Offlineearnings, _mainGoldcount,        \
        _iscloseNov, _mainboxIsGet, _novDatas, _newWaveAwareds, FrizeData, _Open3BoxCount, __ADBoxOpenCount, \
        _Isturnplate, _wavecount, _isOpenMainBox, _purchasingBoxCount, _ISPopStoreiftBag,                    \
        _CrossPromoteOpenWave, _dbcount, isShowBox, _Belonging, _adcount, totalRank, NowRank, PlayerName,    \
        Country, lastWave, AB, WaveStartInner
