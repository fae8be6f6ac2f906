// The content check of the hub's milestone gun teaser: the hub carries it, and
// each of its three name plates is a picture that exists (a missing one would
// leave the teaser with a bare name).
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/JsonTypes.h"
#include "game/core/ContentValidator.h"

namespace {

using eng::Json;
using Problems = ContentValidator::Problems;

constexpr const char* kWhere = "Hub/UiMainPanel";

// The first component of this type anywhere under node.
const Json* FindComponent(const Json& node, const std::string& type) {
    if (auto it = node.find("components"); it != node.end() && it->is_array())
        for (const Json& c : *it)
            if (c.is_object() && c.value("type", std::string()) == type) return &c;
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (const Json& child : *it)
            if (const Json* c = FindComponent(child, type)) return c;
    return nullptr;
}

void CheckTeaser(Problems& p) {
    const eng::Prefab hub = eng::Assets::LoadPrefab(kWhere);
    if (!hub.valid()) {
        p.push_back(std::string(kWhere) + ": the hub's prefab cannot be read");
        return;
    }
    const Json* teaser = FindComponent(*hub.spec, "LevelGunShowMananager");
    if (!teaser) {
        p.push_back(std::string(kWhere) + ": no milestone gun teaser (LevelGunShowMananager)");
        return;
    }
    for (const char* plate : {"_AK47", "_AWM", "_MG34"}) {
        const std::string sprite = teaser->value(plate, std::string());
        if (sprite.empty() || eng::Assets::FindResourceFile(sprite, {".png"}).empty())
            p.push_back(std::string(kWhere) + ": the teaser's plate " + plate + " has no picture");
    }
}

[[maybe_unused]] const bool registered = ContentValidator::Register(
    "hub.gun_teaser", [](const ContentValidator::Context&, Problems& p) { CheckTeaser(p); });

}  // namespace
