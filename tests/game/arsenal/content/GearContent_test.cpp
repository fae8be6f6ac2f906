/*
 * Tests the prefab checks themselves: the shipped item view and equip panel must pass, and a copy
 * with one thing broken must be reported. Each Breakage names a prefab, an edit to make on a copy
 * of its JSON, and a piece of the message expected. The shipped test is the baseline, for if an
 * untouched prefab already raised a problem, a breakage could seem to be caught without its edit
 * doing anything.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/Assets.h"
#include "game/arsenal/GearContentChecks.h"
#include "game/core/PrefabJson.h"
#include "tests/support/CaseName.h"

namespace arsenal_test {
namespace {

using eng::Json;

// A node of a prefab copy by path, for editing ("" is the root).
Json& Node(Json& root, const std::string& path) {
    // A pointer walks down the tree because a reference cannot be pointed at another node. For
    // "Window/GridPool/3" the search starts at 0, 7 and 16, and the last part, having no slash
    // after it, ends the loop.
    Json* n = &root;
    size_t from = 0;
    while (!path.empty() && from <= path.size()) {
        const size_t slash = path.find('/', from);
        const std::string name =
            path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        Json* next = nullptr;
        for (Json& c : (*n)["children"])
            if (c["name"] == name) next = &c;
        // Throwing makes a wrong path fail the test loudly instead of leaving the prefab unbroken.
        if (!next) throw std::runtime_error("no " + path);
        n = next;
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return *n;
}

struct Breakage {
    const char* name;
    const char* prefab;
    std::function<void(Json&)> edit;
    const char* problem;  // a piece of the problem it must raise
    // Gives gtest a readable name to print for a failing case.
    friend void PrintTo(const Breakage& c, std::ostream* os) { *os << c.name; }
};

class GearContent : public ::testing::TestWithParam<Breakage> {
protected:
    void SetUp() override { eng::Assets::SetRoot(EW_ASSET_ROOT); }
    static ContentValidator::Problems Check(const std::string& prefab, const Json& root) {
        ContentValidator::Problems p;
        // Any name other than Item is checked as the equip panel.
        if (prefab == "Item")
            GearContentChecks::ItemView(root, p);
        else
            GearContentChecks::EquipPanel(root, p);
        return p;
    }
    static Json Shipped(const std::string& prefab) {
        // Returned by value, so an edit never reaches the loaded prefab and each case begins with
        // a whole one.
        return *eng::Assets::LoadPrefab(prefab == "Item" ? "Item" : "Panels/UIEquipPanel").spec;
    }
};

TEST_F(GearContent, TheShippedPrefabsPass) {
    for (const char* prefab : {"Item", "UIEquipPanel"})
        EXPECT_EQ(Check(prefab, Shipped(prefab)), ContentValidator::Problems{}) << prefab;
}

TEST_P(GearContent, ABrokenPrefabIsCaught) {
    const Breakage& c = GetParam();
    Json root = Shipped(c.prefab);
    c.edit(root);
    const ContentValidator::Problems p = Check(c.prefab, root);
    bool found = false;
    // One edit may raise several problems, so it is enough that one of them contains the expected
    // text.
    for (const std::string& s : p) found = found || s.find(c.problem) != std::string::npos;
    EXPECT_TRUE(found) << "no problem mentions '" << c.problem << "'; got " << ::testing::PrintToString(p);
}

// Many edits pick children or components by index, so they depend on the order in the shipped
// prefab. Erasing index 5 of InfoPool, for example, removes the sixth of its six rows.
INSTANTIATE_TEST_SUITE_P(
    Breakages, GearContent,
    ::testing::Values(
        Breakage{"a bag slot named by a word", "UIEquipPanel",
                 [](Json& r) { Node(r, "Window/GridPool/3")["name"] = "Three"; }, "Bag slot 3 is not named"},
        Breakage{"an equipped slot with the bag tag", "UIEquipPanel",
                 [](Json& r) { Node(r, "Window/MainGridPool/2")["tag"] = "Bag"; },
                 "Equip slot 2 is not tagged"},
        Breakage{"an equipped slot without its plus", "UIEquipPanel",
                 [](Json& r) { Node(r, "Window/MainGridPool/4")["children"] = Json::array(); }, "has no Add"},
        Breakage{"a slot without its component", "UIEquipPanel",
                 [](Json& r) { Node(r, "Window/GridPool/7")["components"].erase(1); },
                 "carries no slot component"},
        Breakage{"the trash not last", "UIEquipPanel",
                 [](Json& r) {
                     // Swapping index 0 with 19 keeps the number of slots the same, so only the
                     // order is wrong.
                     Json& kids = Node(r, "Window/GridPool")["children"];
                     std::swap(kids[0], kids[19]);
                 },
                 "no trash slot"},
        Breakage{"a missing totals row", "UIEquipPanel",
                 [](Json& r) { Node(r, "Window/InfoPool")["children"].erase(5); }, "InfoPool needs 6 rows"},
        Breakage{"a finger without its end", "UIEquipPanel",
                 [](Json& r) {
                     Json& kids = Node(r, "NewTutorial/Page2")["children"];
                     // The size is read again each round, which keeps the index in range after an
                     // erase.
                     for (size_t i = 0; i < kids.size(); ++i)
                         if (kids[i]["name"] == "Pos2") kids.erase(i);
                 },
                 "has no Pos1 and Pos2"},
        Breakage{"a field naming nothing", "UIEquipPanel",
                 [](Json& r) { r["components"][0]["EquipLv"] = "EquipProp/Level"; }, "EquipLv names"},
        Breakage{"a kind icon without its picture", "UIEquipPanel",
                 [](Json& r) { r["components"][0]["sprites"][3] = "UI/Gear/Nothing"; }, "has no picture"},
        Breakage{"an item view with three stars", "Item",
                 [](Json& r) { Node(r, "StarPool")["children"].erase(0); }, "StarPool needs four stars"},
        Breakage{"an item view without its level", "Item",
                 [](Json& r) { Node(r, "InfoBg")["children"].erase(1); }, "no InfoBg/Level"}),
    eng::test::NameCase{});

}  // namespace
}  // namespace arsenal_test
