#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AssetBundle.h"
#include "game/core/ABFrameWork/BundleAsset.h"
#include "game/core/ResourceType.h"

namespace ABFrameWork {

// One opened bundle and the cache of the assets read from it.
class AssetLoader {
public:
    static constexpr const char* kClassName = "ABFrameWork.AssetLoader";

    explicit AssetLoader(std::shared_ptr<eng::AssetBundle> bundle);

    // Audio assets are read as clips, everything else as models.
    BundleAsset LoadAsset(const std::string& assetName, ClassEnum::ResourceType resourceType, bool isCache);
    // Drops the asset from the cache; false (and a log line) for no asset.
    bool UnLoadAsset(const BundleAsset& asset);
    // Closes the bundle; the assets already read stay usable.
    void Dispose();
    // Closes the bundle and forgets every asset read from it.
    void DisposeAll();
    std::vector<std::string> RetriveAllAssetName() const;
    // Every model of the bundle (the path is not used).
    std::vector<BundleAsset> LoadAllPrefab(const std::string& path);

    bool hasBundle() const { return currentAB != nullptr; }
    int cachedCount() const { return static_cast<int>(ht.size()); }

private:
    BundleAsset LoadRes(const std::string& assetName, BundleAsset::Kind kind,
                        ClassEnum::ResourceType resourceType, bool isCache);
    BundleAsset Read(const std::string& assetName, BundleAsset::Kind kind) const;

    std::shared_ptr<eng::AssetBundle> currentAB;
    std::map<std::string, BundleAsset> ht;
};

}  // namespace ABFrameWork
