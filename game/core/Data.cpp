/*
 * Holds the game's configuration tables as shared lists and finds rows in them. The lists start
 * out null and are filled through the setters or directly; lookups pass through one linear search
 * that treats a null list as having no match. Most lookups return a pointer into the shared list,
 * while guns can also be had as separate copies. Two functions go beyond reading tables: one
 * builds a weapon record from a gun row, the other writes an item into the player's bag.
 */
#include "game/core/Data.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/Clone.h"
#include "game/core/SaveManangr.h"

Data::List<::GunData> Data::gunDatas;
Data::List<::AniData> Data::AniDatas;
Data::List<::SceneData> Data::SceneDatas;
Data::List<::MissionData> Data::MissionDatas;
Data::List<::SignInData> Data::SignInDatas;
Data::List<::PrizeData> Data::PrizeDatas;
Data::List<::ArmorData> Data::ArmorDatas;
Data::List<::DiffData> Data::DiffDatas;
Data::List<::OfflineData> Data::OfflineDatas;
Data::List<::ParticleData> Data::ParticleDatas;
Data::List<::TalentData> Data::TalentDatas;
Data::List<::EquipData> Data::EquipDatas;
Data::List<::SkillData> Data::SkillDatas;
Data::List<::BoxData> Data::BoxDatas;
Data::List<::NewPlayerWaveAward> Data::newPlayerWaveAwards;
Data::List<::NoviceGuideData> Data::noviceGuideDatas;
Data::List<::IOSEvntData> Data::iOSEvntDatas;
Data::List<::AndroidEvntData> Data::androidEvntDatas;
Data::List<::EventData> Data::eventDatas;
Data::List<::PurchasingData> Data::purchasers;
Data::List<::IPData> Data::iPDatas;
Data::List<::ItemData> Data::itemDatas;
Data::List<::NpcName> Data::npcNames;

namespace {
// The pointer returned aims into the list's own storage, so it must not be kept after the list is
// replaced, resized or released. With duplicate keys the earliest row wins.
template <class Row, class Pred>
const Row* First(const Data::List<Row>& list, Pred pred) {
    if (!list) return nullptr;
    for (const Row& r : *list)
        if (pred(r)) return &r;
    return nullptr;
}
std::unique_ptr<::GunData> CopyGun(const ::GunData* row) {
    if (!row) {
        eng::Log::Error("未包含此枪的信息");
        return nullptr;
    }
    // A deep copy owned by the caller, so changing a gun's values during play leaves the shared
    // table as it was.
    return Clone::DeepCopy(row);
}
}  // namespace

std::unique_ptr<::GunData> Data::GetGunData(GunType gunType) {
    return CopyGun(First(gunDatas, [&](const ::GunData& r) { return r.gunType == gunType; }));
}
std::unique_ptr<::GunData> Data::GetGunData(int id) {
    return CopyGun(GetGunRow(id));
}
// Unlike GetGunData, a missing id is not logged, which suits callers that only want to test for a
// gun.
const ::GunData* Data::GetGunRow(int id) {
    return First(gunDatas, [&](const ::GunData& r) { return r.ID == id; });
}
const ::EventData* Data::GetEventData(AttributionEventType id) {
    return First(eventDatas, [&](const ::EventData& r) { return r.EventName == id; });
}

// Writes one lookup by number, with `key` naming the column to compare. The leading :: on Row is
// needed because Data has member functions with the same names as some row types, such as
// SceneData.
#define EW_BY_ID(Fn, Row, list, key)                                     \
    const ::Row* Data::Fn(int id) {                                      \
        return First(list, [&](const ::Row& r) { return r.key == id; }); \
    }
// Scenes are matched on their Scene column; the tables below use ID.
EW_BY_ID(GetSceneData, SceneData, SceneDatas, Scene)
EW_BY_ID(GetMissionData, MissionData, MissionDatas, ID)
EW_BY_ID(GetSignInData, SignInData, SignInDatas, ID)
EW_BY_ID(GetPrizeData, PrizeData, PrizeDatas, ID)
EW_BY_ID(GetArmorData, ArmorData, ArmorDatas, ID)
EW_BY_ID(GetDiffData, DiffData, DiffDatas, ID)
EW_BY_ID(GetOfflineData, OfflineData, OfflineDatas, ID)
EW_BY_ID(GetParticleData, ParticleData, ParticleDatas, ID)
EW_BY_ID(GetTalentData, TalentData, TalentDatas, ID)
EW_BY_ID(GetBoxData, BoxData, BoxDatas, ID)
EW_BY_ID(GetEquipData, EquipData, EquipDatas, ID)
EW_BY_ID(GetNewPlayerWaveAward, NewPlayerWaveAward, newPlayerWaveAwards, ID)
EW_BY_ID(GetNoviceGuideData, NoviceGuideData, noviceGuideDatas, ID)
#undef EW_BY_ID

const ::SkillData* Data::GetSkillData(SkillType skillType) {
    return First(SkillDatas, [&](const ::SkillData& r) { return r.Type == skillType; });
}

std::string Data::GetNpcName() {
    // An empty list is a content error; an empty name beats reading past the end.
    if (!npcNames || npcNames->empty()) return "";
    // The upper bound is excluded, so size() gives indexes 0 to size() - 1.
    return (*npcNames)[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(npcNames->size())))].Name;
}

std::unique_ptr<ClassEnum::WeaponData> Data::AddWeapon(int weaponid, int lv) {
    const ::GunData* row = First(gunDatas, [&](const ::GunData& r) { return r.ID == weaponid; });
    if (!row) return nullptr;
    // The table supplies only the grade; the level is taken as given, without a range check.
    return std::make_unique<ClassEnum::WeaponData>(weaponid, lv, row->Grade);
}

// Releases only this class's share of each list; another holder keeps its list alive. A table
// added to the class needs its own line here, or its old rows would survive a reset.
void Data::Reset() {
    gunDatas.reset();
    AniDatas.reset();
    SceneDatas.reset();
    MissionDatas.reset();
    SignInDatas.reset();
    PrizeDatas.reset();
    ArmorDatas.reset();
    DiffDatas.reset();
    OfflineDatas.reset();
    ParticleDatas.reset();
    TalentDatas.reset();
    EquipDatas.reset();
    SkillDatas.reset();
    BoxDatas.reset();
    newPlayerWaveAwards.reset();
    noviceGuideDatas.reset();
    iOSEvntDatas.reset();
    androidEvntDatas.reset();
    eventDatas.reset();
    purchasers.reset();
    iPDatas.reset();
    itemDatas.reset();
    npcNames.reset();
}

void Data::AddEuqip(int id, int lv) {
    SaveManangr* sm = SaveManangr::Get();
    // Without a save manager the item is dropped and the caller is not told.
    if (!sm) return;
    ::PlayerInfo& p = sm->PlayerInfo();
    for (size_t i = 0; i < p.GridList.size(); ++i) {
        // An id of 0 marks an empty cell. With cells {7, 0, 3, 0}, item 9 goes into the second
        // cell and the return below leaves the fourth empty.
        if (p.GridList[i] != 0) continue;
        p.GridList[i] = id;
        // The level list may be shorter than the bag; the check prevents a write past its end, and
        // the level is then not recorded.
        if (i < p.GridLevelList.size()) p.GridLevelList[i] = lv;
        return;
    }
}

std::string Data::GetEventDes(AttributionEventType id) {
    const ::EventData* row = GetEventData(id);
    return row ? row->Des : "";
}
