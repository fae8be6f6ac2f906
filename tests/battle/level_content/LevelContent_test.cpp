/*
 * Checks level content from two sides: the validator's rules on tiny JSON levels, and the
 * generated levels loaded in the real game. The first part starts from a sound level, lets each
 * case damage it through a callback, and compares the reported text, so rewording a validator
 * message means changing it here too. The second part runs the validator over the shipped
 * resources, then enters levels one after another and inspects the path, wave and player objects
 * that loading leaves behind. Drone levels are entered under several random seeds, because their
 * roles are drawn by chance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/Assets.h"
#include "engine/core/JsonTypes.h"
#include "engine/core/Random.h"
#include "game/battle/level/PathPosMananger.h"
#include "game/core/ContentValidator.h"
#include "tests/battle/support/LevelValidatorFixture.h"
#include "tests/battle/support/PlayFixture.h"

namespace battle_test {
namespace {

using eng::Json;

// ---- the validator on small hand-made levels ----

TEST_F(LevelValidator, AcceptsASoundLevelAndNamesEachFaultOfABrokenOne) {
    // The unedited level must give no problems at all; otherwise a case below could find its
    // message without its edit having caused it.
    EXPECT_EQ(ProblemsWith([](Json&, Json&) {}), std::vector<std::string>{});
    // The callback gets the path model first and the wave model second. In a wave's children,
    // index 0 is the waypoint P0 and index 1 the enemy Npc0.
    struct Case {
        const char* what;
        std::function<void(Json&, Json&)> edit;
        const char* problem;
    };
    const Case cases[] = {
        {"an empty path slot", [](Json& p, Json&) { p["components"][0]["pathRedacts"][0] = ""; },
         "level 1: the path slot '' is no post"},
        {"no spawn point", [](Json& p, Json&) { p["children"].erase(0); }, "level 1: no spawn point \"1\""},
        {"a second flagged post for one wave",
         [](Json& p, Json&) { p["children"][1]["components"][0]["ActiveWave"] = true; },
         "level 1: 2 flagged posts for 1 waves"},
        {"a wave numbered past a gap",
         [](Json& p, Json& w) {
             // Two flagged posts call for two waves, so the count agrees and only the numbering is
             // wrong: the added wave is named 3 and number 2 is left out. Its enemy's waypoint is
             // renamed too, or it would point outside its own wave.
             p["children"][1]["components"][0]["ActiveWave"] = true;
             Json second = w["children"][0];
             second["name"] = "Wave3";
             second["children"][1]["components"][0]["movePosList"] = {"Wave3/P0"};
             w["children"].push_back(second);
         },
         "level 1: wave 2 is missing"},
        {"an attack spot behind the post",
         [](Json&, Json& w) {
             // The negative z puts the spot behind the post. The next case fails by distance
             // instead, yet both give the same out-of-view message.
             w["children"][0]["children"][0]["pos"] = {0, 0, -10};
         },
         "level 1: the attack spot of Wave1/Npc0 is out of view of the post that opens wave 1"},
        {"an attack spot too far away",
         [](Json&, Json& w) {
             w["children"][0]["children"][0]["pos"] = {0, 0, 60};
         },
         "level 1: the attack spot of Wave1/Npc0 is out of view of the post that opens wave 1"},
        {"a waypoint in another wave",
         [](Json&, Json& w) {
             w["children"][0]["children"][1]["components"][0]["movePosList"] = {"Wave2/P0"};
         },
         "level 1: Wave1/Npc0 names the waypoint 'Wave2/P0' outside its wave"},
        {"an enemy that never moves",
         [](Json&, Json& w) {
             // The movement type is changed on the waypoint, while the message names the enemy
             // that uses it.
             w["children"][0]["children"][0]["components"][0]["movePosData"]["movetype"] = 5;
         },
         "level 1: Wave1/Npc0 never leaves its place and never fires"},
        {"fewer enemies than the level before", [](Json&, Json& w) { w["children"][0]["children"].erase(1); },
         "level 1: fewer enemies than the level before"},
        {"escorted figures in a plain level",
         [](Json& p, Json&) {
             p["children"].push_back({{"name", "PlayerAuxiliary"}});
         },
         "level 1: escorted figures in a level that is no escort"},
        {"an escort bar in a plain level",
         [](Json& p, Json&) {
             p["children"].push_back({{"name", "EscortBar"}});
         },
         "level 1: an escort bar in a level that is no escort"},
    };
    for (const Case& c : cases) {
        const auto found = ProblemsWith(c.edit);
        // Looks for the expected message among all that were found, because one edit may break
        // more than one rule.
        EXPECT_NE(std::find(found.begin(), found.end(), c.problem), found.end())
            << c.what << ": " << ::testing::PrintToString(found);
    }
}

// A gold or drone level hands out its special roles first; with fewer
// enemies than the roles it may ask for, the level's own kind may never come.
TEST_F(LevelValidator, AGoldOrDroneLevelHasEnemiesForEveryRoleItMayHandOut) {
    // One enemy in Normal battles, a second one only in Hard battles.
    auto hardExtra = [](Json&, Json& w) {
        // The copy is marked HardMode, so the level has two enemies in its file but only one in
        // Normal battles. The messages below say 1 because the validator goes by the smaller
        // number.
        Json extra = w["children"][0]["children"][1];
        extra["name"] = "Npc1";
        extra["components"][0]["HardMode"] = true;
        w["children"][0]["children"].push_back(extra);
    };
    // A hand-out may take one grenadier or none, 0 to 2 snipers, then the row's own roles.
    const char* six =
        "level 1: 1 enemies for up to 6 special roles, so the level's own kind may not be handed out";
    // The 2 are the snipers a hand-out may draw even when the row asks for no role. The 6 above is
    // 1 + 2 + 3 in the drone case and 2 + 2 + 2 in the gold case.
    const char* two =
        "level 1: 1 enemies for up to 2 special roles, so the level's own kind may not be handed out";
    struct Case {
        const char* what;
        int kind;  // GameType: Gold 0, Helicopter 1, One 2
        int grenade, rockets, shields, drones;
        const char* problem;  // null: none about roles
    };
    // The last case asks for the same six roles as the first and differs in kind alone, which
    // shows that the rule is limited to gold and drone levels.
    const Case cases[] = {
        {"a drone level asking for a grenadier, 2 snipers and 3 drones", 1, 1, 0, 0, 3, six},
        {"a gold level asking for 2 snipers, 2 rockets and 2 shields", 0, 0, 2, 2, 0, six},
        {"a drone level whose second enemy comes only in Hard battles", 1, 0, 0, 0, 0, two},
        {"an ordinary level, whose roles may run out", 2, 1, 0, 0, 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto found = ProblemsWith(hardExtra, [&c](Json& row) {
            row["GameType"] = c.kind;
            row["GrenadeProbability"] = c.grenade;
            row["HuoJianPao"] = c.rockets;
            row["DunPai"] = c.shields;
            row["UAV"] = c.drones;
        });
        // Only messages about roles are kept, so other remarks on the edited level don't matter.
        // Comparing whole lists also catches a message given twice.
        std::vector<std::string> roles;
        for (const std::string& f : found)
            if (f.find("special roles") != std::string::npos) roles.push_back(f);
        EXPECT_EQ(roles, c.problem ? std::vector<std::string>{c.problem} : std::vector<std::string>{});
    }
}

// ---- the generated levels in the game ----

class GeneratedLevels : public PlayFixture {};

TEST_F(GeneratedLevels, PassTheContentCheck) {
    std::vector<std::string> levels;
    // Keeps problems that begin with "level " or mention an .ab file; what the validator says of
    // other content does not fail this test.
    for (const std::string& s : ContentValidator::RunOnResource())
        if (s.rfind("level ", 0) == 0 || s.find(".ab") != std::string::npos) levels.push_back(s);
    EXPECT_EQ(levels, std::vector<std::string>{});
}

TEST_F(GeneratedLevels, EveryLevelLoadsBothModelsWithoutAnErrorAndCountsAWaveForEachFlaggedPost) {
    const int rows = static_cast<int>(Data::SceneData().size());
    // The expected size is fixed, so adding or removing a level means changing this number as
    // well.
    ASSERT_EQ(rows, 136);
    int lastEnemies = 0;
    for (int i = 0; i < rows; ++i) {
        // Cleared before each level, so that an error is blamed on the level that caused it.
        log_.Clear();
        ASSERT_TRUE(Enter(ClassEnum::GameType::Start, i)) << "level " << i;
        // The message is built only when the check fails, so front() is not called on an empty
        // log.
        EXPECT_EQ(log_.ErrorCount(), 0) << "level " << i << ": " << log_.entries().front().text;
        PathPosMananger* path = PathPosMananger::_instance.get();
        WaveMnanger* wm = WaveMnanger::_instance.get();
        ASSERT_TRUE(path && wm && PlayerMove::playerMove) << "level " << i;
        int flagged = 0;
        // An empty slot in the path counts as not flagged.
        for (const auto& post : path->pathRedacts) flagged += post && post->ActiveWave ? 1 : 0;
        EXPECT_EQ(static_cast<int>(wm->waves.size()), flagged) << "level " << i;
        // Equal numbers are allowed; only a drop from one level to the next fails. This relies on
        // visiting the rows in order.
        EXPECT_GE(Enemies(), lastEnemies) << "level " << i << " is easier than the one before";
        lastEnemies = Enemies();
        // The body set off from the spawn point towards the first post.
        EXPECT_TRUE(PlayerMove::playerMove->isopen) << "level " << i;
    }
}

// "DRONE ATTACK" opens a battle of drones, whatever number of snipers the
// hand-out draws before it reaches the drones.
TEST_F(GeneratedLevels, EveryDroneLevelFightsOnlyDrones) {
    // Counts the levels played, since without any drone row the loop would check nothing and still
    // pass.
    int levels = 0;
    for (const ::SceneData& row : Data::SceneData()) {
        if (row.GameType != ClassEnum::GameNpcType::Helicopter) continue;
        ++levels;
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE("level " + std::to_string(row.Scene) + ", seed " + std::to_string(seed));
            // Seeding has to come before Enter, because the roles are handed out while the level
            // loads. A fixed seed also lets a failure be repeated.
            eng::Random::Seed(seed);
            ASSERT_TRUE(Enter(ClassEnum::GameType::Start, row.Scene));
            WaveMnanger* wm = WaveMnanger::_instance.get();
            ASSERT_NE(wm, nullptr);
            int drones = 0, others = 0;
            // A null entry is counted among the others, so a missing enemy fails the test just as
            // a soldier would.
            for (auto& [number, wave] : wm->waves)
                for (const auto& n : wave->npcBasics)
                    (n && n->weaponType == ClassEnum::WeaponType::UAV ? drones : others) += 1;
            EXPECT_EQ(others, 0);
            EXPECT_EQ(drones, Enemies());
        }
    }
    EXPECT_GT(levels, 0) << "no drone level to play";
}

}  // namespace
}  // namespace battle_test
