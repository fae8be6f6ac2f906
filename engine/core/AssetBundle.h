#pragma once
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/JsonTypes.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"

namespace eng {

// Our bundle format: one JSON archive at <assets>/AssetBundles/<name>:
//   {"format": "ewab-1", "assets": {"<name>": {"kind": "prefab", "spec": {...}},
//                                   "<name>": {"kind": "clip", "length": 0.4, ...}}}
// An opened bundle keeps the archive's text and where each asset's entry lies in it, and
// parses an entry when it is asked for: a level takes two of several hundred models, and the
// parsed whole would be many times the size of its text for the rest of the run.
class AssetBundle {
public:
    const std::string& name() const { return name_; }
    bool Contains(const std::string& asset) const;
    std::vector<std::string> GetAllAssetNames() const;
    // The entry of an asset of this kind, parsed afresh, or null.
    std::shared_ptr<const Json> LoadAsset(const std::string& asset, const std::string& kind) const;
    Prefab LoadPrefab(const std::string& asset) const;

    // Reads a bundle at once; null (and a logged error) when it cannot be read.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& bundleName);

    // A bundle made from an archive's text, on any thread: the bundle, or the errors to log.
    struct Opened {
        std::shared_ptr<AssetBundle> bundle;
        std::vector<std::string> errors;
    };
    // `text` is null when the file could not be read; `path` names the file in messages.
    static Opened Open(const std::string& bundleName, const std::string& path,
                       std::optional<std::string> text);

private:
    struct Entry {
        std::string kind;
        size_t at = 0, size = 0;  // the entry's text in the archive
    };
    std::string name_;
    std::string text_;
    std::map<std::string, Entry> entries_;  // by name, in the order the names sort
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
    struct Job {
        std::string name;
        std::shared_ptr<BundleRequest> req;
        std::future<AssetBundle::Opened> opened;
    };
    std::vector<Job> jobs_;
};

}  // namespace eng
