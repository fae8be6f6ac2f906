/*
 * Tests how marked-up text is cut into lines of styled runs, and how Text uses the result. `Lines`
 * builds the expected value from compact `R` entries, so a case reads as a source string beside
 * its runs and the two are compared whole. The last test drives a Text component, which has to
 * notice a changed string by itself and blend tag colours with its own.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"

namespace eng {
namespace {

// A run written compactly: text, colour ("" = the text's own), bold, italic, size.
struct R {
    // Defaults stand for unstyled text, and a size of 0 means that no size tag applies.
    R(const char* t, std::string c = "", bool b = false, bool i = false, int s = 0)
        : text(t), color(std::move(c)), bold(b), italic(i), size(s) {}
    std::string text;
    std::string color;
    bool bold, italic;
    int size;
};

// One inner list is one line, and an empty inner list is a line without runs. Expected colours go
// through `ParseColor` too, and the result is dereferenced at once, so a colour given here must be
// one that parses.
std::vector<TextLine> Lines(std::initializer_list<std::vector<R>> lines) {
    std::vector<TextLine> out;
    for (const auto& l : lines) {
        TextLine tl;
        for (const auto& r : l) {
            TextRun run;
            run.text = r.text;
            if (!r.color.empty()) {
                run.hasColor = true;
                run.color = *RichText::ParseColor(r.color);
            }
            run.bold = r.bold;
            run.italic = r.italic;
            run.size = r.size;
            tl.runs.push_back(run);
        }
        out.push_back(tl);
    }
    return out;
}

// Tags nest: in the "a b c d e" case, closing the inner colour returns "d" to the outer green
// rather than to no colour. An open tag carries over a line break and may run to the end of the
// text. A trailing "\n" adds a final empty line, and an empty source still gives one line.
TEST(RichText, ParsesColourTagsStylesAndLineBreaks) {
    struct Case {
        const char* source;
        std::vector<TextLine> want;
    } cases[] = {
        {"plain", Lines({{{"plain"}}})},
        {"", Lines({{}})},
        {"Gold <color=#FFD700>+500</color>!", Lines({{{"Gold "}, {"+500", "#FFD700"}, {"!"}}})},
        {"<color=#FFFF00 >spaced</color>", Lines({{{"spaced", "#FFFF00"}}})},
        {"<color=\"#ff000080\">half</color>", Lines({{{"half", "#ff000080"}}})},
        {"<color=red>named</color>", Lines({{{"named", "#FF0000"}}})},
        {"a<color=#00FF00>b<color=#0000FF>c</color>d</color>e",
         Lines({{{"a"}, {"b", "#00FF00"}, {"c", "#0000FF"}, {"d", "#00FF00"}, {"e"}}})},
        {"<b>bold <i>both</i></b>", Lines({{{"bold ", "", true}, {"both", "", true, true}}})},
        {"<size=30>big</size>", Lines({{{"big", "", false, false, 30}}})},
        {"one\ntwo\n", Lines({{{"one"}}, {{"two"}}, {}})},
        {"<color=#FF0000>red\nstill red</color>", Lines({{{"red", "#FF0000"}}, {{"still red", "#FF0000"}}})},
        // Whatever does not parse stays as written.
        {"<color=#GG0000>x</color>", Lines({{{"<color=#GG0000>x</color>"}}})},
        {"1 < 2 > 0", Lines({{{"1 < 2 > 0"}}})},
        {"<unknown>tag", Lines({{{"<unknown>tag"}}})},
        {"a</b>b", Lines({{{"a</b>b"}}})},
        {"<size=big>x</size>", Lines({{{"<size=big>x</size>"}}})},
        {"open <color=#0000FF>to the end", Lines({{{"open "}, {"to the end", "#0000FF"}}})},
        {"<<b>x</b>", Lines({{{"<"}, {"x", "", true}}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(RichText::Parse(c.source), c.want);
    }
}

TEST(RichText, PlainModeKeepsMarkupAsTyped) {
    // `false` turns tag parsing off, but line breaks still split the text.
    const auto lines = RichText::Parse("<color=#FF0000>Bob</color>\nx", false);
    EXPECT_EQ(lines, Lines({{{"<color=#FF0000>Bob</color>"}}, {{"x"}}}));
    EXPECT_EQ(RichText::Strip("Gold <color=#FFD700>+5</color>\n<b>x</b>"), "Gold +5\nx");
}

TEST(RichText, TextReparsesWhenItsStringChangesAndFadesTaggedRuns) {
    Text t;
    t.text = "<color=#FF0000>a</color>b";
    ASSERT_EQ(t.lines().size(), 1u);
    EXPECT_EQ(t.lines()[0].runs.size(), 2u);
    t.text = "plain";
    EXPECT_EQ(t.plainText(), "plain");
    t.supportRichText = false;
    t.text = "<b>x</b>";
    EXPECT_EQ(t.plainText(), "<b>x</b>");

    t.color = Color{0, 0, 0, 0.5f};
    TextRun tagged;
    tagged.hasColor = true;
    tagged.color = Color{1, 0, 0, 1};
    // A tag sets the hue; the text's alpha still fades it, as does the extra alpha.
    EXPECT_EQ(t.RunColor(tagged, 0.5f), (Color{1, 0, 0, 0.25f}));
    // A run without a colour takes the text's own, so its alpha is 0.5 * 1. The tagged run above
    // had 1 * 0.5 * 0.5 = 0.25.
    EXPECT_EQ(t.RunColor(TextRun{}, 1), (Color{0, 0, 0, 0.5f}));
}

}  // namespace
}  // namespace eng
