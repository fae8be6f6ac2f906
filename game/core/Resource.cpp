/*
 * Reads a JSON manifest into lists of prefabs, picture paths and records, then turns those lists
 * into keyed maps. OnCreate drives this in a fixed order: ReadManifest, which ends in ReadRecords,
 * then BuildMaps, which hands copies to ResourceMananger. The Load methods refill the lists here
 * but do not publish them, so lookups through ResourceMananger keep answering from what BuildMaps
 * gave them. The getters at this class search its own lists and see a refill at once. StartupJson
 * walks the same manifest without a registry object, just to name files.
 */
#include "game/core/Resource.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/GameDB.h"
#include "game/core/GameSettings.h"
#include "game/core/ResourceMananger.h"
#include "game/core/ResourceManifest.h"

EW_COMPONENT(Resource);

namespace {
eng::Ref<Resource> g_resource;

using RM = ResourceManifest;

// The whole number a text is made of, if it is one.
bool WholeNumber(const std::string& s, int& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    // The whole text must be used up: "12" passes, while "12a" fails although from_chars reads a
    // 12 from it. A number too large for int fails through ec. On failure out may already have
    // been written, so callers must go by the result alone.
    return ec == std::errc() && p == end;
}

// Gun-fire effects carry their id after the character 效 ("射击特效12").
int EffectId(const std::string& name) {
    static const std::string kMark = "效";
    // The last mark counts, and size() is in bytes, so the cut falls just after the whole
    // character. A name without the mark is tried as it stands: "12" gives 12, and one that is no
    // number gives -1.
    const auto at = name.rfind(kMark);
    int id = -1;
    return WholeNumber(at == std::string::npos ? name : name.substr(at + kMark.size()), id) ? id : -1;
}

// Ranking-state pictures carry their id after the first "_" ("_0000_1" is 0).
int StateId(const std::string& name) {
    const auto at = name.find('_');
    if (at == std::string::npos) return 0;
    // For "_0005_6" the two marks are at 0 and 5, so the text between them is "0005" and the id 5.
    // Without a second "_" the rest of the name is used. A name that yields no number shares id 0
    // with "_0000_1".
    const auto end = name.find('_', at + 1);
    int id = 0;
    return WholeNumber(name.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1), id)
               ? id
               : 0;
}

std::string Str(const eng::Json& j, const char* key) {
    auto it = j.find(key);
    // The value passes through SpriteAt, so this suits picture paths only: one without a .png is
    // reported and comes back as "".
    return it != j.end() && it->is_string() ? RM::SpriteAt(it->get<std::string>()) : std::string();
}

int Int(const eng::Json& j, const char* key) {
    auto it = j.find(key);
    // A fraction such as 2.5 or a number written as text counts as absent. Callers cast the result
    // to enums, so a missing key selects the value 0.
    return it != j.end() && it->is_number_integer() ? it->get<int>() : 0;
}

std::shared_ptr<eng::AudioClip> ClipAt(const std::string& path) {
    // The file is looked for first so that a missing one is reported by its path. The null clip
    // still takes its place in AudioDic under its id.
    if (eng::Assets::FindResourceFile(path, {".wav", ".ogg"}).empty()) {
        eng::Assets::ReportMissing("sound", path);
        return nullptr;
    }
    return eng::AudioClip::LoadResource(path);
}

template <class T, class F>
void ReadArray(const eng::Json& m, const char* key, std::vector<T>& out, F read) {
    auto it = m.find(key);
    // The list is emptied only after this test, so a missing key or a value of another kind leaves
    // it as it was, while an empty array does clear it.
    if (it == m.end() || !it->is_array()) return;
    out.clear();
    for (const auto& e : *it)
        if (e.is_object()) out.push_back(read(e));
}
}  // namespace

// Null until a registry has run OnCreate, and again after that one is destroyed.
Resource* Resource::Get() {
    return g_resource.get();
}

void Resource::OnCreate() {
    g_resource = this;
    // Inside this class the bare name means the field, so the leading :: is needed to reach the
    // type.
    SaveManangr = ::SaveManangr::Get();
    if (auto m = eng::Assets::LoadResourceJson(manifest); m && m->is_object()) {
        ReadManifest(*m);
    } else {
        eng::Log::Error("Resource: the manifest '" + manifest + "' could not be read");
    }
    // Runs after a failed read too: the lists then still hold what they held before, and that is
    // published.
    BuildMaps();
}

