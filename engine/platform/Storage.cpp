/*
 * Finds the game's data folder and reads, replaces, appends to and sets aside files through POSIX
 * calls. WriteAtomic and Append create the parent folder first; WriteAtomic then goes through a
 * temp file, while Append writes in place. MoveAside and CopyAside share the loop in Aside, which
 * tries one name after another until one is free. Three globals hold the folder override and the
 * two fault hooks; they are plain variables read at each call, with no lock around them.
 */
#include "engine/platform/Storage.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

namespace eng {
namespace {

std::string g_dataDirOverride;
std::function<bool(Storage::WriteStage)> g_faultHook;
std::function<int(const std::string&)> g_readFaultHook;

// Larger files are not ours: refuse them instead of filling memory.
constexpr off_t kMaxReadBytes = 256ll * 1024 * 1024;

std::string ErrnoText(int err) {
    return std::strerror(err);
}

bool Allowed(Storage::WriteStage stage) {
    return !g_faultHook || g_faultHook(stage);
}

// "save.json" gives ".", "/save.json" gives "/" and "/a/b/save.json" gives "/a/b". Without the two
// special cases the first would name the file itself and the second would be empty, which
// EnsureDir refuses.
std::string ParentOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// With neither variable usable the folder carries the user id, so two users of one machine do not
// share it: user 1000 with /tmp gets "/tmp/emberwatch-1000", and DataDir adds "/emberwatch" below
// that.
std::string XdgDataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return xdg;  // relative values are invalid by the XDG rules
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/share";
    std::error_code ec;
    const auto tmp = std::filesystem::temp_directory_path(ec);
    return (ec ? std::string("/tmp") : tmp.string()) + "/emberwatch-" + std::to_string(getuid());
}

// write may take fewer bytes than asked, so the loop goes on from where it stopped: 4 of 10 bytes
// taken means the next call offers the other 6. A signal before anything was written (EINTR) is
// retried. On false, errno still holds the reason for the caller.
bool WriteFully(int fd, std::string_view data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

void SyncDir(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // makes the rename itself durable; best effort
    ::close(fd);
}

}  // namespace

// The choice is made anew at each call, so a changed setting or override takes effect at once. The
// reference returned is to one static string: a caller that keeps it sees it change with a later
// call, and should copy it to hold on to the old path.
const std::string& Storage::DataDir() {
    static std::string dir;
    if (!g_dataDirOverride.empty()) {
        dir = g_dataDirOverride;
    } else if (std::string s = Settings::GetString("data_dir"); !s.empty()) {
        dir = std::move(s);
    } else {
        dir = XdgDataHome() + "/emberwatch";
    }
    return dir;
}

void Storage::SetDataDir(std::string dir) {
    g_dataDirOverride = std::move(dir);
}

std::string Storage::DataPath(std::string_view name) {
    return DataDir() + "/" + std::string(name);
}

bool Storage::EnsureDir(const std::string& dir) {
    if (dir.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The folder's presence decides, not ec: one that existed already counts as success. When ec
    // is clear and there is still no folder, the message blames a file of that name.
    if (IsDirectory(dir)) return true;
    Log::Error("cannot create the folder '" + dir + "': " + (ec ? ec.message() : "a file is in the way"));
    return false;
}

bool Storage::Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool Storage::IsDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::string> Storage::ReadAll(const std::string& path) {
    std::string out;
    if (Read(path, out) != ReadStatus::Ok) return std::nullopt;
    return out;
}

// out is emptied first and again on a failure partway, so it holds bytes after Ok and nothing
// after the other two results.
Storage::ReadStatus Storage::Read(const std::string& path, std::string& out) {
    out.clear();
    if (const int injected = g_readFaultHook ? g_readFaultHook(path) : 0) {
        if (injected == ENOENT) return ReadStatus::Missing;
        Log::Error("cannot read '" + path + "': " + ErrnoText(injected));
        return ReadStatus::Unreadable;
    }
    // Opened without blocking: a named pipe or a device in the file's place
    // would otherwise hold the game at this line for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int err = errno;
        // A file in place of one of the folders means there is no such file either.
        if (err == ENOENT || err == ENOTDIR) return ReadStatus::Missing;
        Log::Error("cannot read '" + path + "': " + ErrnoText(err));
        return ReadStatus::Unreadable;
    }
    struct stat st;
    // Checked on the open descriptor, not on the path, so the file examined is the very one that
    // is read below.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        Log::Error("cannot read '" + path + "': it is not a regular file");
        ::close(fd);
        return ReadStatus::Unreadable;
    }
    // A file of exactly 268435456 bytes still passes; one byte more is refused before any memory
    // is reserved.
    if (st.st_size > kMaxReadBytes) {
        Log::Error("cannot read '" + path + "': the file is too large (" + std::to_string(st.st_size) +
                   " bytes)");
        ::close(fd);
        return ReadStatus::Unreadable;
    }
    // Non-blocking mode was needed for the opening alone; now that this is known to be a regular
    // file, reads go back to normal.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    out.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            Log::Error("cannot read '" + path + "': " + ErrnoText(errno));
            ::close(fd);
            out.clear();
            return ReadStatus::Unreadable;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
        // The size from fstat is a snapshot. A file that another process keeps extending is
        // stopped here, at most one buffer past the limit.
        if (static_cast<off_t>(out.size()) > kMaxReadBytes) {
            Log::Error("cannot read '" + path + "': the file keeps growing");
            ::close(fd);
            out.clear();
            return ReadStatus::Unreadable;
        }
    }
    ::close(fd);
    return ReadStatus::Ok;
}

