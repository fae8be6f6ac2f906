#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

// "info", "warning" or "error".
const char* LevelName(LogLevel level);

// One log for the whole process. The game can switch the visible output off,
// but capture sinks (tests, the log file) always see every message.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(const std::string& msg) { Write(LogLevel::Info, msg); }
    static void Warning(const std::string& msg) { Write(LogLevel::Warning, msg); }
    static void Error(const std::string& msg) { Write(LogLevel::Error, msg); }
    static void Write(LogLevel level, const std::string& msg);

    // Turns the console output on or off; sinks are not affected.
    static void SetEnabled(bool on);
    static bool Enabled();

    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Collects every message while it lives; tests read it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Entry {
        LogLevel level;
        std::string text;
    };
    const std::vector<Entry>& entries() const { return entries_; }
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    int ErrorCount() const;
    void Clear() { entries_.clear(); }

private:
    int id_;
    std::vector<Entry> entries_;
};

}  // namespace eng
