/*
 * Holds the settings as text, checked against a table of specs that gives each key its kind,
 * default and limits. Load starts from the defaults, applies settings.json and then the overrides,
 * so the later source wins. Values from the file, the overrides and Set pass through Check, which
 * turns them into one canonical text that the typed getters rely on. Specs and Values are shared
 * static tables without a lock. A game must call Register before Load, since unknown keys are
 * ignored and registering resets a value.
 */
#include "engine/platform/Settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/core/JsonTypes.h"
#include "engine/core/Log.h"
#include "engine/platform/Storage.h"
#include "engine/platform/Url.h"
#include "engine/platform/Utf8.h"

namespace eng {
namespace {

using Kind = Settings::Kind;
using Spec = Settings::Spec;

// The engine's own settings; a game registers the rest.
std::vector<Spec>& Specs() {
    // Built on first use, so Register works even when it is called during static initialisation of
    // another file.
    static std::vector<Spec> specs = {
        {.key = "data_dir", .kind = Kind::Path, .def = ""},
        {.key = "ads.mode",
         .kind = Kind::Choice,
         .def = "ready",
         .choices = {"ready", "unavailable", "failing", "closed"}},
        {.key = "ads.video_seconds", .kind = Kind::Number, .def = "5", .min = 0, .max = 3600},
        {.key = "reachable", .kind = Kind::Bool, .def = "true"},
        {.key = "language", .kind = Kind::Text, .def = ""},
        {.key = "deeplink", .kind = Kind::Text, .def = ""},
        {.key = "seed", .kind = Kind::Seed, .def = ""},
        {.key = "log_file", .kind = Kind::Path, .def = ""},
        {.key = "app_version", .kind = Kind::Text, .def = "1.0.0"},
        {.key = "device_id", .kind = Kind::Text, .def = ""},
        {.key = "advertising_id", .kind = Kind::Text, .def = ""},
    };
    return specs;
}

// The pointer leads into the Specs vector and may dangle once Register appends to it, so it must
// not be kept.
const Spec* FindSpec(std::string_view key) {
    for (const Spec& s : Specs())
        if (key == s.key) return &s;
    return nullptr;
}

// The transparent std::less<> lets find take a string_view without building a string.
std::map<std::string, std::string, std::less<>>& Values() {
    static std::map<std::string, std::string, std::less<>> values = [] {
        std::map<std::string, std::string, std::less<>> m;
        for (const Spec& s : Specs()) m[s.key] = s.def;
        return m;
    }();
    return values;
}

// The cast matters where char is signed: bytes of multi-byte UTF-8 characters would be negative
// and count as control characters.
bool HasControl(std::string_view v) {
    for (char c : v)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    return false;
}

// A refused key or value as it may stand in one log line: a line break in it
// must not start a line of its own.
std::string Quoted(std::string_view v) {
    return Log::Outside(utf8::Sanitize(v));
}

bool IsLowerHex(std::string_view v) {
    for (char c : v)
        if (!std::isdigit(static_cast<unsigned char>(c)) && !(c >= 'a' && c <= 'f')) return false;
    return true;
}

// A negative length becomes 0 instead of wrapping to a huge size.
size_t Length(const Spec& s) {
    return s.length > 0 ? static_cast<size_t>(s.length) : 0;
}

// The canonical text of a value, or the reason it is refused.
struct Checked {
    std::optional<std::string> value;
    std::string why;
};

// Equal values in different spellings end up the same: for a Bool "YES" and "1" become "true", and
// for a Number "5.0" becomes "5". Text, paths and URLs are kept as given.
Checked Check(const Spec& s, std::string_view v) {
    switch (s.kind) {
        case Kind::Text:
        case Kind::Path:
            if (!utf8::IsValid(v)) return {{}, "must be valid UTF-8 text"};
            if (HasControl(v)) return {{}, "must be text without control characters"};
            return {std::string(v), {}};
        case Kind::Bool: {
            std::string l;
            for (char c : v) l += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (l == "true" || l == "1" || l == "yes" || l == "on") return {"true", {}};
            if (l == "false" || l == "0" || l == "no" || l == "off") return {"false", {}};
            return {{}, "must be true or false"};
        }
        case Kind::Number: {
            double d = 0;
            // from_chars ignores the locale and stops at the first character that does not fit, so
            // p must reach the end: "5s" is refused. It also accepts "inf" and "nan", hence the
            // isfinite test.
            const auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), d);
            if (ec != std::errc() || p != v.data() + v.size() || v.empty() || !std::isfinite(d) ||
                d < s.min || d > s.max)
                return {{}, "must be a number from " + Json(s.min).dump() + " to " + Json(s.max).dump()};
            char buf[64];
            // Writes the shortest text that reads back as the same double, which fits easily in 64
            // characters.
            const auto res = std::to_chars(buf, buf + sizeof buf, d);
            return {std::string(buf, res.ptr), {}};
        }
        case Kind::Choice: {
            std::string list;
            for (const std::string& c : s.choices) {
                if (v == c) return {std::string(v), {}};
                list += list.empty() ? c : ", " + c;
            }
            return {{}, "must be one of " + list};
        }
        case Kind::Host:
            // The canonical form is stored here, not the text that was given.
            if (auto h = CanonicalHost(v)) return {*h, {}};
            return {{}, "must be a host, host:port or http(s)://host[:port]"};
        case Kind::Url:
            if (ParseHttpUrl(v)) return {std::string(v), {}};
            return {{}, "must be an http:// or https:// address"};
        case Kind::LowerHex:
            if (v.size() == Length(s) && IsLowerHex(v)) return {std::string(v), {}};
            return {{}, "must be " + std::to_string(s.length) + " lowercase hexadecimal digits"};
        case Kind::Ascii:
            if (v.size() != Length(s))
                return {{}, "must be exactly " + std::to_string(s.length) + " characters"};
            for (char c : v)
                if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7F)
                    return {{}, "must be " + std::to_string(s.length) + " printable ASCII characters"};
            return {std::string(v), {}};
        // Here length counts bytes, so a length of 16 asks for 32 digits, and upper case is
        // accepted and lowered. LowerHex counts digits and refuses upper case.
        case Kind::HexBytes: {
            std::string l;
            for (char c : v) l += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (l.size() == 2 * Length(s) && IsLowerHex(l)) return {l, {}};
            return {{},
                    "must be " + std::to_string(2 * s.length) + " hexadecimal digits (" +
                        std::to_string(s.length) + " bytes)"};
        }
        // Empty means no fixed seed. The unsigned parse refuses a minus sign and anything above
        // 18446744073709551615.
        case Kind::Seed: {
            if (v.empty()) return {std::string(), {}};
            std::uint64_t n = 0;
            const auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (ec != std::errc() || p != v.data() + v.size())
                return {{}, "must be a whole number 0 or above, or empty"};
            return {std::string(v), {}};
        }
    }
    return {{}, "is not understood"};
}

