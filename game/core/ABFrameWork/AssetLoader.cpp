/*
 * Reads models and sound clips out of one opened bundle and remembers the models when asked to.
 * LoadAsset turns the resource type into a kind, LoadRes tries the cache ht first and then Read,
 * and Read goes to the bundle itself. Both currentAB and ht are changed by the dispose calls, so
 * what a later load returns depends on which of them ran.
 */
#include "game/core/ABFrameWork/AssetLoader.h"

#include "engine/core/Log.h"

namespace ABFrameWork {
namespace {
std::string Msg(const char* tail) {
    return std::string(AssetLoader::kClassName) + tail;
}
}  // namespace

AssetLoader::AssetLoader(std::shared_ptr<eng::AssetBundle> bundle) : currentAB(std::move(bundle)) {
    if (!currentAB) eng::Log::Error(Msg("/AssetLoader/abObj= null,please check!"));
}

BundleAsset AssetLoader::LoadAsset(const std::string& assetName, ClassEnum::ResourceType resourceType,
                                   bool isCache) {
    const auto kind =
        resourceType == ClassEnum::ResourceType::Audio ? BundleAsset::Kind::Clip : BundleAsset::Kind::Model;
    return LoadRes(assetName, kind, resourceType, isCache);
}

BundleAsset AssetLoader::LoadRes(const std::string& assetName, BundleAsset::Kind kind,
                                 ClassEnum::ResourceType resourceType, bool isCache) {
    // A name cached as one kind but asked for as another gives an empty asset; the bundle is not
    // read again.
    if (auto it = ht.find(assetName); it != ht.end())
        return it->second.kind == kind ? it->second : BundleAsset{};
    BundleAsset res = Read(assetName, kind);
    if (!res.valid()) {
        eng::Log::Error(Msg("/LoadRes<T>/tmpRes == null,please check!"));
        return res;
    }
    // Audio is not cached even with isCache set, so each audio request reads the clip anew.
    if (isCache && resourceType != ClassEnum::ResourceType::Audio) ht[assetName] = res;
    return res;
}

BundleAsset AssetLoader::Read(const std::string& assetName, BundleAsset::Kind kind) const {
    BundleAsset res;
    if (!currentAB) return res;
    if (kind == BundleAsset::Kind::Model) {
        eng::Prefab p = currentAB->LoadPrefab(assetName);
        if (!p.valid()) return res;
        res.kind = kind;
        res.name = assetName;
        res.model = std::move(p);
    } else {
        auto entry = currentAB->LoadAsset(assetName, "clip");
        if (!entry) return res;
        res.kind = kind;
        res.name = assetName;
        res.clip = eng::AudioClip::FromBundleEntry(assetName, *entry);
        // res.kind is already Clip here, so returning res would make valid() true without a clip.
        if (!res.clip) return {};
    }
    return res;
}

bool AssetLoader::UnLoadAsset(const BundleAsset& asset) {
    if (!asset.valid()) {
        eng::Log::Error(Msg("/UnLoadAsset/asset == null,please check!"));
        return false;
    }
    // Kind, name, model spec and clip must all match, not just the name. The result is true even
    // when nothing was cached.
    std::erase_if(ht, [&](const auto& kv) { return kv.second == asset; });
    return true;
}

void AssetLoader::Dispose() {
    // ht stays filled, so cached models are still answered while other names now fail in Read.
    currentAB.reset();
}

void AssetLoader::DisposeAll() {
    currentAB.reset();
    ht.clear();
}

std::vector<std::string> AssetLoader::RetriveAllAssetName() const {
    return currentAB ? currentAB->GetAllAssetNames() : std::vector<std::string>{};
}

std::vector<BundleAsset> AssetLoader::LoadAllPrefab(const std::string&) {
    std::vector<BundleAsset> out;
    for (const auto& n : RetriveAllAssetName())
        if (BundleAsset a = Read(n, BundleAsset::Kind::Model); a.valid()) out.push_back(std::move(a));
    return out;
}

}  // namespace ABFrameWork
