/*
 * Checks that the guide's content fits together and adds one line of text to a shared problem list
 * for each mismatch. A static registration hands CheckGuidance to the content validator; it loads
 * four prefabs, runs the check that belongs to each, then looks into the hub scene. The checks
 * compare prefab JSON with the guide table and do not stop at the first problem, so one run can
 * report several.
 */
#include "game/hub/GuideContentChecks.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/Assets.h"
#include "engine/ui/UiMaterial.h"
#include "game/core/GuideSteps.h"
#include "game/core/PrefabJson.h"
#include "game/core/Tag.h"

namespace {
using eng::Json;
using Problems = ContentValidator::Problems;
namespace pj = prefab_json;

constexpr const char* kLayer = "Hub/NoviceGuidePanel";
constexpr const char* kHub = "Hub/UiMainPanel";
constexpr const char* kTutorial = "Panels/UITutorialPanel";
constexpr const char* kConsole = "Hub/UIGoldfinger";

// The first node of the tree with the tag (null when none).
const Json* Tagged(const Json& node, const std::string& tag) {
    // The node itself is tested before its children, depth first, so with a duplicated tag the
    // outermost or earliest node wins.
    if (node.value("tag", std::string()) == tag) return &node;
    if (const Json* kids = pj::Children(&node))
        for (const Json& c : *kids)
            if (const Json* t = Tagged(c, tag)) return t;
    return nullptr;
}

// Reports a missing root component once and stops there; otherwise each path in the component that
// leads to no node of the prefab becomes its own problem.
void References(const char* where, const Json& root, const char* type, Problems& p) {
    const Json* c = pj::Component(root, type);
    if (!c) {
        p.push_back(std::string(where) + ": no " + type + " at its root");
        return;
    }
    for (const std::string& bad : pj::UnresolvedPaths(root, *c))
        p.push_back(std::string(where) + ": " + bad + ", which is not in the prefab");
}
}  // namespace

void GuideContentChecks::GuideLayer(const GameDB& db, const Json& layer, Problems& p) {
    References(kLayer, layer, "NoviceGuidePanel", p);
    const Json* guide = pj::Component(layer, "NoviceGuidePanel");
    // References has already reported the missing component, so leaving here hides nothing.
    if (!guide) return;
    // The highest ID counts, not the number of rows: IDs 1, 2 and 6 make it 6. It stays 0 without
    // a table.
    int last = 0;
    if (db.noviceGuideDatas)
        for (const auto& row : *db.noviceGuideDatas) last = std::max(last, row.ID);
    // The hubs open and test steps by these names.
    for (std::string_view name :
         {GuideSteps::kStartFirstLevel, GuideSteps::kLookAtNewGun, GuideSteps::kEquipNewGun,
          GuideSteps::kStartWithNewGun, GuideSteps::kClaimTimedCrate, GuideSteps::kOpenCrate}) {
        // Without a guide table this stays false for each name, so a missing table shows up as a
        // full set of missing steps.
        bool found = false;
        if (db.noviceGuideDatas)
            for (const auto& row : *db.noviceGuideDatas) found = found || row.NovDes == name;
        if (!found) p.push_back("the guide table has no step named " + std::string(name));
    }
    auto hands = guide->find("_Click_sprites");
    // The list has to be at least as long as the highest step ID, so a gap in the IDs still needs
    // its entry.
    if (hands == guide->end() || !hands->is_array() || static_cast<int>(hands->size()) < last)
        p.push_back(std::string(kLayer) + ": fewer hands than guide steps");
    const Json* mask = pj::At(layer, guide->value("_mask", std::string()));
    if (!mask || !pj::Component(*mask, "GuidanceEventPenetrate"))
        p.push_back(std::string(kLayer) +
                    ": the mask carries no pass-through, so no tap would reach a target");
    const std::pair<const char*, const char*> materials[] = {
        {"Material/RectGuidanceMat", eng::UiMaterial::kHoleRect},
        {"Material/CircleGuidanceMat", eng::UiMaterial::kHoleCircle}};
    for (const auto& [material, shader] : materials)
        if (eng::UiMaterial::ShaderOf(material) != shader)
            p.push_back(std::string(material) + ": does not name the shader " + shader);
}

void GuideContentChecks::Targets(const GameDB& db, const Json& hub, Problems& p) {
    // Nothing to compare without a table; GuideLayer reports that case through its step names.
    if (!db.noviceGuideDatas) return;
    for (const auto& row : *db.noviceGuideDatas) {
        // The row's Tag number makes the name, not its ID: a row with ID 7 and Tag 3 looks for the
        // prefix followed by 3.
        const std::string tag = std::string(Tag::Nov) + std::to_string(row.Tag);
        const Json* target = Tagged(hub, tag);
        const std::string where = "guide step " + std::to_string(row.ID) + ": ";
        if (!target)
            p.push_back(where + "nothing on the hub is tagged " + tag);
        else if (!pj::Component(*target, "Image"))
            p.push_back(where + "its target " + tag + " has no picture to cut the hole for");
    }
}

void GuideContentChecks::TutorialPages(const Json& root, Problems& p) {
    References(kTutorial, root, "UITutorialPanel", p);
    auto kids = root.find("children");
    if (kids == root.end() || !kids->is_array() || kids->size() < 2)
        p.push_back(std::string(kTutorial) + ": it needs at least two pages");
}

namespace {
void CheckGuidance(const GameDB& db, Problems& p) {
    // Runs a check only on a prefab that loaded. One that cannot be read becomes a problem itself,
    // so a missing file never passes as a check without findings.
    auto read = [&](const char* path, const std::function<void(const Json&)>& check) {
        const eng::Prefab prefab = eng::Assets::LoadPrefab(path);
        if (prefab.valid())
            check(*prefab.spec);
        else
            p.push_back(std::string(path) + ": cannot be read");
    };
    read(kLayer, [&](const Json& j) { GuideContentChecks::GuideLayer(db, j, p); });
    read(kHub, [&](const Json& j) { GuideContentChecks::Targets(db, j, p); });
    read(kTutorial, [&](const Json& j) { GuideContentChecks::TutorialPages(j, p); });
    read(kConsole, [&](const Json& j) { References(kConsole, j, "UIGoldfinger", p); });
    // The hub's battle start reports to the guide, so the hub scene must carry its layer.
    const auto scene = eng::Assets::LoadJsonFile(eng::Assets::Root() + "/Scenes/StartScene.json");
    // Searching the dumped text finds the layer at any depth of the scene. The quotes around the
    // path keep a longer name that merely starts or ends with it from matching.
    if (!scene || scene->dump().find(std::string("\"") + kLayer + "\"") == std::string::npos)
        p.push_back(std::string("StartScene: does not carry ") + kLayer);
}

// The constant exists for the call that initialises it, which registers the check before it can be
// asked for; nothing reads the value, hence maybe_unused.
[[maybe_unused]] const bool registered = ContentValidator::Register(
    "hub.guidance", [](const ContentValidator::Context& c, Problems& p) { CheckGuidance(c.db, p); });
}  // namespace
