#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Files of the game: the persistent data folder and whole-file reads and
// writes. Failures are logged and reported by the result; nothing throws.
class Storage {
public:
    // The persistent data folder: the test override, else the setting
    // data_dir, else the XDG data home + "/emberwatch".
    static const std::string& DataDir();
    // Overrides the data folder (tests); "" goes back to the setting.
    static void SetDataDir(std::string dir);
    // DataDir() + "/" + name.
    static std::string DataPath(std::string_view name);

    // Creates the folder with its parents; true when it exists afterwards.
    static bool EnsureDir(const std::string& dir);
    static bool Exists(const std::string& path);
    static bool IsDirectory(const std::string& path);
    // The whole file as bytes; nullopt when it cannot be read.
    static std::optional<std::string> ReadAll(const std::string& path);
    // Replaces the file as a whole: a temp file in the same folder is written,
    // flushed to disk and renamed over the target, so a crash at any point
    // leaves either the old file or the new one. Creates the folder if needed.
    // false, with the old file intact, on failure.
    static bool WriteAtomic(const std::string& path, std::string_view data);
    // Appends to a log-like file (created if missing); not atomic.
    static bool Append(const std::string& path, std::string_view data);
    // true when the file is gone afterwards (also when it never existed).
    static bool Delete(const std::string& path);
    static bool Rename(const std::string& from, const std::string& to);

    // Fault injection for tests: called at each stage of WriteAtomic;
    // returning false makes that stage fail. Pass {} to remove.
    enum class WriteStage { Open, Write, Sync, Rename };
    static void SetWriteFaultHook(std::function<bool(WriteStage)> hook);
    // The temp file WriteAtomic uses for a target.
    static std::string TempPathFor(const std::string& path);
};

}  // namespace eng
