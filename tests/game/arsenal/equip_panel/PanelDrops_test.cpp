/*
 * Checks what a drag between two slots does to the saved lists, the item views, the power, the
 * markers, the sounds and the broadcasts. PanelDrops runs one body over a table of drops: it seeds
 * the slots in before, drags from one slot to another and compares the outcome with the rest of
 * the row. PanelDrags covers what a table of finished drops cannot show, the states in the middle
 * of a drag, and so plays the pointer by hand and looks between the steps.
 */
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "tests/game/arsenal/equip_panel/EquipPanelFixture.h"
#include "tests/support/CaseName.h"

namespace arsenal_test {
namespace {

using Item = EquipBoard::Item;
using Placed = std::vector<std::pair<EquipBoard::Slot, Item>>;

// One row of the table. Fields left out keep their defaults, which are expectations too: no power
// change, no sound, no broadcasts and no question. The exception is markers, where an empty list
// means that no marker is looked at.
struct PanelDrop {
    const char* name;
    // Slots not named here stay empty. Use bag and equipped slots only, since the seeding writes
    // whatever is not a bag slot to the equipped lists.
    Placed before{};
    EquipBoard::Slot from{}, to{};
    Placed after{};  // lists and views of the touched slots afterwards
    // The change from the seeded 1000, worked out as rate × level gained minus rate × level lost.
    // Swapping id 2 at level 10 for id 6 at level 10 gives 22 × 10 - 21 × 10 = 10. Moves between
    // two bag slots or two equipped slots leave it at 0.
    int fighting = 0;
    std::vector<std::pair<int, bool>> markers{};  // equipped slot, "+" shown
    // CompuseEquip is expected when the drop lands on an equipped slot and Upgrade when the trash
    // takes an item at once. Taking an item off into the bag expects neither.
    std::optional<DBMusic> sound{};
    // In the table fresh is 1 whenever an equipped slot is one end of the drag, even when the
    // trash only asks, and 0 for drags from the bag to the bag or the trash.
    int fresh = 0, sell = 0;
    // One flag for each question, true when the item came from an equipped slot. The rows pin the
    // limit: id 1 goes at level 19 without a question and asks at level 20, while the tier-2 id 2
    // asks already at level 3.
    std::vector<bool> asks{};
    // GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
    // instead of its raw bytes.
    friend void PrintTo(const PanelDrop& c, std::ostream* os) { *os << c.name; }
};

class PanelDrops : public EquipPanelFixture, public ::testing::WithParamInterface<PanelDrop> {};

TEST_P(PanelDrops, APointerDragChangesListsViewsPowerMarkersSoundsAndBroadcasts) {
    const PanelDrop& c = GetParam();
    // OpenWith can fail on an ASSERT of its own, which would only leave OpenWith; the macro ends
    // the test there, before the null panel is used.
    ASSERT_NO_FATAL_FAILURE(OpenWith([&](PlayerInfo& p) {
        for (const auto& [s, item] : c.before) {
            auto& ids = s.place == EquipBoard::Place::Bag ? p.GridList : p.EquipList;
            auto& lvs = s.place == EquipBoard::Place::Bag ? p.GridLevelList : p.EquipLevelList;
            // Slot numbers start at 1, so Bag(4) seeds entry 3. The id and the level live in
            // separate lists and have to be written at the same index.
            ids[static_cast<size_t>(s.number - 1)] = item.id;
            lvs[static_cast<size_t>(s.number - 1)] = item.level;
        }
    }));
    Drag(c.from, c.to);
    // The model and the view are checked separately, because a drop could update the list and
    // leave the old view in the slot, or the reverse.
    for (const auto& [s, item] : c.after) {
        SCOPED_TRACE(s.number);
        EXPECT_EQ(At(s).id, item.id);
        EXPECT_EQ(At(s).level, item.level);
        EXPECT_EQ(ViewId(s), item.id) << "the view shows what the list holds";
        // An emptied slot has no view to locate, and ViewUnder would be false for it.
        if (item.id != 0) {
            EXPECT_TRUE(ViewUnder(s)) << "the view sits in the middle of its slot";
        }
    }
    // Read from the save, so the new power must have been stored and not merely shown. Dropping id
    // 2 at level 30 on the same id at level 10 must give 1000 + 21 × (30 - 10) = 1420.
    EXPECT_EQ(save().fighting, 1000 + c.fighting);
    for (const auto& [n, shown] : c.markers) EXPECT_EQ(MarkerShown(n), shown) << "marker " << n;
    // An empty optional equals neither sound, so a row without a sound requires both to be silent,
    // and a row with one requires the other to be silent.
    for (DBMusic s : {DBMusic::CompuseEquip, DBMusic::Upgrade})
        EXPECT_EQ(Playing(s) > 0, c.sound == s) << static_cast<int>(s);
    EXPECT_GT(Playing(DBMusic::TakeUp), 0) << "picking an item up sounds";
    // Exact counts, so a broadcast sent twice fails as surely as a missing one.
    EXPECT_EQ(bus.fresh, c.fresh);
    EXPECT_EQ(bus.sell, c.sell);
    EXPECT_EQ(bus.asks, c.asks);
    // The number of icon moves depends on the frames the drag takes, so one is enough.
    EXPECT_GT(bus.moves, 0) << "the drag icon follows the pointer";
    EXPECT_FALSE(panel->image_CloneIcon->gameObject()->activeSelf()) << "the drag end hides the icon";
}

// Rates: 10 × tier + kind + 1, so id 2 (tier-2 helmet) has 21, id 6 (tier-2 ammunition) 22, id 1 11.
INSTANTIATE_TEST_SUITE_P(Drops, PanelDrops,
                         ::testing::Values(PanelDrop{.name = "bag to an empty bag slot",
                                                     .before = {{Bag(1), {2, 10}}},
                                                     .from = Bag(1),
                                                     .to = Bag(8),
                                                     .after = {{Bag(1), {0, 0}}, {Bag(8), {2, 10}}}},
                                           PanelDrop{.name = "bag into an empty equipped slot",
                                                     .before = {{Bag(2), {2, 10}}},
                                                     .from = Bag(2),
                                                     .to = Eq(3),
                                                     .after = {{Bag(2), {0, 0}}, {Eq(3), {2, 10}}},
                                                     .fighting = 210,
                                                     .markers = {{3, false}, {1, true}},
                                                     .sound = DBMusic::CompuseEquip,
                                                     .fresh = 1},
                                           PanelDrop{.name = "bag onto an equipped item",
                                                     .before = {{Bag(2), {2, 30}}, {Eq(3), {2, 10}}},
                                                     .from = Bag(2),
                                                     .to = Eq(3),
                                                     .after = {{Bag(2), {2, 10}}, {Eq(3), {2, 30}}},
                                                     .fighting = 420,
                                                     .markers = {{3, false}},
                                                     .sound = DBMusic::CompuseEquip,
                                                     .fresh = 1},
                                           PanelDrop{.name = "equipped onto a bag item",
                                                     .before = {{Bag(2), {2, 10}}, {Eq(3), {2, 30}}},
                                                     .from = Eq(3),
                                                     .to = Bag(2),
                                                     .after = {{Bag(2), {2, 30}}, {Eq(3), {2, 10}}},
                                                     .fighting = -420,
                                                     .markers = {{3, false}},
                                                     .fresh = 1},
                                           PanelDrop{.name = "equal tier and level of two kinds swapped",
                                                     .before = {{Bag(2), {6, 10}}, {Eq(3), {2, 10}}},
                                                     .from = Bag(2),
                                                     .to = Eq(3),
                                                     .after = {{Bag(2), {2, 10}}, {Eq(3), {6, 10}}},
                                                     .fighting = 10,
                                                     .sound = DBMusic::CompuseEquip,
                                                     .fresh = 1},
                                           PanelDrop{.name = "equipped into an empty bag slot",
                                                     .before = {{Eq(1), {6, 5}}},
                                                     .from = Eq(1),
                                                     .to = Bag(12),
                                                     .after = {{Eq(1), {0, 0}}, {Bag(12), {6, 5}}},
                                                     .fighting = -110,
                                                     .markers = {{1, true}},
                                                     .fresh = 1},
                                           PanelDrop{.name = "equipped into an empty equipped slot",
                                                     .before = {{Eq(1), {6, 5}}},
                                                     .from = Eq(1),
                                                     .to = Eq(5),
                                                     .after = {{Eq(1), {0, 0}}, {Eq(5), {6, 5}}},
                                                     .markers = {{1, true}, {5, false}},
                                                     .sound = DBMusic::CompuseEquip,
                                                     .fresh = 1},
                                           PanelDrop{.name = "equipped onto an equipped item",
                                                     .before = {{Eq(1), {6, 5}}, {Eq(2), {1, 7}}},
                                                     .from = Eq(1),
                                                     .to = Eq(2),
                                                     .after = {{Eq(1), {1, 7}}, {Eq(2), {6, 5}}},
                                                     .markers = {{1, false}, {2, false}},
                                                     .sound = DBMusic::CompuseEquip,
                                                     .fresh = 1},
                                           PanelDrop{.name = "a cheap bag item into the trash",
                                                     .before = {{Bag(4), {1, 19}}},
                                                     .from = Bag(4),
                                                     .to = Trash(),
                                                     .after = {{Bag(4), {0, 0}}},
                                                     .sound = DBMusic::Upgrade,
                                                     .sell = 1},
                                           PanelDrop{.name = "a level 20 bag item into the trash asks",
                                                     .before = {{Bag(4), {1, 20}}},
                                                     .from = Bag(4),
                                                     .to = Trash(),
                                                     .after = {{Bag(4), {1, 20}}},
                                                     .asks = {false}},
                                           PanelDrop{.name = "a cheap equipped item into the trash",
                                                     .before = {{Eq(2), {1, 3}}},
                                                     .from = Eq(2),
                                                     .to = Trash(),
                                                     .after = {{Eq(2), {0, 0}}},
                                                     .fighting = -33,
                                                     .markers = {{2, true}},
                                                     .sound = DBMusic::Upgrade,
                                                     .fresh = 1,
                                                     .sell = 1},
                                           PanelDrop{.name = "a tier 2 equipped item into the trash asks",
                                                     .before = {{Eq(2), {2, 3}}},
                                                     .from = Eq(2),
                                                     .to = Trash(),
                                                     .after = {{Eq(2), {2, 3}}},
                                                     .markers = {{2, false}},
                                                     .fresh = 1,
                                                     .asks = {true}}),
                         eng::test::NameCase{});

class PanelDrags : public EquipPanelFixture {};

// A release that hits no slot must put the item back as it was: same list entry, view centred in
// its slot, full opacity and no refresh broadcast.
TEST_F(PanelDrags, AReleaseOutsideEverySlotChangesNothingAndRestoresTheView) {
    ASSERT_NO_FATAL_FAILURE(OpenWith([](PlayerInfo& p) {
        p.GridList[0] = 2;
        p.GridLevelList[0] = 10;
    }));
    // Played step by step instead of through DragTo, because the dimmed view and the drag icon
    // exist only between the press and the release.
    const eng::Vec2 a = Centre(SlotView(Bag(1))->gameObject());
    eng::Input::PointerDown(0, a);
    Step();
    eng::Input::PointerMove(0, a + eng::Vec2(30, 0));
    Step();
    // The same view object is read again after the release, so its opacity must be restored in
    // place.
    GridItem* view = SlotView(Bag(1))->gridItem.get();
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->Item->color.a, 0.5f) << "the dragged view is dimmed";
    EXPECT_TRUE(panel->image_CloneIcon->gameObject()->activeSelf());
    // The window's title bar holds no slot.
    const eng::Vec2 off = Centre(Find("Canvas/UIEquipPanel/Window/Title"));
    eng::Input::PointerMove(0, off);
    Step();
    eng::Input::PointerUp(0, off);
    Step();
    EXPECT_EQ(At(Bag(1)).id, 2);
    EXPECT_TRUE(ViewUnder(Bag(1)));
    EXPECT_FLOAT_EQ(view->Item->color.a, 1.0f);
    EXPECT_FALSE(panel->image_CloneIcon->gameObject()->activeSelf());
    EXPECT_EQ(bus.fresh, 0);
}

// Hovering, entering, leaving, entering again and dropping are checked in turn. The item has to be
// one that asks, so that the last line can tell that the drop reached the trash.
TEST_F(PanelDrags, TheTrashTurnsRedOnlyWhileAnItemIsDraggedOverIt) {
    ASSERT_NO_FATAL_FAILURE(OpenWith([](PlayerInfo& p) {
        p.GridList[0] = 2;
        p.GridLevelList[0] = 10;
    }));
    eng::GameObject* red = SlotView(Trash())->_redTrash.get();
    ASSERT_NE(red, nullptr);
    const eng::Vec2 a = Centre(SlotView(Bag(1))->gameObject());
    const eng::Vec2 bin = Centre(SlotView(Trash())->gameObject());
    // Without a drag, hovering the bin leaves it alone.
    eng::Input::PointerMove(0, bin);
    Step();
    EXPECT_FALSE(red->activeSelf());
    eng::Input::PointerDown(0, a);
    Step();
    eng::Input::PointerMove(0, a + eng::Vec2(30, 0));
    Step();
    eng::Input::PointerMove(0, bin);
    Step();
    EXPECT_TRUE(red->activeSelf()) << "entering the bin with an item";
    // The pointer goes back to the source slot while still pressed, so the drag goes on and can
    // enter the bin a second time.
    eng::Input::PointerMove(0, a);
    Step();
    EXPECT_FALSE(red->activeSelf()) << "leaving it";
    eng::Input::PointerMove(0, bin);
    Step();
    EXPECT_TRUE(red->activeSelf());
    // The pointer never leaves the bin before the release, so the drop itself has to clear the red
    // state.
    eng::Input::PointerUp(0, bin);
    Step();
    EXPECT_FALSE(red->activeSelf()) << "the drop";
    EXPECT_EQ(bus.asks.size(), 1u) << "a tier-2 item asks before it goes";
}

}  // namespace
}  // namespace arsenal_test
