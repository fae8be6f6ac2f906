// The hub's gun card: the gun in hand, redrawn whenever another screen changes it;
// the corner gun model.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/RectLayout.h"
#include "game/core/Data.h"
#include "game/core/ResourceMananger.h"
#include "game/hub/HubRules.h"
#include "game/hub/UiMainPanel.h"

// A missing table row leaves the card as it was. A gun that has a row but is not owned is still
// drawn, with the level shown as "LV:0" and an error logged.
void UiMainPanel::SetGunInfo() {
    const ::GunData* gun = Data::GetGunRow(PlayerInfo->HandA);
    if (!gun) return;  // logged by the lookup
    if (eng::Text* t = WeaponName.get()) t->text = GunTypeName(gun->gunType);
    const ClassEnum::WeaponData* owned = HubRules::OwnedGun(*PlayerInfo, PlayerInfo->HandA);
    if (!owned) eng::Log::Error("UiMainPanel: the gun in hand is not among the owned guns");
    if (eng::Text* t = WeaponLv.get()) t->text = "LV:" + std::to_string(owned ? owned->lv : 0);
    if (eng::Image* icon = WeaponIcon.get()) {
        icon->sprite = ResourceMananger::GetWeaponIconSprite(gun->gunType);
        // Alpha 0 hides the icon while there is no sprite to draw.
        icon->color = eng::Color{1, 1, 1, icon->sprite.empty() ? 0.0f : 1.0f};
    }
}

void UiMainPanel::ResetWeapon() {
    ShineMove();
    ResetGun();
}

void UiMainPanel::ShineMove() {
    eng::GameObject* shine = ShineRect.get();
    if (!shine) return;
    eng::Transform& t = shine->transform();
    eng::Vec3 p = t.localPosition();
    // Only x changes; the strip's height and depth stay. A strip 200 wide starts at -(100 + 540) =
    // -640.
    p.x = -(eng::RectLayout::Size(t).x * 0.5f + 540);
    t.SetLocalPosition(p);
}

// The held reference is dropped before the saved gun list itself is put in a new order.
void UiMainPanel::ResetGun() {
    CurrEquipCompnent.reset();
    HubRules::SortGuns(PlayerInfo->weaponDatas);
}

// With outSide false nothing changes, not even the model on show. Otherwise the last model is
// hidden before the lookup, so an empty page or a hero name without a model ends with none
// visible.
void UiMainPanel::ShowLeftConerWeapon(bool outSide) {
    if (!outSide) return;
    if (eng::GameObject* last = LastShowObj.get()) last->SetActive(false);
    // The clamp keeps the index inside the two pages: page 0 reads slot 0 and page 5 reads slot 1.
    const GunItem& slot = SaveEquip[static_cast<size_t>(std::clamp(WhitchWeaponPage, 1, 2) - 1)];
    const ::GunData* row = slot ? Data::GetGunRow(slot->id) : nullptr;
    if (row)
        if (auto it = ShowWeaponDic.find(row->HeroesName); it != ShowWeaponDic.end() && it->second) {
            it->second->SetActive(true);
            LastShowObj = it->second;
        }
    SetShowWeaponRotate(LastShowObj.get());
}

void UiMainPanel::OnUpdate() {
    TurnSelected();
}
