/*
 * Checks reading and writing of files and the preferences built on top, above all what is left on
 * disk when something goes wrong. WriteAtomic fills a temporary file and renames it over the
 * target, passing the stages Open, Write, Sync and Rename; a fault hook lets a test fail or kill
 * the process at one of them. Hooks stay in place until an empty one is set, so tests remove them
 * before they go on. The Prefs tests call Reload to see what is in the file and not what is in
 * memory.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "tests/engine/platform/PlatformFixture.h"

namespace eng::test {
namespace {

class StorageTest : public PlatformFixture {};

TEST_F(StorageTest, WriteAtomicCreatesFoldersAndRoundTripsBytes) {
    const std::string path = Path("a/b/c/file.bin");
    // The length is given because the text has a zero byte in the middle, where a plain string
    // would end. 10 covers the nine characters and the literal's own closing zero.
    const std::string data("bin\0ary\xff\n", 10);
    ASSERT_TRUE(Storage::WriteAtomic(path, data));
    EXPECT_EQ(Storage::ReadAll(path), data);
    EXPECT_FALSE(Storage::Exists(Storage::TempPathFor(path)));
    ASSERT_TRUE(Storage::WriteAtomic(path, "second"));
    EXPECT_EQ(Storage::ReadAll(path), "second");
    // Writing nothing must leave an empty file. ReadAll returns an optional, so an empty file and
    // a missing one are different results.
    ASSERT_TRUE(Storage::WriteAtomic(path, ""));
    EXPECT_EQ(Storage::ReadAll(path), "");
}

TEST_F(StorageTest, AFailureAtAnyStageKeepsThePreviousFileWhole) {
    const std::string path = Path("save");
    for (auto stage : {Storage::WriteStage::Open, Storage::WriteStage::Write, Storage::WriteStage::Sync,
                       Storage::WriteStage::Rename}) {
        // Written anew for each stage, and the log is cleared after it, so the single error
        // counted below belongs to the failed save.
        ASSERT_TRUE(Storage::WriteAtomic(path, "old contents"));
        log_.Clear();
        // Returning false makes the chosen stage fail; the other stages go ahead as usual.
        Storage::SetWriteFaultHook([stage](Storage::WriteStage s) { return s != stage; });
        EXPECT_FALSE(Storage::WriteAtomic(path, "new contents that never land"));
        Storage::SetWriteFaultHook({});
        EXPECT_EQ(Storage::ReadAll(path), "old contents") << static_cast<int>(stage);
        EXPECT_FALSE(Storage::Exists(Storage::TempPathFor(path))) << static_cast<int>(stage);
        EXPECT_EQ(log_.ErrorCount(), 1);
    }
}

// The process dies (power cut, kill -9) in the middle of a save. Whatever the
// moment, the file on disk is the old one or the new one, never a mix.
TEST_F(StorageTest, AProcessKilledMidWriteLeavesTheOldOrTheNewFile) {
    const std::string path = Path("VzData");
    const std::string big(200000, 'n');
    struct Case {
        Storage::WriteStage killAt;
        bool kill;
        std::string expect;
    };
    // The hook is asked before its stage is carried out, which is why a kill at Write leaves a
    // temporary file with nothing in it. In the last row kill is false, so killAt plays no part.
    const Case cases[] = {
        {Storage::WriteStage::Write, true, "old"},   // temp created, nothing written
        {Storage::WriteStage::Sync, true, "old"},    // temp written, not flushed
        {Storage::WriteStage::Rename, true, "old"},  // temp complete, not renamed
        {Storage::WriteStage::Rename, false, big},   // the child finishes
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Storage::WriteAtomic(path, "old"));
        // SIGKILL cannot be caught, so the save runs in a child process that can die without
        // taking the test program along.
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const auto at = c.killAt;
            const bool kill = c.kill;
            Storage::SetWriteFaultHook([at, kill](Storage::WriteStage s) {
                if (kill && s == at) raise(SIGKILL);
                return true;
            });
            Storage::WriteAtomic(path, big);
            // _exit leaves at once, without exit handlers or destructors. The child thus neither
            // repeats the parent's shutdown nor runs on into the remaining tests.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // Confirms that the child really died by the signal where it should and ended by itself in
        // the last row. Otherwise the file check could pass without a kill.
        EXPECT_EQ(c.kill, WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        EXPECT_EQ(Storage::ReadAll(path), c.expect);
        // The next save works even with a half-written temp lying around.
        ASSERT_TRUE(Storage::WriteAtomic(path, "after"));
        EXPECT_EQ(Storage::ReadAll(path), "after");
    }
}

TEST_F(StorageTest, APlantedLinkInPlaceOfTheTempIsNotFollowed) {
    const std::string path = Path("save");
    const std::string victim = Path("victim");
    ASSERT_TRUE(Storage::WriteAtomic(victim, "precious"));
    // The link sits under the very name WriteAtomic uses for its temporary file. Writing through
    // it would put "data" into victim.
    std::filesystem::create_symlink(victim, Storage::TempPathFor(path));
    ASSERT_TRUE(Storage::WriteAtomic(path, "data"));
    EXPECT_EQ(Storage::ReadAll(victim), "precious");
    EXPECT_EQ(Storage::ReadAll(path), "data");
}

TEST_F(StorageTest, FailuresAreReportedNotThrown) {
    ASSERT_TRUE(Storage::WriteAtomic(Path("plain"), "x"));
    EXPECT_FALSE(Storage::EnsureDir(Path("plain/sub")));  // a file is in the way
    EXPECT_FALSE(Storage::WriteAtomic(Path("plain/sub/f"), "x"));
    EXPECT_EQ(Storage::ReadAll(Path("missing")), std::nullopt);
    EXPECT_EQ(Storage::ReadAll(tempDir().string()), std::nullopt);  // a folder
    // Deleting what is not there counts as success, since the wanted state is already reached.
    // Renaming a missing file, further down, is a failure.
    EXPECT_TRUE(Storage::Delete(Path("missing")));
    EXPECT_TRUE(Storage::Delete(Path("plain")));
    EXPECT_FALSE(Storage::Exists(Path("plain")));
    EXPECT_FALSE(Storage::Rename(Path("missing"), Path("other")));
    // Renaming onto a folder fails and leaves both in place.
    ASSERT_TRUE(Storage::EnsureDir(Path("dir/inner")));
    ASSERT_TRUE(Storage::WriteAtomic(Path("file"), "x"));
    EXPECT_FALSE(Storage::Rename(Path("file"), Path("dir")));
    EXPECT_EQ(Storage::ReadAll(Path("file")), "x");
}

// A file that is not there is not the same as one that is there but cannot be read.
TEST_F(StorageTest, ReadTellsAMissingFileFromAnUnreadableOne) {
    ASSERT_TRUE(Storage::WriteAtomic(Path("plain"), "x"));
    ASSERT_TRUE(Storage::EnsureDir(Path("folder")));
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);  // nobody ever writes to it
    struct Case {
        const char* what;
        std::string path;
        Storage::ReadStatus status;
    };
    // Below plain, which is a file, nothing can exist, so plain/inside counts as Missing. The
    // folder and the pipe do exist but are not regular files, so they are Unreadable, and the pipe
    // must be refused without waiting for a writer.
    const Case cases[] = {
        {"a file", Path("plain"), Storage::ReadStatus::Ok},
        {"no such file", Path("missing"), Storage::ReadStatus::Missing},
        {"a file in place of a folder on the way", Path("plain/inside"), Storage::ReadStatus::Missing},
        {"a folder", Path("folder"), Storage::ReadStatus::Unreadable},
        {"a named pipe", Path("pipe"), Storage::ReadStatus::Unreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log_.Clear();
        // Starts with other contents to show that a failed Read empties the string and leaves
        // nothing stale behind.
        std::string out = "old";
        EXPECT_EQ(Storage::Read(c.path, out), c.status);
        EXPECT_EQ(out, c.status == Storage::ReadStatus::Ok ? "x" : "");
        if (c.status == Storage::ReadStatus::Unreadable) {
            EXPECT_TRUE(log_.Contains("'" + c.path + "': it is not a regular file"));
        }
    }
    const std::string plain = Path("plain");
    // The hook returns the errno a read should fail with, or 0 to let it go ahead. EIO on a file
    // that exists must come out as Unreadable; taken for Missing, a disk error would look like a
    // first start.
    Storage::SetReadFaultHook([plain](const std::string& p) { return p == plain ? EIO : 0; });
    std::string out;
    EXPECT_EQ(Storage::Read(plain, out), Storage::ReadStatus::Unreadable);
    Storage::SetReadFaultHook({});
    EXPECT_EQ(Storage::Read(plain, out), Storage::ReadStatus::Ok);
}

// Copies kept aside never replace each other, whether moved or copied.
TEST_F(StorageTest, AsideNamesAreNeverReused) {
    std::vector<std::string> kept;
    for (const char* text : {"one", "two", "three"}) {
        ASSERT_TRUE(Storage::WriteAtomic(Path("save"), text));
        kept.push_back(Storage::MoveAside(Path("save"), Path("save.old")));
    }
    // MoveAside returns the name it really used: the wanted one while it is free, then the same
    // with -2, -3 and so on.
    EXPECT_EQ(kept, (std::vector<std::string>{Path("save.old"), Path("save.old-2"), Path("save.old-3")}));
    EXPECT_FALSE(Storage::Exists(Path("save")));
    EXPECT_EQ(Storage::ReadAll(Path("save.old-2")), "two");
    ASSERT_TRUE(Storage::WriteAtomic(Path("save"), "four"));
    // Moves and copies share one numbering, so the copy takes the next free number.
    EXPECT_EQ(Storage::CopyAside(Path("save"), Path("save.old")), Path("save.old-4"));
    EXPECT_EQ(Storage::ReadAll(Path("save")), "four");  // a copy leaves the file in place
    EXPECT_EQ(Storage::ReadAll(Path("save.old-4")), "four");
    EXPECT_EQ(Storage::ReadAll(Path("save.old")), "one");
    // With nothing to move there is no name to return.
    EXPECT_EQ(Storage::MoveAside(Path("missing"), Path("save.old")), "");
}

// Takes the sources away one after the other, so the next in line has to answer: the fixture's
// override, then the data_dir setting, then XDG_DATA_HOME.
TEST_F(StorageTest, DataDirComesFromOverrideThenSettingThenXdg) {
    EXPECT_EQ(Storage::DataDir(), Path("data"));
    Storage::SetDataDir("");
    ASSERT_TRUE(Settings::Set("data_dir", Path("from-setting")));
    EXPECT_EQ(Storage::DataDir(), Path("from-setting"));
    ASSERT_TRUE(Settings::Set("data_dir", ""));
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied before setenv is called, because the pointer from getenv may no longer be good
    // afterwards. From here on old only tells whether the variable was set.
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", Path("xdg").c_str(), 1);
    EXPECT_EQ(Storage::DataDir(), Path("xdg") + "/emberwatch");
    // The XDG base directory specification calls for absolute paths, and a relative one is ignored
    // here too.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_NE(Storage::DataDir(), "relative/ignored/emberwatch");
    if (old) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(Storage::DataPath("VzData"), Storage::DataDir() + "/VzData");
}

class PrefsTest : public PlatformFixture {};

TEST_F(PrefsTest, ValuesPersistAndDeleteAllClearsThem) {
    EXPECT_FALSE(Prefs::Has("Rank"));
    EXPECT_EQ(Prefs::Get("Rank"), 0);
    EXPECT_EQ(Prefs::Get("Rank", 7), 7);
    Prefs::Set("Rank", 1);
    Prefs::Set("Rnak", -5);
    // The largest signed 32-bit value must come through the file unchanged.
    Prefs::Set("big", 2147483647);
    Prefs::Reload();  // from the file, not from memory
    EXPECT_TRUE(Prefs::Has("Rank"));
    EXPECT_EQ(Prefs::Get("Rank"), 1);
    EXPECT_EQ(Prefs::Get("Rnak"), -5);
    EXPECT_EQ(Prefs::Get("big"), 2147483647);
    EXPECT_FALSE(Storage::Exists(Storage::TempPathFor(Prefs::FilePath())));
    Prefs::DeleteAll();
    // Shows that DeleteAll has cleared the file as well, since values left there would come back
    // now.
    Prefs::Reload();
    EXPECT_FALSE(Prefs::Has("Rank"));
    EXPECT_EQ(Prefs::Get("Rnak"), 0);
}

// A change of data folder takes effect without a Reload. Each folder has its own values, so the 3
// is still there after the 9 was written elsewhere.
TEST_F(PrefsTest, FollowTheDataFolder) {
    Prefs::Set("Rank", 3);
    Storage::SetDataDir(Path("other"));
    EXPECT_FALSE(Prefs::Has("Rank"));
    Prefs::Set("Rank", 9);
    Storage::SetDataDir(Path("data"));
    EXPECT_EQ(Prefs::Get("Rank"), 3);
}

TEST_F(PrefsTest, AnUnreadableFileIsKeptAsideAndStartsEmpty) {
    ASSERT_TRUE(Storage::WriteAtomic(Prefs::FilePath(), "{not json"));
    Prefs::Reload();
    EXPECT_FALSE(Prefs::Has("Rank"));
    EXPECT_EQ(log_.ErrorCount(), 1);
    // The broken text is kept under a second name, so starting empty does not destroy it.
    EXPECT_EQ(Storage::ReadAll(Prefs::FilePath() + ".corrupt"), "{not json");

    // Members that are not whole numbers in range are dropped one by one.
    ASSERT_TRUE(Storage::WriteAtomic(
        Prefs::FilePath(), R"({"a":1,"b":"2","c":1.5,"d":99999999999,"e":-3,"f":18446744073709551615})"));
    Prefs::Reload();
    EXPECT_EQ(Prefs::Get("a"), 1);
    // Asks Has and not Get, as Get would answer 0 for a dropped key too. Dropped are the string b,
    // the fraction c, and d and f, which are larger than 2147483647.
    EXPECT_FALSE(Prefs::Has("b"));
    EXPECT_FALSE(Prefs::Has("c"));
    EXPECT_FALSE(Prefs::Has("d"));
    EXPECT_EQ(Prefs::Get("e"), -3);
    EXPECT_FALSE(Prefs::Has("f"));
}

TEST_F(PrefsTest, AFailedWriteIsLoggedAndKeepsTheFile) {
    Prefs::Set("Rank", 1);
    // Only the rename fails, so the new contents get as far as the temporary file and never
    // replace the old one.
    Storage::SetWriteFaultHook([](Storage::WriteStage s) { return s != Storage::WriteStage::Rename; });
    Prefs::Set("Rank", 2);
    Storage::SetWriteFaultHook({});
    EXPECT_TRUE(log_.Contains("preferences could not be saved"));
    // Forgets the value in memory, so the 1 below can only come from the untouched file.
    Prefs::Reload();
    EXPECT_EQ(Prefs::Get("Rank"), 1);
}

}  // namespace
}  // namespace eng::test