// The temp must be in the target's own folder, because rename cannot cross from one file system to
// another.
std::string Storage::TempPathFor(const std::string& path) {
    return path + ".tmp";
}

bool Storage::WriteAtomic(const std::string& path, std::string_view data) {
    const std::string dir = ParentOf(path);
    if (!EnsureDir(dir)) return false;
    const std::string temp = TempPathFor(path);
    // Shared way out for each stage. err is passed as an argument, so errno is taken before close
    // and unlink can overwrite it; 0 stands for a refusal by the fault hook and is logged as
    // "refused". fd is -1 when there is nothing left to close.
    auto fail = [&](const char* what, int err, int fd) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        Log::Error("cannot write '" + path + "' (" + what + "): " + (err ? ErrnoText(err) : "refused"));
        return false;
    };
    // A temp left by a crash (or a link planted in its place) is removed and
    // the temp made afresh, so the write can never land somewhere else.
    if (!Allowed(WriteStage::Open)) return fail("open", 0, -1);
    ::unlink(temp.c_str());
    // O_EXCL makes the opening fail if something has turned up under the temp name since the
    // unlink, rather than writing into it.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return fail("open", errno, -1);
    if (!Allowed(WriteStage::Write)) return fail("write", 0, fd);
    if (!WriteFully(fd, data)) return fail("write", errno, fd);
    if (!Allowed(WriteStage::Sync)) return fail("sync", 0, fd);
    // The bytes must reach the disk before the rename. In the other order a power cut could leave
    // the new name on a file whose contents were not written yet.
    if (::fsync(fd) != 0) return fail("sync", errno, fd);
    // A failed close can be the first sign of a write error, so it counts. The descriptor is not
    // to be closed a second time, hence the -1.
    if (::close(fd) != 0) return fail("close", errno, -1);
    if (!Allowed(WriteStage::Rename)) return fail("rename", 0, -1);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename", errno, -1);
    SyncDir(dir);
    return true;
}

