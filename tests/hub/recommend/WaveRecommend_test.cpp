/*
 * Checks how the recommendation box turns a level's table row into its gun and attack texts. The
 * fixture replaces the global string table with a small one, and the tests append level rows to
 * the shared level table, so both have to be cleared after each test. Gun values are tested
 * directly through the static GunText, then again through Info on a started box.
 */
#include "game/hub/WaveRecommend.h"

#include <gtest/gtest.h>

#include <ostream>

#include "game/core/Data.h"
#include "game/core/MyGame.h"
#include "tests/support/CaseName.h"
#include "tests/support/WorldFixture.h"

namespace {

// A string table of a few entries: key 157 names a gun with underscores.
class Recommend : public eng::test::WorldFixture {
protected:
    void SetUp() override {
        auto db = std::make_shared<GameDB>();
        // Keys 0 to 199 exist. The two caption keys are used as indexes without a check, so the
        // table has to be long enough for them.
        db->strTableEN.assign(200, "");
        db->strTableEN[157] = "Desert_Eagle_Mk2";
        db->strTableEN[static_cast<int>(STR::Advice_Atk)] = "Attack";
        db->strTableEN[static_cast<int>(STR::Advice_Gun)] = "Gun";
        MyGame::GameDB = db;
    }
    void TearDown() override {
        // The world is shut down first, while the tables its objects may read still exist.
        ShutDown();
        Data::Reset();
        MyGame::GameDB.reset();
    }
    // A box with its four texts, started.
    WaveRecommend* MakeBox() {
        eng::GameObject* box = eng::GameObject::Create("WaveRecommend");
        auto text = [box](const char* name) {
            eng::GameObject* g = eng::GameObject::Create(name, box);
            return eng::Ref<eng::Text>(g->AddComponent<eng::Text>());
        };
        auto* w = box->AddComponent<WaveRecommend>();
        // The texts are wired before the step that starts the component, because starting it fills
        // in the two captions.
        w->_ATKDes = text("ATKDes");
        w->_GunDes = text("GunDes");
        w->_ATK = text("ATK");
        w->_Gun = text("Gun");
        Step();
        return w;
    }
    static void AddLevel(int id, const char* gun, int atk) {
        ::SceneData row;
        row.Scene = id;
        row.RecommendGUN = gun;
        row.RecommendATK = atk;
        // Rows are appended to shared data, which TearDown resets so that no level leaks into the
        // next test.
        Data::SceneData().push_back(row);
    }
    static std::string Of(const eng::Ref<eng::Text>& t) { return t.get() ? t->text : "<none>"; }
};

struct GunCase {
    const char* name;
    const char* value;
    const char* shown;
    // The test framework finds this by its name and prints the case's name instead of its raw
    // bytes.
    friend void PrintTo(const GunCase& c, std::ostream* os) { *os << c.name; }
};

class RecommendGun : public Recommend, public testing::WithParamInterface<GunCase> {};

TEST_P(RecommendGun, TheGunLineReadsAKeyOrShowsTheText) {
    EXPECT_EQ(WaveRecommend::GunText(GetParam().value), GetParam().shown);
}

// A whole number is a key, and its entry is shown with spaces for underscores; other text is
// returned untouched, underscores included. 99999999999 does not fit an int, so it counts as text,
// while 999 is a proper key past the 200 entries and gives an empty line.
INSTANTIATE_TEST_SUITE_P(Values, RecommendGun,
                         testing::Values(GunCase{"a key with underscores", "157", "Desert Eagle Mk2"},
                                         GunCase{"a name with letters", "M4_Carbine", "M4_Carbine"},
                                         // The number pattern lets these through, but none is a whole key.
                                         GunCase{"the empty text", "", ""},
                                         GunCase{"a fraction", "1.5", "1.5"},
                                         GunCase{"a sign alone", "-", "-"},
                                         GunCase{"too long for a key", "99999999999", "99999999999"},
                                         GunCase{"a negative key", "-3", ""},
                                         GunCase{"a key past the table", "999", ""}),
                         eng::test::NameCase());

TEST_F(Recommend, TheBoxShowsItsCaptionsAndTheLevelsRecommendation) {
    AddLevel(4, "157", 320);
    AddLevel(5, "AK_47", 0);
    WaveRecommend* w = MakeBox();
    EXPECT_EQ(WaveRecommend::_instance.get(), w);
    EXPECT_EQ(Of(w->_ATKDes), "Attack");
    EXPECT_EQ(Of(w->_GunDes), "Gun");

    w->Info(4);
    EXPECT_EQ(Of(w->_ATK), "320");
    EXPECT_EQ(Of(w->_Gun), "Desert Eagle Mk2");
    w->Info(5);
    // An attack of zero is a real value and is shown as 0, unlike the blank of a level without a
    // row.
    EXPECT_EQ(Of(w->_ATK), "0");
    EXPECT_EQ(Of(w->_Gun), "AK_47");
    // A level past the table's end clears the box instead of keeping the last level's words.
    w->Info(400);
    EXPECT_EQ(Of(w->_ATK), "");
    EXPECT_EQ(Of(w->_Gun), "");
}

TEST_F(Recommend, TheInstanceGoesWithItsObject) {
    WaveRecommend* w = MakeBox();
    ASSERT_EQ(WaveRecommend::_instance.get(), w);
    eng::Destroy(w->gameObject());
    Step();
    // The static reference has to read as null once its object is gone, instead of pointing at a
    // destroyed box.
    EXPECT_EQ(WaveRecommend::_instance.get(), nullptr);
}

}  // namespace
