// The log: what reaches standard error with the game's own output off, the
// form of outside text in it, and the log file's copy of early messages.
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/platform/LogFile.h"
#include "tests/support/CaseName.h"

namespace {

TEST(Log, WarningsAndErrorsReachStandardErrorWithTheOutputOff) {
    eng::Log::SetEnabled(false);
    testing::internal::CaptureStderr();
    eng::Log::Info("an ordinary event");
    eng::Log::Warning("a warning");
    eng::Log::Error("an error");
    const std::string err = testing::internal::GetCapturedStderr();
    // The switch is global, so it is put back for the tests that follow.
    eng::Log::SetEnabled(true);
    // The exact match also proves that the Info line was left out.
    EXPECT_EQ(err, "[warning] a warning\n[error] an error\n");
}

struct OutsideCase {
    const char* name;
    std::string text;
    size_t max;
    std::string logged;
    // GoogleTest finds this by argument lookup and prints the case name on failure instead of the
    // raw control bytes.
    friend void PrintTo(const OutsideCase& c, std::ostream* os) { *os << c.name; }
};

class LogOutside : public testing::TestWithParam<OutsideCase> {};

TEST_P(LogOutside, EscapesAndCuts) {
    EXPECT_EQ(eng::Log::Outside(GetParam().text, GetParam().max), GetParam().logged);
}

// The limit counts bytes of the input: 1000 bytes cut at 8 leave 992. In the last case the 5-byte
// text is cut at 3, inside the two-byte character, so the cut moves back to 2 and 3 bytes remain.
// The explicit length of 10 in the control case covers the text exactly.
INSTANTIATE_TEST_SUITE_P(
    Cases, LogOutside,
    testing::Values(OutsideCase{.name = "PlainTextStays", .text = "ok 200", .max = 240, .logged = "ok 200"},
                    OutsideCase{.name = "LineBreaksCannotStartAnEntry",
                                .text = "a\r\n[error] forged",
                                .max = 240,
                                .logged = "a\\r\\n[error] forged"},
                    OutsideCase{.name = "ControlCharacters",
                                .text = std::string("t\tb\x01\x1b[31m\x7f", 10),
                                .max = 240,
                                .logged = "t\\tb\\x01\\x1B[31m\\x7F"},
                    OutsideCase{.name = "AFloodIsCut",
                                .text = std::string(1000, 'x'),
                                .max = 8,
                                .logged = "xxxxxxxx... (992 more bytes)"},
                    // "é" is two bytes: a cut between them would leave half a character.
                    OutsideCase{.name = "ACutKeepsWholeCharacters",
                                .text = "ab\xC3\xA9z",
                                .max = 3,
                                .logged = "ab... (3 more bytes)"}),
    eng::test::NameCase());

TEST(LogFile, ReplaysMessagesLoggedBeforeItOpened) {
    std::random_device rd;
    // The random part keeps test runs that share the temp folder from using the same file.
    const auto path = std::filesystem::temp_directory_path() / ("ew-log-" + std::to_string(rd()));
    std::vector<eng::LogCapture::Entry> early;
    {
        eng::LogCapture capture;
        eng::Log::Warning("setting 'x' refused");
        // Copied out because the capture ends with this block, before the file is opened.
        early = capture.entries();
    }
    ASSERT_TRUE(eng::LogFile::Open(path.string()));
    eng::LogFile::Replay(early);
    eng::Log::Error("later");
    // Closed before reading, so that both lines are in the file by then.
    eng::LogFile::Close();
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), "[warning] setting 'x' refused\n[error] later\n");
    std::filesystem::remove(path);
}

// A full device: the file takes nothing more, and that is said once.
TEST(LogFile, AFileThatCannotBeWrittenIsToldOnceOnStandardError) {
    // On Linux this device opens normally but each write to it fails with "No space left on
    // device", so the failure comes with the first message, not with Open.
    ASSERT_TRUE(eng::LogFile::Open("/dev/full"));
    eng::LogCapture capture;
    testing::internal::CaptureStderr();
    eng::Log::Warning("first");
    eng::Log::Error("second");
    eng::Log::Error("third");
    const std::string err = testing::internal::GetCapturedStderr();
    eng::LogFile::Close();
    // Three messages are logged but only one complaint may appear.
    EXPECT_EQ(capture.Count("cannot write the log file '/dev/full'"), 1);
    EXPECT_NE(err.find("[warning] cannot write the log file '/dev/full': No space left on device"),
              std::string::npos)
        << err;
    // Losing the file must not silence standard error, so later messages still arrive there.
    EXPECT_NE(err.find("[error] third"), std::string::npos);
}

}  // namespace
