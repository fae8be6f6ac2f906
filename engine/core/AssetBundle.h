#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonTypes.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"

namespace eng {

// Our bundle format: one JSON archive at <assets>/AssetBundles/<name>:
//   {"format": "ewab-1", "assets": {"<name>": {"kind": "prefab", "spec": {...}},
//                                   "<name>": {"kind": "clip", "length": 0.4, ...}}}
class AssetBundle {
public:
    const std::string& name() const { return name_; }
    bool Contains(const std::string& asset) const;
    std::vector<std::string> GetAllAssetNames() const;
    // The entry of an asset of this kind, or null.
    const Json* LoadAsset(const std::string& asset, const std::string& kind) const;
    Prefab LoadPrefab(const std::string& asset) const;

    // Reads a bundle at once; null (and a logged error) when it cannot be read.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& bundleName);

private:
    std::string name_;
    std::shared_ptr<const Json> archive_;
};

// A bundle opened in the background: it is read on the frame after the request.
struct BundleRequest {
    bool isDone = false;
    float progress = 0;
    std::shared_ptr<AssetBundle> bundle;  // null when the load failed
};

class BundleLoader : public Service {
public:
    std::shared_ptr<BundleRequest> LoadAsync(const std::string& bundleName);
    void EarlyUpdate() override;

private:
    struct Job {
        std::string name;
        std::shared_ptr<BundleRequest> req;
    };
    std::vector<Job> jobs_;
};

}  // namespace eng
