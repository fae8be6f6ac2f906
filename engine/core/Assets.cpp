/*
 * Finds, reads and caches content files under one root folder. A resource name is checked by
 * SafeRelative and joined to the root; LoadJsonFile then answers from the cache, from a result the
 * Prefetch worker has promised, or by reading the file itself. The root, cache, pending results
 * and reported names sit in one AssetState without a lock, so the calls that use it belong on one
 * thread. The worker gets only paths and promises, and ReadText touches none of that state.
 */
#include "engine/core/Assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace eng {
namespace {
std::string DefaultRoot() {
    const std::string beside = Assets::FindRoot(Assets::ExecutableDir(), "");
    return beside.empty() ? "assets" : beside;
}
// A file read and parsed off the main thread; the main thread logs what went wrong.
struct Parsed {
    // Kept apart from json so that LoadJsonFile can pass over an absent file silently and log only
    // one that is not JSON.
    bool read = false;
    std::shared_ptr<const Json> json;  // null when unread or not JSON
};
Parsed ReadAndParse(const std::string& path) {
    Parsed out;
    auto text = Assets::ReadText(path);
    if (!text) return out;
    out.read = true;
    Json j = Json::parse(*text, nullptr, false);
    if (!j.is_discarded()) out.json = std::make_shared<const Json>(std::move(j));
    return out;
}
struct AssetState {
    // Runs while S() is still building its static, so DefaultRoot and what it calls must not use
    // S().
    std::string root = DefaultRoot();
    std::map<std::string, std::shared_ptr<const Json>> jsonCache;
    std::set<std::string> reported;
    // Files a worker is parsing ahead of their first use; only the main thread reads this map.
    std::map<std::string, std::shared_future<Parsed>> pending;
    std::thread worker;
    // Destroying a thread that is still joinable would end the program.
    ~AssetState() {
        if (worker.joinable()) worker.join();
    }
};
AssetState& S() {
    static AssetState s;
    return s;
}
}  // namespace

const std::string& Assets::Root() {
    return S().root;
}
// The cache is keyed by full path, root included, so entries of the old root are dropped. A worker
// still running finishes its batch, but its results are no longer looked up.
void Assets::SetRoot(std::string root) {
    S().root = std::move(root);
    S().jsonCache.clear();
    S().pending.clear();
    S().reported.clear();
}

void Assets::ReportMissing(const std::string& kind, const std::string& name) {
    // The newline keeps the two parts distinct: kind "ab" with name "c" does not collide with "a"
    // and "bc".
    if (!S().reported.insert(kind + '\n' + name).second) return;
    Log::Warning("missing content: the " + kind + " '" + name + "' is missing or unreadable");
}
std::string Assets::FindRoot(const std::string& exeDir, const std::string& installed) {
    // With no executable folder a relative guess would be taken from wherever the
    // program was started, which is not where it lives.
    std::vector<fs::path> tries;
    if (!exeDir.empty()) tries.push_back(fs::path(exeDir) / "assets");
    // With exeDir "/opt/game/bin" and installed "../share/game/assets", the second try is returned
    // as "/opt/game/share/game/assets".
    if (fs::path(installed).is_absolute()) {
        tries.emplace_back(installed);
    } else if (!installed.empty() && !exeDir.empty()) {
        tries.push_back(fs::path(exeDir) / installed);
    }
    std::error_code ec;
    for (const fs::path& p : tries)
        if (fs::is_directory(p, ec)) return p.lexically_normal().string();
    return "";
}

std::string Assets::ExecutableDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? "" : exe.parent_path().string();
}

void Assets::ClearCache() {
    S().jsonCache.clear();
    S().pending.clear();
}

void Assets::Prefetch(const std::vector<std::string>& resourcePaths) {
    AssetState& s = S();
    // Assigning over a joinable thread would end the program, so a second Prefetch first waits for
    // the whole earlier batch.
    if (s.worker.joinable()) s.worker.join();
    std::vector<std::pair<std::string, std::promise<Parsed>>> jobs;
    for (const std::string& r : resourcePaths) {
        if (!SafeRelative(r)) continue;
        // Must be spelled exactly as LoadResourceJson builds it, or the load will not find the
        // pending result.
        std::string path = s.root + "/Resources/" + r + ".json";
        // Also drops a name listed twice in one call, since pending is filled as the loop goes.
        if (s.jsonCache.count(path) || s.pending.count(path)) continue;
        jobs.emplace_back(path, std::promise<Parsed>());
        s.pending.emplace(path, jobs.back().second.get_future().share());
    }
    if (jobs.empty()) return;
    s.worker = std::thread([jobs = std::move(jobs)]() mutable {
        // Each promise is kept as soon as its file is done, so a load of an early file need not
        // wait for the rest.
        for (auto& [path, promise] : jobs) promise.set_value(ReadAndParse(path));
    });
}

void Assets::ReleaseUnused() {
    // A count of 1 means the cache holds the last reference; a prefab still holding its spec keeps
    // the file cached.
    std::erase_if(S().jsonCache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

bool Assets::SafeRelative(const std::string& path) {
    if (path.empty() || path[0] == '/') return false;
    // Compares whole path parts: "a/../b" is refused, while "a..b/c" passes.
    for (const auto& part : fs::path(path))
        if (part == "..") return false;
    return true;
}

std::optional<std::string> Assets::ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::shared_ptr<const Json> Assets::LoadJsonFile(const std::string& path) {
    auto& cache = S().jsonCache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    Parsed parsed;
    if (auto it = S().pending.find(path); it != S().pending.end()) {
        // Blocks until the worker has finished this file. The result is copied out before the
        // entry holding it is erased.
        parsed = it->second.get();
        S().pending.erase(it);
    } else {
        parsed = ReadAndParse(path);
    }
    // Failures are not cached, so the next call tries the file again.
    if (!parsed.read) return nullptr;
    if (!parsed.json) {
        Log::Error("content file '" + path + "' is not valid JSON");
        return nullptr;
    }
    cache[path] = parsed.json;
    return parsed.json;
}

std::shared_ptr<const Json> Assets::LoadResourceJson(const std::string& resourcePath) {
    if (!SafeRelative(resourcePath)) return nullptr;
    return LoadJsonFile(Root() + "/Resources/" + resourcePath + ".json");
}

Prefab Assets::LoadPrefab(const std::string& resourcePath) {
    Prefab p;
    p.name = resourcePath;
    p.spec = LoadResourceJson(resourcePath);
    if (!p.spec) ReportMissing("prefab", resourcePath);
    return p;
}

std::string Assets::FindResourceFile(const std::string& resourcePath, const std::vector<std::string>& exts) {
    if (!SafeRelative(resourcePath)) return {};
    std::error_code ec;
    for (const auto& e : exts) {
        // The extension is appended as given, so it must bring its own dot; the first one that
        // matches a file wins.
        std::string p = Root() + "/Resources/" + resourcePath + e;
        if (fs::is_regular_file(p, ec)) return p;
    }
    return {};
}

std::vector<std::string> Assets::ListResources(const std::string& folder) {
    std::vector<std::string> out;
    if (!folder.empty() && !SafeRelative(folder)) return out;
    std::error_code ec;
    // With the error code a missing folder gives an empty range instead of an exception.
    // Subfolders are not entered, and files that differ only in extension each add the same name.
    for (const auto& e : fs::directory_iterator(Root() + "/Resources/" + folder, ec))
        if (e.is_regular_file()) out.push_back(e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace eng
