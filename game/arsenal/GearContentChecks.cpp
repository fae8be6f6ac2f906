/*
 * Checks that the equipment panel and item prefabs have the shape the board's screens rely on,
 * adding a line of text for each mismatch found. The callback registered as "arsenal.gear" runs
 * CheckGear, which loads both prefabs and hands each JSON root to its check. EquipPanel finds the
 * panel component and passes it on to Pools and Tutorial, which resolve the paths held in its
 * fields against the root.
 */
#include "game/arsenal/GearContentChecks.h"

#include <string>

#include "engine/core/Assets.h"
#include "game/arsenal/EquipBoard.h"
#include "game/arsenal/UIEquipPanel.h"
#include "game/core/PrefabJson.h"

namespace {
using eng::Json;
using Problems = ContentValidator::Problems;
namespace pj = prefab_json;

constexpr const char* kPanel = "Panels/UIEquipPanel";
constexpr const char* kItem = "Item";

using pj::Children;

// The slots under a pool: numbered from 1 by name, each a slot of the tag.
void Slots(const Json& pool, const char* tag, int count, const char* child, Problems& p) {
    const Json* kids = Children(&pool);
    const int have = kids ? static_cast<int>(kids->size()) : 0;
    // Stops at the shorter of the expected and the actual count; the caller reports a wrong
    // number, so a short pool does not add a message for each slot it lacks.
    for (int i = 0; i < count && i < have; ++i) {
        const Json& s = (*kids)[static_cast<size_t>(i)];
        const std::string where = std::string(kPanel) + ": " + tag + " slot " + std::to_string(i + 1);
        // Names count from 1 while the array counts from 0, so the child at index 0 must be named
        // "1".
        if (s.value("name", std::string()) != std::to_string(i + 1))
            p.push_back(where + " is not named by its number");
        if (s.value("tag", std::string()) != tag) p.push_back(where + " is not tagged " + tag);
        if (!pj::Component(s, "GridPoolItem")) p.push_back(where + " carries no slot component");
        if (child && !pj::Child(s, child)) p.push_back(where + " has no " + child);
    }
}

void Pools(const Json& root, const Json& panel, Problems& p) {
    // The panel's field holds a path, and this resolves it to a node. An empty or unresolved path
    // is reported here and gives null, so the block that asked for the pool is skipped without a
    // second message.
    auto pool = [&](const char* field) -> const Json* {
        const std::string path = panel.value(field, std::string());
        const Json* n = path.empty() ? nullptr : pj::At(root, path);
        if (!n) p.push_back(std::string(kPanel) + ": no " + field);
        return n;
    };
    if (const Json* equip = pool("MainGridPool")) {
        if (!Children(equip) || Children(equip)->size() != EquipBoard::kEquipSlots)
            p.push_back(std::string(kPanel) + ": MainGridPool does not hold the 5 equipped slots");
        Slots(*equip, "Equip", EquipBoard::kEquipSlots, "Add", p);
    }
    if (const Json* bag = pool("GridPool")) {
        const Json* kids = Children(bag);
        // The trash sits behind the bag slots, so the pool needs one child more than kBagSlots.
        // The slots are looked at only when the count is right, because the trash is found by its
        // position as the last child.
        if (!kids || kids->size() != EquipBoard::kBagSlots + 1) {
            p.push_back(std::string(kPanel) + ": GridPool does not hold the 19 bag slots and the trash");
        } else {
            Slots(*bag, "Bag", EquipBoard::kBagSlots, nullptr, p);
            const Json& trash = kids->back();
            if (trash.value("tag", std::string()) != "Trash" || !pj::Child(trash, "Trash_red") ||
                !pj::Component(trash, "GridPoolItem"))
                p.push_back(std::string(kPanel) + ": the last bag child is no trash slot with its Trash_red");
        }
    }
    if (const Json* rows = pool("InfoPool")) {
        const Json* kids = Children(rows);
        bool ok = kids && kids->size() == UIEquipPanel::kRows;
        // Testing ok first keeps a missing list from being dereferenced, and it also ends the loop
        // at the first bad row, so the pool yields one message at most.
        for (size_t i = 0; ok && i < kids->size(); ++i) {
            const Json* num = pj::Child((*kids)[i], "Num");
            ok = num && pj::Component(*num, "Text");
        }
        if (!ok) p.push_back(std::string(kPanel) + ": InfoPool needs 6 rows, each with a text Num");
    }
}

void Tutorial(const Json& root, const Json& panel, Problems& p) {
    const Json* pages = pj::At(root, panel.value("NewTutorial", std::string()));
    if (!Children(pages) || Children(pages)->size() != UIEquipPanel::kTutorialPages)
        p.push_back(std::string(kPanel) + ": NewTutorial needs one page per tutorial step");
    auto fingers = panel.find("fingerImages");
    if (fingers == panel.end() || !fingers->is_array() || fingers->size() != UIEquipPanel::kTutorialPages) {
        p.push_back(std::string(kPanel) + ": one finger per tutorial step");
        // The loop below dereferences the iterator, so a missing or misshapen list has to leave
        // here.
        return;
    }
    for (const Json& f : *fingers) {
        const std::string path = f.is_string() ? f.get<std::string>() : "";
        // Drops the last part of the path: "A/B/Finger" gives "A/B", and the two positions are
        // then looked up as "A/B/Pos1" and "A/B/Pos2".
        const std::string parent = path.substr(0, path.rfind('/'));
        if (!pj::At(root, parent + "/Pos1") || !pj::At(root, parent + "/Pos2"))
            p.push_back(std::string(kPanel) + ": the finger " + path + " has no Pos1 and Pos2 beside it");
    }
}
}  // namespace

