// Saves that cannot be written or read, damaged members and numbers out of range:
// nothing the player has is lost, and nothing goes wrong without a word.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <filesystem>
#include <functional>

#include "engine/platform/JsonRecord.h"
#include "game/core/IOhelper.h"
#include "game/core/SaveRecords.h"
#include "tests/game/core/SaveFixture.h"
#include "tests/support/CaseName.h"

namespace fs = std::filesystem;
using savetest::FakeGame;
using savetest::SaveFixture;

namespace {

class SaveFaults : public SaveFixture {
protected:
    // The hooks are set through static calls and would outlast the test, so they are cleared
    // before the base class tears down and before another test reads or writes.
    void TearDown() override {
        eng::Storage::SetReadFaultHook({});
        eng::Storage::SetWriteFaultHook({});
        SaveFixture::TearDown();
    }
    // The files beside the save whose names start with prefix.
    std::vector<fs::path> Beside(const std::string& prefix) const {
        // Looks at the folder itself, not its subfolders. The order of a directory walk is
        // unspecified, so the result is sorted. With the prefix "VzData." the save's own name,
        // which has no dot, is left out and only copies set aside beside it match.
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(tempDir()))
            if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
        std::sort(out.begin(), out.end());
        return out;
    }
    // Links a stand-in game manager; a tip from the load waits for the hub (the flow tests show it there).
    void LinkGame() {
        // The link points at this fixture's game_, so the tips that the save code shows can be
        // read from game_.tips.
        SaveManangr::SetGameLink(eng::GameObject::Create("GameOwner"), &game_);
        Step(1);
    }
    FakeGame game_;
};

TEST_F(SaveFaults, AnUnwritableFolderIsToldAtEachSaveMomentAndRetried) {
    // A file where the data folder should be: nothing can be created inside it.
    const fs::path blocked = tempDir() / "data";
    ASSERT_TRUE(eng::Storage::WriteAtomic(blocked.string(), "in the way"));
    // Must come before the first Get: by the time that returns, the first write has already been
    // tried and has failed.
    eng::Storage::SetDataDir(blocked.string());
    SaveManangr* sm = SaveManangr::Get();
    ASSERT_NE(sm, nullptr);
    EXPECT_TRUE(sm->lastWriteFailed());
    EXPECT_EQ(sm->PlayerInfo().gold, 500);  // a new game runs in memory
    const std::string tip = MyGame::GetStrLanguage(STR::Tip_SaveFailed);
    // An empty tip would make the comparison further down prove little, so the text is checked
    // first.
    ASSERT_FALSE(tip.empty());
    LinkGame();
    EXPECT_TRUE(game_.tips.empty());  // held back until the hub is up

    // Each later save moment tries again, and says so on standard error when it fails.
    eng::Log::SetEnabled(false);  // as the game manager does at start-up
    // Logging is off during the capture, which shows that the message reaches standard error
    // whatever that switch says.
    testing::internal::CaptureStderr();
    world().AppPause(true);
    const std::string err = testing::internal::GetCapturedStderr();
    eng::Log::SetEnabled(true);
    EXPECT_NE(err.find("could not be saved"), std::string::npos) << err;
    // Compares the whole list: the failure at start-up and the one at the pause together leave a
    // single tip, not two.
    EXPECT_EQ(game_.tips, std::vector<std::string>{tip});

    // The folder becomes usable: the next save moment writes the progress.
    sm->PlayerInfo().gold = 1234;
    // Only the blocking file is removed and no folder is made in its place, so the save has to
    // create the folder itself.
    fs::remove(blocked);
    world().AppPause(false);
    EXPECT_FALSE(sm->lastWriteFailed());
    ::PlayerInfo back;
    // Reads the file back from disk, since the value in memory would be 1234 even if nothing had
    // been written.
    ASSERT_EQ(
        SaveManangr::ReadSaveText(eng::Storage::ReadAll((blocked / "VzData").string()).value_or(""), back),
        SaveManangr::ReadResult::Ok);
    EXPECT_EQ(back.gold, 1234);
    EXPECT_EQ(game_.tips.size(), 1u);  // a save that worked says nothing
}

