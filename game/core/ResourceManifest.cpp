/*
 * Turns manifest entries into prefabs and picture paths, checking them against the resource files.
 * Models and Sprites share ReadList and differ in the two functions they pass it, one for a whole
 * folder and one for a single path. Lists drop an entry that cannot be found, whereas Model and
 * Sprite store the empty result.
 */
#include "game/core/ResourceManifest.h"

#include <filesystem>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace {
std::string Join(const std::string& folder, const std::string& name) {
    // An empty folder means Resources itself; without this test the name would begin with "/".
    return folder.empty() ? name : folder + "/" + name;
}

// The two overloads let ReadList test a prefab and a picture path with the same call.
bool Valid(const eng::Prefab& p) {
    return p.valid();
}
bool Valid(const std::string& s) {
    return !s.empty();
}

template <class T, class InFolder, class At>
void ReadList(const eng::Json& m, const char* key, std::vector<T>& out, InFolder inFolder, At at) {
    auto it = m.find(key);
    if (it == m.end()) return;
    if (it->is_string()) {
        // Cleared before the folder is read, so a missing folder leaves the list empty. A value
        // that is neither text nor an array leaves it as it was.
        out.clear();
        if (!inFolder(it->template get<std::string>(), out))
            eng::Log::Error(std::string("Resource: the folder of ") + key + " does not exist");
        return;
    }
    if (!it->is_array()) {
        eng::Log::Error(std::string("Resource: ") + key + " is neither a folder nor a list");
        return;
    }
    out.clear();
    for (const auto& e : *it) {
        if (!e.is_string()) continue;
        T v = at(e.template get<std::string>());
        // Dropping an entry moves the later ones up: if the second of three flags has no file, the
        // third is found at index 1.
        if (Valid(v)) out.push_back(std::move(v));
    }
}
}  // namespace

bool ResourceManifest::FolderExists(const std::string& folder) {
    // An empty name skips this test and stands for the Resources folder.
    if (!folder.empty() && !eng::Assets::SafeRelative(folder)) return false;
    std::error_code ec;
    // With the error code, is_directory returns false on a file system error instead of throwing.
    return std::filesystem::is_directory(eng::Assets::Root() + "/Resources/" + folder, ec);
}

std::string ResourceManifest::FileName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The pointer leads into the given list, so it must not be kept past a change to that list.
const std::string* ResourceManifest::Named(const std::vector<std::string>& sprites, const std::string& name) {
    for (const std::string& s : sprites)
        if (FileName(s) == name) return &s;
    return nullptr;
}

const eng::Prefab* ResourceManifest::Named(const std::vector<eng::Prefab>& models, const std::string& name) {
    for (const eng::Prefab& p : models)
        if (p.name == name) return &p;
    return nullptr;
}

eng::Prefab ResourceManifest::ModelAt(const std::string& path) {
    eng::Prefab p = eng::Assets::LoadPrefab(path);
    if (!p.valid()) return {};  // the loader names it
    // The file name replaces the name the loader gave, because the registry builds its keys and
    // effect ids from it.
    p.name = FileName(path);
    return p;
}

std::string ResourceManifest::SpriteAt(const std::string& path) {
    if (eng::Assets::FindResourceFile(path, {".png"}).empty()) {
        eng::Assets::ReportMissing("sprite", path);
        return {};
    }
    // The path comes back unchanged, without the extension; the picture itself is not loaded here.
    return path;
}

bool ResourceManifest::ModelsInFolder(const std::string& folder, std::vector<eng::Prefab>& out) {
    if (!FolderExists(folder)) return false;
    // Adds to the list without clearing it. Names with no .json file, and models that fail to
    // load, are passed over.
    for (const auto& name : eng::Assets::ListResources(folder))
        if (!eng::Assets::FindResourceFile(Join(folder, name), {".json"}).empty())
            if (eng::Prefab p = ModelAt(Join(folder, name)); p.valid()) out.push_back(std::move(p));
    return true;
}

bool ResourceManifest::SpritesInFolder(const std::string& folder, std::vector<std::string>& out) {
    if (!FolderExists(folder)) return false;
    // The .png test is made here, so names go in without SpriteAt and other files are skipped
    // without a report.
    for (const auto& name : eng::Assets::ListResources(folder))
        if (!eng::Assets::FindResourceFile(Join(folder, name), {".png"}).empty())
            out.push_back(Join(folder, name));
    return true;
}

void ResourceManifest::Models(const eng::Json& m, const char* key, std::vector<eng::Prefab>& out) {
    ReadList(m, key, out, ModelsInFolder, ModelAt);
}

void ResourceManifest::Sprites(const eng::Json& m, const char* key, std::vector<std::string>& out) {
    ReadList(m, key, out, SpritesInFolder, SpriteAt);
}

void ResourceManifest::Model(const eng::Json& m, const char* key, eng::Prefab& out) {
    // An absent key keeps the old prefab, but a path that fails to load replaces it with an empty
    // one.
    if (auto it = m.find(key); it != m.end() && it->is_string()) out = ModelAt(it->get<std::string>());
}

void ResourceManifest::Sprite(const eng::Json& m, const char* key, std::string& out) {
    if (auto it = m.find(key); it != m.end() && it->is_string()) out = SpriteAt(it->get<std::string>());
}
