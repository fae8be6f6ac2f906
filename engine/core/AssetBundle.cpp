#include "engine/core/AssetBundle.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace eng {

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& bundleName) {
    if (!Assets::SafeRelative(bundleName)) {
        Log::Error("asset bundle name '" + bundleName + "' is not a plain relative path");
        return nullptr;
    }
    auto json = Assets::LoadJsonFile(Assets::Root() + "/AssetBundles/" + bundleName);
    if (!json || !json->is_object() || !json->contains("assets") || !(*json)["assets"].is_object()) {
        Log::Error("asset bundle '" + bundleName + "' could not be read");
        return nullptr;
    }
    auto b = std::make_shared<AssetBundle>();
    b->name_ = bundleName;
    b->archive_ = std::move(json);
    return b;
}

bool AssetBundle::Contains(const std::string& asset) const {
    return (*archive_)["assets"].contains(asset);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    for (auto it = (*archive_)["assets"].begin(); it != (*archive_)["assets"].end(); ++it)
        out.push_back(it.key());
    return out;
}

const Json* AssetBundle::LoadAsset(const std::string& asset, const std::string& kind) const {
    const Json& assets = (*archive_)["assets"];
    auto it = assets.find(asset);
    if (it == assets.end() || !it->is_object() || it->value("kind", std::string()) != kind) return nullptr;
    return &*it;
}

Prefab AssetBundle::LoadPrefab(const std::string& asset) const {
    Prefab p;
    p.name = asset;
    const Json* entry = LoadAsset(asset, "prefab");
    if (entry && entry->contains("spec")) {
        // Share the archive's lifetime: the prefab aliases into it.
        p.spec = std::shared_ptr<const Json>(archive_, &(*entry)["spec"]);
    }
    return p;
}

std::shared_ptr<BundleRequest> BundleLoader::LoadAsync(const std::string& bundleName) {
    auto req = std::make_shared<BundleRequest>();
    jobs_.push_back({bundleName, req});
    return req;
}

void BundleLoader::EarlyUpdate() {
    auto jobs = std::move(jobs_);
    jobs_.clear();
    for (auto& j : jobs) {
        j.req->bundle = AssetBundle::LoadFromFile(j.name);
        j.req->progress = 1;
        j.req->isDone = true;
    }
}

}  // namespace eng
