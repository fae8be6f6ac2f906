#include "game/core/MyGame.h"

#include <cstdlib>

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "game/core/ContentValidator.h"
#include "game/core/Data.h"
#include "game/core/EssentialContent.h"

EW_COMPONENT(MyGame);

std::shared_ptr<::GameDB> MyGame::GameDB;
std::string MyGame::Language = "EN";

void MyGame::OnCreate() {
    Create();
    // A dark window that exits 0 tells the player nothing: missing essentials end the run with a message.
    EssentialContent::Require(GameDB.get());
    eng::DontDestroyOnLoad(gameObject());
    Language = LanguageFor(SystemLanguageName());
    // Developers see content mistakes at once instead of in the middle of a battle.
    if (GameDB && eng::Settings::GetBool("developer")) {
        const auto problems = ContentValidator::Run(*GameDB);
        for (const auto& p : problems) eng::Log::Error("content: " + p);
    }
}

void MyGame::Create() {
    TableIssues issues;
    GameDB = ::GameDB::Load(::GameDB::kResourcePath, &issues);
    // Named in every build: a value the reader had to drop leaves a screen short of something.
    constexpr size_t kNamed = 40;
    for (size_t i = 0; i < issues.problems.size() && i < kNamed; ++i)
        eng::Log::Error("content: configuration " + eng::Log::Outside(issues.problems[i]));
    if (issues.problems.size() > kNamed)
        eng::Log::Error("content: configuration: " + std::to_string(issues.problems.size() - kNamed) +
                        " more problems of the same asset");
    if (!GameDB) {
        // Nothing can run without the tables (OnCreate ends the run); leave empty
        // lists behind so that no lookup before the end reads through a null list.
        Data::Reset();
        return;
    }
    const ::GameDB& db = *GameDB;
    GunData = db.gunData;
    npcNames = db.npcNames;
    aniDatas = db.aniDatas;
    sceneDatas = db.sceneDatas;
    missionDatas = db.missionDatas;
    signInDatas = db.signInDatas;
    prizeDatas = db.prizeDatas;
    armorDatas = db.armorDatas;
    diffDatas = db.diffDatas;
    offlineDatas = db.offlineDatas;
    particleDatas = db.particleDatas;
    talentDatas = db.talentDatas;
    equipDatas = db.equipDatas;
    skillDatas = db.skillDatas;
    boxDatas = db.boxDatas;
    newBehaviourScripts = db.newBehaviourScripts;
    noviceGuideDatas = db.noviceGuideDatas;
    iOSEvntDatas = db.iOSEvntDatas;
    androidEvntDatas = db.androidEvntDatas;
    eventDatas = db.eventDatas;
    purchasers = db.purchasers;
    iPDatas = db.iPDatas;
    itemDatas = db.itemDatas;

    Data::gunDatas = GunData;
    Data::AniDatas = aniDatas;
    Data::SceneDatas = sceneDatas;
    Data::MissionDatas = missionDatas;
    Data::SignInDatas = signInDatas;
    Data::PrizeDatas = prizeDatas;
    Data::ArmorDatas = armorDatas;
    Data::DiffDatas = diffDatas;
    Data::OfflineDatas = offlineDatas;
    Data::ParticleDatas = particleDatas;
    Data::TalentDatas = talentDatas;
    Data::EquipDatas = equipDatas;
    Data::SkillDatas = skillDatas;
    Data::BoxDatas = boxDatas;
    Data::newPlayerWaveAwards = newBehaviourScripts;
    Data::noviceGuideDatas = noviceGuideDatas;
    Data::iOSEvntDatas = iOSEvntDatas;
    Data::androidEvntDatas = androidEvntDatas;
    Data::eventDatas = eventDatas;
    Data::purchasers = purchasers;
    Data::iPDatas = iPDatas;
    Data::itemDatas = itemDatas;
    Data::npcNames = npcNames;

    CutEventPlatform();
}

std::string MyGame::GetStrLanguage(STR index, const std::string& /*language*/) {
    return GetStrLanguage(index);
}

std::string MyGame::GetStrLanguage(STR id) {
    // The shipped game serves English whatever the device says; the Chinese table
    // is kept complete for the day that choice changes.
    Language = "EN";
    const int index = static_cast<int>(id);
    if (index < 0 || !GameDB) return "";
    const auto& table = Language == "CH" ? GameDB->strTableCN : GameDB->strTableEN;
    return static_cast<size_t>(index) < table.size() ? table[static_cast<size_t>(index)] : "";
}

std::string MyGame::ToKen(AttributionEventType adjustEventType) {
    for (const auto& r : Data::GetAndroidEvntDatas())
        if (r.EventName == adjustEventType) return r.ToKen;
    return "";
}

std::string MyGame::ToKenIos(AttributionEventType adjustEventType) {
    for (const auto& r : Data::GetIOSEvntDatas())
        if (r.EventName == adjustEventType) return r.ToKen;
    return "";
}

void MyGame::CutEventPlatform() {
    for (auto& row : Data::GetEventDatas()) {
        if (row.ToKen.find("AD") != std::string::npos) continue;
        const std::string t = ToKen(row.EventName);
        if (t.empty()) {
            eng::Log::Error("未包含");
            continue;
        }
        row.ToKen = t;
    }
}

std::string MyGame::LanguageFor(std::string_view systemLanguage) {
    return systemLanguage == "ChineseSimplified" || systemLanguage == "ChineseTraditional" ||
                   systemLanguage == "Chinese"
               ? "CH"
               : "EN";
}

std::string MyGame::SystemLanguageName() {
    // The setting names the language outright (tests, and players who want another one).
    const std::string set = eng::Settings::GetString("language");
    if (!set.empty()) return set;
    const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string loc;
    for (const char* v : vars) {
        const char* s = std::getenv(v);
        if (s && *s) {
            loc = s;
            break;
        }
    }
    if (loc.rfind("zh", 0) != 0) return "English";
    if (loc.rfind("zh_TW", 0) == 0 || loc.rfind("zh_HK", 0) == 0 || loc.rfind("zh_MO", 0) == 0)
        return "ChineseTraditional";
    if (loc.rfind("zh_", 0) == 0) return "ChineseSimplified";
    return "Chinese";
}