// Never shows a secret: the message names the key and the rule only.
void Refuse(const Spec& s, std::string_view value, const std::string& why, std::string_view origin) {
    std::string msg = "settings: " + std::string(origin) + " '" + s.key + "'";
    if (!s.secret) msg += " = \"" + Quoted(value) + "\"";
    msg += " " + why + "; using ";
    msg += s.secret ? std::string("the built-in value") : "\"" + s.def + "\"";
    Log::Warning(msg);
}

// A refused value puts the default in force, even over a good value from an earlier source. With
// ads.video_seconds at 30 in the file, an override of 9999 exceeds 3600 and leaves 5. Set behaves
// differently and keeps the old value.
bool Apply(std::string_view key, std::string_view value, std::string_view origin) {
    const Spec* s = FindSpec(key);
    if (!s) {
        Log::Warning("settings: unknown key '" + Quoted(key) + "' in " + std::string(origin) + " is ignored");
        return false;
    }
    Checked c = Check(*s, value);
    if (!c.value) {
        Refuse(*s, value, c.why, origin);
        Values()[s->key] = s->def;
        return false;
    }
    Values()[s->key] = *c.value;
    return true;
}

// A JSON member as setting text; nullopt for arrays and objects.
std::optional<std::string> TextOf(const Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    if (v.is_number()) return v.dump();
    if (v.is_null()) return std::string();
    return std::nullopt;
}

// A missing file is created from the defaults, which Load has already put in force, so nothing
// needs reading back. False means that something was refused or failed; the settings remain
// usable.
bool LoadFile(const std::string& configDir) {
    const std::string path = configDir + "/settings.json";
    if (!Storage::Exists(path)) {
        OrderedJson j = OrderedJson::object();
        for (const Spec& s : Specs()) {
            if (s.secret) continue;  // the build's secrets stay out of plain files
            // Bools and numbers are written as JSON types, not strings; TextOf and Check bring
            // them back to the same text on the next load.
            if (s.kind == Kind::Bool) {
                j[s.key] = s.def == "true";
            } else if (s.kind == Kind::Number) {
                j[s.key] = std::strtod(s.def.c_str(), nullptr);
            } else {
                j[s.key] = s.def;
            }
        }
        if (!Storage::WriteAtomic(path, j.dump(2) + "\n")) {
            Log::Warning("settings: could not create '" + path + "'; running on the defaults");
            return false;
        }
        return true;
    }
    auto text = Storage::ReadAll(path);
    if (!text) {
        Log::Warning("settings: could not read '" + path + "'; using the defaults");
        return false;
    }
    // With exceptions turned off, a syntax error yields a discarded value, tested below.
    Json j = Json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Warning("settings: '" + path + "' is not a JSON object; using the defaults");
        return false;
    }
    bool ok = true;
    const std::string origin = "settings.json";
    for (auto it = j.begin(); it != j.end(); ++it) {
        auto t = TextOf(it.value());
        if (!t) {
            if (const Spec* s = FindSpec(it.key())) {
                Refuse(*s, it.value().dump(), "must be a single value", origin);
                Values()[s->key] = s->def;
            } else {
                // The key is unknown here, so this call stores nothing and serves to log the
                // unknown-key warning.
                Apply(it.key(), "", origin);
            }
            ok = false;
            continue;
        }
        // Apply stands left of && so that it still runs after an earlier member has failed.
        ok = Apply(it.key(), *t, origin) && ok;
    }
    return ok;
}

}  // namespace

