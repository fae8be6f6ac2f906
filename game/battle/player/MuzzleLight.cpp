/*
 * Registers the muzzle light as a component and lists its fields.
 */
#include "game/battle/player/MuzzleLight.h"

void MuzzleLight::Fields(eng::FieldList<MuzzleLight>& f) {
    EW_FIELDS(f, MuzzleLight, color, range, on);
}
EW_COMPONENT(MuzzleLight);
