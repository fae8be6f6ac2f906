#pragma once
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerInfo.h"

namespace ClassEnum {

// The page a gun-list item belongs to.
enum class EquipType : int { WeaponA = 0, WeaponB = 1, Armor = 2, Talent = 3, Store = 4, None = 5 };

// One gun of a hub gun list: the views found under the item's object and the
// gun they show. The hubs fill it from the save and redraw it after an upgrade.
struct EquipCompnent {
    eng::Ref<eng::Image> bg, icon, fullLv, UpgradeIcon;
    eng::Ref<eng::CanvasGroup> zhuanbei;   // the "in hand" mark
    eng::Ref<eng::CanvasGroup> seleimage;  // the selection frame
    eng::Ref<eng::GameObject> obj, upgrade, mask;
    eng::Ref<eng::Slider> lvslider;
    eng::Ref<eng::Text> lvsliderText, lv, GoldText, name;
    eng::Ref<eng::ParticleSystem> effects;
    int id = 0;
    EquipType equipType = EquipType::None;
    float Movex = 0;

    // Finds the views under the item's object by their paths (GetEquiCompnent).
    static EquipCompnent FromObject(eng::GameObject* item);
    // Fills the item for owned gun `id`: level, fragments against those the next
    // level needs, icon, price, the marks and the grade frame. A gun the player
    // does not own logs and leaves the item as it was.
    void SetInfo(PlayerInfo& playerInfo, int id);
    // The selection frame shown (alpha 1) or hidden (alpha 0).
    void Setseleimage(bool isopen);
    static int GetUpDebris(int lv);
    // The price of the next level, red when the gold does not reach it.
    void ResetUpgradeIcon(const PlayerInfo& playerInfo);
};

}  // namespace ClassEnum
