#include "engine/core/AssetBundle.h"

#include <chrono>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace eng {

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& bundleName) {
    if (!Assets::SafeRelative(bundleName)) {
        Log::Error("asset bundle name '" + bundleName + "' is not a plain relative path");
        return nullptr;
    }
    return FromArchive(bundleName, Assets::LoadJsonFile(Assets::Root() + "/AssetBundles/" + bundleName));
}

std::shared_ptr<AssetBundle> AssetBundle::FromArchive(const std::string& bundleName,
                                                      std::shared_ptr<const Json> json) {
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

BundleLoader::~BundleLoader() {
    // A parse still running finishes before its job goes (the future waits).
    jobs_.clear();
}

std::shared_ptr<BundleRequest> BundleLoader::LoadAsync(const std::string& bundleName) {
    auto req = std::make_shared<BundleRequest>();
    Job job{bundleName, req, {}};
    if (Assets::SafeRelative(bundleName)) {
        // The worker touches nothing shared: the path is made here, the result handed back.
        const std::string path = Assets::Root() + "/AssetBundles/" + bundleName;
        job.parsed = std::async(std::launch::async, [path] {
            Parsed p;
            auto text = Assets::ReadText(path);
            if (!text) return p;
            Json j = Json::parse(*text, nullptr, false);
            if (j.is_discarded()) {
                p.error = "content file '" + path + "' is not valid JSON";
                return p;
            }
            p.archive = std::make_shared<const Json>(std::move(j));
            return p;
        });
    }
    jobs_.push_back(std::move(job));
    return req;
}

void BundleLoader::EarlyUpdate() {
    const bool mayWait = !World::Get().realClock().followsWall();
    std::vector<Job> jobs = std::move(jobs_);
    jobs_.clear();
    for (auto& j : jobs) {
        if (!j.parsed.valid()) {
            // Refused before any reading: LoadFromFile says why.
            j.req->bundle = AssetBundle::LoadFromFile(j.name);
        } else {
            if (!mayWait && j.parsed.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                jobs_.push_back(std::move(j));
                continue;
            }
            Parsed p = j.parsed.get();
            if (!p.error.empty()) Log::Error(p.error);
            j.req->bundle = AssetBundle::FromArchive(j.name, std::move(p.archive));
        }
        j.req->progress = 1;
        j.req->isDone = true;
    }
}

}  // namespace eng
