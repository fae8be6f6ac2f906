/*
 * Declares plain row structs, with no methods and no links between them. Each struct is followed
 * by an EW_TABLE_ROW line that names its members in the order they are declared, so a column that
 * is added, moved or renamed has to change in both places. Numbers and enums carry initializers
 * and strings start empty, so a default-built row holds defined values. Several columns share a
 * name across structs but differ in type or accepted words, so check the struct at hand before
 * reusing a value.
 */
#pragma once
#include <string>

#include "game/core/AttributionEventType.h"
#include "game/core/ClassEnum.h"
#include "game/core/GunType.h"
#include "game/core/SkillType.h"
#include "game/core/TableColumns.h"

// The row records of the configuration asset, columns in asset order.

// One gun model.
struct GunData {
    int ID = 0;
    GunType gunType = GunType::AR_15;
    GunProp gunProp = GunProp::pistol;
    std::string HeroesName;
    float Damage = 0;
    float Interval = 0;
    int BulletCount = 0;
    // Although this is run-time state, it is also named in the EW_TABLE_ROW list below, so it
    // keeps its place between BulletCount and FirePointNum there.
    int remineBullet = 0;  // rounds left at run time, only meaningful on a copy
    int FirePointNum = 0;
    int Hand = 0;
    float Dps = 0;
    int Number = 0;
    float DamageAdd = 0;
    float BulletAdd = 0;
    int MoneyAdd = 0;
    int Money = 0;
    int Unlock = 0;
    int DamageMoney = 0;
    int DamageMoneyAdd = 0;
    float ReloadTime = 0;
    int Grade = 0;
};
EW_TABLE_ROW(GunData, ID, gunType, gunProp, HeroesName, Damage, Interval, BulletCount, remineBullet,
             FirePointNum, Hand, Dps, Number, DamageAdd, BulletAdd, MoneyAdd, Money, Unlock, DamageMoney,
             DamageMoneyAdd, ReloadTime, Grade)

struct NpcName {
    int ID = 0;
    std::string Name;
};
EW_TABLE_ROW(NpcName, ID, Name)

// Enemy movement speeds per move kind.
struct AniData {
    // Despite its name this column is a move kind, not text; the row has no integer ID.
    ClassEnum::MoveType Name = ClassEnum::MoveType::Walk;
    float MoveSpeed = 0;
    float AniRate = 0;
    float Rate = 0;
};
EW_TABLE_ROW(AniData, Name, MoveSpeed, AniRate, Rate)

// One level scene.
struct SceneData {
    int Scene = 0;
    float elude = 0;
    std::string SceneName;
    int Gold = 0;
    int Diamond = 0;
    float Hp = 0;
    float Attack = 0;
    int SnipeCount = 0;
    int GrenadeProbability = 0;
    int DunPai = 0;
    int HuoJianPao = 0;
    int UAV = 0;
    int SceneDesA = 0;
    int SceneDesB = 0;
    // A plain number, separate from the two enum columns that follow; the three are independent
    // and cannot be assigned to one another without a cast.
    int SceneType = 0;  // 1: an escort level
    ClassEnum::Type Type = ClassEnum::Type::ChaiDan;
    ClassEnum::GameNpcType GameType = ClassEnum::GameNpcType::Gold;
    int WaveTime = 0;
    std::string RecommendGUN;
    int RecommendATK = 0;
    int WaveID = 0;
};
EW_TABLE_ROW(SceneData, Scene, elude, SceneName, Gold, Diamond, Hp, Attack, SnipeCount, GrenadeProbability,
             DunPai, HuoJianPao, UAV, SceneDesA, SceneDesB, SceneType, Type, GameType, WaveTime, RecommendGUN,
             RecommendATK, WaveID)

// A daily task.
struct MissionData {
    int ID = 0;
    std::string Content;
    int Target = 0;
    std::string English;
    std::string Chinese;
    int AwardNum = 0;
    // The plural "Diamonds" matters: PrizeData and ParticleData spell the currency "Diamond", and
    // that spelling here would pay nothing.
    std::string AwardType;  // "Gold", "Diamonds"; anything else pays nothing
    std::string Title;      // the counter key
};
EW_TABLE_ROW(MissionData, ID, Content, Target, English, Chinese, AwardNum, AwardType, Title)

struct SignInData {
    int ID = 0;
    std::string Type;
    int Num = 0;
};
EW_TABLE_ROW(SignInData, ID, Type, Num)

struct PrizeData {
    int ID = 0;
    // Since any other word counts as gold, a misspelt type still pays, but in gold: "Diamonds"
    // with Num 5 would be 5 gold.
    std::string Type;  // "Ticket", "Diamond"; anything else is gold
    int Num = 0;
    int Ro = 0;
};
EW_TABLE_ROW(PrizeData, ID, Type, Num, Ro)

struct ArmorData {
    int ID = 0;
    std::string ArmorType;
    std::string ArmorName;
    int Hp = 0;
    int Percentage = 0;
    std::string icon;
    int Upgrade = 0;
    int PriceAdd = 0;
};
EW_TABLE_ROW(ArmorData, ID, ArmorType, ArmorName, Hp, Percentage, icon, Upgrade, PriceAdd)

struct DiffData {
    int ID = 0;
    float Init = 0;
    float Add = 0;
    float Reduce = 0;
    float ALimit = 0;
    float RLimit = 0;
    float LevelUpReduce = 0;
};
EW_TABLE_ROW(DiffData, ID, Init, Add, Reduce, ALimit, RLimit, LevelUpReduce)

struct OfflineData {
    int ID = 0;
    // As a rate per minute, 2.5 stands for 150 gold over an hour.
    float Income = 0;  // idle gold per minute
};
EW_TABLE_ROW(OfflineData, ID, Income)

