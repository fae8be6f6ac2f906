/*
 * Turns the configuration JSON into typed lists and back. Load fetches the resource and hands it
 * to FromJson, which reads the two text tables directly and the row lists through one macro list.
 * ToJson expands the same macro list, so an entry added there is both read and written. Only an
 * unreadable resource or a root that is not an object gives null; other problems go to issues and
 * loading carries on.
 */
#include "game/core/GameDB.h"

#include "engine/core/Assets.h"

namespace {
std::vector<std::string> ReadStrings(const eng::Json& db, const char* list, TableIssues* issues) {
    std::vector<std::string> out;
    auto it = db.find(list);
    if (it == db.end() || !it->is_array()) {
        if (issues) issues->Add(std::string("list '") + list + "' is missing or is not a list");
        return out;
    }
    for (const auto& e : *it) {
        if (e.is_string()) {
            out.push_back(e.get<std::string>());
        } else {
            // Each earlier entry added exactly one text, so out.size() is this entry's index. The
            // empty text holds the place and later texts keep their positions: "a", 5, "b" becomes
            // "a", "", "b", with [1] reported.
            if (issues) issues->Add(std::string(list) + "[" + std::to_string(out.size()) + "] is not a text");
            out.emplace_back();
        }
    }
    return out;
}
}  // namespace

// One line per list keeps the asset order in one place.
// clang-format off
#define EW_GAMEDB_LISTS(X) \
    X(GunData, gunData) \
    X(NpcName, npcNames) \
    X(AniData, aniDatas) \
    X(SceneData, sceneDatas) \
    X(MissionData, missionDatas) \
    X(SignInData, signInDatas) \
    X(PrizeData, prizeDatas) \
    X(ArmorData, armorDatas) \
    X(DiffData, diffDatas) \
    X(OfflineData, offlineDatas) \
    X(ParticleData, particleDatas) \
    X(TalentData, talentDatas) \
    X(EquipData, equipDatas) \
    X(SkillData, skillDatas) \
    X(BoxData, boxDatas) \
    X(NewPlayerWaveAward, newBehaviourScripts) \
    X(NoviceGuideData, noviceGuideDatas) \
    X(IOSEvntData, iOSEvntDatas) \
    X(AndroidEvntData, androidEvntDatas) \
    X(EventData, eventDatas) \
    X(PurchasingData, purchasers) \
    X(IPData, iPDatas) \
    X(ItemData, itemDatas)
// clang-format on

std::shared_ptr<GameDB> GameDB::FromJson(const eng::Json& j, TableIssues* issues) {
    if (!j.is_object()) {
        if (issues) issues->Add("the configuration asset is not a JSON object");
        return nullptr;
    }
    auto db = std::make_shared<GameDB>();
    db->strTableCN = ReadStrings(j, "strTableCN", issues);
    db->strTableEN = ReadStrings(j, "strTableEN", issues);
// The member's name is also its JSON key, so renaming a member changes the key that is read and
// written.
#define EW_READ_LIST(Row, field) db->field = ReadTable<Row>(j, #field, issues);
    EW_GAMEDB_LISTS(EW_READ_LIST)
#undef EW_READ_LIST
    return db;
}

std::shared_ptr<GameDB> GameDB::Load(const std::string& resourcePath, TableIssues* issues) {
    auto json = eng::Assets::LoadResourceJson(resourcePath);
    if (!json) {
        if (issues) issues->Add("the resource '" + resourcePath + "' is missing or is not valid JSON");
        return nullptr;
    }
    return FromJson(*json, issues);
}

eng::OrderedJson GameDB::ToJson() const {
    eng::OrderedJson o = eng::OrderedJson::object();
    o["strTableCN"] = strTableCN;
    o["strTableEN"] = strTableEN;
// A null list is written as an empty array, so its key is still present when the asset is read
// again.
#define EW_WRITE_LIST(Row, field) o[#field] = field ? WriteTable<Row>(*field) : eng::OrderedJson::array();
    EW_GAMEDB_LISTS(EW_WRITE_LIST)
#undef EW_WRITE_LIST
    return o;
}
