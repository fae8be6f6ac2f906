#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/core/ClassEnum.h"
#include "game/core/GameDB.h"
#include "game/core/TableRows.h"

// The configuration tables, published at start-up. Each static list is the
// asset's own list (shared, not copied). Lookups scan in order and return the
// first match or null; only the gun lookups hand out a copy the caller may change.
class Data {
public:
    template <class T>
    using List = GameDB::List<T>;

    static List<::GunData> gunDatas;
    static List<::AniData> AniDatas;
    static List<::SceneData> SceneDatas;
    static List<::MissionData> MissionDatas;
    static List<::SignInData> SignInDatas;
    static List<::PrizeData> PrizeDatas;
    static List<::ArmorData> ArmorDatas;
    static List<::DiffData> DiffDatas;
    static List<::OfflineData> OfflineDatas;
    static List<::ParticleData> ParticleDatas;
    static List<::TalentData> TalentDatas;
    static List<::EquipData> EquipDatas;
    static List<::SkillData> SkillDatas;
    static List<::BoxData> BoxDatas;
    static List<::NewPlayerWaveAward> newPlayerWaveAwards;
    static List<::NoviceGuideData> noviceGuideDatas;
    static List<::IOSEvntData> iOSEvntDatas;
    static List<::AndroidEvntData> androidEvntDatas;
    static List<::EventData> eventDatas;
    static List<::PurchasingData> purchasers;
    static List<::IPData> iPDatas;
    static List<::ItemData> itemDatas;
    static List<::NpcName> npcNames;

    // Read-write properties: the getter gives the list (an empty one before
    // start-up), the setter shares another list.
#define EW_DATA_PROPERTY(Name, Row, list) \
    static std::vector<::Row>& Name() {   \
        return Get(list);                 \
    }                                     \
    static void Name(List<::Row> l) {     \
        list = std::move(l);              \
    }
    EW_DATA_PROPERTY(SetGunData, GunData, gunDatas)
    EW_DATA_PROPERTY(SetAniData, AniData, AniDatas)
    EW_DATA_PROPERTY(SceneData, SceneData, SceneDatas)
    EW_DATA_PROPERTY(MissionData, MissionData, MissionDatas)
    EW_DATA_PROPERTY(SignInData, SignInData, SignInDatas)
    EW_DATA_PROPERTY(PrizeData, PrizeData, PrizeDatas)
    EW_DATA_PROPERTY(ArmorData, ArmorData, ArmorDatas)
    EW_DATA_PROPERTY(DiffData, DiffData, DiffDatas)
    EW_DATA_PROPERTY(OfflineData, OfflineData, OfflineDatas)
    EW_DATA_PROPERTY(ParticleData, ParticleData, ParticleDatas)
    EW_DATA_PROPERTY(TalentData, TalentData, TalentDatas)
    EW_DATA_PROPERTY(EquipData, EquipData, EquipDatas)
    EW_DATA_PROPERTY(skillDatas, SkillData, SkillDatas)
    EW_DATA_PROPERTY(boxDatas, BoxData, BoxDatas)
    EW_DATA_PROPERTY(GetEventDatas, EventData, eventDatas)
    EW_DATA_PROPERTY(GetSetnewPlayerWaveAwards, NewPlayerWaveAward, newPlayerWaveAwards)
    EW_DATA_PROPERTY(GetNoviceGuideDatas, NoviceGuideData, noviceGuideDatas)
    EW_DATA_PROPERTY(GetIOSEvntDatas, IOSEvntData, iOSEvntDatas)
    EW_DATA_PROPERTY(GetAndroidEvntDatas, AndroidEvntData, androidEvntDatas)
    EW_DATA_PROPERTY(GetPurchasers, PurchasingData, purchasers)
    EW_DATA_PROPERTY(GetIPDatas, IPData, iPDatas)
    EW_DATA_PROPERTY(GetItemDatas, ItemData, itemDatas)
    EW_DATA_PROPERTY(SetnpcNames, NpcName, npcNames)
#undef EW_DATA_PROPERTY

    // Copies of a gun row; null (and a log line) when the table has no such gun.
    static std::unique_ptr<::GunData> GetGunData(GunType gunType);
    static std::unique_ptr<::GunData> GetGunData(int id);

    // The shared row of a gun (callers must not change it), or null.
    static const ::GunData* GetGunRow(int id);
    // The shared row of an attribution event, or null.
    static const ::EventData* GetEventData(AttributionEventType id);
    // That row's Des, the "id" most attribution reports carry; "" without a row.
    static std::string GetEventDes(AttributionEventType id);

    static const ::SceneData* GetSceneData(int sceneindex);
    static const ::MissionData* GetMissionData(int id);
    static const ::SignInData* GetSignInData(int id);
    static const ::PrizeData* GetPrizeData(int id);
    static const ::ArmorData* GetArmorData(int id);
    static const ::DiffData* GetDiffData(int id);
    static const ::OfflineData* GetOfflineData(int id);
    static const ::ParticleData* GetParticleData(int id);
    static const ::TalentData* GetTalentData(int id);
    static const ::BoxData* GetBoxData(int id);
    static const ::EquipData* GetEquipData(int id);
    static const ::SkillData* GetSkillData(SkillType skillType);
    static const ::NewPlayerWaveAward* GetNewPlayerWaveAward(int id);
    static const ::NoviceGuideData* GetNoviceGuideData(int id);
    // The name of a random enemy; "" when the list is empty.
    static std::string GetNpcName();

    // Puts an item into the first empty cell of the save's bag; a full bag is left as it is.
    static void AddEuqip(int id, int lv);
    // The owned-gun record a gun would start with (level lv, the table grade); it is
    // not stored anywhere. Null when the gun table has no such id.
    static std::unique_ptr<ClassEnum::WeaponData> AddWeapon(int weaponid, int lv);

    // Every list back to empty (tests, and before a new asset is published).
    static void Reset();

private:
    template <class T>
    static std::vector<T>& Get(List<T>& l) {
        if (!l) l = std::make_shared<std::vector<T>>();
        return *l;
    }
};
