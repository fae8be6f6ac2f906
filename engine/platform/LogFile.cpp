#include "engine/platform/LogFile.h"

#include <cstdio>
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
};
State& S() {
    static State s;
    return s;
}

void WriteLine(LogLevel level, const std::string& msg) {
    State& st = S();
    if (!st.file) return;
    std::fprintf(st.file, "[%s] %s\n", LevelName(level), utf8::Sanitize(msg).c_str());
    std::fflush(st.file);  // a crash right after must not lose the line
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
