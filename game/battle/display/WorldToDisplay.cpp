/*
 * Chains two projections, world to screen and then screen to the rectangle's plane, and writes the
 * result only once both have worked.
 */
#include "game/battle/display/WorldToDisplay.h"

#include "engine/core/Camera.h"
#include "engine/ui/RectLayout.h"

bool WorldToDisplay(eng::Vec3 world, eng::GameObject* rect, eng::Vec3& local) {
    eng::Camera* cam = eng::Camera::main();
    if (!cam || !rect) return false;
    const eng::Vec3 sp = cam->WorldToScreenPoint(world);
    eng::Vec2 p(0);
    if (!eng::RectLayout::ScreenPointToLocalPoint(rect->transform(), eng::Vec2(sp.x, sp.y), p)) return false;
    local = eng::Vec3(p.x, p.y, 0);
    return true;
}