std::vector<std::string> Resource::StartupJson(const std::string& manifest) {
    // These two are returned even when the manifest cannot be read.
    std::vector<std::string> out{GameDB::kResourcePath, GameSettings::HubPrefab()};
    auto m = eng::Assets::LoadResourceJson(manifest);
    if (!m || !m->is_object()) return out;
    for (const auto& [key, entry] : m->items()) {
        if (entry.is_string()) {
            const std::string folder = entry.get<std::string>();
            // Text that names no folder is taken as one resource and added as written, without a
            // test for a .json file. For a folder, only the names that have a .json file are
            // added.
            if (!RM::FolderExists(folder)) {
                out.push_back(folder);
                continue;
            }
            for (const std::string& name : eng::Assets::ListResources(folder))
                if (!eng::Assets::FindResourceFile(folder + "/" + name, {".json"}).empty())
                    out.push_back(folder + "/" + name);
        } else if (entry.is_array()) {
            // Record lists hold objects rather than text, so they add nothing here.
            for (const auto& e : entry)
                if (e.is_string()) out.push_back(e.get<std::string>());
        }
    }
    return out;
}

// An absent key leaves its field untouched, so a manifest that names a few lists changes only
// those, and a second manifest can be laid over the first.
void Resource::ReadManifest(const eng::Json& m) {
    RM::Models(m, "UIPanelObjs", UIPanelObjs);
    RM::Sprites(m, "WeaponSprites", WeaponSprites);
    RM::Models(m, "WeaponPrefab", WeaponPrefab);
    RM::Models(m, "ShowWeaponObjs", ShowWeaponObjs);
    RM::Sprites(m, "SceneSprites", SceneSprites);
    RM::Sprites(m, "ParShopSprites", ParShopSprites);
    RM::Sprites(m, "EquipSprites", EquipSprites);
    RM::Sprites(m, "CountryFlag", CountryFlag);
    RM::Sprites(m, "ColdDiaSprites", ColdDiaSprites);
    RM::Sprites(m, "itemSprite", itemSprite);
    RM::Sprites(m, "boxSprite", boxSprite);
    RM::Sprites(m, "boxBgSprite", boxBgSprite);
    RM::Sprites(m, "_gunbg", _gunbg);
    RM::Model(m, "EnemyShootEff", EnemyShootEff);
    RM::Model(m, "bulletPrefab", bulletPrefab);
    RM::Model(m, "HuoJianPrefab", HuoJianPrefab);
    RM::Model(m, "bulletParsystem", bulletParsystem);
    RM::Model(m, "playerpefab", playerpefab);
    RM::Model(m, "_huojianbaozha_par", _huojianbaozha_par);
    RM::Model(m, "goldBigGore", goldBigGore);
    RM::Model(m, "shoulei", shoulei);
    RM::Model(m, "dunpai", dunpai);
    RM::Model(m, "huojian", huojian);
    RM::Model(m, "wurenji", wurenji);
    RM::Sprite(m, "shadow", shadow);
    RM::Sprite(m, "spnieStart", spnieStart);
    RM::Sprite(m, "spnieExit", spnieExit);
    RM::Sprite(m, "_wurenjiBg", _wurenjiBg);
    RM::Sprite(m, "_goldjiBg", _goldjiBg);
    // Material paths are kept as written, without the file test that pictures get, and a folder
    // name is not accepted for this key.
    if (auto it = m.find("TuFeimaterials"); it != m.end() && it->is_array()) {
        TuFeimaterials.clear();
        for (const auto& e : *it)
            if (e.is_string()) TuFeimaterials.push_back(e.get<std::string>());
    }
    ReadRecords(m);
}

