/*
 * Turns a gun's table row and its saved level into the figures, bars and texts of the detail card.
 * Show looks the row up once and feeds it to the small formatting helpers, so bars and text use
 * the same damage formula. An unknown gun leaves the card unchanged.
 */
#include "game/hub/WeaponShowObj.h"

#include <charconv>
#include <cmath>

#include "game/core/Data.h"
#include "game/core/ResourceMananger.h"

namespace ClassEnum {
namespace {
// The shortest text that reads back as the same float ("120", "97.5").
std::string Shortest(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

float CardDamage(float dps, int lv) {
    // Level 1 shows the table value itself: 100 stays 100 at level 1 and becomes 140 at level 3.
    return dps - 20 + 20 * static_cast<float>(lv);
}

void SetBar(const eng::Ref<eng::Slider>& s, float v) {
    if (eng::Slider* slider = s.get()) slider->SetValue(v);
}
}  // namespace

std::string WeaponShowObj::DamageLine(float dps, int lv) {
    return "<color=#FFFFFF>" + Shortest(CardDamage(dps, lv)) + "</color> +<color=#00FF00>20</color>";
}

std::string WeaponShowObj::BulletLine(int bulletCount) {
    return "<color=#FFFFFF>" + std::to_string(bulletCount) + "</color> +<color=#00FF00>0</color>";
}

void WeaponShowObj::Show(const EquipCompnent& equipCompnent, const WeaponData& weaponData) {
    const ::GunData* row = Data::GetGunRow(equipCompnent.id);
    if (!row) return;  // logged by the lookup
    if (eng::ParticleSystem* p = Par.get()) {
        p->Stop();
        p->Play();
    }
    const int lv = weaponData.lv;
    if (eng::Text* t = nameLvText.get())
        t->text = std::string(GunTypeName(row->gunType)) + ":LV " + std::to_string(lv);
    if (eng::Image* i = icon.get()) {
        i->transform().SetLocalScale({1, 1, 1});
        i->sprite = ResourceMananger::GetWeaponIconSprite(row->gunType);
        // The native size comes from the sprite, so the sprite must be assigned first.
        i->SetNativeSize();
    }
    // With Dps 97.5 the scale is 1097, so at level 1 the bars stand at 97.5 / 1097 and 117.5 /
    // 1097, about 0.09 and 0.11.
    const float scale = static_cast<float>(static_cast<int>(std::trunc(row->Dps)) + 1000);
    SetBar(sliderDmage1, CardDamage(row->Dps, lv) / scale);
    SetBar(sliderDmage2, (CardDamage(row->Dps, lv) + 20) / scale);
    SetBar(sliderbullet1, 0.5f);
    SetBar(sliderbullet2, 0.5f);
    if (eng::Text* t = damatext.get()) t->text = DamageLine(row->Dps, lv);
    if (eng::Text* t = bullettext.get()) t->text = BulletLine(row->BulletCount);
}

}  // namespace ClassEnum
