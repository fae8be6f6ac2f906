// The content check of the battle display's prefab: every reference of its
// UICon component resolves, the Hero dialogs and pick buttons are there with
// their captions' places, and the red screen flashes carry their pictures (a
// flash without one paints the whole view).
#include <string>

#include "engine/core/Assets.h"
#include "game/battle/level/LevelJson.h"
#include "game/core/ContentValidator.h"

namespace {

using eng::Json;
using Problems = ContentValidator::Problems;

// Serves both as the path the prefab is loaded from and as the prefix of each problem, so a report
// names the asset it was read from.
constexpr const char* kWhere = "UI/UICon";

// Treats each string field of the component other than "type" as a path from the prefab's root and
// looks it up there. Numbers and other non-string values are skipped. The path "." stands for the
// root itself, so it passes without a lookup.
void CheckReferences(const Json& root, const Json& display, Problems& p) {
    for (auto it = display.begin(); it != display.end(); ++it) {
        if (it.key() == "type" || !it->is_string()) continue;
        const std::string path = it->get<std::string>();
        if (path != "." && !level_json::At(root, path))
            p.push_back(std::string(kWhere) + ": " + it.key() + " names '" + path +
                        "', which is not in the prefab");
    }
}

// Builds the list of required paths first, then looks each one up. A missing node gives one
// problem only: the button test sits in the else branch, so it runs just on nodes that exist.
void CheckParts(const Json& root, Problems& p) {
    struct Part {
        std::string path;
        bool button;  // takes clicks
    };
    std::vector<Part> parts = {
        {"ResurrectionPanel/Title", false},
        {"ResurrectionPanel/Resurrection/Text", false},
        {"ResurrectionPanel/ButtonExit/Text", false},
        {"ResurrectionPanel/Resurrection", true},
        {"ResurrectionPanel/ButtonExit", true},
        {"HeroExitPanel/Bg", false},
        {"HeroExitPanel/Title", false},
        {"HeroExitPanel/ButtonExit/Text", false},
        {"HeroExitPanel/ButtonCancel/Text", false},
        {"HeroExitPanel/ButtonExit", true},
        {"HeroExitPanel/ButtonCancel", true},
        {"WaveDes/Text", false},
        {"HitEffects", false},
    };
    // Each skill slot needs two entries: Skill0 to Skill2 must be buttons, and each must hold a
    // Text child for its caption.
    for (int i = 0; i < 3; ++i) {
        const std::string b = "skillButonConObj/buttoncon/Skill" + std::to_string(i);
        parts.push_back({b, true});
        parts.push_back({b + "/Text", false});
    }
    for (int i = 0; i < 4; ++i) parts.push_back({"skillConObj/skillIconCon/Icon" + std::to_string(i), false});
    for (const Part& part : parts) {
        const Json* node = level_json::At(root, part.path);
        if (!node)
            p.push_back(std::string(kWhere) + ": no " + part.path);
        else if (part.button && !level_json::Component(*node, "Button"))
            p.push_back(std::string(kWhere) + ": " + part.path + " is no button");
    }
}

// A missing node, a node without an Image, an unset sprite and a sprite with no .png file all end
// in the same problem, because each step falls through to an empty string.
void CheckFlashes(const Json& root, Problems& p) {
    for (const char* flash : {"playerHitImage", "_HpzTip_image", "hitSpnie"}) {
        const Json* node = level_json::At(root, flash);
        const Json* img = node ? level_json::Component(*node, "Image") : nullptr;
        const std::string sprite = img ? img->value("sprite", std::string()) : std::string();
        if (sprite.empty() || eng::Assets::FindResourceFile(sprite, {".png"}).empty())
            p.push_back(std::string(kWhere) + ": the flash " + flash + " has no picture");
    }
}

// An unreadable prefab ends the check, since the later steps need its root. A missing UICon
// component does not: parts and flashes are still checked, so one run reports as much as it can.
void CheckDisplay(Problems& p) {
    const eng::Prefab prefab = eng::Assets::LoadPrefab(kWhere);
    if (!prefab.valid()) {
        p.push_back(std::string(kWhere) + ": the battle display's prefab cannot be read");
        return;
    }
    const Json& root = *prefab.spec;
    if (const Json* display = level_json::Component(root, "UICon"))
        CheckReferences(root, *display, p);
    else
        p.push_back(std::string(kWhere) + ": no UICon component at its root");
    CheckParts(root, p);
    CheckFlashes(root, p);
}

// The constant exists for its initialiser, which registers the check during static initialisation;
// nothing reads its value.
[[maybe_unused]] const bool registered = ContentValidator::Register(
    "battle.display", [](const ContentValidator::Context&, Problems& p) { CheckDisplay(p); });

}  // namespace
