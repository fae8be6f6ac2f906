/*
 * Opens one bundle through the BundleLoader service and, once it is there, passes asset calls on
 * to an AssetLoader made for it. LoadAB has to run to the point where assetLoader is set before
 * the other calls do anything; until then they log an error and return an empty or false result.
 */
#include "game/core/ABFrameWork/SingleAssetLoader.h"

#include "engine/core/AssetBundle.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/ABFrameWork/PathTools.h"

namespace ABFrameWork {
namespace {
void NotLoaded(const char* what) {
    eng::Log::Error(std::string(SingleAssetLoader::kClassName) + what + " assetLoader==null,please check!");
}
}  // namespace

// Members are initialised in declaration order, so ABName is filled before the path is built from
// it. The load goes by ABName; the path appears in the error text.
SingleAssetLoader::SingleAssetLoader(std::string abName, DelLoadComplete loadComplete)
    : loadCompleteHandle(std::move(loadComplete)),
      ABName(std::move(abName)),
      ABDownLoadPath(PathTools::GetWWWPath() + "/" + ABName) {}

eng::Routine SingleAssetLoader::LoadAB(std::function<void()> end) {
    return Run(shared_from_this(), std::move(end));
}

// Being static with by-value parameters, the coroutine keeps self and end in its own frame across
// the wait.
eng::Routine SingleAssetLoader::Run(std::shared_ptr<SingleAssetLoader> self, std::function<void()> end) {
    auto req = eng::World::Get().GetService<eng::BundleLoader>().LoadAsync(self->ABName);
    // The frame keeps req alive; the condition only looks through it.
    co_await eng::Wait::Until([r = req.get()] { return r->isDone; });
    // Set before the callbacks, so they already see isDone() as true. With progress below 1 the
    // routine ends here with neither callback nor log line.
    self->done_ = true;
    if (req->progress < 1) co_return;
    if (req->bundle) {
        // Made before the handler runs, so the handler can already load assets.
        self->assetLoader = std::make_unique<AssetLoader>(req->bundle);
        if (self->loadCompleteHandle) self->loadCompleteHandle(self->ABName);
    } else {
        eng::Log::Error(std::string(kClassName) + "/ LoadAB() loadError ,please check! the" +
                        self->ABDownLoadPath + " should be null");
    }
    if (end) end();
}

BundleAsset SingleAssetLoader::LoadAsset(const std::string& assetName, bool isCache,
                                         ClassEnum::ResourceType resourceType) {
    if (!assetLoader) {
        NotLoaded("/LoadAsset()");
        return {};
    }
    return assetLoader->LoadAsset(assetName, resourceType, isCache);
}

bool SingleAssetLoader::UnLoadAsset(const BundleAsset& asset) {
    if (!assetLoader) {
        NotLoaded("/UnLoadAsset(Object asset)");
        return false;
    }
    return assetLoader->UnLoadAsset(asset);
}

void SingleAssetLoader::Dispose() {
    if (!assetLoader) {
        NotLoaded("/Dispose()");
        return;
    }
    // The AssetLoader object itself stays, so later calls still reach it instead of logging that
    // it is null.
    assetLoader->Dispose();
}

void SingleAssetLoader::DisposeAll() {
    if (!assetLoader) {
        NotLoaded("/DisposeAll()");
        return;
    }
    assetLoader->DisposeAll();
}

std::vector<std::string> SingleAssetLoader::RetrivalAllAssetName() {
    if (!assetLoader) {
        NotLoaded("/etrivalAllAssetName()");
        return {};
    }
    return assetLoader->RetriveAllAssetName();
}

}  // namespace ABFrameWork
