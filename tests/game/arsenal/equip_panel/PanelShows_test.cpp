/*
 * Checks what the panel displays: the six total rows, the tooltip of a held item, the names by
 * language and the bag tutorial. PanelTotals equips items and follows the text and colour of the
 * rows, and PanelTooltip holds the pointer on a slot for a set time. PanelTutorial plays the
 * guided moves in order, since each one unlocks the next, and also starts from a bag in which the
 * first move is impossible.
 */
#include <cmath>

#include "game/core/MyGame.h"
#include "tests/game/arsenal/equip_panel/EquipPanelFixture.h"

namespace arsenal_test {
namespace {

class PanelTotals : public EquipPanelFixture {
protected:
    // Compares with a small tolerance, since a colour reached by an animation may miss its end
    // value by a rounding error.
    static bool Near(eng::Color a, eng::Color b) {
        return std::fabs(a.r - b.r) < 1e-4f && std::fabs(a.g - b.g) < 1e-4f && std::fabs(a.b - b.b) < 1e-4f &&
               std::fabs(a.a - b.a) < 1e-4f;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& t : panel->InfoTextList) out.push_back(t->text);
        return out;
    }
    std::vector<eng::Color> Colours() const {
        std::vector<eng::Color> out;
        for (const auto& t : panel->InfoTextList) out.push_back(t->color);
        return out;
    }
};

// Rows hold bonus × level: 1.5 × 4 gives +6.00% and 0.25 × 2 gives +0.50%. Each equip may touch
// the row of its own kind only.
TEST_F(PanelTotals, AnEquipFlashesOnlyItsOwnRowAndEndsGreen) {
    ASSERT_NO_FATAL_FAILURE(OpenWith([](PlayerInfo& p) {
        p.GridList[0] = 10;  // a tier-2 scope
        p.GridLevelList[0] = 4;
        p.GridList[1] = 21;  // a tier-1 pair of boots
        p.GridLevelList[1] = 2;
    }));
    // Set after the panel has opened but before the drag, so the totals must be worked out from
    // the table at the time of the equip.
    Row(10).Add = 1.5f;
    Row(21).Add = 0.25f;
    const std::vector<std::string> before = Texts();
    const std::vector<eng::Color> colours = Colours();
    ASSERT_EQ(before, std::vector<std::string>(6, "+0.00%"));
    Drag(Bag(1), Eq(1));
    std::vector<std::string> after = before;
    after[1] = "+6.00%";  // row 1 is crit damage
    EXPECT_EQ(Texts(), after);
    StepSeconds(0.05);
    EXPECT_FALSE(Near(panel->InfoTextList[1]->color, panel->color_Green)) << "mid-flash";
    StepSeconds(0.5);
    EXPECT_TRUE(Near(panel->InfoTextList[1]->color, panel->color_Green));
    // These rows must keep the exact colour they had before the equip, so a flash that also ran on
    // them would show.
    for (size_t r : {0u, 2u, 3u, 4u, 5u}) EXPECT_EQ(panel->InfoTextList[r]->color, colours[r]) << r;
    // A second kind changes only its own row.
    Drag(Bag(2), Eq(2));
    // Row 1 keeps its +6.00% in the expected list, so the second equip must not reset the first.
    after[5] = "+0.50%";
    EXPECT_EQ(Texts(), after);
    StepSeconds(0.5);
    EXPECT_TRUE(Near(panel->InfoTextList[5]->color, panel->color_Green));
    // A bag rebuild (a grant arriving) leaves the equipped views and totals alone.
    save().GridList[6] = 3;
    save().GridLevelList[6] = 9;
    EventManager::Broadcast(UIButtonEvent::AddItem);
    Step();
    EXPECT_EQ(ViewId(Bag(7)), 3);
    EXPECT_EQ(ViewId(Eq(1)), 10);
    EXPECT_EQ(ViewId(Eq(2)), 21);
    EXPECT_EQ(Texts(), after);
}

class PanelTooltip : public EquipPanelFixture {
protected:
    eng::GameObject* Prop() const { return panel->EquipProp.get(); }
};

// A short press comes first and must show nothing, neither at once nor later; a press held past
// kTooltipWait must then fill in the tooltip and mark the hint as seen in the save.
TEST_F(PanelTooltip, AHoldOfAFifthOfASecondShowsTheItemAndRetiresTheHint) {
    ASSERT_NO_FATAL_FAILURE(OpenWith([](PlayerInfo& p) {
        p.EquipList[2] = 11;  // a tier-3 scope
        p.EquipLevelList[2] = 7;
        p._equipClickHit = false;
    }));
    Row(11).Add = 0.5f;
    ASSERT_TRUE(panel->_equipHitText->activeSelf());
    const eng::Vec2 at = Centre(SlotView(Eq(3))->gameObject());
    // Let go too soon: nothing.
    eng::Input::PointerDown(0, at);
    Step();
    StepSeconds(0.1);
    eng::Input::PointerUp(0, at);
    Step();
    // Waits beyond the tooltip time after letting go, to show that the release really cancelled
    // the pending tooltip.
    StepSeconds(0.3);
    EXPECT_FALSE(Prop()->activeSelf());
    EXPECT_FALSE(save()._equipClickHit);
    eng::Input::PointerDown(0, at);
    Step();
    StepSeconds(GridPoolItem::kTooltipWait + 0.02);
    ASSERT_TRUE(Prop()->activeSelf());
    EXPECT_EQ(panel->EquipName->text, "Crit3");
    EXPECT_EQ(panel->EquipLv->text, "Lv:7");
    // 0.5 × 7 = 3.5.
    EXPECT_EQ(panel->PropValue->text, "+3.5%") << "a plain number, not two decimals";
    EXPECT_EQ(panel->PropName->text, MyGame::GetStrLanguage(STR::CritDamage));
    EXPECT_EQ(panel->EquipName->color, gm().IntJieGetColor(3));
    EXPECT_EQ(panel->PropValue->color, gm().IntJieGetColor(3));
    // Scopes are the third kind, which is index 2 counted from 0.
    EXPECT_EQ(panel->PropTp->sprite, panel->sprites[2]);
    EXPECT_FALSE(panel->EquipIcon->sprite.empty());
    eng::Transform& stars = panel->StarGrid->transform();
    // A tier-3 item lights the first three of four stars.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(stars.GetChild(i)->gameObject()->activeSelf(), i < 3) << i;
    EXPECT_TRUE(save()._equipClickHit);
    StepSeconds(0.3);
    EXPECT_FALSE(panel->_equipHitText->activeSelf()) << "the hint shrinks away";
    eng::Input::PointerUp(0, at);
    Step();
    EXPECT_FALSE(Prop()->activeSelf());
}

// Needs no running panel, as the functions under test are static. The language is a global, so it
// is saved first and put back before the remaining checks.
TEST_F(PanelTooltip, NamesFollowTheLanguage) {
    const std::string language = MyGame::Language;
    struct Case {
        const char* language;
        const char* name;
        const char* shown;
    };
    // In CH a known kind followed by its tier digit is translated, while a name without the digit,
    // such as Boots, comes back unchanged. EN returns the name as it is.
    const Case cases[] = {{"EN", "Crit3", "Crit3"},
                          {"CH", "Crit3", "稀有瞄准镜"},
                          {"CH", "Dodge4", "传奇军靴"},
                          {"CH", "Boots", "Boots"},
                          {"EN", "Hp1", "Hp1"}};
    for (const Case& c : cases) {
        MyGame::Language = c.language;
        EXPECT_EQ(UIEquipPanel::ParseEquipName(c.name), c.shown) << c.language << " " << c.name;
    }
    MyGame::Language = language;
    // Properties run from 0 to 5, like the total rows, so 6 and -1 lie just outside and give an
    // empty text.
    EXPECT_EQ(UIEquipPanel::ParsePropName(6), "");
    EXPECT_EQ(UIEquipPanel::ParsePropName(-1), "");
    // 0.1f * 3 is not exactly 0.3 in floating point, and that error must not reach the text.
    EXPECT_EQ(UIEquipPanel::PlainPercent(0.1f * 3), "+0.3%");
    EXPECT_EQ(UIEquipPanel::PlainPercent(12.25f), "+12.25%");
}

// ---- the bag tutorial ----

class PanelTutorial : public EquipPanelFixture {
protected:
    // Counts the guide reports and also checks the content of each one, so a report for another
    // guide fails here.
    int Reports() const {
        int n = 0;
        for (const auto& e : attribution_.events)
            if (e.id == AttributionEventType::guide_step) {
                // The extra parentheses keep the macro from splitting the braced list at its
                // commas.
                EXPECT_EQ(e.pairs, (IAttributionLink::Pairs{{"id", "10"}, {"name", "合成装备引导"}}));
                ++n;
            }
        return n;
    }
    std::vector<bool> Pages() const {
        std::vector<bool> out;
        for (const auto& p : panel->TutorialList) out.push_back(p->activeSelf());
        return out;
    }
};

// Two merges are followed by two equips. Each accepted move raises the saved step by one and turns
// the page, and the fourth ends the tutorial and frees the background.
TEST_F(PanelTutorial, ANewGameIsLedThroughFourMovesAndThenLeftFree) {
    ASSERT_NO_FATAL_FAILURE(OpenWith(nullptr, false));
    ASSERT_EQ(save().GridList[0], 1) << "a new game's bag";
    EXPECT_TRUE(panel->Bg->raycastTarget) << "the background catches touches during the tutorial";
    EXPECT_EQ(Pages(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(Reports(), 1);
    // The finger shows the move the page asks for: it covers the item to drag,
    // then slides over the slot to drop it on.
    auto covers = [this](int page, Slot s) {
        const eng::Vec2 p = Centre(SlotView(s)->gameObject());
        return eng::RectLayout::ScreenRect(panel->fingerImages[static_cast<size_t>(page)]->transform())
            .Contains(p);
    };
    EXPECT_TRUE(covers(0, Bag(1)));
    EXPECT_FALSE(covers(0, Bag(2)));
    // By now the finger has slid from the item to its target, so it covers the second slot and no
    // longer the first.
    StepSeconds(1.45);
    EXPECT_TRUE(covers(0, Bag(2)));
    EXPECT_FALSE(covers(0, Bag(1)));
    // A move the step does not ask for is refused.
    Drag(Bag(3), Bag(4));
    EXPECT_EQ(At(Bag(3)).id, 5);
    struct Move {
        EquipBoard::Slot from, to;
        std::vector<bool> pages;
    };
    // The pages listed are those active after the move. The last row has none, since the fourth
    // move ends the tutorial.
    const Move moves[] = {{Bag(1), Bag(2), {false, true, false, false}},
                          {Bag(3), Bag(4), {false, false, true, false}},
                          {Bag(2), Eq(2), {false, false, false, true}},
                          {Bag(4), Eq(4), {false, false, false, false}}};
    int step = 0;
    for (const Move& m : moves) {
        SCOPED_TRACE(step);
        // Step 0 is skipped because the checks above have already let its finger slide away from
        // the start.
        EXPECT_TRUE(step == 0 || covers(step, m.from)) << "each page's finger starts on its item";
        Drag(m.from, m.to);
        // Gives a merge time to reveal its result; the targets of the first two moves are dragged
        // again in the last two and must be unlocked by then.
        StepSeconds(0.4);
        EXPECT_EQ(save().EquipPanelStep, ++step);
        EXPECT_EQ(Pages(), m.pages);
    }
    EXPECT_EQ(Reports(), 4) << "at the start and at the steps to pages 1, 2 and 3";
    EXPECT_TRUE(save().FirstOpenEquip);
    EXPECT_FALSE(panel->Bg->raycastTarget);
    Drag(Eq(2), Bag(10));
    EXPECT_EQ(ViewId(Bag(10)), At(Bag(10)).id);
    EXPECT_NE(At(Bag(10)).id, 0) << "after the tutorial any move goes";
}

// The background blocks touches while a tutorial runs, so one whose first move is impossible would
// lock the player in. It has to finish at once, with no page, no report and the save marked as
// done.
TEST_F(PanelTutorial, ATutorialThatCannotStartEndsItself) {
    ASSERT_NO_FATAL_FAILURE(OpenWith(
        [](PlayerInfo& p) {
            // The first helmet was replaced (a grant into a full bag takes it first).
            p.GridList = {5, 1, 5, 9};
            // The lists hold four entries, yet the last drag goes to bag slot 9, so the board must
            // also cope with lists shorter than the bag.
            p.GridLevelList = {1, 1, 1, 1};
            p.FirstOpenEquip = false;
            p.EquipPanelStep = 0;
        },
        false));
    EXPECT_EQ(Pages(), (std::vector<bool>(4, false)));
    EXPECT_FALSE(panel->Bg->raycastTarget);
    EXPECT_EQ(Reports(), 0);
    EXPECT_TRUE(save().FirstOpenEquip) << "no gate without instructions";
    Drag(Bag(3), Bag(9));
    EXPECT_EQ(At(Bag(9)).id, 5);
}

}  // namespace
}  // namespace arsenal_test
