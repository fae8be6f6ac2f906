// The content checks of the generated levels: each scene row's "Player" and
// "Wave" models, read from the bundles the game opens, must make a battle
// that can be played to its end.
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/AssetBundle.h"
#include "engine/core/JsonTypes.h"
#include "game/battle/level/LevelJson.h"
#include "game/battle/level/WaveMnanger.h"
#include "game/core/ABFrameWork/PathTools.h"
#include "game/core/ContentValidator.h"

namespace {

using Problems = ContentValidator::Problems;
using eng::Json;
using level_json::At;
using level_json::Child;
using level_json::Component;
using level_json::Vec;

// A post sees an attack spot within this half-angle and distance.
constexpr float kViewHalfAngle = 50;
// Both ends are allowed, so a spot exactly 8 or 30 away passes.
constexpr float kViewMin = 8, kViewMax = 30;

// A flagged path slot cut down to what the view test needs: its position and its heading in
// degrees.
struct Post {
    eng::Vec3 pos;
    float yaw = 0;
};

// The flagged posts in running order; problems for empty or broken slots.
std::vector<Post> ReadPosts(const Json& player, const std::string& where, Problems& p) {
    std::vector<Post> flagged;
    const Json* holder = Component(player, "PathPosMananger");
    if (!holder) {
        p.push_back(where + ": no path holder (PathPosMananger) at its root");
        return flagged;
    }
    if (!Child(player, "1")) p.push_back(where + ": no spawn point \"1\"");
    // A missing list reads as an empty one and is reported as a path without posts.
    const Json posts = holder->value("pathRedacts", Json::array());
    if (posts.empty()) p.push_back(where + ": the path has no posts");
    for (const Json& ref : posts) {
        // A slot that is not a string becomes an empty name and ends in the same error as a name
        // that leads nowhere.
        const std::string name = ref.is_string() ? ref.get<std::string>() : "";
        const Json* node = name.empty() ? nullptr : At(player, name);
        const Json* post = node ? Component(*node, "PathRedact") : nullptr;
        if (!post) {
            // The player would stop there for the rest of the battle.
            p.push_back(where + ": the path slot '" + name + "' is no post");
            continue;
        }
        // Slots without the flag are checked above but not returned, so entry 0 of the result
        // belongs to wave 1.
        if (post->value("ActiveWave", false)) flagged.push_back({Vec(*node, "pos"), Vec(*node, "rot").y});
    }
    return flagged;
}

// HardMode enemies add to the first number only, so normal is never above enemies.
struct Count {
    int enemies = 0;  // in a Hard battle
    int normal = 0;   // in any other
};

// Checks each enemy's waypoints and final spot wave by wave, then compares the wave numbers found
// with the flagged posts. The numbers go into a set, so the order of the wave objects in the model
// does not matter.
Count CheckWaves(const Json& waves, const std::vector<Post>& flagged, const std::string& where, Problems& p) {
    if (!Component(waves, "WaveMnanger")) p.push_back(where + ": no wave manager (WaveMnanger) at its root");
    Count enemies;
    std::set<int> numbers;
    for (const Json& w : waves.value("children", Json::array())) {
        const std::string wname = w.value("name", std::string());
        if (!Component(w, "Wave")) continue;
        // "Wave3" gives 3; a name without the prefix, or with no digits after it, gives 0 and is
        // refused below.
        const int number = wname.rfind("Wave", 0) == 0 ? std::atoi(wname.c_str() + 4) : 0;
        // The insert fails for a number already seen, so a second "Wave2" is refused, and its
        // enemies are neither checked nor counted.
        if (number < 1 || !numbers.insert(number).second) {
            p.push_back(where + ": the wave object " + wname + " has no number of its own");
            continue;
        }
        // Wave n is opened by the n-th flagged post, at index n - 1. Beyond the last post this is
        // null and the view test is skipped; the count or gap checks after the loop report that
        // case.
        const Post* post =
            number <= static_cast<int>(flagged.size()) ? &flagged[static_cast<size_t>(number - 1)] : nullptr;
        for (const Json& e : w.value("children", Json::array())) {
            const Json* npc = Component(e, "Npc");
            if (!npc) continue;
            const std::string ename = wname + "/" + e.value("name", std::string());
            // Counted before the waypoints are tested, so an enemy with a broken path still adds
            // to the totals.
            ++enemies.enemies;
            if (!npc->value("HardMode", false)) ++enemies.normal;
            const Json legs = npc->value("movePosList", Json::array());
            if (legs.empty()) {
                p.push_back(where + ": " + ename + " has no waypoints");
                continue;
            }
            const Json* last = nullptr;
            bool broken = false;
            for (const Json& ref : legs) {
                const std::string path = ref.is_string() ? ref.get<std::string>() : "";
                // References are paths from the root of the wave model. For an enemy of Wave1,
                // "Wave1/a" passes the prefix test and "Wave2/a" does not.
                const Json* node = path.rfind(wname + "/", 0) == 0 ? At(waves, path) : nullptr;
                if (!node || !Component(*node, "NpcTranfrom")) {
                    // Waypoints share the enemy's parent frame: they live in its own wave.
                    p.push_back(where + ": " + ename + " names the waypoint '" + path + "' outside its wave");
                    broken = true;
                    break;
                }
                last = node;
            }
            // One report per enemy is enough, and the lines below rely on each waypoint having
            // been found.
            if (broken) continue;
            // The loop has shown that this reference is a string, resolves and carries an
            // NpcTranfrom, so neither pointer is tested again.
            const Json* first = At(waves, legs.front().get<std::string>());
            // A first waypoint without a movetype falls back to 5 and is reported like an explicit
            // 5.
            if (Component(*first, "NpcTranfrom")->value("movePosData", Json::object()).value("movetype", 5) ==
                5)
                p.push_back(where + ": " + ename + " never leaves its place and never fires");
            if (!post) continue;
            const eng::Vec3 spot = Vec(*last, "pos");
            // Height is dropped, so distance and angle are measured on the ground.
            const eng::Vec3 d(spot.x - post->pos.x, 0, spot.z - post->pos.z);
            const float dist = glm::length(d);
            // The heading is 0 along +z and grows towards +x, to match the yaw. The remainder
            // folds the difference into -180 to 180: a heading of -170 against a yaw of 170 is 20
            // degrees off, not 340.
            float off = std::fabs(std::remainder(glm::degrees(std::atan2(d.x, d.z)) - post->yaw, 360.0f));
            if (dist < kViewMin || dist > kViewMax || off > kViewHalfAngle)
                p.push_back(where + ": the attack spot of " + ename +
                            " is out of view of the post that opens wave " + std::to_string(number));
        }
    }
    const int count = static_cast<int>(numbers.size());
    if (count != static_cast<int>(flagged.size()))
        p.push_back(where + ": " + std::to_string(flagged.size()) + " flagged posts for " +
                    std::to_string(count) + " waves");
    // The numbers are unique and at least 1, so a gap always shows up within the count: waves 1, 2
    // and 4 make a count of 3, and 3 is found missing.
    for (int i = 1; i <= count; ++i)
        if (!numbers.count(i)) p.push_back(where + ": wave " + std::to_string(i) + " is missing");
    return enemies;
}

void CheckLevels(const GameDB& db, Problems& p) {
    auto players = eng::AssetBundle::LoadFromFile(ABFrameWork::PathTools::AB_PlayerPath);
    auto waves = eng::AssetBundle::LoadFromFile(ABFrameWork::PathTools::AB_WavePath);
    if (!players || !waves) return;  // the bundle check reports it
    // Lower than any real count, so the first level compared passes.
    int before = -1;
    for (const SceneData& row : *db.sceneDatas) {
        const std::string n = std::to_string(row.Scene);
        eng::Prefab player = players->LoadPrefab("Player" + n);
        eng::Prefab wave = waves->LoadPrefab("Wave" + n);
        // A skipped level leaves the previous count alone, so the next one is compared with the
        // last level that could be read.
        if (!player.valid() || !wave.valid()) continue;
        const std::string where = "level " + n;
        const std::vector<Post> flagged = ReadPosts(*player.spec, where, p);
        const Count count = CheckWaves(*wave.spec, flagged, where, p);
        const int enemies = count.enemies;
        // HardMode enemies are left out because the roles must also fit a battle that is not Hard.
        if (row.GameType != ClassEnum::GameNpcType::One && count.normal < WaveMnanger::MostRolePicks(row))
            p.push_back(where + ": " + std::to_string(count.normal) + " enemies for up to " +
                        std::to_string(WaveMnanger::MostRolePicks(row)) +
                        " special roles, so the level's own kind may not be handed out");
        // The marks of an escort are checked against each other: SceneType goes with the figures,
        // Type goes with the bar, and the last test ties the two columns together.
        const bool escort = row.SceneType == 1;
        const bool figures =
            Component(*player.spec, "PlayerAuxiliary") || Child(*player.spec, "PlayerAuxiliary");
        if (escort != figures)
            p.push_back(where + (escort ? ": an escort level without its escorted figures"
                                        : ": escorted figures in a level that is no escort"));
        // The escort's bar is what takes the enemies' hits; without it they would land on the player.
        const bool bar = Child(*player.spec, "EscortBar") != nullptr;
        if (row.Type != ClassEnum::Type::One && !bar)
            p.push_back(where + ": an escort level without the escort's bar");
        if (row.Type == ClassEnum::Type::One && bar)
            p.push_back(where + ": an escort bar in a level that is no escort");
        // Exactly one of the two may hold, so equal values mean a conflict: SceneType 1 with Type
        // One, or neither.
        if (escort == (row.Type == ClassEnum::Type::One))
            p.push_back(where + ": the row's SceneType and Type disagree on an escort");
        if (enemies < before) p.push_back(where + ": fewer enemies than the level before");
        before = enemies;
    }
}

// Setting this constant is what registers the check; nothing reads its value.
[[maybe_unused]] const bool registered = ContentValidator::Register(
    "levels.battle", [](const ContentValidator::Context& c, Problems& p) { CheckLevels(c.db, p); });

}  // namespace
