#pragma once
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/hub/EquipCompnent.h"

namespace ClassEnum {

// The detail card of the gun selected in a hub gun list: name and level, icon,
// damage now and after the next level, and the clip.
struct WeaponShowObj {
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> nameLvText;
    eng::Ref<eng::Slider> sliderDmage1, sliderDmage2, sliderbullet1, sliderbullet2;
    eng::Ref<eng::Text> damatext, bullettext;
    eng::Ref<eng::ParticleSystem> Par;

    // Fills the card for the item's gun at the level of `weaponData`. These are
    // the hub's own display figures (each level shows 20 more), not the battle's.
    void Show(const EquipCompnent& equipCompnent, const WeaponData& weaponData);

    // The two card lines: the figure in white, the gain in green.
    static std::string DamageLine(float dps, int lv);
    static std::string BulletLine(int bulletCount);
};

}  // namespace ClassEnum