void Resource::ReadRecords(const eng::Json& m) {
    // Text here means a folder, with the ids taken from the file names; otherwise the records
    // state their ids themselves.
    if (auto it = m.find("ShotEffects"); it != m.end() && it->is_string()) {
        std::vector<eng::Prefab> models;
        RM::Models(m, "ShotEffects", models);
        // The models were read into a separate list, so this runs even when the folder was not
        // found, and the effects then end up empty.
        ShotEffects.clear();
        for (auto& p : models) ShotEffects.emplace_back(EffectId(p.name), p);
        // Effects with the same id keep their folder order, which matters because GetShotEffects
        // stops at the first match.
        std::stable_sort(ShotEffects.begin(), ShotEffects.end(),
                         [](const auto& a, const auto& b) { return a.id < b.id; });
    } else {
        ReadArray(m, "ShotEffects", ShotEffects, [](const eng::Json& e) {
            auto p = e.find("effect");
            // A record without an effect is still kept, with an empty prefab that GetShotEffects
            // treats as missing.
            return ::ShotEffects(Int(e, "id"), p != e.end() && p->is_string()
                                                   ? RM::ModelAt(p->get<std::string>())
                                                   : eng::Prefab{});
        });
    }
    if (auto it = m.find("RankSprites"); it != m.end() && it->is_string()) {
        std::vector<std::string> pictures;
        RM::Sprites(m, "RankSprites", pictures);
        RankSprites.clear();
        // "State/_0005_6" becomes id 5 with the name "_0005_6". GetstateSprite searches by that
        // name, which is the form RankData::StateOfCountry(5) builds; the id only sets the order.
        for (auto& s : pictures) RankSprites.emplace_back(StateId(RM::FileName(s)), s, RM::FileName(s));
        std::stable_sort(RankSprites.begin(), RankSprites.end(),
                         [](const auto& a, const auto& b) { return a.id < b.id; });
    } else {
        ReadArray(m, "RankSprites", RankSprites, [](const eng::Json& e) {
            // The name is read directly because Str would look for a picture of that name.
            return StateSprite(Int(e, "id"), Str(e, "sprite"), e.value("name", std::string()));
        });
    }
    if (auto it = m.find("AudioDic"); it != m.end() && it->is_string()) {
        // Tested before the call so that the log names the key; the message in LoadAudio does not.
        // A missing folder leaves AudioDic unchanged.
        if (RM::FolderExists(it->get<std::string>())) {
            LoadAudio(it->get<std::string>());
        } else {
            eng::Log::Error("Resource: the folder of AudioDic does not exist");
        }
    } else {
        ReadArray(m, "AudioDic", AudioDic, [](const eng::Json& e) {
            auto c = e.find("clip");
            return AudioObJ(static_cast<DBMusic>(Int(e, "ID")),
                            c != e.end() && c->is_string() ? ClipAt(c->get<std::string>()) : nullptr);
        });
    }
    ReadArray(m, "skillSprites", skillSprites, [](const eng::Json& e) {
        return SkillSprite{static_cast<::SkillType>(Int(e, "skillType")), RM::SpriteAt(Str(e, "sprite"))};
    });
    ReadArray(m, "cardSprites", cardSprites, [](const eng::Json& e) {
        return CardSprite{Str(e, "sprite"), static_cast<ClassEnum::AwaredType>(Int(e, "awaredType"))};
    });
    ReadArray(m, "seleSprites", seleSprites, [](const eng::Json& e) {
        return SeleSprite{Str(e, "scale"), Str(e, "bg"), Str(e, "rotate"), Str(e, "target")};
    });
}

void Resource::BuildMaps() {
    for (int i = 0; i < ClassEnum::kUITypeCount; ++i) {
        const auto t = static_cast<ClassEnum::UIType>(i);
        // Panels are tied to their type by prefab name, which ModelAt sets to the file name. A
        // panel whose name matches no type stays out of UIdic without a log line.
        auto it = std::find_if(UIPanelObjs.begin(), UIPanelObjs.end(),
                               [&](const eng::Prefab& p) { return p.name == ClassEnum::UITypeName(t); });
        if (it != UIPanelObjs.end()) UIdic.try_emplace(t, *it);
    }
    // Tries the twenty values 100000 to 100019. A gun with no picture of its name gets no entry,
    // so asking for its icon later logs an error.
    for (int v = 100000; v < 100020; ++v) {
        const auto t = static_cast<GunType>(v);
        if (const std::string* s = RM::Named(WeaponSprites, GunTypeName(t))) WeaponIconDic.try_emplace(t, *s);
    }
    ResourceMananger::AddUIPrefab(UIdic);
    ResourceMananger::AddWeaponIconPrefab(WeaponIconDic);
    // These adders keep the first entry of a key, so when two paths in a list end in the same file
    // name, the earlier one wins.
    for (const auto& p : WeaponPrefab) ResourceMananger::AddWeaponPrefab(p.name, p);
    for (const auto& p : ShowWeaponObjs) ResourceMananger::AddShowWeaponObjs(p.name, p);
    for (const auto& s : SceneSprites) ResourceMananger::AddSceneSprites(RM::FileName(s), s);
    for (const auto& s : EquipSprites) ResourceMananger::AddEquipSprites(RM::FileName(s), s);
    for (const auto& s : ParShopSprites) {
        int n = 0;
        // The key is the number, not the text: "12" and "012" both become 12, and the first of
        // them stays.
        if (WholeNumber(RM::FileName(s), n)) {
            ResourceMananger::AddParShopSprites(n, s);
        } else {
            eng::Log::Error("Resource: the shop picture '" + s + "' is not named by a number");
        }
    }
    ResourceMananger::SetEnemyShootEff(EnemyShootEff);
    ResourceMananger::SetCountryImage(CountryFlag);
    ResourceMananger::SetAudioList(AudioDic);
}