void GearContentChecks::EquipPanel(const Json& root, Problems& p) {
    const Json* panel = pj::Component(root, "UIEquipPanel");
    if (!panel) {
        p.push_back(std::string(kPanel) + ": no UIEquipPanel at its root");
        // Everything after this reads the component's fields, so without it there is nothing more
        // to check.
        return;
    }
    for (const std::string& bad : pj::UnresolvedPaths(root, *panel, {"sprites"}))
        p.push_back(std::string(kPanel) + ": " + bad + ", which is not in the prefab");
    auto icons = panel->find("sprites");
    if (icons == panel->end() || !icons->is_array() || icons->size() != 6) {
        p.push_back(std::string(kPanel) + ": sprites needs the six kind icons");
    } else {
        // These entries name picture files among the resources, not nodes of the prefab. The
        // string test comes first because get<std::string>() throws on any other type; dump() can
        // print an entry of either sort.
        for (const Json& s : *icons)
            if (!s.is_string() || eng::Assets::FindResourceFile(s.get<std::string>(), {".png"}).empty())
                p.push_back(std::string(kPanel) + ": the kind icon " + s.dump() + " has no picture");
    }
    auto particles = panel->find("ComposePar");
    if (particles == panel->end() || !particles->is_array() || particles->size() != 4)
        p.push_back(std::string(kPanel) + ": ComposePar needs one particle system per tier");
    Pools(root, *panel, p);
    Tutorial(root, *panel, p);
}

void GearContentChecks::ItemView(const Json& root, Problems& p) {
    if (!pj::Component(root, "GridItem")) p.push_back(std::string(kItem) + ": no GridItem at its root");
    // Each missing part gets its own message, so one run lists them all.
    for (const char* part : {"Item", "InfoBg/Icon", "InfoBg/Level", "InfoBg/Add", "Max"})
        if (!pj::At(root, part)) p.push_back(std::string(kItem) + ": no " + part);
    const Json* stars = Children(pj::At(root, "StarPool"));
    if (!stars || stars->size() != 4) p.push_back(std::string(kItem) + ": StarPool needs four stars");
}

namespace {
void CheckGear(Problems& p) {
    for (auto [path, check] : {std::pair{kPanel, &GearContentChecks::EquipPanel},
                               std::pair{kItem, &GearContentChecks::ItemView}}) {
        const eng::Prefab prefab = eng::Assets::LoadPrefab(path);
        if (!prefab.valid()) {
            p.push_back(std::string(path) + ": cannot be read");
            // An unreadable prefab has no spec to hand on; the loop still goes on to the other
            // one.
            continue;
        }
        check(*prefab.spec, p);
    }
}

// Initialising this constant is what registers the check. Nothing reads its value, hence the
// maybe_unused.
[[maybe_unused]] const bool registered = ContentValidator::Register(
    "arsenal.gear", [](const ContentValidator::Context&, Problems& p) { CheckGear(p); });
}  // namespace