// A save that exists but cannot be opened is someone's progress, not a corrupt file.
TEST_F(SaveFaults, AnUnreadableSaveIsLeftUntouchedAndNeverWrittenOver) {
    SaveManangr* first = SaveManangr::Get();
    first->PlayerInfo().gold = 777;
    // Puts 777 on disk, so that the file differs from a new game's 500 and an overwrite would
    // show.
    ASSERT_TRUE(first->SetPlayerInfo());
    const std::string before = FileText();
    const std::string save = SavePath();
    // The hook gives an error number to fail a read, or 0 to let it go ahead. Only the save is
    // affected; other files read as usual.
    eng::Storage::SetReadFaultHook([save](const std::string& path) { return path == save ? EIO : 0; });
    log_.Clear();
    SaveManangr* sm = Restart();
    ASSERT_NE(sm, nullptr);
    // The hold is what keeps the new game now in memory, with its 500 gold, from replacing the 777
    // on disk.
    EXPECT_TRUE(sm->writesHeld());
    EXPECT_EQ(sm->PlayerInfo().gold, 500);
    EXPECT_TRUE(log_.Contains("exists but cannot be read"));
    // This message belongs to damaged text. Seeing it here would mean that the file had been taken
    // for a corrupt one.
    EXPECT_FALSE(log_.Contains("could not be read as a record"));
    LinkGame();
    // No save moment replaces it, and nothing is moved aside.
    world().AppPause(true);
    world().AppPause(false);
    // Pause, resume, manual save and quit each get their chance to write while the hold is on.
    sm->ManualSave();
    world().AppQuit();
    // The fault has to be lifted before the last Restart, which must read the real file to find
    // 777.
    eng::Storage::SetReadFaultHook({});
    EXPECT_EQ(FileText(), before);
    EXPECT_TRUE(Beside("VzData.").empty());
    EXPECT_EQ(Restart()->PlayerInfo().gold, 777);
}

TEST_F(SaveFaults, ASaveWithoutReadPermissionIsLeftUntouched) {
    // Permission bits do not stop root, so the chmod below would cause no failure and the test
    // would prove nothing.
    if (geteuid() == 0) GTEST_SKIP() << "root reads any file";
    SaveManangr::Get()->PlayerInfo().gold = 777;
    ASSERT_TRUE(SaveManangr::Get()->SetPlayerInfo());
    ASSERT_EQ(::chmod(SavePath().c_str(), 0), 0);
    SaveManangr* sm = Restart();
    // Quits while the file is still unreadable, the moment at which a save would otherwise be
    // written.
    world().AppQuit();
    EXPECT_TRUE(sm->writesHeld());
    // Gives the owner access again, so the next Restart can show that the progress survived.
    ASSERT_EQ(::chmod(SavePath().c_str(), 0600), 0);
    EXPECT_EQ(Restart()->PlayerInfo().gold, 777);
}

