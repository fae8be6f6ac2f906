#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "game/core/AttributionEventType.h"
#include "game/core/GameDB.h"
#include "game/core/STR.h"

// The start-up object: loads the configuration asset, publishes its tables,
// swaps in the platform's attribution tokens and picks the language. It also
// serves every text of the game by STR key.
class MyGame : public eng::Behaviour {
public:
    template <class T>
    using List = ::GameDB::List<T>;

    bool IsEmptyData = false;
    static std::shared_ptr<::GameDB> GameDB;

    List<::GunData> GunData;
    List<::NpcName> npcNames;
    List<::AniData> aniDatas;
    List<::SceneData> sceneDatas;
    List<::MissionData> missionDatas;
    List<::SignInData> signInDatas;
    List<::PrizeData> prizeDatas;
    List<::ArmorData> armorDatas;
    List<::DiffData> diffDatas;
    List<::OfflineData> offlineDatas;
    List<::ParticleData> particleDatas;
    List<::TalentData> talentDatas;
    List<::EquipData> equipDatas;
    List<::SkillData> skillDatas;
    List<::BoxData> boxDatas;
    List<::NewPlayerWaveAward> newBehaviourScripts;
    List<::NoviceGuideData> noviceGuideDatas;
    List<::IOSEvntData> iOSEvntDatas;
    List<::AndroidEvntData> androidEvntDatas;
    List<::EventData> eventDatas;
    List<::PurchasingData> purchasers;
    List<::IPData> iPDatas;
    List<::ItemData> itemDatas;

    static std::string Language;  // "CH" or "EN"

    void OnCreate() override;

    // The text of a key. The English table is served whatever language start-up picked.
    static std::string GetStrLanguage(STR index, const std::string& language);
    static std::string GetStrLanguage(STR id);
    // The Android token of an attribution event, "" when there is none.
    static std::string ToKen(AttributionEventType adjustEventType);
    static std::string ToKenIos(AttributionEventType adjustEventType);
    // Replaces the event table's tokens by the Android ones, except tokens that hold "AD".
    static void CutEventPlatform();
    void EmptyData() {}

    // Load, publish and exchange tokens (the created step minus the engine work).
    void Create();
    // "CH" for a Chinese system language name, else "EN".
    static std::string LanguageFor(std::string_view systemLanguage);
    // The system language's name ("ChineseSimplified", "English", ...).
    static std::string SystemLanguageName();
    // False when the configuration asset could not be loaded: nothing can run then.
    static bool Loaded() { return GameDB != nullptr; }
};
