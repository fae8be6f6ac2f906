/*
 * Decodes pictures on a background thread and hands them back through futures. Names gathered by
 * NamedIn or NamedInScene go to Start, which queues a future for each new one and gives the
 * matching promises to the worker; Take and TakeReady remove results from that queue. The queue
 * and the set of names have no lock, so the calls that use them belong on one thread.
 */
#include "engine/render/SpritePrefetch.h"

#include <stb/stb_image.h>

#include <deque>
#include <future>
#include <map>
#include <set>
#include <thread>

#include "engine/core/Assets.h"
#include "engine/core/Prefab.h"

namespace eng {
namespace {
struct State {
    bool enabled = false;
    // In the order named, which is the order the worker decodes them.
    std::deque<std::pair<std::string, std::shared_future<SpritePrefetch::Picture>>> pending;
    // A name stays here after its picture is taken, so Start will not queue it again until Clear.
    std::set<std::string> named;
    std::thread worker;
    // Destroying a std::thread that is still joinable ends the program, so program exit waits for
    // the worker here.
    ~State() { Join(); }
    void Join() {
        if (worker.joinable()) worker.join();
    }
};
State& S() {
    static State s;
    return s;
}

void Collect(const Json& j, std::vector<std::string>& out, std::set<std::string>& prefabs, int depth) {
    if (depth > 64) return;
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "sprite" && it->is_string()) {
                if (!it->get_ref<const std::string&>().empty()) out.push_back(it->get<std::string>());
            } else if (it.key() == "prefab" && it->is_string()) {
                const std::string& name = it->get_ref<const std::string&>();
                // Each prefab is entered once per walk, which also stops prefabs that name each
                // other in a circle.
                if (!prefabs.insert(name).second) continue;
                if (auto inner = Assets::LoadResourceJson(name)) Collect(*inner, out, prefabs, depth + 1);
            } else {
                Collect(*it, out, prefabs, depth + 1);
            }
        }
    } else if (j.is_array()) {
        for (const Json& e : j) Collect(e, out, prefabs, depth + 1);
    }
}
}  // namespace

std::string SpritePrefetch::FileOf(const std::string& name) {
    if (name.empty()) return {};
    std::string file = Assets::FindResourceFile(name, {".png"});
    return file.empty() ? Assets::FindResourceFile("Sprites/" + name, {".png"}) : file;
}

SpritePrefetch::Picture SpritePrefetch::Decode(const std::string& file) {
    Picture p;
    if (file.empty()) return p;
    int n = 0;
    if (stbi_uc* px = stbi_load(file.c_str(), &p.width, &p.height, &n, 4)) {
        // Four channels were asked for whatever the file holds, so 64 by 32 pixels give 8192
        // bytes. The cast widens the product before it could overflow an int.
        p.rgba.assign(px, px + static_cast<size_t>(p.width) * p.height * 4);
        stbi_image_free(px);
    }
    return p;
}

void SpritePrefetch::Enable(bool on) {
    S().enabled = on;
}

bool SpritePrefetch::Enabled() {
    return S().enabled;
}

void SpritePrefetch::Start(const std::vector<std::string>& names) {
    State& s = S();
    if (!s.enabled) return;
    std::vector<std::pair<std::string, std::promise<Picture>>> jobs;
    for (const std::string& n : names) {
        if (n.empty() || !s.named.insert(n).second) continue;
        // The file is found here: the worker reads nothing shared.
        jobs.emplace_back(FileOf(n), std::promise<Picture>());
        // The future shares its state with the promise, so it stays good when jobs grows or moves
        // into the thread.
        s.pending.emplace_back(n, jobs.back().second.get_future().share());
    }
    if (jobs.empty()) return;
    // Assigning over a joinable thread would end the program, so the caller waits until the batch
    // before is fully decoded.
    s.Join();
    s.worker = std::thread([jobs = std::move(jobs)]() mutable {
        for (auto& [file, promise] : jobs) promise.set_value(Decode(file));
    });
}

std::vector<std::string> SpritePrefetch::NamedIn(const Json& spec) {
    std::vector<std::string> out;
    std::set<std::string> prefabs;
    Collect(spec, out, prefabs, 0);
    return out;
}

std::vector<std::string> SpritePrefetch::NamedInScene(const std::string& scene) {
    // Read quietly and left out of the cache: the scene's own load reports what is wrong with it.
    if (!SceneFileExists(scene)) return {};
    const auto text = Assets::ReadText(Assets::Root() + "/Scenes/" + scene + ".json");
    if (!text) return {};
    const Json json = Json::parse(*text, nullptr, false);
    return json.is_discarded() ? std::vector<std::string>{} : NamedIn(json);
}

std::optional<SpritePrefetch::Picture> SpritePrefetch::Take(const std::string& name) {
    auto& q = S().pending;
    for (auto it = q.begin(); it != q.end(); ++it) {
        if (it->first != name) continue;
        Picture p = it->second.get();
        q.erase(it);
        return p;
    }
    return std::nullopt;
}

std::optional<std::pair<std::string, SpritePrefetch::Picture>> SpritePrefetch::TakeReady() {
    auto& q = S().pending;
    // Batches never overlap and each is decoded in queue order, so when the front is not ready
    // nothing behind it is either. The zero wait makes this a poll.
    if (q.empty() || q.front().second.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    std::pair<std::string, Picture> out{q.front().first, q.front().second.get()};
    q.pop_front();
    return out;
}

void SpritePrefetch::Clear() {
    State& s = S();
    s.Join();
    s.pending.clear();
    s.named.clear();
}

}  // namespace eng
