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
    // As ReadAll, telling a file that is not there from one that is there but
    // cannot be read (no permission, an I/O error, not a regular file).
    enum class ReadStatus { Ok, Missing, Unreadable };
    static ReadStatus Read(const std::string& path, std::string& out);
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
    // Moves (or copies) a file to base, or to base + "-2", "-3", ... when that
    // name is taken: an existing file is never replaced. The name used, or ""
    // on failure.
    static std::string MoveAside(const std::string& from, const std::string& base);
    static std::string CopyAside(const std::string& from, const std::string& base);

    // Fault injection for tests: called at each stage of WriteAtomic;
    // returning false makes that stage fail. Pass {} to remove.
    enum class WriteStage { Open, Write, Sync, Rename };
    static void SetWriteFaultHook(std::function<bool(WriteStage)> hook);
    // Fault injection for tests: a read of a path for which the hook returns
    // an errno value (not 0) fails with that error. Pass {} to remove.
    static void SetReadFaultHook(std::function<int(const std::string&)> hook);
    // The temp file WriteAtomic uses for a target.
    static std::string TempPathFor(const std::string& path);
};

}  // namespace eng
