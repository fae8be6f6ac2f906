/*
 * Builds a panel from a JSON spec and checks that its SetTextValue fills the named child texts
 * from the string table. SetUp loads the database through MyGame and then plants one known string,
 * so the planting has to follow the load.
 */
#include "game/core/SetTextValue.h"

#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/GameDB.h"
#include "game/core/MyGame.h"
#include "tests/support/WorldFixture.h"

namespace {

class SetTextValueTest : public eng::test::WorldFixture {
protected:
    void SetUp() override {
        eng::Assets::SetRoot(EW_ASSET_ROOT);
        eng::GameObject::Create("MyGame")->AddComponent<MyGame>();
        ASSERT_TRUE(MyGame::Loaded());
        // A two-line text, as the screens' titles have.
        MyGame::GameDB->strTableEN[static_cast<size_t>(STR::COIN)] = "Gold^Coins";
    }
    void TearDown() override {
        ShutDown();
        // The tables are static and would otherwise carry over into the next test.
        Data::Reset();
        MyGame::GameDB.reset();
    }
};

TEST_F(SetTextValueTest, FillsItsTextsWhenCreatedAndSkipsEntriesWithoutOne) {
    const eng::Json spec = eng::Json::parse(R"({"name": "Panel", "children": [
        {"name": "Title", "components": [{"type": "Text", "text": "placeholder"}]},
        {"name": "Other", "components": [{"type": "Text", "text": "placeholder"}]}],
      "components": [{"type": "SetTextValue", "keys": [0, 1, 2], "texts": ["Title", "", "Other"]}]})");
    // Keys and texts pair by position: 0 goes to Title, 1 has an empty path and is skipped, 2 goes
    // to Other.
    eng::GameObject* panel = eng::InstantiateSpec(spec);
    ASSERT_NE(panel, nullptr);
    auto text = [&](const char* path) {
        return panel->transform().Find(path)->gameObject()->GetComponent<eng::Text>()->text;
    };
    EXPECT_EQ(text("Title"), "Gold\nCoins");
    EXPECT_EQ(text("Other"), MyGame::GetStrLanguage(STR::MONEY));
    // The skipped entry still keeps its place, hence 3.
    EXPECT_EQ(panel->GetComponent<SetTextValue>()->TextK_V.size(), 3u);
}

}  // namespace
