/*
 * Checks how a content folder is chosen from two candidates, one beside the executable and one
 * named by an installed path. Each table row is turned into real directories under a temporary
 * prefix, the two arguments of Assets::FindRoot are built from the same row, and the result is
 * compared as text. The folders are on disk before the call, so a row can tell a path that is
 * merely named from one that exists. The two plain tests at the end look at the running test
 * program instead of a made-up layout.
 */
#include <filesystem>
#include <ostream>

#include "engine/core/Assets.h"
#include "tests/support/CaseName.h"
#include "tests/support/WorldFixture.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

// Where a program finds its content, laid out as a build tree, an unpacked
// archive or an installed prefix would be.
struct RootCase {
    const char* name;
    bool besideExe;         // bin/assets exists
    bool installedTree;     // share/game/assets exists
    const char* installed;  // the installed path handed over; "@" stands for the absolute one
    // When false, FindRoot gets an empty executable folder, so a relative installed path has
    // nothing to start from.
    bool knowExeDir;
    const char* expected;  // relative to the prefix; "" for none
    // GoogleTest picks this up by argument-dependent lookup and prints the name in a failure
    // instead of the struct's raw bytes.
    friend void PrintTo(const RootCase& c, std::ostream* os) { *os << c.name; }
};

// The parameter interface is mixed in by itself because WorldFixture is already the fixture;
// TestWithParam would bring in a second testing::Test base.
class AssetRoot : public WorldFixture, public ::testing::WithParamInterface<RootCase> {};

TEST_P(AssetRoot, IsFoundBesideTheExecutableFirstThenInTheInstalledFolder) {
    const RootCase& c = GetParam();
    const fs::path prefix = tempDir() / "prefix";
    // Made for every row, so a row without besideExe tests a missing assets folder and not a
    // missing bin.
    fs::create_directories(prefix / "bin");
    if (c.besideExe) fs::create_directories(prefix / "bin" / "assets");
    if (c.installedTree) fs::create_directories(prefix / "share" / "game" / "assets");
    // The absolute path depends on the temporary folder, which the static table cannot know, so
    // "@" is swapped for it here. Other text goes through unchanged.
    const std::string installed =
        std::string(c.installed) == "@" ? (prefix / "share" / "game" / "assets").string() : c.installed;
    const std::string exeDir = c.knowExeDir ? (prefix / "bin").string() : "";

    const std::string found = Assets::FindRoot(exeDir, installed);

    // The match is on text, so ".." must be resolved in the result: prefix/share/game/assets
    // passes, prefix/bin/../share/game/assets does not. A row whose expected text has no first
    // character asks for an empty result.
    EXPECT_EQ(found, *c.expected ? (prefix / c.expected).string() : "");
}

// Only the first row has both folders reachable, so it alone settles which one wins.
INSTANTIATE_TEST_SUITE_P(Layouts, AssetRoot,
                         ::testing::Values(RootCase{.name = "BesideWinsOverInstalled",
                                                    .besideExe = true,
                                                    .installedTree = true,
                                                    .installed = "../share/game/assets",
                                                    .knowExeDir = true,
                                                    .expected = "bin/assets"},
                                           RootCase{.name = "InstalledRelativeToTheExecutable",
                                                    .besideExe = false,
                                                    .installedTree = true,
                                                    .installed = "../share/game/assets",
                                                    .knowExeDir = true,
                                                    .expected = "share/game/assets"},
                                           RootCase{.name = "InstalledGivenAbsolute",
                                                    .besideExe = false,
                                                    .installedTree = true,
                                                    .installed = "@",
                                                    .knowExeDir = true,
                                                    .expected = "share/game/assets"},
                                           RootCase{.name = "AbsoluteInstalledNeedsNoExecutableFolder",
                                                    .besideExe = false,
                                                    .installedTree = true,
                                                    .installed = "@",
                                                    .knowExeDir = false,
                                                    .expected = "share/game/assets"},
                                           RootCase{
                                               .name = "RelativeInstalledIsNotGuessedFromTheWorkingFolder",
                                               .besideExe = false,
                                               .installedTree = true,
                                               .installed = "../share/game/assets",
                                               .knowExeDir = false,
                                               .expected = ""},
                                           RootCase{.name = "NeitherFolderExists",
                                                    .besideExe = false,
                                                    .installedTree = false,
                                                    .installed = "../share/game/assets",
                                                    .knowExeDir = true,
                                                    .expected = ""},
                                           RootCase{.name = "NoInstalledFolderGiven",
                                                    .besideExe = false,
                                                    .installedTree = true,
                                                    .installed = "",
                                                    .knowExeDir = true,
                                                    .expected = ""}),
                         NameCase());

TEST(AssetRootOfThisProgram, IsTheFolderOfTheRunningTestExecutable) {
    const std::string dir = Assets::ExecutableDir();
    // An empty folder must stop the test: joined with the file name it would give a relative path,
    // looked up in the working folder.
    ASSERT_FALSE(dir.empty());
    EXPECT_TRUE(fs::exists(fs::path(dir) / "test_engine_core"));
}

// The Content fixture in Scene_test.cpp moves this root and puts EW_ASSET_ROOT back in its
// destructor; this check relies on that when both run in one process.
TEST(AssetRootOfThisProgram, TestsReadTheSourceTreesContent) {
    EXPECT_EQ(Assets::Root(), EW_ASSET_ROOT);
    EXPECT_TRUE(fs::is_directory(fs::path(Assets::Root()) / "Scenes"));
}

}  // namespace
}  // namespace eng::test
