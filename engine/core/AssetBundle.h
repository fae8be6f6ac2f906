#pragma once
#include <future>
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
    // A bundle from an archive read elsewhere; null (and a logged error) when it is no bundle.
    static std::shared_ptr<AssetBundle> FromArchive(const std::string& bundleName,
                                                    std::shared_ptr<const Json> archive);

private:
    std::string name_;
    std::shared_ptr<const Json> archive_;
};

// A bundle opened in the background: read and parsed on a worker thread, handed over at
// the start of the first frame after it is done (in a world on a manual clock, always the
// frame after the request: its frames do not follow the wall, so waiting costs nothing and
// runs stay repeatable).
struct BundleRequest {
    bool isDone = false;
    float progress = 0;
    std::shared_ptr<AssetBundle> bundle;  // null when the load failed
};

class BundleLoader : public Service {
public:
    ~BundleLoader() override;
    std::shared_ptr<BundleRequest> LoadAsync(const std::string& bundleName);
    void EarlyUpdate() override;

private:
    struct Parsed {
        std::shared_ptr<const Json> archive;  // null when unreadable
        std::string error;
    };
    struct Job {
        std::string name;
        std::shared_ptr<BundleRequest> req;
        std::future<Parsed> parsed;
    };
    std::vector<Job> jobs_;
};

}  // namespace eng