// A known key has its spec replaced in place; a new one goes to the end. Defaults do not pass
// through Check, so they must already be canonical: a Bool default of "yes" would read as false.
bool Settings::Register(const std::vector<Spec>& specs) {
    for (const Spec& s : specs) {
        auto& all = Specs();
        auto it = std::find_if(all.begin(), all.end(), [&](const Spec& o) { return o.key == s.key; });
        if (it != all.end()) {
            *it = s;
        } else {
            all.push_back(s);
        }
        Values()[s.key] = s.def;
    }
    return true;
}

bool Settings::Load(const std::string& configDir, const std::vector<std::string>& overrides) {
    // Clears what an earlier Load or Set left behind, so that a second Load does not mix with the
    // first.
    ResetToDefaults();
    // An empty folder name means no file is read or created.
    bool ok = configDir.empty() ? true : LoadFile(configDir);
    for (const std::string& o : overrides) {
        // Splits at the first '=', so the value may contain more of them: "deeplink=a?b=c" gives
        // the value "a?b=c". An empty key is refused.
        const auto eq = o.find('=');
        if (eq == std::string::npos || eq == 0) {
            Log::Warning("settings: override '" + Quoted(o) + "' is not key=value; ignored");
            ok = false;
            continue;
        }
        ok = Apply(std::string_view(o).substr(0, eq), std::string_view(o).substr(eq + 1), "--set") && ok;
    }
    return ok;
}

// Relative paths in either variable are ignored, as the XDG rules ask for XDG_CONFIG_HOME. The
// last fallback depends on the working directory.
std::string Settings::DefaultConfigDir() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/emberwatch";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.config/emberwatch";
    return "./emberwatch-config";
}

// An unknown key gives "" without a warning, the same as a known key whose value is empty.
std::string Settings::GetString(std::string_view key) {
    auto& v = Values();
    auto it = v.find(key);
    return it == v.end() ? std::string() : it->second;
}

// The exact comparison is enough because Check stores "true" for each accepted spelling.
bool Settings::GetBool(std::string_view key) {
    return GetString(key) == "true";
}

// Clamped before the cast, because converting a double outside the int range is undefined. The
// fraction is cut toward zero: 2.9 gives 2 and -2.9 gives -2.
int Settings::GetInt(std::string_view key) {
    const double d = GetDouble(key);
    if (d <= -2147483648.0) return INT32_MIN;
    if (d >= 2147483647.0) return INT32_MAX;
    return static_cast<int>(d);
}

// Reads a leading number and ignores what follows, so a Text value "12abc" gives 12; text without
// a number gives 0.
double Settings::GetDouble(std::string_view key) {
    const std::string s = GetString(key);
    double d = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    (void)p;
    return ec == std::errc() && std::isfinite(d) ? d : 0.0;
}

// No value means that no seed was set, which differs from a seed of 0.
std::optional<std::uint64_t> Settings::Seed() {
    const std::string s = GetString("seed");
    std::uint64_t n = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return n;
}

// Changes memory only: the file is not rewritten, and the next Load or ResetToDefaults drops the
// change.
bool Settings::Set(std::string_view key, const std::string& value) {
    const Spec* s = FindSpec(key);
    if (!s) {
        Log::Warning("settings: unknown key '" + Quoted(key) + "' is ignored");
        return false;
    }
    Checked c = Check(*s, value);
    if (!c.value) {
        // A refused change at run time keeps what was in force.
        std::string msg = "settings: '" + std::string(s->key) + "'";
        if (!s->secret) msg += " = \"" + Quoted(value) + "\"";
        Log::Warning(msg + " " + c.why + "; unchanged");
        return false;
    }
    Values()[s->key] = *c.value;
    return true;
}

void Settings::ResetToDefaults() {
    for (const Spec& s : Specs()) Values()[s.key] = s.def;
}

bool Settings::IsKnown(std::string_view key) {
    return FindSpec(key) != nullptr;
}

// Also false for an unknown key, so false does not prove that the key exists.
bool Settings::IsSecret(std::string_view key) {
    const Spec* s = FindSpec(key);
    return s && s->secret;
}

// The engine's keys come first, then the registered ones in the order they were added; a replaced
// spec keeps its place.
std::vector<std::string> Settings::Keys() {
    std::vector<std::string> out;
    for (const Spec& s : Specs()) out.emplace_back(s.key);
    return out;
}

std::string Settings::DefaultOf(std::string_view key) {
    const Spec* s = FindSpec(key);
    return s ? s->def : "";
}

}  // namespace eng
