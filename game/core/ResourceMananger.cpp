/*
 * Stores the published assets in a Maps service of the running world and answers lookups with
 * copies. The lookups and adders are static and go through maps(), so they work without a
 * ResourceMananger object; the component itself only records its instance and outlives scene
 * changes. Resource::BuildMaps does the filling, except for WaveDic and PalyerDic, which have
 * their own adders, so a lookup made earlier finds nothing.
 */
#include "game/core/ResourceMananger.h"

#include "engine/core/Assets.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

EW_COMPONENT(ResourceMananger);

namespace {
eng::Ref<ResourceMananger> g_instance;

template <class K, class V>
V Lookup(const std::map<K, V>& m, const K& key, const std::string& missing) {
    // Uses find rather than [] because [] would insert an empty value for a missing key, and the
    // adders, which keep an existing entry, would then ignore the real asset. Callers build the
    // message before the search, so it costs a little even on a hit.
    if (auto it = m.find(key); it != m.end()) return it->second;
    eng::Log::Error(missing);
    return {};
}
}  // namespace

// Null until an instance has run OnStart; one that starts later takes its place.
ResourceMananger* ResourceMananger::_resourceMananger() {
    return g_instance.get();
}

void ResourceMananger::OnStart() {
    g_instance = this;
    eng::DontDestroyOnLoad(gameObject());
}

ResourceMananger::Maps& ResourceMananger::maps() {
    // Asked of the world at each call: a kept reference would still point at the old maps after a
    // change of world.
    return eng::World::Get().GetService<Maps>();
}

eng::Prefab ResourceMananger::GetUIObj(ClassEnum::UIType uIType) {
    return Lookup(maps().UIPrefabDic, uIType, "未包含此ui对象");
}

eng::Prefab ResourceMananger::GetWeaponPrefab(const std::string& name) {
    return Lookup(maps().WeaponPrefabDic, name, "未包含此gameobject => " + name);
}

eng::Prefab ResourceMananger::GetShowWeaponObjs(const std::string& name) {
    return Lookup(maps().ShowWeaponObjsDic, name, "未包含此gameobject => " + name);
}

eng::Prefab ResourceMananger::GetWaveObj(int id) {
    return Lookup(maps().WaveDic, id, "暂未有此id的对象=》》》》" + std::to_string(id));
}

eng::Prefab ResourceMananger::GetPalyerObj(int id) {
    return Lookup(maps().PalyerDic, id, "暂未有此id的对象=》》》》" + std::to_string(id));
}

eng::Prefab ResourceMananger::EnemyShootEff() {
    // Not a keyed lookup, so before SetEnemyShootEff it gives an empty prefab without a log line.
    return maps().EnemyShootEff;
}

void ResourceMananger::AddWeaponPrefab(const std::string& name, const eng::Prefab& obj) {
    // A second prefab under the same name is dropped without a log line; the other adders that use
    // try_emplace do the same.
    maps().WeaponPrefabDic.try_emplace(name, obj);
}

void ResourceMananger::AddShowWeaponObjs(const std::string& name, const eng::Prefab& obj) {
    maps().ShowWeaponObjsDic.try_emplace(name, obj);
}

void ResourceMananger::AddWaveObj(int id, const eng::Prefab& obj) {
    maps().WaveDic.try_emplace(id, obj);
}

void ResourceMananger::AddPalyerObj(int id, const eng::Prefab& obj) {
    maps().PalyerDic.try_emplace(id, obj);
}

void ResourceMananger::AddUIPrefab(std::map<ClassEnum::UIType, eng::Prefab> dic) {
    // The parameter is already a copy when the caller passes its own map, as Resource does with
    // UIdic, so moving it in leaves the caller's map intact.
    maps().UIPrefabDic = std::move(dic);
}

void ResourceMananger::SetEnemyShootEff(const eng::Prefab& eff) {
    maps().EnemyShootEff = eff;
}

std::string ResourceMananger::GetWeaponIconSprite(GunType type) {
    return Lookup(maps().WeaponIconDic, type, std::string("未包含此sprite => ") + GunTypeName(type));
}

std::string ResourceMananger::GetSceneSprites(const std::string& name) {
    return Lookup(maps().SceneSpritesDic, name, "未包含此Sprite => " + name);
}

std::string ResourceMananger::GetParShopSprites(int number) {
    return Lookup(maps().ParShopSpritesDic, number, "未包含此sprite => " + std::to_string(number));
}

std::string ResourceMananger::GetEquipSprites(const std::string& name) {
    return Lookup(maps().EquipSpritesDic, name, "未包含此sprite => " + name);
}

std::string ResourceMananger::GetCountryImage(int index) {
    const auto& flags = maps()._Country;
    if (index == -1) {
        // With no flags the pick is null and control falls through to the error below.
        if (const std::string* f = eng::Random::Pick(flags)) return *f;
    } else if (index >= 0 && index < static_cast<int>(flags.size())) {
        return flags[static_cast<size_t>(index)];
    }
    eng::Log::Error("ResourceMananger: no flag " + std::to_string(index) + " among " +
                    std::to_string(flags.size()));
    return {};
}

void ResourceMananger::AddSceneSprites(const std::string& name, const std::string& sprite) {
    maps().SceneSpritesDic.try_emplace(name, sprite);
}

void ResourceMananger::AddEquipSprites(const std::string& name, const std::string& sprite) {
    maps().EquipSpritesDic.try_emplace(name, sprite);
}

void ResourceMananger::AddParShopSprites(int number, const std::string& sprite) {
    maps().ParShopSpritesDic.try_emplace(number, sprite);
}

void ResourceMananger::AddWeaponIconPrefab(std::map<GunType, std::string> dic) {
    maps().WeaponIconDic = std::move(dic);
}

void ResourceMananger::SetCountryImage(std::vector<std::string> flags) {
    maps()._Country = std::move(flags);
}

std::shared_ptr<eng::AudioClip> ResourceMananger::GetAudioClip(DBMusic id) {
    // A list is searched rather than a map, so ids may repeat and the first entry wins. An entry
    // whose clip is null also ends the search, and the null is returned without a report from
    // here.
    for (const AudioObJ& a : maps().keyValuePairs)
        if (a.ID == id) return a.audioClip;
    // Asked for at every play: named once, not at every shot.
    eng::Assets::ReportMissing("sound", DBMusicName(id));
    return nullptr;
}

void ResourceMananger::SetAudioList(std::vector<AudioObJ> list) {
    // Replaces everything, including clips added through AddAudio before, so those must be added
    // after this call.
    maps().keyValuePairs = std::move(list);
}

void ResourceMananger::AddAudio(DBMusic id, std::shared_ptr<eng::AudioClip> clip) {
    // Appends without looking for the id: a clip for an id already in the list stays hidden behind
    // the earlier one.
    maps().keyValuePairs.emplace_back(id, std::move(clip));
}