// O_APPEND puts each write at the current end of the file. A failure partway can leave the first
// part of data in the file, and nothing is flushed to disk here.
bool Storage::Append(const std::string& path, std::string_view data) {
    if (!EnsureDir(ParentOf(path))) return false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        Log::Error("cannot append to '" + path + "': " + ErrnoText(errno));
        return false;
    }
    const bool ok = WriteFully(fd, data);
    ::close(fd);
    if (!ok) Log::Error("cannot append to '" + path + "'");
    return ok;
}

bool Storage::Delete(const std::string& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    Log::Error("cannot delete '" + path + "': " + ErrnoText(errno));
    return false;
}

// Unlike MoveAside, this replaces an existing file at to.
bool Storage::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    Log::Error("cannot rename '" + from + "' to '" + to + "': " + ErrnoText(errno));
    return false;
}

namespace {
// Places a file under "to" without ever replacing one already there: renameat2
// refuses an existing target; a file system without it gets link + unlink.
bool MoveNoReplace(const std::string& from, const std::string& to, int& err) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    err = errno;
    // These two errors mean that the kernel or the file system does not know the no-replace flag.
    // Any other one, EEXIST included, is the real answer and goes back to Aside.
    if (err != EINVAL && err != ENOSYS) return false;
    // link refuses an existing target as well, so the promise holds on this path too. For a moment
    // both names lead to the same file; a crash then leaves both, and no data is lost.
    if (::link(from.c_str(), to.c_str()) != 0) {
        err = errno;
        return false;
    }
    ::unlink(from.c_str());
    return true;
}

// A hard link is tried first: it costs no copying, but both names share the same bytes. The kept
// one stays as it was when the source is later replaced by WriteAtomic, which puts a new file
// under the name; an Append to the source would show in both.
bool CopyNoReplace(const std::string& from, const std::string& to, int& err) {
    if (::link(from.c_str(), to.c_str()) == 0) return true;
    err = errno;
    if (err == EEXIST) return false;
    // No hard links here: copy the bytes into a file that must be new.
    std::string bytes;
    if (Storage::Read(from, bytes) != Storage::ReadStatus::Ok) return false;
    const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        err = errno;
        return false;
    }
    // err is taken before close can change errno, and a copy that was not finished is removed so
    // that it cannot pass for a whole one.
    const bool ok = WriteFully(fd, bytes) && ::fsync(fd) == 0;
    err = ok ? 0 : errno;
    ::close(fd);
    if (!ok) ::unlink(to.c_str());
    return ok;
}

// A few thousand copies of one save in one second is more than any player
// makes; past that the failure is reported rather than looping on.
constexpr int kMaxAsideNames = 1000;

// The first try uses base itself, the second base + "-2", the last base + "-1000". Creating the
// name is itself the test for whether it is free, so there is no gap between checking and taking
// it.
std::string Aside(const std::string& from, const std::string& base, bool keepSource) {
    int err = 0;
    for (int n = 1; n <= kMaxAsideNames; ++n) {
        const std::string to = n == 1 ? base : base + "-" + std::to_string(n);
        const bool ok = keepSource ? CopyNoReplace(from, to, err) : MoveNoReplace(from, to, err);
        if (ok) {
            SyncDir(ParentOf(to));
            return to;
        }
        // A taken name is the one error that another name can cure; a full disk or a missing
        // folder would fail the same way each time.
        if (err != EEXIST) break;
    }
    Log::Error("cannot keep '" + from + "' aside as '" + base + "': " + ErrnoText(err));
    return {};
}
}  // namespace

std::string Storage::MoveAside(const std::string& from, const std::string& base) {
    return Aside(from, base, false);
}

std::string Storage::CopyAside(const std::string& from, const std::string& base) {
    return Aside(from, base, true);
}

void Storage::SetWriteFaultHook(std::function<bool(WriteStage)> hook) {
    g_faultHook = std::move(hook);
}

void Storage::SetReadFaultHook(std::function<int(const std::string&)> hook) {
    g_readFaultHook = std::move(hook);
}

}  // namespace eng
