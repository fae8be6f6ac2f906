/*
 * Keeps a map of integers in memory and mirrors it to a JSON file. Reads and changes go through
 * Current, which loads the file on first use or when the data folder is no longer the one the
 * values came from. A change updates the map and then Save rewrites the whole file. The state is
 * one static object without a lock.
 */
#include "engine/platform/Prefs.h"

#include <limits>
#include <map>

#include "engine/core/JsonTypes.h"
#include "engine/core/Log.h"
#include "engine/platform/Storage.h"

namespace eng {
namespace {

struct PrefsState {
    bool loaded = false;
    std::string dir;  // the data folder the values came from
    std::map<std::string, int> values;
};

PrefsState& State() {
    static PrefsState s;
    return s;
}

void LoadFrom(PrefsState& s) {
    s.values.clear();
    s.dir = Storage::DataDir();
    // Set before reading, so a missing or unreadable file counts as loaded and is not tried again
    // on each access.
    s.loaded = true;
    const std::string path = Prefs::FilePath();
    if (!Storage::Exists(path)) return;
    auto text = Storage::ReadAll(path);
    Json j = text ? Json::parse(*text, nullptr, false) : Json();
    if (j.is_discarded() || !j.is_object()) {
        // Unreadable preferences are kept aside for a look and start empty.
        Log::Error("preferences file '" + path + "' is unreadable; starting with none");
        // Moved away because the next Save would otherwise overwrite it.
        Storage::Rename(path, path + ".corrupt");
        return;
    }
    // Members that are not integers in int range are skipped, for example 2147483648 or "5", and
    // so vanish from the file at the next Save.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const Json& v = it.value();
        // Unsigned values above the signed range would wrap when read as signed.
        if (v.is_number_integer() && !(v.is_number_unsigned() && v.get<unsigned long long>() > INT32_MAX) &&
            v.get<long long>() >= std::numeric_limits<int>::min() &&
            v.get<long long>() <= std::numeric_limits<int>::max()) {
            s.values[it.key()] = static_cast<int>(v.get<long long>());
        }
    }
}

PrefsState& Current() {
    PrefsState& s = State();
    if (!s.loaded || s.dir != Storage::DataDir()) LoadFrom(s);
    return s;
}

void Save(const PrefsState& s) {
    Json j = Json::object();
    for (const auto& [k, v] : s.values) j[k] = v;
    // The replace handler swaps invalid UTF-8 in a key for a substitute character; the default
    // handler would throw.
    if (!Storage::WriteAtomic(Prefs::FilePath(), j.dump(-1, ' ', false, Json::error_handler_t::replace)))
        Log::Error("preferences could not be saved");
}

}  // namespace

std::string Prefs::FilePath() {
    return Storage::DataPath("prefs.json");
}

bool Prefs::Has(const std::string& key) {
    return Current().values.count(key) > 0;
}

int Prefs::Get(const std::string& key, int def) {
    const auto& v = Current().values;
    auto it = v.find(key);
    return it == v.end() ? def : it->second;
}

void Prefs::Set(const std::string& key, int v) {
    PrefsState& s = Current();
    auto it = s.values.find(key);
    // An unchanged value costs no disk write.
    if (it != s.values.end() && it->second == v) return;
    s.values[key] = v;
    Save(s);
}

void Prefs::Delete(const std::string& key) {
    PrefsState& s = Current();
    if (s.values.erase(key)) Save(s);
}

void Prefs::DeleteAll() {
    PrefsState& s = Current();
    s.values.clear();
    Save(s);
}

void Prefs::Reload() {
    LoadFrom(State());
}

}  // namespace eng
