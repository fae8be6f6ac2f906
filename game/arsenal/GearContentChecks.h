#pragma once
#include "engine/core/JsonTypes.h"
#include "game/core/ContentValidator.h"

// The content checks of the equipment board's prefabs: the panel's slots by
// name, tag and order (the board reads a slot's number from its name and its
// kind from its tag), its totals rows, tutorial pages and fingers, and the
// item view's parts.
class GearContentChecks {
public:
    static void EquipPanel(const eng::Json& root, ContentValidator::Problems& p);
    static void ItemView(const eng::Json& root, ContentValidator::Problems& p);
};
