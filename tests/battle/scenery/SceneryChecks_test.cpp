// The content check of the levels' props on a small hand-made level: posts
// at z 4 and 8 (the second opens wave 1), one enemy walking from z 34 to its
// attack spot at (2, 0, 22).
#include <ostream>

#include "tests/battle/support/LevelValidatorFixture.h"
#include "tests/support/CaseName.h"

namespace battle_test {
namespace {

struct PropCase {
    const char* name;
    const char* prop;  // a prop model under Models/Scenery
    eng::Vec3 pos;
    eng::Vec3 rot{0};
    float post0Height = 0;
    const char* problem;  // part of the one problem expected, or "" for none
    friend void PrintTo(const PropCase& c, std::ostream* os) { *os << c.name; }
};

class SceneryChecks : public LevelValidator, public ::testing::WithParamInterface<PropCase> {};

TEST_P(SceneryChecks, NameWhatAPropStandsIn) {
    const PropCase& c = GetParam();
    const std::vector<std::string> problems = ProblemsWith([&c](Json& player, Json&) {
        Json prop = {{"name", "Prop0"},
                     {"prefab", std::string("Models/Scenery/") + c.prop},
                     {"pos", {c.pos.x, c.pos.y, c.pos.z}},
                     {"rot", {c.rot.x, c.rot.y, c.rot.z}}};
        player["children"].push_back({{"name", "Scenery"}, {"children", Json::array({prop})}});
        player["children"][1]["pos"] = {0, c.post0Height, 4};
    });
    if (!*c.problem) {
        EXPECT_EQ(problems, std::vector<std::string>{});
        return;
    }
    ASSERT_FALSE(problems.empty());
    for (const std::string& p : problems) EXPECT_NE(p.find("level 1: "), std::string::npos) << p;
    bool named = false;
    for (const std::string& p : problems) named = named || p.find(c.problem) != std::string::npos;
    EXPECT_TRUE(named) << "expected \"" << c.problem << "\" among " << ::testing::PrintToString(problems);
}

INSTANTIATE_TEST_SUITE_P(
    Props, SceneryChecks,
    ::testing::Values(
        PropCase{.name = "BesideThePath", .prop = "Crate", .pos = {6, 0, 12}, .problem = ""},
        PropCase{.name = "OnTheRun",
                 .prop = "Crate",
                 .pos = {0, 0, 6},
                 .problem = "the prop Prop0 stands in the way of the run to Post1"},
        PropCase{.name = "OnAPost",
                 .prop = "Crate",
                 .pos = {1.2f, 0, 4},
                 .problem = "the prop Prop0 stands on Post0"},
        PropCase{.name = "InAWalk",
                 .prop = "Crate",
                 .pos = {2, 0, 28},
                 .problem = "the prop Prop0 stands in Wave1/Npc0's walk"},
        PropCase{.name = "HidesTheAttackSpot",
                 .prop = "HouseA",
                 .pos = {1, 0, 15},
                 .problem = "the prop Prop0 hides the attack spot of Wave1/Npc0 from Post1"},
        // The line from the eye to the enemy passes over a low crate.
        PropCase{.name = "LowCoverUnderTheLine", .prop = "LowCrate", .pos = {1, 0, 15}, .problem = ""},
        PropCase{.name = "Tipped",
                 .prop = "Crate",
                 .pos = {6, 0, 12},
                 .rot = {30, 0, 0},
                 .problem = "the prop Prop0 is tipped over"},
        PropCase{.name = "UnknownModel",
                 .prop = "NoSuchProp",
                 .pos = {6, 0, 12},
                 .problem = "the prop Prop0 names no prop model with a footprint"},
        PropCase{.name = "PostInTheAir",
                 .prop = "Crate",
                 .pos = {6, 0, 12},
                 .post0Height = 1,
                 .problem = "Post0 stands in the air, on no prop"},
        // The runs up to the step and down from it pass over it.
        PropCase{.name = "PostOnALedge", .prop = "Ledge", .pos = {0, 0, 4}, .post0Height = 1, .problem = ""}),
    eng::test::NameCase());

}  // namespace
}  // namespace battle_test
