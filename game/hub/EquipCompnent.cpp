/*
 * Binds the parts of one gun item in the list and fills them from the player's save. FromObject
 * collects the parts, SetInfo chooses the gun and draws it, and ResetUpgradeIcon later refreshes
 * the price for that same gun. The parts are tested before use, so an item may lack some of them.
 */
#include "game/hub/EquipCompnent.h"

#include "engine/core/Log.h"
#include "game/core/Data.h"
#include "game/core/GuideSteps.h"
#include "game/core/PanelKit.h"
#include "game/core/Resource.h"
#include "game/core/ResourceMananger.h"
#include "game/hub/HubRules.h"
#include "game/hub/NoviceGuidePanel.h"

namespace ClassEnum {
namespace {
using kit::Part;
using kit::Show;

}  // namespace

EquipCompnent EquipCompnent::FromObject(eng::GameObject* item) {
    EquipCompnent e;
    // A null item gives an empty binding, not an error.
    if (!item) return e;
    e.obj = item;
    e.icon = Part<eng::Image>(item, "Icon");
    if (eng::Image* i = e.icon.get()) i->transform().SetLocalScale({1, 1, 1});
    e.seleimage = Part<eng::CanvasGroup>(item, "seleimage");
    e.zhuanbei = Part<eng::CanvasGroup>(item, "zhuabbei");
    e.upgrade = Part<eng::GameObject>(item, "Upgrade");
    e.effects = Part<eng::ParticleSystem>(item, "effects");
    e.lvslider = Part<eng::Slider>(item, "LockInfo/LevelSlider");
    e.lvsliderText = Part<eng::Text>(item, "LockInfo/SliderText");
    e.lv = Part<eng::Text>(item, "LockInfo/Lv");
    e.GoldText = Part<eng::Text>(item, "Upgrade/Gold");
    e.mask = Part<eng::GameObject>(item, "LockInfo/Mask");
    e.fullLv = Part<eng::Image>(item, "LockInfo/LevelSlider/Fill Area/Sum");
    e.UpgradeIcon = Part<eng::Image>(item, "UpgradeIcon");
    e.name = Part<eng::Text>(item, "Name");
    e.bg = item->GetComponent<eng::Image>();
    return e;
}

void EquipCompnent::SetInfo(PlayerInfo& playerInfo, int gunId) {
    // For a gun that isn't owned, nothing is drawn and id keeps its earlier value.
    const WeaponData* w = HubRules::OwnedGun(playerInfo, gunId);
    if (!w) {
        eng::Log::Error("EquipCompnent: the gun " + std::to_string(gunId) + " is not owned");
        return;
    }
    id = gunId;
    // The need is that of the next level: a gun at level 3 asks for level 4. If that were 10 and
    // the player had 7, the text would be "7/10", the slider 0.7, and the three marks below would
    // stay hidden.
    const int need = GetUpDebris(w->lv + 1);
    const bool enough = w->count >= need;
    if (eng::Text* t = lv.get()) t->text = "Lv:" + std::to_string(w->lv);
    if (eng::Text* t = lvsliderText.get()) t->text = std::to_string(w->count) + "/" + std::to_string(need);
    if (eng::Slider* s = lvslider.get()) s->SetValue(static_cast<float>(w->count) / static_cast<float>(need));
    const ::GunData* row = Data::GetGunRow(gunId);
    if (eng::Image* i = icon.get(); i && row) i->sprite = ResourceMananger::GetWeaponIconSprite(row->gunType);
    if (eng::Text* t = GoldText.get()) t->text = std::to_string(HubRules::UpgradeCost(w->lv));
    Show(fullLv.get(), enough);
    Show(mask, enough);
    Show(UpgradeIcon.get(), enough);
    // HandA holds the id of the gun to mark. The mark is switched by alpha, so its object stays
    // active.
    if (eng::CanvasGroup* g = zhuanbei.get()) g->alpha = gunId == playerInfo.HandA ? 1.0f : 0.0f;
    // The guide's gun step on the second mission points at choosing a gun, not upgrading one.
    if (playerInfo.wave == 2 && NoviceGuidePanel::_instance &&
        GuideSteps::Is(NoviceGuidePanel::_instance->_novId, GuideSteps::kLookAtNewGun))
        Show(upgrade, false);
    if (eng::Image* b = bg.get(); b && row) {
        const Resource* r = Resource::Get();
        const int grade = row->Grade;
        // Grades start at 1 and the list at 0, so grade 1 takes entry 0. A grade outside the list
        // leaves the background as it was.
        if (r && grade >= 1 && grade <= static_cast<int>(r->_gunbg.size()))
            b->sprite = r->_gunbg[static_cast<size_t>(grade - 1)];
    }
}

void EquipCompnent::Setseleimage(bool isopen) {
    if (eng::CanvasGroup* g = seleimage.get()) g->alpha = isopen ? 1.0f : 0.0f;
}

int EquipCompnent::GetUpDebris(int level) {
    return HubRules::GetUpDebris(level);
}

// Uses the id stored by SetInfo, so that has to come first. The price turns red when gold is
// short: at a price of 200, 199 gold shows red and 200 shows white.
void EquipCompnent::ResetUpgradeIcon(const PlayerInfo& playerInfo) {
    const WeaponData* w = HubRules::OwnedGun(playerInfo, id);
    eng::Text* t = GoldText.get();
    if (!w || !t) return;
    const int price = HubRules::UpgradeCost(w->lv);
    t->text = std::to_string(price);
    t->color = playerInfo.gold < price ? eng::Color{1, 0, 0, 1} : eng::Color{1, 1, 1, 1};
}

}  // namespace ClassEnum
