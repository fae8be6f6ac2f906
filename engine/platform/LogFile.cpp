#include "engine/platform/LogFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Utf8.h"

namespace eng {
namespace {
struct State {
    std::string path;
    std::FILE* file = nullptr;
    int sink = 0;
    bool failed = false;  // told once; the lines after it are lost
};
State& S() {
    static State s;
    return s;
}

void WriteLine(LogLevel level, const std::string& msg) {
    State& st = S();
    if (!st.file || st.failed) return;
    const bool written =
        std::fprintf(st.file, "[%s] %s\n", LevelName(level), utf8::Sanitize(msg).c_str()) >= 0;
    // A crash right after must not lose the line.
    if (std::fflush(st.file) == 0 && written) return;
    const int err = errno;
    st.failed = true;
    std::clearerr(st.file);
    // Standard error still works when the file's device is full: say it there once.
    Log::Warning("cannot write the log file '" + st.path + "': " + std::strerror(err) +
                 "; later messages go to standard error only");
}
}  // namespace

bool LogFile::Open(const std::string& path) {
    Close();
    if (path.empty()) return true;
    std::FILE* f = std::fopen(path.c_str(), "ae");
    if (!f) {
        Log::Warning("cannot open the log file '" + path + "'");
        return false;
    }
    State& s = S();
    s.file = f;
    s.path = path;
    s.sink = Log::AddSink(WriteLine);
    return true;
}

void LogFile::Close() {
    State& s = S();
    if (s.sink) Log::RemoveSink(s.sink);
    if (s.file) std::fclose(s.file);
    s = State{};
}

bool LogFile::OpenFromSettings() {
    return Open(Settings::GetString("log_file"));
}

const std::string& LogFile::path() {
    return S().path;
}

void LogFile::Replay(const std::vector<LogCapture::Entry>& earlier) {
    for (const auto& e : earlier) WriteLine(e.level, e.text);
}

}  // namespace eng
