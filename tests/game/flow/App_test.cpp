/*
 * Launches the built game as a child process on a throwaway folder and judges it from outside, by
 * its exit status, console output, log and the save it leaves. Tests pass their own options to
 * Run, which adds the config, data and log paths, and then look at the files through Read or
 * decode the save in the test process. The parameterised suite also works in the other direction:
 * it writes an encrypted save into the folder first, so that the child starts on it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "engine/core/Assets.h"
#include "engine/platform/Settings.h"
#include "game/core/IOhelper.h"
#include "game/core/SaveManangr.h"
#include "game/core/SaveRecords.h"
#include "tests/support/CaseName.h"

namespace {

// Single quotes stop the shell from splitting or expanding the text, so a path with spaces stays
// one argument. The text itself must hold no single quote, which would end the quoting early.
std::string Quote(const std::string& s) {
    return "'" + s + "'";
}

// The game's executable run headless on its own folders.
class App : public ::testing::Test {
protected:
    // The random suffix keeps test processes running side by side out of each other's folders.
    // Only the top folder is made here, not the config and data folders below it.
    App() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("ew-app-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
    }
    // The error_code overload is used because a failed removal must not throw out of a destructor.
    ~App() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // args goes in unquoted so that the shell splits it into separate options; a caller quotes a
    // value itself where needed. Both output streams go to out.txt, which each run overwrites, so
    // it tells of the last run only. The result is the raw status from std::system, so compare it
    // with 0 and not with a particular exit code.
    int Run(const std::string& args) {
        const std::string cmd = Quote(EW_APP_PATH) + " --config " + Quote((dir_ / "config").string()) +
                                " --set data_dir=" + Quote((dir_ / "data").string()) + " --log " +
                                Quote((dir_ / "game.log").string()) + " " + args + " > " +
                                Quote((dir_ / "out.txt").string()) + " 2>&1";
        return std::system(cmd.c_str());
    }
    // A file that can't be opened reads as empty text, so a search in it finds nothing.
    std::string Read(const std::string& name) const {
        std::ifstream in(dir_ / name);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::filesystem::path dir_;
};

TEST_F(App, AHeadlessRunBootsTheGameAndSavesAtQuit) {
    ASSERT_EQ(Run("--headless --frames 240 --set seed=7 --set reachable=false"), 0) << Read("out.txt");
    EXPECT_TRUE(std::filesystem::exists(dir_ / "config" / "settings.json"));
    // The boot scene's game manager made the save; the quit wrote its moment.
    ASSERT_TRUE(std::filesystem::exists(dir_ / "data" / "VzData"));
    eng::Settings::ResetToDefaults();
    auto text = IOhelper::GteText((dir_ / "data").string());
    ASSERT_TRUE(text.has_value());
    PlayerInfo p;
    ASSERT_TRUE(IOhelper::StringToObj(*text, p));
    EXPECT_EQ(p.wave, 1);
    EXPECT_FALSE(p.dateTime.empty());
    EXPECT_EQ(p.WeaponLevelDamageList.size(), 20u);
    EXPECT_EQ(p.GridList.size(), 19u);  // the manager's start-up ran before the quit
}

TEST_F(App, ARefusedSettingIsReportedAndTheGameStillRuns) {
    // A refused setting costs only a warning and the exit status stays 0, whereas a bad option
    // makes the run fail.
    EXPECT_EQ(Run("--headless --frames 10 --set server.event=file:///etc/passwd"), 0);
    EXPECT_NE(Read("out.txt").find("server.event"), std::string::npos) << Read("out.txt");
    // The log file opens after the settings are read, and still gets their warning.
    EXPECT_NE(Read("game.log").find("server.event"), std::string::npos) << Read("game.log");
}

TEST_F(App, FrameCountsOutsideTheirRangeAreRefusedNotWrapped) {
    struct Case {
        const char* frames;
        bool runs;
    };
    // 4294967296 is 2^32 and would wrap to 0 in 32 bits; 2147483648 is one past INT_MAX; the
    // twenty nines don't fit in 64 bits. A parser that stops at the first non-digit would take
    // "12abc" as 12. The quoted pair reaches the game as an empty argument, and the last case
    // shows that a good count still runs.
    const Case cases[] = {{"4294967296", false},
                          {"2147483648", false},
                          {"99999999999999999999", false},
                          {"-1", false},
                          {"12abc", false},
                          {"''", false},
                          {"2", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        const int rc = Run(std::string("--headless --set reachable=false --frames ") + c.frames);
        if (c.runs) {
            EXPECT_EQ(rc, 0) << Read("out.txt");
        } else {
            // A crash would also give a non-zero status, so the message is needed to prove a
            // refusal.
            EXPECT_NE(rc, 0);
            EXPECT_NE(Read("out.txt").find("--frames wants a whole number"), std::string::npos)
                << Read("out.txt");
        }
    }
}

// Every value a save can hold: the game starts on it, reaches the hub and quits,
// and the sanitizer build (CI runs this suite under ASan and UBSan) reports nothing.
struct ExtremeSave {
    const char* name;
    std::function<void(eng::OrderedJson&)> edit;
    friend void PrintTo(const ExtremeSave& c, std::ostream* os) { *os << c.name; }
};

// Walks the whole tree and replaces integers in place, leaving floats, strings, booleans and list
// lengths alone: with 9, {"a":3,"b":[1,2.5]} becomes {"a":9,"b":[9,2.5]}.
void EveryInteger(eng::OrderedJson& j, int value) {
    if (j.is_number_integer()) j = value;
    if (j.is_object() || j.is_array())
        for (auto& e : j) EveryInteger(e, value);
}

// Objects inside a list vanish with it; objects outside lists keep their keys and are searched
// further.
void EveryListEmpty(eng::OrderedJson& j) {
    if (j.is_array()) j = eng::OrderedJson::array();
    if (j.is_object())
        for (auto& e : j) EveryListEmpty(e);
}

class AppOnExtremeSave : public App, public ::testing::WithParamInterface<ExtremeSave> {};

TEST_P(AppOnExtremeSave, StartsPlaysTheHubAndQuitsCleanly) {
    eng::Settings::ResetToDefaults();
    PlayerInfo p;
    SaveManangr::NewGameValues(p, 1767225600);
    // The edits only change entries that exist, so these lists are filled to give EveryInteger
    // something to reach.
    p.weaponDatas.emplace_back(5, 3, 2);
    p.SectionInfo_Simple = {16, 16, 4};
    p.SectionInfo_Hard = {3};
    p.SectionInfo_Now = {15, 15, 4};
    p.SectionReward = {6, 0, 0};
    p.EquipList = {1, 0, 9, 0, 0};
    auto j = eng::OrderedJson::parse(eng::WriteRecord(p));
    GetParam().edit(j);
    ASSERT_TRUE(eng::Storage::WriteAtomic((dir_ / "data" / "VzData").string(), IOhelper::Encrypt(j.dump())));
    EXPECT_EQ(Run("--headless --frames 300 --set seed=3 --set reachable=false"), 0) << Read("out.txt");
    const std::string out = Read("out.txt");
    // UBSan by default prints its report and carries on, so a zero exit status doesn't prove a
    // quiet run; the output has to be searched as well.
    EXPECT_EQ(out.find("runtime error"), std::string::npos) << out;
    EXPECT_EQ(out.find("Sanitizer"), std::string::npos) << out;
    // What it saved at quit is in range again.
    eng::Settings::ResetToDefaults();
    auto text = IOhelper::GteText((dir_ / "data").string());
    ASSERT_TRUE(text.has_value());
    PlayerInfo back;
    ASSERT_EQ(SaveManangr::ReadSaveText(*text, back), SaveManangr::ReadResult::Ok);
    // The integer edits put INT_MAX or INT_MIN in these fields, so the bounds hold only if the
    // game brought them back before saving.
    EXPECT_GE(back.gold, 0);
    EXPECT_GE(back.wave, 1);
    EXPECT_LE(back.wave, 500);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, AppOnExtremeSave,
    ::testing::Values(ExtremeSave{.name = "EveryIntegerAtIntMax",
                                  .edit = [](eng::OrderedJson& j) { EveryInteger(j, INT_MAX); }},
                      ExtremeSave{.name = "EveryIntegerAtIntMin",
                                  .edit = [](eng::OrderedJson& j) { EveryInteger(j, INT_MIN); }},
                      ExtremeSave{.name = "EveryListEmpty",
                                  .edit = [](eng::OrderedJson& j) { EveryListEmpty(j); }}),
    eng::test::NameCase());

TEST_F(App, BadOptionsAreRefused) {
    EXPECT_NE(Run("--frames -3"), 0);
    EXPECT_NE(Run("--no-such-option"), 0);
}

}  // namespace
