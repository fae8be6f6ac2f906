/*
 * Decides whether the mask takes a tap by testing its screen point against the target's rectangle,
 * so the hole's drawn shape plays no part.
 */
#include "game/hub/GuidanceEventPenetrate.h"

#include "engine/core/ComponentTypes.h"
#include "engine/ui/RectLayout.h"

EW_COMPONENT(GuidanceEventPenetrate);

bool GuidanceEventPenetrate::OutsideTarget(eng::Image* target, eng::Vec2 screen) {
    if (!target) return true;
    return !eng::RectLayout::ContainsScreenPoint(target->transform(), screen);
}

bool GuidanceEventPenetrate::IsRaycastLocationValid(eng::Vec2 screen, const eng::Camera*) const {
    return OutsideTarget(_targetImage.get(), screen);
}
