#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/core/ABFrameWork/AssetLoader.h"

namespace ABFrameWork {

// One bundle to open in the background, and the reads from it once it is open.
// Keep it in a shared_ptr: its load routine holds it while it waits.
class SingleAssetLoader : public std::enable_shared_from_this<SingleAssetLoader> {
public:
    static constexpr const char* kClassName = "ABFrameWork.SingleAssetLoader";
    using DelLoadComplete = std::function<void(const std::string& abName)>;

    SingleAssetLoader(std::string abName, DelLoadComplete loadComplete);

    // The routine that opens the bundle; run it on a behaviour. end runs once
    // the request has finished with full progress, whether or not it opened.
    eng::Routine LoadAB(std::function<void()> end = {});

    BundleAsset LoadAsset(const std::string& assetName, bool isCache, ClassEnum::ResourceType resourceType);
    bool UnLoadAsset(const BundleAsset& asset);
    void Dispose();
    void DisposeAll();
    std::vector<std::string> RetrivalAllAssetName();

    // The request has finished (the bundle opened or failed).
    bool isDone() const { return done_; }

    std::unique_ptr<AssetLoader> assetLoader;
    DelLoadComplete loadCompleteHandle;
    std::string ABName;
    std::string ABDownLoadPath;

private:
    static eng::Routine Run(std::shared_ptr<SingleAssetLoader> self, std::function<void()> end);
    bool done_ = false;
};

}  // namespace ABFrameWork
