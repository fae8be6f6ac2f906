#include "game/core/ResourceMananger.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

EW_COMPONENT(ResourceMananger);

namespace {
eng::Ref<ResourceMananger> g_instance;

template <class K>
eng::Prefab Lookup(const std::map<K, eng::Prefab>& m, const K& key, const std::string& missing) {
    if (auto it = m.find(key); it != m.end()) return it->second;
    eng::Log::Error(missing);
    return {};
}
}  // namespace

ResourceMananger* ResourceMananger::_resourceMananger() {
    return g_instance.get();
}

void ResourceMananger::OnStart() {
    g_instance = this;
    eng::DontDestroyOnLoad(gameObject());
}

ResourceMananger::Maps& ResourceMananger::maps() {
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
    return maps().EnemyShootEff;
}

void ResourceMananger::AddWeaponPrefab(const std::string& name, const eng::Prefab& obj) {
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
    maps().UIPrefabDic = std::move(dic);
}

void ResourceMananger::SetEnemyShootEff(const eng::Prefab& eff) {
    maps().EnemyShootEff = eff;
}
