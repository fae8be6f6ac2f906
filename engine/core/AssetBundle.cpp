/*
 * Indexes a JSON archive by walking its text, and parses single entries only on request. Open
 * checks the whole text, finds the top-level "assets" object and records where each entry begins
 * and how long it is; LoadAsset later parses just that span. LoadFromFile runs Open in place,
 * while BundleLoader runs it on a worker thread and collects the result in EarlyUpdate. Open hands
 * its errors back instead of logging them, so in both cases the logging is done by the thread that
 * takes the result.
 */
#include "engine/core/AssetBundle.h"

#include <chrono>
#include <cstring>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
// A walk over text already known to be valid JSON: only strings and nesting need care.
size_t SkipSpace(const std::string& t, size_t i) {
    while (i < t.size() && std::strchr(" \t\r\n", t[i]) && t[i] != '\0') ++i;
    return i;
}
// Takes i at the opening quote and returns the index just past the closing one. A backslash skips
// the character after it, so an escaped quote does not end the string: "a\"b" starting at 0 stops
// at the quote at 5 and gives 6.
size_t SkipString(const std::string& t, size_t i) {
    for (++i; i < t.size() && t[i] != '"'; ++i)
        if (t[i] == '\\') ++i;
    return i + 1;
}
// Returns the index just past the value at i. A number, true, false or null ends at a comma, a
// closing bracket or white space; a string, object or array ends with its own closing character.
size_t SkipValue(const std::string& t, size_t i) {
    if (t[i] == '"') return SkipString(t, i);
    if (t[i] != '{' && t[i] != '[') {
        while (i < t.size() && !std::strchr(",}] \t\r\n", t[i])) ++i;
        return i;
    }
    int depth = 0;
    // Counts open brackets until the first one is closed: for {"a":[1]} the depth goes 1, 2, 1, 0
    // and i ends at 9. Strings are jumped over whole, so a bracket inside one is not counted.
    do {
        if (t[i] == '"') {
            i = SkipString(t, i);
            continue;
        }
        if (t[i] == '{' || t[i] == '[') ++depth;
        if (t[i] == '}' || t[i] == ']') --depth;
        ++i;
    } while (depth > 0 && i < t.size());
    return i;
}
// Calls f(key, where the value starts, where it ends) for each member of the object at i,
// in the order written; nothing when the value at i is no object.
template <class F>
void Members(const std::string& t, size_t i, size_t end, F f) {
    i = SkipSpace(t, i);
    if (i >= end || t[i] != '{') return;
    i = SkipSpace(t, i + 1);
    while (i < end && t[i] == '"') {
        const size_t k = i;
        i = SkipString(t, i);
        // The key is parsed with its quotes so that escapes in it are decoded; names then compare
        // equal however they were written.
        const std::string key =
            Json::parse(t.begin() + static_cast<long>(k), t.begin() + static_cast<long>(i))
                .get<std::string>();
        i = SkipSpace(t, SkipSpace(t, i) + 1);  // past the colon
        const size_t v = i;
        i = SkipValue(t, i);
        f(key, v, i);
        i = SkipSpace(t, i);
        if (i < end && t[i] == ',') i = SkipSpace(t, i + 1);
    }
}
}  // namespace

