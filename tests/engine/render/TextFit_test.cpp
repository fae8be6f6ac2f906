/*
 * Checks how a text is fitted to a box: the largest allowed size that fits is chosen, and at the
 * smallest size the rest is cut. A made-up set of metrics replaces real fonts, so expected sizes
 * and breaks can be worked out by hand. Each table row passes through TextFit::Fit, and Texts
 * joins the resulting pieces into plain lines for comparison. A separate test covers the colour of
 * the ellipsis when a text has several runs.
 */
#include "engine/render/TextFit.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/platform/Utf8.h"
#include "tests/support/CaseName.h"

namespace eng::test {
namespace {

// Every character is half the pixel size wide; lines are a quarter taller than the size.
class HalfWidths final : public TextMetrics {
public:
    // Characters are counted, not bytes, so a Chinese character and the ellipsis each count as
    // one. Multiplying before dividing keeps odd sizes accurate: 9 characters at 21 are 189 / 2 =
    // 94 wide, too much for 90, while at 20 they are exactly 90.
    int Width(int px, const std::string& s) override { return static_cast<int>(utf8::Length(s)) * px / 2; }
    // Integer division rounds down, so a line is 25 high at size 20, 23 at 19 and 22 at 18.
    LineMetrics Lines(int px, const std::string&) override { return {px * 5 / 4, px}; }
};

// Joins the pieces of a line and drops their colours and widths, so an ellipsis held as a piece of
// its own still shows up in the text.
std::vector<std::string> Texts(const FittedText& f) {
    std::vector<std::string> out;
    for (const auto& l : f.lines) {
        std::string t;
        for (const auto& p : l.pieces) t += p.text;
        out.push_back(t);
    }
    return out;
}

TextBox Box(int w, int h, int px, int min, bool wrap, bool ellipsis) {
    TextBox b;
    b.width = w;
    b.height = h;
    b.pixelSize = px;
    b.minPixelSize = min;
    b.wrap = wrap;
    // Bounded by default; the one unbounded case clears this flag itself.
    b.bounded = true;
    b.ellipsis = ellipsis;
    return b;
}

// One row of the table. The rows use designated initialisers, which must follow the order of these
// fields.
struct FitCase {
    const char* name;
    std::string text;
    TextBox box;
    int pixelSize;
    std::vector<std::string> lines;
    bool cut;
    // GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes
    // of the struct.
    friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }
};

class TextFits : public ::testing::TestWithParam<FitCase> {};

TEST_P(TextFits, TheLargestSizeThatFitsThenWhatFitsOfTheRest) {
    const FitCase& c = GetParam();
    HalfWidths m;
    const FittedText f = TextFit::Fit({{c.text, Color{1, 1, 1, 1}}}, c.box, m);
    EXPECT_EQ(f.pixelSize, c.pixelSize);
    EXPECT_EQ(Texts(f), c.lines);
    // The flag is also true when the line is left whole but is wider than the box, so it does not
    // mean that characters were removed.
    EXPECT_EQ(f.cut, c.cut);
    // Without an ellipsis an overlong line keeps its full width for the box to clip, and an
    // unbounded text may spill, so the size check applies to neither.
    if (c.box.bounded && c.box.ellipsis) {
        // What an ellipsis leaves is inside the box, whatever was cut.
        EXPECT_LE(f.width, c.box.width);
        EXPECT_LE(f.height, c.box.height);
    }
    // A cut inside a multi-byte character would leave broken UTF-8, which this catches in every
    // row.
    for (const std::string& line : Texts(f)) EXPECT_TRUE(utf8::IsValid(line)) << line;
}

// Some rows worked out. At size 10 a character is 5 wide, so 60 holds 12: "Watcher_Of_" is 11 and
// the ellipsis the twelfth. At size 12 a line holds 10 characters and is 15 high, so a height of
// 30 takes two lines; "three four" fills its line and gives up the "r" for the ellipsis. In the
// wrapping row, "No video is" is 11 characters: 110 wide at 20, 104 at 19 and 99 at 18, the first
// size within 100, where two lines of 22 fit.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TextFits,
    ::testing::Values(FitCase{.name = "AShortNameKeepsItsSize",
                              .text = "Ash",
                              .box = Box(200, 40, 24, 12, false, true),
                              .pixelSize = 24,
                              .lines = {"Ash"},
                              .cut = false},
                      // 16 characters are 8 pixels each per pixel of size: 20 is the largest that fits 160.
                      FitCase{.name = "ASixteenCharacterNameShrinksUntilItFits",
                              .text = "Watcher_Of_North",
                              .box = Box(160, 40, 24, 12, false, true),
                              .pixelSize = 20,
                              .lines = {"Watcher_Of_North"},
                              .cut = false},
                      FitCase{.name = "AtTheSmallestSizeTheEndGivesWayToAnEllipsis",
                              .text = "Watcher_Of_North",
                              .box = Box(60, 40, 24, 10, false, true),
                              .pixelSize = 10,
                              .lines = {"Watcher_Of_\u2026"},
                              .cut = true},
                      FitCase{.name = "WithoutAnEllipsisTheLineIsLeftWholeForTheBoxToClip",
                              .text = "Watcher_Of_North",
                              .box = Box(60, 40, 24, 10, false, false),
                              .pixelSize = 10,
                              .lines = {"Watcher_Of_North"},
                              .cut = true},
                      // At 20 and 19 the sentence takes three lines, too tall for 60; at 18 two.
                      FitCase{.name = "AWrappingTextShrinksUntilItsLinesFitTheHeight",
                              .text = "No video is ready yet",
                              .box = Box(100, 60, 20, 10, true, true),
                              .pixelSize = 18,
                              .lines = {"No video is", "ready yet"},
                              .cut = false},
                      FitCase{.name = "LinesPastTheBottomAreLeftOutTheLastShownEndsInAnEllipsis",
                              .text = "one two three four five six",
                              .box = Box(60, 30, 12, 12, true, true),
                              .pixelSize = 12,
                              .lines = {"one two", "three fou\u2026"},
                              .cut = true},
                      FitCase{.name = "LinesPastTheBottomAreLeftOutWithoutAnEllipsisToo",
                              .text = "one two three four five six",
                              .box = Box(60, 30, 12, 12, true, false),
                              .pixelSize = 12,
                              .lines = {"one two", "three four"},
                              .cut = true},
                      FitCase{.name = "ChineseIsCutBetweenWholeCharacters",
                              .text = "无人机飞得很快",
                              .box = Box(30, 20, 10, 10, false, true),
                              .pixelSize = 10,
                              .lines = {"无人机飞得\u2026"},
                              .cut = true},
                      FitCase{.name = "ANineDigitNumberShrinks",
                              .text = "999999999",
                              .box = Box(90, 30, 26, 14, false, true),
                              .pixelSize = 20,
                              .lines = {"999999999"},
                              .cut = false},
                      FitCase{.name = "AnUnboundedTextKeepsItsSizeAndSpills",
                              .text = "Watcher_Of_North",
                              .box =
                                  [] {
                                      TextBox b = Box(60, 20, 24, 10, false, true);
                                      // The text would be 192 wide in a box of 60, yet it neither
                                      // shrinks nor is cut: the smallest size and the ellipsis
                                      // flag have no effect here.
                                      b.bounded = false;
                                      return b;
                                  }(),
                              .pixelSize = 24,
                              .lines = {"Watcher_Of_North"},
                              .cut = false}),
    NameCase());

// Ten characters of 5 fit the width of 50. "Gold " takes five and the ellipsis one, which leaves
// four digits, so the cut falls inside the red run.
TEST(TextFit, AnEllipsisTakesTheColourOfTheTextItEnds) {
    HalfWidths m;
    const Color red{1, 0, 0, 1}, white{1, 1, 1, 1};
    const FittedText f =
        TextFit::Fit({{"Gold ", white}, {"123456789", red}}, Box(50, 20, 10, 10, false, true), m);
    // Both assertions stop the test before an empty vector is indexed or asked for its last
    // element.
    ASSERT_EQ(f.lines.size(), 1u);
    ASSERT_FALSE(f.lines[0].pieces.empty());
    // The ellipsis is a piece of its own at the end of the line, not text added to the piece
    // before it.
    const TextLayout::Piece& dots = f.lines[0].pieces.back();
    EXPECT_EQ(dots.text, TextFit::kEllipsis);
    EXPECT_EQ(dots.color, red);
    EXPECT_EQ(Texts(f), std::vector<std::string>{"Gold 1234\u2026"});
}

}  // namespace
}  // namespace eng::test