void Resource::OnStart() {
    LoadPlayerWaveAb = ::LoadPlayerWaveAb::Get();
    LoadPlayerWaveAb->Info();
}

void Resource::OnDestroy() {
    // Another registry may have taken the slot since: if A is created, then B, destroying A must
    // not clear the pointer to B.
    if (g_resource.get() == this) g_resource = nullptr;
}

eng::Prefab Resource::GetShotEffects(int ID) const {
    for (const auto& e : ShotEffects)
        if (e.id == ID) {
            if (e.effect.valid()) return e.effect;
            // The first entry with the id decides. If its effect is empty the search ends in the
            // log line, and a later entry with the same id is not tried.
            break;
        }
    eng::Log::Error("未包含此特效====》 " + std::to_string(ID));
    return {};
}

std::string Resource::GetstateSprite(const std::string& ID) const {
    // The whole name must match. An entry found with an empty picture is returned as it is,
    // without a log line.
    for (const auto& s : RankSprites)
        if (s.name == ID) return s.sprite;
    eng::Log::Error("未包含此特效====》 " + ID);
    return {};
}

std::string Resource::GetSkillSprite(::SkillType skillType) const {
    for (const auto& s : skillSprites)
        if (s.skillType == skillType) return s.sprite;
    // Unlike the two lookups above, this one does not log a miss.
    return {};
}

std::string Resource::GetMaterials() const {
    const std::string* m = eng::Random::Pick(TuFeimaterials);
    return m ? *m : std::string();
}

namespace {
template <class T, class InFolder>
void Refill(const std::string& path, std::vector<T>& list, InFolder inFolder, bool append = false) {
    if (!RM::FolderExists(path)) {
        eng::Log::Error("不存在这个文件夹");
        return;
    }
    // The folder readers only append, so replacing a list depends on this clear. Their own result
    // can be dropped because the folder was tested above.
    if (!append) list.clear();
    inFolder(path, list);
}
}  // namespace

void Resource::LoadUIPanelObj(const std::string& path) {
    Refill(path, UIPanelObjs, RM::ModelsInFolder);
}
void Resource::LoadWeaponSprites(const std::string& path) {
    Refill(path, WeaponSprites, RM::SpritesInFolder);
}
void Resource::LoadWeaponPrefab(const std::string& path) {
    Refill(path, WeaponPrefab, RM::ModelsInFolder);
}
void Resource::LoadShowWeaponObjs(const std::string& path) {
    Refill(path, ShowWeaponObjs, RM::ModelsInFolder);
}
void Resource::LoadSceneSprites(const std::string& path) {
    Refill(path, SceneSprites, RM::SpritesInFolder);
}
void Resource::LoadParShopSprites(const std::string& path) {
    Refill(path, ParShopSprites, RM::SpritesInFolder);
}
void Resource::LoadEquipSprites(const std::string& path) {
    // With append set, loading the same folder twice lists its pictures twice.
    Refill(path, EquipSprites, RM::SpritesInFolder, true);
}

void Resource::LoadAudio(const std::string& path) {
    if (!RM::FolderExists(path)) {
        eng::Log::Error("不存在这个文件夹");
        return;
    }
    AudioDic.clear();
    for (const auto& name : eng::Assets::ListResources(path)) {
        const std::string res = path.empty() ? name : path + "/" + name;
        // The folder may hold other kinds of file; names without a sound file are skipped.
        if (eng::Assets::FindResourceFile(res, {".wav", ".ogg"}).empty()) continue;
        const auto id = DBMusicFromName(name);
        AudioDic.emplace_back(id ? *id : static_cast<DBMusic>(0), eng::AudioClip::LoadResource(res));
    }
    // Clips with equal ids keep the order of the folder listing, and that decides which one
    // GetAudioClip finds once the list is published.
    std::stable_sort(AudioDic.begin(), AudioDic.end(),
                     [](const AudioObJ& a, const AudioObJ& b) { return a.ID < b.ID; });
}

void Resource::LoadWaveObj(const std::string&) {
    // Passes a small manifest built in place through ReadRecords. Both values are text, so the
    // folder branches run; the keys it lacks leave the sounds, skills, cards and the rest
    // unchanged.
    ReadRecords(eng::Json{{"ShotEffects", "射击特效"}, {"RankSprites", "State"}});
    eng::Log::Info("RankSprites==>>>  " + std::to_string(RankSprites.size()));
    eng::Log::Info("ShotEffects==>>>   " + std::to_string(ShotEffects.size()));
}
