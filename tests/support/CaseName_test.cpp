/*
 * Checks the word joining on a table of texts, then the generator on types that gtest prints in
 * different ways. The generator is called directly with a hand-made TestParamInfo, so no
 * parameterised suite has to be registered.
 */
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <ostream>

namespace eng::test {
namespace {

struct Words {
    const char* text;
    const char* name;
    // gtest finds this friend by argument lookup, so a Words prints as its text alone.
    friend void PrintTo(const Words& w, std::ostream* os) { *os << w.text; }
};

TEST(CaseName, MakesOneWordOfTheCaseWords) {
    const Words cases[] = {
        {"ten done in section 1", "TenDoneInSection1"},
        {"2 h 59 min is two whole hours", "2H59MinIsTwoWholeHours"},
        {"1.5 x 3", "1_5X3"},
        {"a JSON reply that is no record", "AJSONReplyThatIsNoRecord"},
        {"error500", "Error500"},
        {"  spaces, (punctuation) & dashes - go ", "SpacesPunctuationDashesGo"},
        {"group A takes A", "GroupATakesA"},
        {"星期 level 3", "Level3"},
        {"", ""},
        {"-- ..", ""},
    };
    for (const Words& w : cases) EXPECT_EQ(CaseName(w.text), w.name) << '"' << w.text << '"';
}

// With neither PrintTo nor operator<<, gtest falls back to its byte dump, which the generator must
// turn into "".
struct Unprintable {
    int code;
    float value;
};

TEST(CaseName, TheGeneratorNamesACaseAfterItsPrintedWordsAndRefusesRawBytes) {
    const Words w{"a count past the cap", ""};
    EXPECT_EQ(NameCase{}(::testing::TestParamInfo<Words>(w, 3)), "ACountPastTheCap");
    EXPECT_EQ(NameCase{}(::testing::TestParamInfo<int>(12, 0)), "12");
    EXPECT_EQ(NameCase{}(::testing::TestParamInfo<Unprintable>(Unprintable{7, 0.5f}, 0)), "");
}

}  // namespace
}  // namespace eng::test
