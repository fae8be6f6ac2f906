/*
 * Hands web addresses to an external program and answers questions about the machine's language,
 * ids, app version and reachability. These answers are looked up in Settings on each call and not
 * cached, so a changed setting shows at once. An empty language setting falls through to the
 * locale variables, and an empty id setting to a hash of what MachineSecret finds. OpenUrl checks
 * the address, picks the program from g_opener and leaves the process work to Spawn; g_opener is
 * shared by the whole process and has no lock.
 */
#include "engine/platform/Platform.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Storage.h"
#include "engine/platform/Url.h"

namespace eng {
namespace {

std::string g_opener;

// The first non-empty file wins and the host name is the last resort. The text is used exactly as
// read, so trimming it or swapping the paths could change the ids derived from it.
std::string MachineSecret() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        if (auto id = Storage::ReadAll(path); id && !id->empty()) return *id;
    }
    // Zero filling and passing one byte less than the size keep the name terminated even if it is
    // cut short.
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    return host;
}

// Starts program with the one argument and does not wait for it. A double
// fork leaves no zombie behind; a close-on-exec pipe tells whether the exec
// itself worked.
bool Spawn(const std::string& program, const std::string& arg) {
    // Built before the fork so that the child need not allocate memory; execvp takes non-const
    // pointers but does not write through them.
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>(arg.c_str()), nullptr};
    int pipefd[2];
    if (::pipe2(pipefd, O_CLOEXEC) != 0) return false;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipefd[0]);
        ::close(pipefd[1]);
        return false;
    }
    if (child == 0) {
        ::close(pipefd[0]);
        // The middle process exits at once, so the grandchild is adopted by the system, which
        // reaps it when it ends.
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::setsid();
            const int devnull = ::open("/dev/null", O_RDONLY);
            if (devnull >= 0) ::dup2(devnull, 0);
            ::execvp(argv[0], argv.data());
            // Saved before write, which may set errno itself.
            const int err = errno;
            [[maybe_unused]] auto n = ::write(pipefd[1], &err, sizeof err);
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    ::close(pipefd[1]);
    // The parent's write end had to be closed first: while it stayed open, the read below would
    // never reach end of file.
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int err = 0;
    ssize_t n;
    // Blocks until the exec has succeeded or failed, not until the program ends. A successful exec
    // closes the pipe and gives n == 0; a failed one delivers its errno, for example ENOENT for a
    // missing program.
    while ((n = ::read(pipefd[0], &err, sizeof err)) < 0 && errno == EINTR) {
    }
    ::close(pipefd[0]);
    // A non-zero status means the second fork failed; the pipe is then empty and would look like
    // success.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    if (n > 0) {
        Log::Warning("could not start '" + program + "': " + std::strerror(err));
        return false;
    }
    return true;
}

}  // namespace

bool Platform::OpenUrl(const std::string& url) {
    if (!ParseHttpUrl(url)) {
        Log::Warning("not opening '" + url + "': only http and https addresses are opened");
        return false;
    }
    const std::string program = g_opener.empty() ? "xdg-open" : g_opener;
    if (!Spawn(program, url)) {
        Log::Warning("could not open '" + url + "' with " + program);
        return false;
    }
    return true;
}

void Platform::SetUrlOpener(std::string program) {
    g_opener = std::move(program);
}

// Letters up to the first other character form the language, and those after one '_' or '-' the
// region: "zh_TW.UTF-8" gives "zh" and "TW", hence ChineseTraditional. The language is lowercased
// but the region is compared as written.
std::string Platform::LanguageFromLocale(const std::string& locale) {
    std::string lang, region, script;
    size_t i = 0;
    while (i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i])))
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(locale[i++])));
    if (i < locale.size() && (locale[i] == '_' || locale[i] == '-')) {
        ++i;
        while (i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i])))
            region += locale[i++];
    }
    // Searched in the whole name because the region loop reads a single part: in "zh-Hant-HK" it
    // stops with "Hant" as the region.
    if (locale.find("Hant") != std::string::npos) script = "Hant";
    if (locale.find("Hans") != std::string::npos) script = "Hans";
    if (lang == "zh") {
        if (script == "Hant" || region == "TW" || region == "HK" || region == "MO")
            return "ChineseTraditional";
        if (script == "Hans" || region == "CN" || region == "SG") return "ChineseSimplified";
        return "Chinese";
    }
    static const std::pair<const char*, const char*> names[] = {
        {"en", "English"},   {"fr", "French"},     {"de", "German"},     {"es", "Spanish"},
        {"it", "Italian"},   {"pt", "Portuguese"}, {"ru", "Russian"},    {"ja", "Japanese"},
        {"ko", "Korean"},    {"nl", "Dutch"},      {"pl", "Polish"},     {"tr", "Turkish"},
        {"ar", "Arabic"},    {"sv", "Swedish"},    {"fi", "Finnish"},    {"da", "Danish"},
        {"nb", "Norwegian"}, {"no", "Norwegian"},  {"cs", "Czech"},      {"el", "Greek"},
        {"he", "Hebrew"},    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"th", "Thai"},
        {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"ro", "Romanian"},   {"bg", "Bulgarian"},
        {"ca", "Catalan"},   {"is", "Icelandic"},
    };
    // "C" and "POSIX" are the untranslated locale: English texts.
    if (lang == "c" || lang == "posix") return "English";
    for (auto [code, name] : names)
        if (lang == code) return name;
    return "Unknown";
}

// An empty variable counts as unset. The first non-empty one decides, even when it maps to
// "Unknown".
std::string Platform::SystemLanguage() {
    if (std::string s = Settings::GetString("language"); !s.empty()) return s;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return LanguageFromLocale(v);
    }
    return "English";
}

std::string Platform::DeviceId() {
    if (std::string s = Settings::GetString("device_id"); !s.empty()) return s;
    return crypto::Md5Hex("emberwatch-device:" + MachineSecret());
}

// The prefix differs from DeviceId's, so the two ids differ although both come from the same
// secret. The 32 hex digits are cut at 8, 12, 16 and 20.
std::string Platform::AdvertisingId() {
    if (std::string s = Settings::GetString("advertising_id"); !s.empty()) return s;
    const std::string h = crypto::Md5Hex("emberwatch-advertising:" + MachineSecret());
    return h.substr(0, 8) + "-" + h.substr(8, 4) + "-" + h.substr(12, 4) + "-" + h.substr(16, 4) + "-" +
           h.substr(20, 12);
}

std::string Platform::AppVersion() {
    return Settings::GetString("app_version");
}

bool Platform::IsReachable() {
    return Settings::GetBool("reachable");
}

}  // namespace eng
