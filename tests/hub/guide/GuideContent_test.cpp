/*
 * Runs the content checks for the novice guide and the tutorial pages on the shipped prefabs. One
 * test expects no problems; the others damage a prefab's JSON and look for the matching message.
 * The checks append to a list of problems instead of stopping, so one run can report several.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Assets.h"
#include "game/hub/GuideContentChecks.h"

namespace hub {
namespace {

using eng::Json;

class GuideContent : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Assets::SetRoot(EW_ASSET_ROOT);
        db = GameDB::Load();
        ASSERT_NE(db, nullptr);
    }
    // Returns a copy, so edits made by a test stay within that test.
    static Json Prefab(const char* path) { return *eng::Assets::LoadPrefab(path).spec; }
    static bool Mentions(const ContentValidator::Problems& p, const std::string& piece) {
        for (const std::string& s : p)
            if (s.find(piece) != std::string::npos) return true;
        return false;
    }
    std::shared_ptr<GameDB> db;
};

// The three checks write to one list, so a failed comparison prints whichever messages turned up.
TEST_F(GuideContent, TheShippedGuideTargetsAndPagesPass) {
    ContentValidator::Problems p;
    GuideContentChecks::GuideLayer(*db, Prefab("Hub/NoviceGuidePanel"), p);
    GuideContentChecks::Targets(*db, Prefab("Hub/UiMainPanel"), p);
    GuideContentChecks::TutorialPages(Prefab("Panels/UITutorialPanel"), p);
    EXPECT_EQ(p, ContentValidator::Problems{});
}

TEST_F(GuideContent, AStepWithoutATargetOrAPictureIsCaught) {
    Json hub = Prefab("Hub/UiMainPanel");
    // Untag the start button; strip the store button's picture.
    std::function<void(Json&)> walk = [&](Json& n) {
        // value() gives an empty string for a node without a tag, so such nodes pass through the
        // walk unchanged.
        if (n.value("tag", std::string()) == "Nov1") n["tag"] = "Untagged";
        if (n.value("tag", std::string()) == "Nov2") n["components"] = Json::array();
        if (n.contains("children"))
            for (Json& c : n["children"]) walk(c);
    };
    walk(hub);
    ContentValidator::Problems p;
    GuideContentChecks::Targets(*db, hub, p);
    EXPECT_TRUE(Mentions(p, "guide step 1: nothing on the hub is tagged Nov1"));
    EXPECT_TRUE(Mentions(p, "guide step 2: its target Nov2 has no picture"));
    // Exactly two: the steps left untouched must still pass.
    EXPECT_EQ(p.size(), 2u);
}

TEST_F(GuideContent, AMaskWithoutItsPassThroughAndTooFewHandsAreCaught) {
    Json layer = Prefab("Hub/NoviceGuidePanel");
    Json& fields = layer["components"][0];
    fields["_Click_sprites"].erase(5);
    Json* mask = &layer["children"][0]["children"][0];
    // The child is reached by index, so its name is confirmed before a component is removed from
    // it.
    ASSERT_EQ((*mask)["name"], "Mask");
    (*mask)["components"].erase(1);
    ContentValidator::Problems p;
    GuideContentChecks::GuideLayer(*db, layer, p);
    EXPECT_TRUE(Mentions(p, "fewer hands than guide steps"));
    EXPECT_TRUE(Mentions(p, "no pass-through"));
}

TEST_F(GuideContent, TutorialPagesNeedTwoPagesAndTheirButtons) {
    Json pages = Prefab("Panels/UITutorialPanel");
    // Keeping just the first page breaks two rules at once: the page count, and the reference held
    // by btn_Step2.
    pages["children"] = Json::array({pages["children"][0]});
    ContentValidator::Problems p;
    GuideContentChecks::TutorialPages(pages, p);
    EXPECT_TRUE(Mentions(p, "at least two pages"));
    EXPECT_TRUE(Mentions(p, "btn_Step2 names"));
}

}  // namespace
}  // namespace hub
