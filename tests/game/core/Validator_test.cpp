/*
 * Runs the content validator as a separate program and checks its exit status and its printed
 * messages. SetUp makes a temporary asset folder and parses the shipped Data.json into real_; a
 * test then writes a damaged copy into that folder and points RunValidator at it. The shipped
 * content itself must give status 0, damaged content status 1 together with a message that says
 * what is missing.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/JsonTypes.h"
#include "game/core/STR.h"

namespace fs = std::filesystem;

namespace {

// The validator program sits in the build tree next to the tests: build/tools/validate_content.
fs::path ValidatorPath() {
    // The link names the running test binary. For build/tests/x the two parent steps give
    // build/tests and then build, to which the tool's path is added.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools/validate_content";
}

struct RunResult {
    // Stays -1 when the program could not be started or did not exit normally, so a crash is not
    // taken for the validator's own 0 or 1.
    int status = -1;
    std::string output;
};

RunResult RunValidator(const fs::path& assets) {
    RunResult r;
    // The quotes keep a path with spaces as one shell word, and 2>&1 puts error output into the
    // same pipe, so messages are found on either stream.
    const std::string cmd = "'" + ValidatorPath().string() + "' --assets '" + assets.string() + "' 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    // Reading until fread returns 0 empties the pipe before pclose waits; a child blocked on a
    // full pipe would never end.
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

class ValidatorTool : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(ValidatorPath())) << ValidatorPath();
        std::random_device rd;
        // The random number keeps test runs that share the temporary folder out of each other's
        // files.
        dir_ = fs::temp_directory_path() / ("ew-content-" + std::to_string(rd()));
        fs::create_directories(dir_ / "Resources/AssetsBundle");
        std::ifstream in(std::string(EW_ASSET_ROOT) + "/Resources/AssetsBundle/Data.json");
        real_ = eng::OrderedJson::parse(in);
    }
    void TearDown() override { fs::remove_all(dir_); }
    void Write(const eng::OrderedJson& j) {
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before the validator opens it.
        std::ofstream(dir_ / "Resources/AssetsBundle/Data.json") << j.dump(1);
    }
    template <class Pred>
    static void EraseRows(eng::OrderedJson& list, Pred pred) {
        // erase returns the position after the removed row, so the iterator moves on by itself
        // only past a kept row. All matching rows go, which matters where a key occurs more than
        // once.
        for (auto it = list.begin(); it != list.end();) it = pred(*it) ? list.erase(it) : it + 1;
    }
    fs::path dir_;
    eng::OrderedJson real_;
};

TEST_F(ValidatorTool, PassesOnTheShippedContent) {
    const RunResult r = RunValidator(EW_ASSET_ROOT);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("content OK"), std::string::npos) << r.output;
}

TEST_F(ValidatorTool, NamesTheMissingRow) {
    using Edit = std::function<void(eng::OrderedJson&)>;
    struct Case {
        const char* what;
        Edit edit;
        std::string message;
    };
    auto byKey = [](const char* list, const char* key, int value) {
        // The outer lambda copies list, key and value, because it runs after byKey has returned.
        // The inner one may use references, as EraseRows finishes within the call.
        return [=](eng::OrderedJson& j) { EraseRows(j[list], [&](auto& r) { return r[key] == value; }); };
    };
    const Case cases[] = {
        {"a level", byKey("sceneDatas", "Scene", 17), "sceneDatas: no row with Scene 17"},
        {"the last level", byKey("sceneDatas", "Scene", 135), "sceneDatas: no row with Scene 135"},
        {"a starter gun", byKey("gunData", "ID", 13), "gunData: no row with ID 13"},
        {"difficulty row 1", byKey("diffDatas", "ID", 1), "diffDatas: no row with ID 1"},
        {"an equipment item", byKey("equipDatas", "ID", 24), "equipDatas: no row with ID 24"},
        {"an offline level", byKey("offlineDatas", "ID", 100), "offlineDatas: no row with ID 100"},
        {"a hero skill", byKey("skillDatas", "Type", 100006), "skillDatas: no row with Type 100006"},
        {"a chest level", byKey("boxDatas", "ID", 2), "boxDatas: no row with ID 2"},
        {"a guide step", byKey("noviceGuideDatas", "ID", 5), "noviceGuideDatas: no row with ID 5"},
        {"an attribution event", byKey("eventDatas", "EventName", 700046),
         "eventDatas: no row with EventName 700046"},
        {"a task counter",
         [](eng::OrderedJson& j) {
             EraseRows(j["missionDatas"], [](auto& r) { return r["Title"] == "KILL"; });
         },
         "missionDatas: no task with Title KILL"},
        {"a sign-in day", [](eng::OrderedJson& j) { j["signInDatas"].erase(6); },
         "signInDatas: needs 7 rows, one per sign-in day"},
        {"a text", [](eng::OrderedJson& j) { j["strTableCN"].erase(kStrCount - 1); },
         "strTableCN: holds " + std::to_string(kStrCount - 1) + " texts, the game has " +
             std::to_string(kStrCount) + " keys"},
        {"a column", [](eng::OrderedJson& j) { j["gunData"][3].erase("Interval"); },
         "gunData[3]: column 'Interval' is missing"},
        {"the whole list", [](eng::OrderedJson& j) { j.erase("npcNames"); }, "list 'npcNames' is missing"},
    };
    for (const Case& c : cases) {
        // Starts from the undamaged content again, so one case's damage cannot cause the next
        // one's message.
        eng::OrderedJson j = real_;
        c.edit(j);
        Write(j);
        const RunResult r = RunValidator(dir_);
        EXPECT_EQ(r.status, 1) << c.what << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.what << "\n" << r.output;
    }
}

TEST_F(ValidatorTool, RefusesTextThatIsNotJson) {
    // The brace opens an object but no quoted key follows, so parsing fails before any list can be
    // looked at.
    std::ofstream(dir_ / "Resources/AssetsBundle/Data.json") << "{ not json";
    const RunResult r = RunValidator(dir_);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("is missing or is not valid JSON"), std::string::npos) << r.output;
}

}  // namespace
