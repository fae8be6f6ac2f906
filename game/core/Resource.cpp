#include "game/core/Resource.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "game/core/LoadPlayerWaveAb.h"
#include "game/core/ResourceMananger.h"

EW_COMPONENT(Resource);

namespace {
eng::Ref<Resource> g_resource;

bool FolderExists(const std::string& folder) {
    if (!folder.empty() && !eng::Assets::SafeRelative(folder)) return false;
    std::error_code ec;
    return std::filesystem::is_directory(eng::Assets::Root() + "/Resources/" + folder, ec);
}

std::string FileName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A list entry of the manifest: a folder, or a list of paths.
void ReadModels(const eng::Json& m, const char* key, std::vector<eng::Prefab>& out) {
    auto it = m.find(key);
    if (it == m.end()) return;
    if (it->is_string()) {
        out.clear();
        if (!Resource::ModelsInFolder(it->get<std::string>(), out))
            eng::Log::Error(std::string("Resource: the folder of ") + key + " does not exist");
        return;
    }
    if (!it->is_array()) return;
    out.clear();
    for (const auto& e : *it)
        if (e.is_string())
            if (eng::Prefab p = Resource::ModelAt(e.get<std::string>()); p.valid())
                out.push_back(std::move(p));
}

void ReadModel(const eng::Json& m, const char* key, eng::Prefab& out) {
    if (auto it = m.find(key); it != m.end() && it->is_string())
        out = Resource::ModelAt(it->get<std::string>());
}

// Gun-fire effects are named with their id after the character 效 ("射击特效12").
int EffectId(const std::string& name) {
    static const std::string kMark = "效";
    const auto at = name.rfind(kMark);
    const std::string digits = at == std::string::npos ? name : name.substr(at + kMark.size());
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    return std::stoi(digits);
}
}  // namespace

Resource* Resource::Get() {
    return g_resource.get();
}

bool Resource::ModelsInFolder(const std::string& folder, std::vector<eng::Prefab>& out) {
    if (!FolderExists(folder)) return false;
    for (const auto& name : eng::Assets::ListResources(folder)) {
        const std::string path = folder.empty() ? name : folder + "/" + name;
        if (eng::Assets::FindResourceFile(path, {".json"}).empty()) continue;
        if (eng::Prefab p = ModelAt(path); p.valid()) out.push_back(std::move(p));
    }
    return true;
}

eng::Prefab Resource::ModelAt(const std::string& path) {
    eng::Prefab p = eng::Assets::LoadPrefab(path);
    if (!p.valid()) {
        eng::Log::Error("Resource: no model at '" + path + "'");
        return {};
    }
    p.name = FileName(path);
    return p;
}

void Resource::OnCreate() {
    g_resource = this;
    if (auto m = eng::Assets::LoadResourceJson(manifest); m && m->is_object()) {
        ReadManifest(*m);
    } else {
        eng::Log::Error("Resource: the manifest '" + manifest + "' could not be read");
    }
    BuildMaps();
}

void Resource::ReadManifest(const eng::Json& m) {
    ReadModels(m, "UIPanelObjs", UIPanelObjs);
    ReadModels(m, "WeaponPrefab", WeaponPrefab);
    ReadModels(m, "ShowWeaponObjs", ShowWeaponObjs);
    ReadModel(m, "EnemyShootEff", EnemyShootEff);
    ReadModel(m, "bulletPrefab", bulletPrefab);
    ReadModel(m, "HuoJianPrefab", HuoJianPrefab);
    ReadModel(m, "bulletParsystem", bulletParsystem);
    ReadModel(m, "playerpefab", playerpefab);
    ReadModel(m, "_huojianbaozha_par", _huojianbaozha_par);
    ReadModel(m, "goldBigGore", goldBigGore);
    ReadModel(m, "shoulei", shoulei);
    ReadModel(m, "dunpai", dunpai);
    ReadModel(m, "huojian", huojian);
    ReadModel(m, "wurenji", wurenji);
    if (auto it = m.find("ShotEffects"); it != m.end()) {
        std::vector<eng::Prefab> models;
        if (it->is_string()) {
            ReadModels(m, "ShotEffects", models);
            ShotEffects.clear();
            for (auto& p : models) ShotEffects.emplace_back(EffectId(p.name), p);
            std::stable_sort(ShotEffects.begin(), ShotEffects.end(),
                             [](const auto& a, const auto& b) { return a.id < b.id; });
        } else if (it->is_array()) {
            ShotEffects.clear();
            for (const auto& e : *it)
                if (e.is_object() && e.contains("id") && e["id"].is_number_integer() &&
                    e.contains("effect") && e["effect"].is_string())
                    ShotEffects.emplace_back(e["id"].get<int>(), ModelAt(e["effect"].get<std::string>()));
        }
    }
}

void Resource::BuildMaps() {
    for (int i = 0; i < ClassEnum::kUITypeCount; ++i) {
        const auto t = static_cast<ClassEnum::UIType>(i);
        auto it = std::find_if(UIPanelObjs.begin(), UIPanelObjs.end(),
                               [&](const eng::Prefab& p) { return p.name == ClassEnum::UITypeName(t); });
        if (it != UIPanelObjs.end()) UIdic.try_emplace(t, *it);
    }
    ResourceMananger::AddUIPrefab(UIdic);
    for (const auto& p : WeaponPrefab) ResourceMananger::AddWeaponPrefab(p.name, p);
    for (const auto& p : ShowWeaponObjs) ResourceMananger::AddShowWeaponObjs(p.name, p);
    ResourceMananger::SetEnemyShootEff(EnemyShootEff);
}

void Resource::OnStart() {
    LoadPlayerWaveAb::Get()->Info();
}

void Resource::OnDestroy() {
    if (g_resource.get() == this) g_resource = nullptr;
}

eng::Prefab Resource::GetShotEffects(int ID) const {
    for (const auto& e : ShotEffects)
        if (e.id == ID) {
            if (e.effect.valid()) return e.effect;
            break;
        }
    eng::Log::Error("未包含此特效====》 " + std::to_string(ID));
    return {};
}

namespace {
void RefillFromFolder(const std::string& path, std::vector<eng::Prefab>& list) {
    if (!FolderExists(path)) {
        eng::Log::Error("不存在这个文件夹");
        return;
    }
    list.clear();
    Resource::ModelsInFolder(path, list);
}
}  // namespace

void Resource::LoadUIPanelObj(const std::string& path) {
    RefillFromFolder(path, UIPanelObjs);
}
void Resource::LoadWeaponPrefab(const std::string& path) {
    RefillFromFolder(path, WeaponPrefab);
}
void Resource::LoadShowWeaponObjs(const std::string& path) {
    RefillFromFolder(path, ShowWeaponObjs);
}