// A gun-fire effect.
struct ParticleData {
    int ID = 0;
    std::string Name;
    // The text decides how the effect is obtained, so a misspelt currency turns a priced effect
    // into one unlocked by adverts.
    std::string Type;  // "Gold" or "Diamond": the price currency; else unlocked by adverts
    int Target = 0;
    int Power = 0;
};
EW_TABLE_ROW(ParticleData, ID, Name, Type, Target, Power)

struct TalentData {
    int ID = 0;
    std::string Name;
    std::string Type;
    int Add = 0;
    int Money = 0;
    int AddMoney = 0;
    int LevelLimit = 0;
};
EW_TABLE_ROW(TalentData, ID, Name, Type, Add, Money, AddMoney, LevelLimit)

// An equipment item; id = 4 × kind + tier + 1.
struct EquipData {
    // Kind and tier count from 0 with four tiers to a kind, so kind 0 takes ids 1 to 4, and kind 2
    // with tier 3 gives 4 × 2 + 3 + 1 = 12. To go back, subtract 1, then divide by 4 for the kind
    // and take the remainder for the tier.
    int ID = 0;
    std::string EquipName;
    float Bei = 0;
    float Add = 0;
    int Max = 0;
    int Rate = 0;
};
EW_TABLE_ROW(EquipData, ID, EquipName, Bei, Add, Max, Rate)

struct SkillData {
    int ID = 0;
    SkillType Type = SkillType::Hp;
    // Probability and Number are text in this table, while the Probability of BoxData is an
    // integer, so they need parsing before any arithmetic.
    std::string Probability;
    std::string Number;
    // Des and des are two separate columns that differ only in case; swapping them still compiles
    // because both are strings.
    std::string Des;
    std::string des;
};
EW_TABLE_ROW(SkillData, ID, Type, Probability, Number, Des, des)

// A chest level.
struct BoxData {
    int ID = 0;
    std::string des;
    int Probability = 0;
    std::string Machinery;
    std::string Equip;
    std::string Diamond;
    std::string RewardCount;
    float OpenTime = 0;
    float AccelerationTime = 0;
    int DiamondOpenCount = 0;
    // A second integer column beside Probability above; the two are stored separately and neither
    // is derived from the other here.
    int Boxprobability = 0;
};
EW_TABLE_ROW(BoxData, ID, des, Probability, Machinery, Equip, Diamond, RewardCount, OpenTime,
             AccelerationTime, DiamondOpenCount, Boxprobability)

struct NewPlayerWaveAward {
    int ID = 0;
    int AwardID = 0;
};
EW_TABLE_ROW(NewPlayerWaveAward, ID, AwardID)

// A novice-guide step.
struct NoviceGuideData {
    int ID = 0;
    ClassEnum::NoviceRectType NoviceType = ClassEnum::NoviceRectType::Rect;
    int IsNext = 0;
    int AwaredID = 0;
    // Held as an integer, unlike the Des of ItemData, which holds its key as digits in a string.
    int Des = 0;  // string-table key of the step's text
    int Tag = 0;
    std::string NovDes;
};
EW_TABLE_ROW(NoviceGuideData, ID, NoviceType, IsNext, AwaredID, Des, Tag, NovDes)

struct IOSEvntData {
    std::string ToKen;
    // The initializer is a real event, so a row whose EventName was never filled in looks the same
    // as one that names this event.
    AttributionEventType EventName = AttributionEventType::AD_BalanceMultiAward;
};
EW_TABLE_ROW(IOSEvntData, ToKen, EventName)

struct AndroidEvntData {
    std::string ToKen;
    AttributionEventType EventName = AttributionEventType::AD_BalanceMultiAward;
    // This row carries a second token next to its own ToKen, whereas IOSEvntData has a single one.
    std::string TokenIOS;
};
EW_TABLE_ROW(AndroidEvntData, ToKen, EventName, TokenIOS)

struct EventData {
    std::string ToKen;
    AttributionEventType EventName = AttributionEventType::AD_BalanceMultiAward;
    std::string Des;
};
EW_TABLE_ROW(EventData, ToKen, EventName, Des)

// A store pack.
struct PurchasingData {
    // Rows of this table have no integer ID. Price is text too, so it can be displayed as it
    // stands but not compared or summed as a number.
    std::string Code;
    std::string Price;
    ClassEnum::PurchasinType PurchasinType = ClassEnum::PurchasinType::Box;
    int DiaCount = 0;
    int SeniorBox = 0;
    int GoldCount = 0;
    // EquipID and GunID are strings, while the ID of EquipData and GunData is an integer, so
    // matching them needs a conversion.
    std::string EquipID;
    std::string GunID;
};
EW_TABLE_ROW(PurchasingData, Code, Price, PurchasinType, DiaCount, SeniorBox, GoldCount, EquipID, GunID)

// Values per country.
struct IPData {
    float CPM0 = 0;
    std::string country_code;
    std::string upper_country_code;
};
EW_TABLE_ROW(IPData, CPM0, country_code, upper_country_code)

// Store item texts.
struct ItemData {
    std::string ItemName;
    int Name = 0;  // string-table key
    std::string RGB;
    std::string Level;
    // Name above is already an integer key; this one has to be converted from its digits first,
    // for example "120" to 120.
    std::string Des;  // string-table key in digits
    std::string WeaponDes;
    std::string EquipDes;
    std::string Type;  // "Box", "Weapon" or "Equip"
    std::string icon;
};
EW_TABLE_ROW(ItemData, ItemName, Name, RGB, Level, Des, WeaponDes, EquipDes, Type, icon)
