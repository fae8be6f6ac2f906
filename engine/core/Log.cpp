/*
 * Sends each message to standard error and to the registered sinks, all through one process-wide
 * state. Fatal records its text there before writing it as an error, so the stored message
 * outlives the call until ClearFatal. LogCapture is itself a sink, registered in its constructor
 * and removed in its destructor.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace eng {
namespace {
struct LogState {
    bool enabled = true;
    std::string fatal;
    // Ids only count up, so the id of a removed sink is not handed out again.
    int nextId = 1;
    std::map<int, Log::Sink> sinks;
};
// Built on the first call, so code that runs during static initialisation can already log.
LogState& State() {
    static LogState s;
    return s;
}
}  // namespace

const char* LevelName(LogLevel l) {
    switch (l) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, const std::string& msg) {
    LogState& s = State();
    if (s.enabled || level != LogLevel::Info)
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), msg.c_str());
    // Copy so a sink may remove itself while being called.
    auto sinks = s.sinks;
    // The loop walks the copy: a sink added during this pass gets its first message with the next
    // Write.
    for (auto& [id, sink] : sinks) sink(level, msg);
}

void Log::Fatal(const std::string& msg) {
    // The first message wins. Empty means "no fatal yet", so an empty msg is stored as "fatal
    // error".
    if (State().fatal.empty()) State().fatal = msg.empty() ? "fatal error" : msg;
    Write(LogLevel::Error, msg);
}

const std::string& Log::FatalMessage() {
    return State().fatal;
}

void Log::ClearFatal() {
    State().fatal.clear();
}

void Log::SetEnabled(bool on) {
    State().enabled = on;
}
bool Log::Enabled() {
    return State().enabled;
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    int id = s.nextId++;
    s.sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    State().sinks.erase(id);
}

// maxBytes limits the input bytes kept, not the result: one control byte can grow to four
// characters, as in \x1B.
std::string Log::Outside(std::string_view text, size_t maxBytes) {
    size_t keep = text.size() <= maxBytes ? text.size() : maxBytes;
    // Never end inside a UTF-8 sequence: back up over its continuation bytes.
    if (keep < text.size())
        while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
    std::string out;
    out.reserve(keep + 16);
    for (size_t i = 0; i < keep; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    // Ten plain letters with maxBytes 4 give the first four and "... (6 more bytes)".
    if (keep < text.size()) out += "... (" + std::to_string(text.size() - keep) + " more bytes)";
    return out;
}

LogCapture::LogCapture() {
    // The sink holds this, so the object must stay at its address and unregister before it dies.
    id_ = Log::AddSink([this](LogLevel l, const std::string& t) { entries_.push_back({l, t}); });
}
LogCapture::~LogCapture() {
    Log::RemoveSink(id_);
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

// Counts entries, not occurrences: a message holding text twice adds one.
int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& e : entries_)
        if (e.text.find(text) != std::string::npos) ++n;
    return n;
}

int LogCapture::ErrorCount() const {
    int n = 0;
    for (const auto& e : entries_)
        if (e.level == LogLevel::Error) ++n;
    return n;
}

}  // namespace eng