AssetBundle::Opened AssetBundle::Open(const std::string& bundleName, const std::string& path,
                                      std::optional<std::string> text) {
    Opened out;
    const std::string unreadable = "asset bundle '" + bundleName + "' could not be read";
    if (!text) {
        out.errors.push_back(unreadable);
        return out;
    }
    // Must come before the walk: the Skip functions do not check the syntax and rely on balanced
    // brackets and closed strings.
    if (!Json::accept(*text)) {
        out.errors.push_back("content file '" + path + "' is not valid JSON");
        out.errors.push_back(unreadable);
        return out;
    }
    auto b = std::make_shared<AssetBundle>();
    b->name_ = bundleName;
    // Moved in before any position is taken, as the entries' offsets index this very string;
    // changing text_ afterwards would make them wrong.
    b->text_ = std::move(*text);
    const std::string& t = b->text_;
    // A byte-order mark is allowed before the archive.
    const size_t start = t.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    // As a parser reads it: the last of a repeated name counts.
    bool haveAssets = false;
    size_t assetsAt = 0, assetsEnd = 0;
    Members(t, start, t.size(), [&](const std::string& key, size_t v, size_t e) {
        if (key != "assets") return;
        haveAssets = true;
        assetsAt = v;
        assetsEnd = e;
    });
    // haveAssets is tested first because assetsAt is still 0 without it, where the archive's own
    // opening brace may stand.
    if (!haveAssets || t[assetsAt] != '{') {
        out.errors.push_back(unreadable);
        return out;
    }
    Members(t, assetsAt, assetsEnd, [&](const std::string& name, size_t v, size_t e) {
        // An entry from 20 up to 52 is stored as at 20, size 32. The kind stays empty when the
        // entry is no object, or names no kind, or gives one that is not a string.
        Entry entry{"", v, e - v};
        Members(t, v, e, [&](const std::string& key, size_t kv, size_t ke) {
            if (key == "kind")
                entry.kind = t[kv] == '"' ? Json::parse(t.begin() + static_cast<long>(kv),
                                                        t.begin() + static_cast<long>(ke))
                                                .get<std::string>()
                                          : std::string();
        });
        b->entries_[name] = std::move(entry);
    });
    out.bundle = std::move(b);
    return out;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& bundleName) {
    if (!Assets::SafeRelative(bundleName)) {
        Log::Error("asset bundle name '" + bundleName + "' is not a plain relative path");
        return nullptr;
    }
    const std::string path = Assets::Root() + "/AssetBundles/" + bundleName;
    Opened o = Open(bundleName, path, Assets::ReadText(path));
    for (const std::string& e : o.errors) Log::Error(e);
    return o.bundle;
}

bool AssetBundle::Contains(const std::string& asset) const {
    return entries_.count(asset) > 0;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [n, e] : entries_) out.push_back(n);
    return out;
}

// Null for an unknown name, another kind or an entry that is no object, with nothing logged. Each
// call parses again, so two callers do not share a result.
std::shared_ptr<const Json> AssetBundle::LoadAsset(const std::string& asset, const std::string& kind) const {
    auto it = entries_.find(asset);
    if (it == entries_.end() || it->second.kind != kind) return nullptr;
    const auto from = text_.begin() + static_cast<long>(it->second.at);
    Json j = Json::parse(from, from + static_cast<long>(it->second.size), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return nullptr;
    return std::make_shared<const Json>(std::move(j));
}

Prefab AssetBundle::LoadPrefab(const std::string& asset) const {
    Prefab p;
    p.name = asset;
    auto entry = LoadAsset(asset, "prefab");
    if (entry && entry->contains("spec")) {
        // The prefab keeps its own entry alive, not the archive.
        p.spec = std::shared_ptr<const Json>(entry, &(*entry)["spec"]);
    }
    return p;
}

BundleLoader::~BundleLoader() {
    // A parse still running finishes before its job goes (the future waits).
    jobs_.clear();
}

std::shared_ptr<BundleRequest> BundleLoader::LoadAsync(const std::string& bundleName) {
    auto req = std::make_shared<BundleRequest>();
    // The future starts out empty and stays so for a refused name; EarlyUpdate tells such a job by
    // opened.valid().
    Job job{bundleName, req, {}};
    if (Assets::SafeRelative(bundleName)) {
        // The worker touches nothing shared: the path is made here, the result handed back.
        const std::string path = Assets::Root() + "/AssetBundles/" + bundleName;
        job.opened = std::async(std::launch::async, [bundleName, path] {
            return AssetBundle::Open(bundleName, path, Assets::ReadText(path));
        });
    }
    jobs_.push_back(std::move(job));
    return req;
}

void BundleLoader::EarlyUpdate() {
    const bool mayWait = !World::Get().realClock().followsWall();
    // The list is taken out first so that unfinished jobs can go back into jobs_ while this loop
    // runs over the old ones.
    std::vector<Job> jobs = std::move(jobs_);
    jobs_.clear();
    for (auto& j : jobs) {
        if (!j.opened.valid()) {
            // Refused before any reading: LoadFromFile says why.
            j.req->bundle = AssetBundle::LoadFromFile(j.name);
        } else {
            // A wait of zero seconds only asks whether the worker is done. When waiting is allowed
            // the test is skipped and get() below blocks until it is.
            if (!mayWait && j.opened.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                jobs_.push_back(std::move(j));
                continue;
            }
            AssetBundle::Opened o = j.opened.get();
            for (const std::string& e : o.errors) Log::Error(e);
            j.req->bundle = std::move(o.bundle);
        }
        j.req->progress = 1;
        // Set for a failed load as well, and after the bundle is in place: a caller that sees
        // isDone must still check the bundle for null.
        j.req->isDone = true;
    }
}

}  // namespace eng
