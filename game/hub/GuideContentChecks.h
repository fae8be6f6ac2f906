#pragma once
#include "engine/core/JsonTypes.h"
#include "game/core/ContentValidator.h"
#include "game/core/GameDB.h"

// The content checks of the guidance: the guide layer's parts and the hole
// materials, a target for every guide step on the hub (tagged "Nov" + its Tag,
// with a picture to cut the hole for), the hub scene carrying the layer, and
// the tutorial pages and console wiring.
class GuideContentChecks {
public:
    static void GuideLayer(const GameDB& db, const eng::Json& layer, ContentValidator::Problems& p);
    static void Targets(const GameDB& db, const eng::Json& hub, ContentValidator::Problems& p);
    static void TutorialPages(const eng::Json& root, ContentValidator::Problems& p);
};
