#include "game/battle/player/MuzzleLight.h"

void MuzzleLight::Fields(eng::FieldList<MuzzleLight>& f) {
    f.Add("color", &MuzzleLight::color).Add("range", &MuzzleLight::range).Add("on", &MuzzleLight::on);
}
EW_COMPONENT(MuzzleLight);
