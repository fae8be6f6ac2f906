#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

// Where a world point shows on the battle display: projected through the main
// camera to the screen, then into the local plane of the display rectangle
// `rect` (z 0). The floating numbers, the enemy health bar, the enemy pointer
// and the cooldown badges all place themselves this way. False, with `local`
// untouched, when there is no main camera or rectangle, or the rectangle is
// seen edge-on.
bool WorldToDisplay(eng::Vec3 world, eng::GameObject* rect, eng::Vec3& local);
