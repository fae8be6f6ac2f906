/*
 * Checks where lines break and how wide they are, with a measuring function that gives each
 * character 10 pixels. Every table row lays out a single run and compares the joined lines. The
 * two tests after the table look inside the lines, at piece colours, widths and the mark on pieces
 * made of spaces.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/platform/Utf8.h"
#include "tests/support/CaseName.h"

namespace eng::test {
namespace {

const Color kWhite{1, 1, 1, 1};
const Color kRed{1, 0, 0, 1};

// Every character, Chinese or Latin, space or not, is 10 pixels wide.
int TenEach(const std::string& s) {
    // Counts characters, not bytes, so a width of 30 holds three Chinese characters although they
    // take nine bytes.
    return static_cast<int>(utf8::Length(s)) * 10;
}

// Joins the pieces of each line, so the table can ignore how a line is split into pieces.
std::vector<std::string> Texts(const std::vector<TextLayout::Line>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) {
        std::string t;
        for (const auto& p : l.pieces) t += p.text;
        out.push_back(t);
    }
    return out;
}

struct BreakCase {
    const char* name;
    std::string text;
    // Zero means no limit: lines then end at line feeds alone.
    int maxWidth;
    std::vector<std::string> lines;
    // Makes GoogleTest print the case name instead of the bytes of the struct.
    friend void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }
};

class TextBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(TextBreaks, LinesEndWhereTheRulesAllowWithinTheWidth) {
    const BreakCase& c = GetParam();
    EXPECT_EQ(Texts(TextLayout::LayOut({{c.text, kWhite}}, c.maxWidth, TenEach)), c.lines);
}

// Some rows worked out. "Reload between" is 14 characters, exactly 140, so a line may fill its
// width. With 40, "无人机飞" would fit, but "，" would then start the next line, so the break moves one
// character back. "Supercalifragilistic" is 200 wide against 80 and still is not split. In the
// indent row, "  cd" is exactly 40 and keeps its spaces because they follow a line feed and not a
// wrap. "\r\n" ends one line, not two, and an empty text still gives one empty line.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextBreaks,
    ::testing::Values(BreakCase{.name = "EnglishAtSpacesUpToTheExactWidth",
                                .text = "Reload between waves",
                                .maxWidth = 140,
                                .lines = {"Reload between", "waves"}},
                      BreakCase{.name = "ChineseBetweenAnyTwoCharacters",
                                .text = "无人机飞得很快",
                                .maxWidth = 30,
                                .lines = {"无人机", "飞得很", "快"}},
                      // "，" may not start a line: the character before it goes down with it.
                      BreakCase{.name = "NeverBeforeAClosingMark",
                                .text = "无人机飞，射击",
                                .maxWidth = 40,
                                .lines = {"无人机", "飞，射击"}},
                      BreakCase{.name = "ChineseAndLatinMixed",
                                .text = "装备 Lv 10 升级",
                                .maxWidth = 60,
                                .lines = {"装备 Lv", "10 升级"}},
                      BreakCase{.name = "LineFeedsAlwaysWithoutAWidth",
                                .text = "Gold\n999\r\nend",
                                .maxWidth = 0,
                                .lines = {"Gold", "999", "end"}},
                      BreakCase{.name = "NoWidthNoWrapping",
                                .text = "Reload between waves",
                                .maxWidth = 0,
                                .lines = {"Reload between waves"}},
                      BreakCase{.name = "AWordWiderThanTheLineKeepsALineOfItsOwn",
                                .text = "Go Supercalifragilistic now",
                                .maxWidth = 80,
                                .lines = {"Go", "Supercalifragilistic", "now"}},
                      BreakCase{.name = "SpacesAtABreakAreDropped",
                                .text = "ab   cd",
                                .maxWidth = 40,
                                .lines = {"ab", "cd"}},
                      BreakCase{.name = "IndentAfterALineFeedIsKept",
                                .text = "ab\n  cd",
                                .maxWidth = 40,
                                .lines = {"ab", "  cd"}},
                      BreakCase{.name = "InvalidBytesReadAsReplacement",
                                .text = "ab\xff",
                                .maxWidth = 0,
                                .lines = {"ab\xEF\xBF\xBD"}},
                      BreakCase{.name = "EmptyText", .text = "", .maxWidth = 50, .lines = {""}}),
    NameCase());

// "Gold Lv" alone is exactly 70 and would fit, but the whole word "Lv10" makes it 90, so the break
// falls at the space. The word stays two pieces, each with its own colour.
TEST(TextLayout, RunsKeepTheirColoursAndBreakAsOneText) {
    // "Lv" and "10" are one word across two runs: the line may not end between them.
    const auto lines = TextLayout::LayOut({{"Gold Lv", kWhite}, {"10", kRed}}, 70, TenEach);
    ASSERT_EQ(Texts(lines), (std::vector<std::string>{"Gold", "Lv10"}));
    ASSERT_EQ(lines[1].pieces.size(), 2u);
    EXPECT_EQ(lines[1].pieces[0].color, kWhite);
    EXPECT_EQ(lines[1].pieces[1].color, kRed);
    EXPECT_EQ(lines[1].pieces[1].width, 20);
}

// "ab   cd" would be 70, over the limit of 60, so the line ends after "ab" and the three spaces
// count for nothing. "cd  ef" is exactly 60, with the two spaces inside it counted.
TEST(TextLayout, ALineIsAsWideAsItsTextWithoutTheSpacesAtItsEnd) {
    const auto lines = TextLayout::LayOut({{"ab   cd  ef", kWhite}}, 60, TenEach);
    ASSERT_EQ(Texts(lines), (std::vector<std::string>{"ab", "cd  ef"}));
    EXPECT_EQ(lines[0].width, 20);  // centred text sits on the letters, not on the gap
    EXPECT_EQ(lines[1].width, 60);
    // Spaces between words form a piece of their own, here the middle one of "cd", the gap and
    // "ef".
    EXPECT_TRUE(lines[1].pieces[1].space);
}

}  // namespace
}  // namespace eng::test
