#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

// "info", "warning" or "error".
const char* LevelName(LogLevel level);

// One log for the whole process. The game can switch its information output
// off, but warnings and errors still reach standard error, and capture sinks
// (tests, the log file) always see every message.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(const std::string& msg) { Write(LogLevel::Info, msg); }
    static void Warning(const std::string& msg) { Write(LogLevel::Warning, msg); }
    static void Error(const std::string& msg) { Write(LogLevel::Error, msg); }
    static void Write(LogLevel level, const std::string& msg);

    // Turns the console's information output on or off; warnings, errors and sinks are not affected.
    static void SetEnabled(bool on);
    static bool Enabled();

    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // Something the game cannot run without is missing: logged as an error, and
    // the program ends after the frame with this message and a non-zero exit.
    static void Fatal(const std::string& msg);
    // The first fatal message, or "" while there was none.
    static const std::string& FatalMessage();
    static void ClearFatal();

    // Text from outside (a server reply, a player's name) made fit for one log
    // line: line breaks and other control characters escaped, and cut after
    // maxBytes (at a character boundary) with a note of how much was left out.
    static std::string Outside(std::string_view text, size_t maxBytes = 240);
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
