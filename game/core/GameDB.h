#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonTypes.h"
#include "game/core/TableRows.h"

// The configuration asset: both string tables and the 23 lists of rows. The
// lists are shared, so the tables of Data and MyGame are the asset's own lists.
struct GameDB {
    template <class T>
    using List = std::shared_ptr<std::vector<T>>;

    std::vector<std::string> strTableCN;
    std::vector<std::string> strTableEN;
    List<GunData> gunData;
    List<NpcName> npcNames;
    List<AniData> aniDatas;
    List<SceneData> sceneDatas;
    List<MissionData> missionDatas;
    List<SignInData> signInDatas;
    List<PrizeData> prizeDatas;
    List<ArmorData> armorDatas;
    List<DiffData> diffDatas;
    List<OfflineData> offlineDatas;
    List<ParticleData> particleDatas;
    List<TalentData> talentDatas;
    List<EquipData> equipDatas;
    List<SkillData> skillDatas;
    List<BoxData> boxDatas;
    List<NewPlayerWaveAward> newBehaviourScripts;
    List<NoviceGuideData> noviceGuideDatas;
    List<IOSEvntData> iOSEvntDatas;
    List<AndroidEvntData> androidEvntDatas;
    List<EventData> eventDatas;
    List<PurchasingData> purchasers;
    List<IPData> iPDatas;
    List<ItemData> itemDatas;

    static constexpr const char* kResourcePath = "AssetsBundle/Data";

    // Null when the JSON is not an object. Every list is present afterwards (empty
    // when the asset lacks it); what did not fit is reported to issues.
    static std::shared_ptr<GameDB> FromJson(const eng::Json& j, TableIssues* issues = nullptr);
    // Loads the named resource; null when it is missing or not JSON.
    static std::shared_ptr<GameDB> Load(const std::string& resourcePath = kResourcePath,
                                        TableIssues* issues = nullptr);
    eng::OrderedJson ToJson() const;
};