// A named pipe nobody writes to would hold a blocking open for ever.
TEST_F(SaveFaults, ANamedPipeInPlaceOfTheSaveIsRefusedAtOnceAndLeftAlone) {
    SaveManangr::Get();
    // mkfifo fails when the path already exists, so the save written by the first Get has to go
    // first.
    ASSERT_TRUE(eng::Storage::Delete(SavePath()));
    ASSERT_EQ(::mkfifo(SavePath().c_str(), 0600), 0);
    log_.Clear();
    // Coming back from this call is part of the check: a blocking open for reading would wait here
    // for a writer.
    SaveManangr* sm = Restart();
    ASSERT_NE(sm, nullptr);
    EXPECT_TRUE(sm->writesHeld());
    EXPECT_EQ(sm->PlayerInfo().gold, 500);
    EXPECT_TRUE(log_.Contains("it is not a regular file"));
    EXPECT_TRUE(log_.Contains("exists but cannot be read"));
    LinkGame();
    sm->ManualSave();
    world().AppQuit();
    struct stat st {};
    // lstat looks at the entry without opening it, so the check cannot block either. Had a save
    // been renamed over the pipe, a regular file would be found here.
    ASSERT_EQ(::lstat(SavePath().c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(Beside("VzData.").empty());
}

TEST_F(SaveFaults, CorruptSavesInOneSecondAreKeptAsSeparateFiles) {
    // Three kinds of damage: text that is not JSON, an object cut short, and valid JSON whose top
    // level is an array instead of a record.
    const std::string texts[] = {"first damaged save", "{\"wave\":", "[3]"};
    for (const std::string& text : texts) {
        ASSERT_TRUE(eng::Storage::WriteAtomic(SavePath(), text));
        ASSERT_NE(Restart(), nullptr);  // the clock stands still: every copy has the same stamp
    }
    const auto kept = Beside("VzData.corrupt-");
    // With the same stamp in each name, a copy that did not pick a free name would replace the one
    // before it and fewer than three would remain.
    ASSERT_EQ(kept.size(), 3u);
    std::vector<std::string> contents;
    // A copy that cannot be read turns into "?", which matches none of the texts and so fails the
    // comparison.
    for (const auto& k : kept) contents.push_back(eng::Storage::ReadAll(k.string()).value_or("?"));
    // The order of the file names need not follow the order in which the texts were written, so
    // both sides are sorted before comparing.
    std::sort(contents.begin(), contents.end());
    std::vector<std::string> expected(std::begin(texts), std::end(texts));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(contents, expected);
}

TEST_F(SaveFaults, MissingAndMistypedMembersTakeNewGameValuesAndTheOriginalIsKept) {
    // Starts from a sound new-game record, so the edits below are the only differences the load
    // can find.
    auto j = eng::OrderedJson::parse(eng::WriteRecord(SaveManangr::Get()->PlayerInfo()));
    j.erase("wave");
    j["gold"] = "lots";
    j["diamond"] = 2.5;                                  // not a whole number
    j["weaponDatas"] = eng::OrderedJson::array({1, 2});  // not gun records
    j["RankData"]["power"] = "strong";                   // a nested member of the wrong type
    // A valid change among the damaged ones: it shows that the load repairs member by member and
    // does not fall back to a whole new game.
    j["SectionInfo_Simple"] = {3, 4};
    const std::string original = j.dump();
    ASSERT_TRUE(eng::Storage::WriteAtomic(SavePath(), original));
    log_.Clear();
    SaveManangr* sm = Restart();
    const ::PlayerInfo& p = sm->PlayerInfo();
    EXPECT_EQ(p.wave, 1);
    EXPECT_EQ(p.gold, 500);
    // The 2.5 is not cut down to 2; the member takes its new-game value.
    EXPECT_EQ(p.diamond, 0);
    // The list is replaced as a whole by the new game's two guns.
    ASSERT_EQ(p.weaponDatas.size(), 2u);
    EXPECT_EQ(p.weaponDatas[0].id, 13);
    EXPECT_EQ(p.RankData.gameID, "VZ");
    EXPECT_EQ(p.SectionInfo_Simple, (std::vector<int>{3, 4}));  // sound members stay as they were
    // Matched as one string, so the order counts too: RankData stands before weaponDatas although
    // it was damaged after it. The report gives the top-level name even where only the nested
    // power was wrong.
    EXPECT_TRUE(log_.Contains("took their new-game values: wave, gold, diamond, RankData, weaponDatas"));

    // Loading wrote nothing; the first save moment keeps the original before replacing it.
    EXPECT_EQ(FileText(), original);
    // A load alone must leave the folder as it was, so the copy is not made yet.
    EXPECT_TRUE(Beside("VzData.before-repair-").empty());
    sm->ManualSave();
    const auto kept = Beside("VzData.before-repair-");
    ASSERT_EQ(kept.size(), 1u);
    // Compared with the text as it was before the repair: a copy taken after the save had replaced
    // the file would hold the mended values.
    EXPECT_EQ(eng::Storage::ReadAll(kept[0].string()).value_or("?"), original);
    ::PlayerInfo back;
    ASSERT_EQ(SaveManangr::ReadSaveText(FileText(), back), SaveManangr::ReadResult::Ok);
    EXPECT_EQ(back.gold, 500);
    // Only once: later saves replace the mended file as usual.
    sm->ManualSave();
    EXPECT_EQ(Beside("VzData.before-repair-").size(), 1u);
}

// A number past the float range is no silent zero: the repair is told and the
// original kept. The repaired save then loads as it is: no repair the next time.
TEST_F(SaveFaults, AFloatPastItsRangeIsRepairedAloudOnceAndTheOriginalIsKept) {
    auto j = eng::OrderedJson::parse(eng::WriteRecord(SaveManangr::Get()->PlayerInfo()));
    // Sets the kind of chest, since the limit for Min comes from that kind's table row.
    j["boxDatas"][0]["Id"] = 2;
    // 1e39 fits a double, so the JSON keeps it, but it is above the largest float of about 3.4e38.
    j["boxDatas"][0]["Min"] = 1e39;
    j["RankData"]["power"] = 1e39;
    const std::string original = j.dump();
    // Makes sure the number really reaches the file in this form; otherwise there would be nothing
    // to repair.
    ASSERT_NE(original.find("1e+39"), std::string::npos);
    ASSERT_TRUE(eng::Storage::WriteAtomic(SavePath(), original));
    log_.Clear();
    SaveManangr* sm = Restart();
    EXPECT_EQ(sm->PlayerInfo().boxDatas[0].Id, 2);
    // The chest time has a limit of its own, the open time, while power below stops only at the
    // largest float.
    EXPECT_EQ(sm->PlayerInfo().boxDatas[0].Min, Data::GetBoxData(2)->OpenTime);
    EXPECT_EQ(sm->PlayerInfo().RankData.power, FLT_MAX);
    EXPECT_TRUE(log_.Contains("members out of range were brought into range: RankData, boxDatas"));
    sm->ManualSave();
    const auto kept = Beside("VzData.before-repair-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(eng::Storage::ReadAll(kept[0].string()).value_or("?"), original);

    log_.Clear();
    // This start reads what the repair wrote. If the largest float were written rounded up, it
    // would be out of range again and be repaired at each start.
    sm = Restart();
    EXPECT_EQ(sm->PlayerInfo().RankData.power, FLT_MAX);
    EXPECT_FALSE(log_.Contains("members out of range")) << "the largest float as written reads back as it is";
    sm->ManualSave();
    // Still the one copy from the first repair: a load that changed nothing leads to no further
    // copy.
    EXPECT_EQ(Beside("VzData.before-repair-").size(), 1u);
}

// Line breaks and a byte-order mark an editor or a mail program adds are no
// reason to set a save aside; anything else in the Base64 still is.
TEST_F(SaveFaults, ASaveWrappedByAnEditorStillLoads) {
    ::PlayerInfo p = SaveManangr::Get()->PlayerInfo();
    // Differs from the new game's 500, so finding 4321 proves that the text was really read.
    p.gold = 4321;
    const std::string json = eng::WriteRecord(p);
    const std::string base64 = IOhelper::Encrypt(json);
    // More than 160 characters take at least three lines at 76 columns, so the wrapped cases have
    // breaks in the middle and not just at the end.
    ASSERT_GT(base64.size(), 160u);
    auto wrapped = [&](const std::string& lineEnd) {
        std::string out;
        // substr shortens the last piece by itself, and that piece gets a line end too: 161
        // characters would become lines of 76, 76 and 9.
        for (size_t i = 0; i < base64.size(); i += 76) out += base64.substr(i, 76) + lineEnd;
        return out;
    };
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        const char* what;
        std::string text;
        bool loads;
    };
    // Line breaks may stand anywhere, but spaces and tabs only around the text. The last three
    // cases put one character in at offset 40, and each must be refused.
    const Case cases[] = {
        {"as written", base64, true},
        {"a byte-order mark", bom + base64, true},
        {"one trailing newline", base64 + "\n", true},
        {"a trailing CR LF", base64 + "\r\n", true},
        {"wrapped at 76 columns", wrapped("\n"), true},
        {"wrapped at 76 columns with CR LF", bom + wrapped("\r\n"), true},
        {"white space around it", "  \t" + base64 + " \n\n", true},
        {"plain JSON with a mark and a newline", bom + json + "\n", true},
        {"a space inside", base64.substr(0, 40) + " " + base64.substr(40), false},
        {"a stray character inside", base64.substr(0, 40) + "*" + base64.substr(40), false},
        {"a tab inside", base64.substr(0, 40) + "\t" + base64.substr(40), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::PlayerInfo back;
        const auto result = SaveManangr::ReadSaveText(c.text, back);
        // One comparison serves both kinds of case: Ok is required where loads is true and any
        // other result where it is false.
        EXPECT_EQ(result == SaveManangr::ReadResult::Ok, c.loads);
        if (c.loads) {
            EXPECT_EQ(back.gold, 4321);
        }
    }
}

TEST_F(SaveFaults, ASoundSaveKeepsNoCopy) {
    SaveManangr::Get()->PlayerInfo().gold = 900;
    SaveManangr::Get()->ManualSave();
    // Cleared before the restart, so the last check covers only that load and the save after it.
    log_.Clear();
    SaveManangr* sm = Restart();
    sm->ManualSave();
    EXPECT_TRUE(Beside("VzData.before-repair-").empty());
    EXPECT_FALSE(log_.Contains("save: "));
}

// One row of the range table: edit changes the JSON of a new game, check looks at the record
// loaded from it, and member must appear in the report's list of clamped names.
struct RangeCase {
    const char* name;
    // The rows pass lambdas with auto parameters; storing them in std::function fixes the
    // parameter type and lets rows with different lambdas share one struct.
    std::function<void(eng::OrderedJson&)> edit;
    std::function<void(const ::PlayerInfo&)> check;
    const char* member;  // named in the load's report
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in place of
    // the raw bytes of the struct.
    friend void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }
};

class SaveRanges : public SaveFixture, public testing::WithParamInterface<RangeCase> {};

// Works on text alone: the edited JSON goes straight into ReadSaveText, with no file written and
// no restart.
TEST_P(SaveRanges, LoadBringsTheValueIntoRange) {
    const RangeCase& c = GetParam();
    auto j = eng::OrderedJson::parse(eng::WriteRecord(SaveManangr::Get()->PlayerInfo()));
    c.edit(j);
    ::PlayerInfo p;
    SaveManangr::LoadReport report;
    ASSERT_EQ(SaveManangr::ReadSaveText(j.dump(), p, &report), SaveManangr::ReadResult::Ok);
    c.check(p);
    EXPECT_NE(std::find(report.clamped.begin(), report.clamped.end(), c.member), report.clamped.end())
        << c.member;
    // The report keeps two lists apart: a value of the right type but out of range is clamped,
    // while replaced is for missing or mistyped members.
    EXPECT_TRUE(report.replaced.empty());
}

// What a value turns into depends on the member. Amounts go to the nearest bound, so wave 0 gives
// 1 and INT_MAX gives 500. A reference with no table row falls back instead: HandA 99 gives 13 and
// ParticleIndex gives 0. Lists that are too long lose their surplus entries.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveRanges,
    testing::Values(
        RangeCase{.name = "NegativeGold",
                  .edit = [](auto& j) { j["gold"] = -5; },
                  .check = [](const auto& p) { EXPECT_EQ(p.gold, 0); },
                  .member = "gold"},
        RangeCase{.name = "DiamondsAtIntMin",
                  .edit = [](auto& j) { j["diamond"] = INT_MIN; },
                  .check = [](const auto& p) { EXPECT_EQ(p.diamond, 0); },
                  .member = "diamond"},
        RangeCase{.name = "WaveAtIntMax",
                  .edit = [](auto& j) { j["wave"] = INT_MAX; },
                  .check = [](const auto& p) { EXPECT_EQ(p.wave, 500); },
                  .member = "wave"},
        RangeCase{.name = "WaveZero",
                  .edit = [](auto& j) { j["wave"] = 0; },
                  .check = [](const auto& p) { EXPECT_EQ(p.wave, 1); },
                  .member = "wave"},
        RangeCase{.name = "StaminaAboveItsMost",
                  .edit = [](auto& j) { j["tili"] = 99; },
                  .check = [](const auto& p) { EXPECT_EQ(p.tili, 10); },
                  .member = "tili"},
        RangeCase{.name = "SectionProgressOutside1To16",
                  .edit =
                      [](auto& j) {
                          // Elements are treated one by one: 0 rises to 1, 17 drops to 16 and 5
                          // stays.
                          j["SectionInfo_Simple"] = {0, 17, 5};
                      },
                  .check =
                      [](const auto& p) {
                          EXPECT_EQ(p.SectionInfo_Simple, (std::vector<int>{1, 16, 5}));
                      },
                  .member = "SectionInfo_Simple"},
        RangeCase{.name = "NegativeTaskCounter",
                  .edit = [](auto& j) { j["HeadShotNum"] = -1; },
                  .check = [](const auto& p) { EXPECT_EQ(p.HeadShotNum, 0); },
                  .member = "HeadShotNum"},
        RangeCase{.name = "GunInHandOutsideTheTable",
                  .edit = [](auto& j) { j["HandA"] = 99; },
                  .check = [](const auto& p) { EXPECT_EQ(p.HandA, 13); },
                  .member = "HandA"},
        RangeCase{.name = "OfflineLevelPastItsTable",
                  .edit = [](auto& j) { j["OfflineLevel"] = INT_MAX; },
                  .check =
                      [](const auto& p) {
                          // Checks the rule and not a fixed number: the level must be above or
                          // below zero and have a row in the table.
                          EXPECT_NE(p.OfflineLevel, 0);
                          EXPECT_NE(Data::GetOfflineData(p.OfflineLevel), nullptr);
                      },
                  .member = "OfflineLevel"},
        RangeCase{.name = "GunLevelZero",
                  .edit = [](auto& j) { j["weaponDatas"][0]["lv"] = 0; },
                  .check = [](const auto& p) { EXPECT_EQ(p.weaponDatas[0].lv, 1); },
                  .member = "weaponDatas"},
        RangeCase{.name = "NegativeChestTime",
                  .edit = [](auto& j) { j["boxDatas"][1]["SecondsTime"] = -3.5; },
                  .check = [](const auto& p) { EXPECT_EQ(p.boxDatas[1].SecondsTime, 0.0f); },
                  .member = "boxDatas"},
        RangeCase{.name = "SignInPastAFullCycle",
                  .edit = [](auto& j) { j["CheckInTime"] = 8; },
                  .check = [](const auto& p) { EXPECT_EQ(p.CheckInTime, 7); },
                  .member = "CheckInTime"},
        RangeCase{.name = "TalentLevelAtIntMax",
                  .edit = [](auto& j) { j["TalentLevelList"] = {INT_MAX, 2, 0, 0, 0, 0}; },
                  .check =
                      [](const auto& p) {
                          // The level above the last one whose price is still an int.
                          const TalentData& row = Data::TalentData()[0];
                          // Held as long long so that the sums below are worked out in 64 bits;
                          // the second one goes past INT_MAX on purpose.
                          const long long level = p.TalentLevelList[0];
                          EXPECT_LE(row.Money + (level - 1) * row.AddMoney, INT_MAX);
                          // Together with the line above this pins the bound to one value: a level
                          // lower would fail here, a level higher would fail there.
                          EXPECT_GT(row.Money + level * row.AddMoney, INT_MAX);
                          EXPECT_EQ(p.TalentLevelList[1], 2);
                      },
                  .member = "TalentLevelList"},
        RangeCase{.name = "GunLevelAtIntMax",
                  .edit = [](auto& j) { j["weaponDatas"][0]["lv"] = INT_MAX; },
                  .check = [](const auto& p) { EXPECT_EQ(p.weaponDatas[0].lv, 51); },
                  .member = "weaponDatas"},
        RangeCase{
            .name = "OwnedGunOutsideTheTable",
            .edit =
                [](auto& j) {
                    j["weaponDatas"].push_back({{"id", INT_MAX}, {"lv", 1}, {"count", 0}, {"grade", 1}});
                },
            .check =
                [](const auto& p) {
                    // The added third gun is dropped, not given another id, and the new game's two
                    // guns stay.
                    ASSERT_EQ(p.weaponDatas.size(), 2u);
                    EXPECT_EQ(p.weaponDatas[1].id, 14);
                },
            .member = "weaponDatas"},
        RangeCase{.name = "ArmourAtIntMax",
                  .edit = [](auto& j) { j["HelmetLevel"] = INT_MAX; },
                  .check = [](const auto& p) { EXPECT_EQ(p.HelmetLevel, 100); },
                  .member = "HelmetLevel"},
        RangeCase{.name = "GunStatAboveItsLastLevel",
                  .edit = [](auto& j) { j["WeaponLevelBulletList"][12] = 21; },
                  .check = [](const auto& p) { EXPECT_EQ(p.WeaponLevelBulletList[12], 20); },
                  .member = "WeaponLevelBulletList"},
        RangeCase{.name = "EquippedItemOutsideTheTable",
                  .edit =
                      [](auto& j) {
                          j["EquipList"] = {3, INT_MAX, 0, 0, 0};
                      },
                  .check =
                      [](const auto& p) {
                          // The unknown item becomes 0 and keeps its slot, so the items after it
                          // do not move up.
                          EXPECT_EQ(p.EquipList, (std::vector<int>{3, 0, 0, 0, 0}));
                      },
                  .member = "EquipList"},
        RangeCase{.name = "MoreEquippedThanTheSetHolds",
                  .edit = [](auto& j) { j["EquipList"] = {1, 2, 3, 4, 5, 6, 7}; },
                  .check =
                      [](const auto& p) {
                          // The surplus is cut from the end, so the first five items stay in their
                          // slots.
                          EXPECT_EQ(p.EquipList, (std::vector<int>{1, 2, 3, 4, 5}));
                      },
                  .member = "EquipList"},
        RangeCase{.name = "MoreBagCellsThanTheBagHolds",
                  .edit = [](auto& j) { j["GridLevelList"] = std::vector<int>(25, 1); },
                  .check = [](const auto& p) { EXPECT_EQ(p.GridLevelList.size(), 19u); },
                  .member = "GridLevelList"},
        RangeCase{.name = "EquippedEffectOutsideTheTable",
                  .edit = [](auto& j) { j["ParticleIndex"] = INT_MAX; },
                  .check = [](const auto& p) { EXPECT_EQ(p.ParticleIndex, 0); },
                  .member = "ParticleIndex"},
        RangeCase{.name = "PlaceBelowTheBoard",
                  .edit =
                      [](auto& j) {
                          // The bound for NowRank is the total in the same save, so both are set
                          // here.
                          j["totalRank"] = 140005;
                          j["NowRank"] = INT_MAX;
                      },
                  .check = [](const auto& p) { EXPECT_EQ(p.NowRank, 140005); },
                  .member = "NowRank"},
        RangeCase{.name = "ChestMinutesPastTheFloatRange",
                  .edit =
                      [](auto& j) {
                          // The limit is looked up by the chest's Id, so the Id is set along with
                          // the time.
                          j["boxDatas"][0]["Id"] = 2;
                          j["boxDatas"][0]["Min"] = 1e39;
                      },
                  .check =
                      [](const auto& p) {
                          // Not 0 (an open chest): as long as the chest can take.
                          EXPECT_EQ(p.boxDatas[0].Min, Data::GetBoxData(2)->OpenTime);
                      },
                  .member = "boxDatas"},
        RangeCase{.name = "GuideStepOutsideTheTable",
                  .edit = [](auto& j) { j["_novDatas"][0]["ID"] = INT_MAX; },
                  .check =
                      [](const auto& p) {
                          // The loop below would pass on an empty list without checking anything.
                          ASSERT_FALSE(p._novDatas.empty());
                          for (const auto& d : p._novDatas)
                              EXPECT_NE(Data::GetNoviceGuideData(d.ID), nullptr);
                      },
                  .member = "_novDatas"},
        RangeCase{.name = "ProfilePowerPastTheFloatRange",
                  .edit = [](auto& j) { j["RankData"]["power"] = -1e39; },
                  .check = [](const auto& p) { EXPECT_EQ(p.RankData.power, -FLT_MAX); },
                  .member = "RankData"}),
    eng::test::NameCase());

// Values the rules allow stay as they are, however far they are from a new game's.
TEST_F(SaveFixture, LoadKeepsEveryValueTheRulesAllow) {
    // The values below sit on or inside the limits that the range cases clamp to, so a bound drawn
    // one too tight would show up here.
    auto j = eng::OrderedJson::parse(eng::WriteRecord(SaveManangr::Get()->PlayerInfo()));
    j["CheckInTime"] = 7;                        // a finished sign-in cycle
    j["TalentLevelList"] = {30, 0, 0, 0, 0, 0};  // the first hub's talents pass the table's LevelLimit
    // The same level that INT_MAX is brought down to, so the bound itself must be allowed.
    j["weaponDatas"][0]["lv"] = 51;
    j["ArmorLevel"] = 100;
    j["gold"] = INT_MAX;
    j["EquipList"] = {24, 1, 0, 0, 0};
    // The chest is replaced as a whole object, so each of its members has to be given; one left
    // out would be missing from the save.
    j["boxDatas"][2] = {{"Id", 3}, {"Min", 480.0}, {"SecondsTime", 59.5}, {"nowTime", ""}, {"index", 3}};
    ::PlayerInfo p;
    SaveManangr::LoadReport report;
    ASSERT_EQ(SaveManangr::ReadSaveText(j.dump(), p, &report), SaveManangr::ReadResult::Ok);
    // The message is built only when the check fails, so front is never called on an empty list.
    EXPECT_TRUE(report.clamped.empty()) << report.clamped.front();
    EXPECT_EQ(p.CheckInTime, 7);
    EXPECT_EQ(p.TalentLevelList[0], 30);
    EXPECT_EQ(p.weaponDatas[0].lv, 51);
    EXPECT_EQ(p.boxDatas[2].Min, 480.0f);
}

}  // namespace
