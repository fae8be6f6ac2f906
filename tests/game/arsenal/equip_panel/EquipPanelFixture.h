/*
 * Boots the game on a seeded save, opens the equipment panel and plays pointer drags on it, so
 * that a test can compare what the board stores with what the slots show. OpenWith seeds and
 * boots, then calls OpenPanel, which sets the panel pointer the slot helpers read and so must run
 * before them. BoardBus is hooked up before the panel opens and tallies the broadcasts that
 * follow. Drag finds the target's screen point and DragTo plays the press, the moves and the
 * release.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/RectLayout.h"
#include "game/arsenal/EquipBoard.h"
#include "game/arsenal/EquipItem.h"
#include "game/arsenal/GridPoolItem.h"
#include "game/arsenal/UIEquipPanel.h"
#include "game/core/EventManager.h"
#include "tests/game/arsenal/BoardSlots.h"
#include "tests/hub/HubFixture.h"

namespace arsenal_test {

// What the board broadcasts while the panel is open, as the panel hears it.
struct BoardBus {
    // OpenPanel resets these before it opens the panel, so broadcasts made while opening are
    // counted too.
    int fresh = 0, sell = 0, compose = 0, halves = 0, moves = 0;
    std::vector<bool> tutorial;
    std::vector<bool> asks;  // ShowDestroyEquipCheck's is-equipped flags
    std::vector<int> composeTiers;

    // The handlers capture this object's address, so the BoardBus must not move or die while they
    // can still be called.
    void Listen() {
        using E = UIButtonEvent;
        EventManager::AddEvent<bool>(E::FreshEquipInfo, nullptr, [this](bool) { ++fresh; });
        EventManager::AddEvent<>(E::ShowSellPar, nullptr, [this] { ++sell; });
        EventManager::AddEvent<>(E::MoveIconSprite, nullptr, [this] { ++moves; });
        EventManager::AddEvent<bool>(E::SetEquipTutorial, nullptr, [this](bool b) { tutorial.push_back(b); });
        EventManager::AddEvent<GridPoolItem*, bool>(E::ShowDestroyEquipCheck, nullptr,
                                                    [this](GridPoolItem*, bool eq) { asks.push_back(eq); });
        EventManager::AddEvent<int, eng::Vec3>(E::ShowComposePar, nullptr, [this](int tier, eng::Vec3) {
            ++compose;
            composeTiers.push_back(tier);
        });
        EventManager::AddEvent<std::string, std::string, eng::Vec3>(
            E::SetLeftAndRight, nullptr,
            [this](const std::string&, const std::string&, eng::Vec3) { ++halves; });
    }
};

// The real game booted to the hub on a seeded save, with the equipment panel
// opened as the hub's armour tab opens it, driven by the pointer. On the
// picture fixture it also draws.
template <class Base>
class EquipPanelOn : public hub::HubFixtureOn<Base> {
protected:
    using Slot = EquipBoard::Slot;
    using Hub = hub::HubFixtureOn<Base>;
    using Hub::BootToHub;
    using Hub::Find;
    using Hub::SeedSave;
    using Hub::Step;
    using Hub::ui;

    // A save with an empty board and the tutorial over, then the edit.
    void OpenWith(const std::function<void(PlayerInfo&)>& edit = nullptr, bool tutorialOver = true) {
        // The edit runs last, so it can overwrite the values seeded here. With tutorialOver false
        // the bag lists and the tutorial step stay as the new save has them, but the equipped
        // slots are emptied either way.
        SeedSave([&](PlayerInfo& p) {
            if (tutorialOver) {
                p.GridList.assign(EquipBoard::kBagSlots, 0);
                p.GridLevelList.assign(EquipBoard::kBagSlots, 0);
                p.FirstOpenEquip = true;
                p.EquipPanelStep = EquipBoard::kTutorialDone;
            }
            p.EquipList.assign(EquipBoard::kEquipSlots, 0);
            p.EquipLevelList.assign(EquipBoard::kEquipSlots, 0);
            p.fighting = 1000;
            if (edit) edit(p);
        });
        BootToHub();
        // A failed ASSERT in BootToHub returns only from BootToHub, so without this check the code
        // below would run on a hub that never came up.
        if (::testing::Test::HasFatalFailure()) return;
        // Fixed rates for ids 1 to 24 keep the expected power independent of the balance table.
        for (int id = 1; id <= 24; ++id) Row(id).Rate = RateOf(id);
        OpenPanel();
    }
    // Also called alone to reopen a closed panel: it replaces the stale panel pointer and restarts
    // the counts.
    void OpenPanel() {
        bus = BoardBus{};
        bus.Listen();
        ui().OpenUi(ClassEnum::UIType::UIEquipPanel);
        Step(2);
        panel = ui().template GetUibasic<UIEquipPanel>(ClassEnum::UIType::UIEquipPanel);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->Board(), nullptr) << "the panel never built itself";
        ASSERT_EQ(panel->GridPoolList.size(), EquipBoard::kBagSlots + 1u) << "19 bag slots and the trash";
        ASSERT_EQ(panel->MainGridPoolList.size(), size_t{EquipBoard::kEquipSlots});
        for (const auto& list : {panel->GridPoolList, panel->MainGridPoolList})
            for (const auto& s : list)
                ASSERT_NE(s->template GetComponent<GridPoolItem>(), nullptr) << s->name;
    }
    // Gives a reference into the table itself, so tests set Rate or Add through it. An unknown id
    // throws rather than let a test write to a wrong row.
    static EquipData& Row(int id) {
        for (EquipData& e : Data::EquipData())
            if (e.ID == id) return e;
        throw std::runtime_error("no equipment row " + std::to_string(id));
    }

    // Slot numbers start at 1 and the lists at 0, so bag slot 8 is entry 7. The trash is the last
    // entry of GridPoolList.
    GridPoolItem* SlotView(Slot s) const {
        const auto& list =
            s.place == EquipBoard::Place::Equip ? panel->MainGridPoolList : panel->GridPoolList;
        if (s.place == EquipBoard::Place::Trash) return list.back()->GetComponent<GridPoolItem>();
        return list[static_cast<size_t>(s.number - 1)]->GetComponent<GridPoolItem>();
    }
    eng::Vec2 Centre(eng::GameObject* g) {
        eng::EventSystem::current().UpdateLayouts();
        return eng::RectLayout::ScreenRect(g->transform()).center();
    }
    // A drag from one slot's middle to a point, released there.
    void DragTo(Slot from, eng::Vec2 to) {
        // Each pointer change gets its own frame, and a short move comes before the jump to the
        // target, so the press, the start of the drag, the arrival and the release are seen one
        // after another.
        const eng::Vec2 a = Centre(SlotView(from)->gameObject());
        eng::Input::PointerDown(0, a);
        Step();
        eng::Input::PointerMove(0, a + eng::Vec2(24, 0));
        Step();
        eng::Input::PointerMove(0, to);
        Step();
        eng::Input::PointerUp(0, to);
        Step();
    }
    void Drag(Slot from, Slot to) { DragTo(from, Centre(SlotView(to)->gameObject())); }
    // The item a slot's view shows (0 without a view).
    int ViewId(Slot s) const {
        GridItem* v = SlotView(s)->gridItem.get();
        return v ? v->ItemID : 0;
    }
    bool ViewUnder(Slot s) const {
        GridItem* v = SlotView(s)->gridItem.get();
        return v && v->transform().parent() == &SlotView(s)->transform() &&
               v->transform().localPosition() == eng::Vec3(0);
    }
    // Judged by alpha, not by the active flag; a slot without the image counts as not shown.
    bool MarkerShown(int equipped) const {
        eng::Image* add = SlotView({EquipBoard::Place::Equip, equipped})->Add.get();
        return add && add->color.a > 0.5f;
    }
    EquipBoard::Item At(Slot s) const { return panel->Board()->At(s); }

    UIEquipPanel* panel = nullptr;
    BoardBus bus;
};

using EquipPanelFixture = EquipPanelOn<eng::test::WorldFixture>;

}  // namespace arsenal_test
