/*
 * Fills the reward panel for one gun or gun-fire effect, writes the item into the player's data,
 * and equips it when the button is pressed. Info comes first: it stores the id and type that Equip
 * later reads, hands over to InfoGun or InfoFire, asks for a save and shrinks the icon to nothing.
 * WaitInfo then grows the icon to a size based on the scale those two left behind.
 */
#include "game/arsenal/UiNewEquip.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TweenManager.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/GunType.h"
#include "game/core/MyGame.h"
#include "game/core/PanelKit.h"
#include "game/core/RegistrySprites.h"
#include "game/core/ResourceMananger.h"
#include "game/core/SaveManangr.h"

EW_COMPONENT(UiNewEquip);

void UiNewEquip::Fields(eng::FieldList<UiNewEquip>& f) {
    f.Add("_icon", &UiNewEquip::_icon)
        .Add("_des", &UiNewEquip::_des)
        .Add("_caption", &UiNewEquip::_caption)
        .Add("_name", &UiNewEquip::_name)
        .Add("_button_text", &UiNewEquip::_button_text)
        .Add("_getbutton", &UiNewEquip::_getbutton)
        .Add("_par", &UiNewEquip::_par)
        .Add("_gunch", &UiNewEquip::_gunch)
        .Add("_gunzen", &UiNewEquip::_gunzen)
        .Add("_firech", &UiNewEquip::_firech)
        .Add("_fireen", &UiNewEquip::_fireen)
        .Add("_ZhuanPanfire", &UiNewEquip::_ZhuanPanfire)
        .Add("_SinFire", &UiNewEquip::_SinFire);
}

void UiNewEquip::OnCreate() {
    UIType = ClassEnum::UIType::UiNewEquip;
    if (eng::Text* t = _button_text.get()) t->text = MyGame::GetStrLanguage(STR::EquipImmediately);
    kit::Wire(_getbutton, this, kit::Tap::Guarded, [this] { Equip(); });
}

void UiNewEquip::Info(int ID, TxAwaredType txAwaredType) {
    id = ID;
    _txAwaredType = txAwaredType;
    PlayerInfo = &SaveManangr::Get()->PlayerInfo();
    if (txAwaredType == TxAwaredType::Gun)
        InfoGun();
    else
        InfoFire();
    SaveManangr::SaveSoon();  // showing it granted the item
    // At zero size the icon is invisible until WaitInfo tweens it up.
    if (eng::Image* i = _icon.get()) i->transform().SetLocalScale(eng::Vec3(0));
}

void UiNewEquip::InfoGun() {
    if (eng::Image* d = _des.get()) d->sprite = MyGame::Language == "CH" ? _gunch : _gunzen;
    if (eng::Text* t = _caption.get()) t->text = MyGame::GetStrLanguage(STR::new_Weapon);
    auto row = Data::GetGunData(id);
    std::vector<ClassEnum::WeaponData>& owned = PlayerInfo->weaponDatas;
    // A gun already owned is not added a second time, so its stored level is kept. An id without a
    // table row adds nothing either.
    const bool has = std::any_of(owned.begin(), owned.end(), [this](const auto& w) { return w.id == id; });
    if (!has && row) owned.emplace_back(id, 1, row->Grade);
    std::string picture, label;
    if (row) {
        picture = ResourceMananger::GetWeaponIconSprite(row->gunType);
        label = GunTypeName(row->gunType);
    }
    eng::Image* icon = _icon.get();
    RegistrySprites::Put(icon, picture);
    if (eng::Text* t = _name.get()) t->text = label;
    if (icon) {
        icon->SetNativeSize();
        icon->transform().SetLocalEulerAngles(eng::Vec3(0, 0, 10));
    }
    scale = 1.5f;
}

void UiNewEquip::InfoFire() {
    // Both lists grow to at least kEffects entries, padded with 0, and a longer list is never cut.
    // The write at id - 1 below relies on this.
    PlayerInfo->ParticleUnlock.resize(std::max<size_t>(PlayerInfo->ParticleUnlock.size(), kEffects), 0);
    PlayerInfo->ParticleNowTarget.resize(std::max<size_t>(PlayerInfo->ParticleNowTarget.size(), kEffects), 0);
    if (eng::Image* d = _des.get()) d->sprite = MyGame::Language == "CH" ? _firech : _fireen;
    if (eng::Text* t = _caption.get()) t->text = MyGame::GetStrLanguage(STR::new_GunEffect);
    // Effect ids start at 1 and the list at 0, so id 1 unlocks entry 0 and id 23 entry 22. An id
    // outside that range is logged, and the panel is still filled.
    if (id >= 1 && id <= kEffects)
        PlayerInfo->ParticleUnlock[static_cast<size_t>(id - 1)] = 1;
    else
        eng::Log::Error("UiNewEquip: no gun effect " + std::to_string(id));
    eng::Image* icon = _icon.get();
    // For ids other than 16 and 6 the icon keeps the picture it already has.
    if (icon && id == 16) RegistrySprites::Put(icon, _SinFire);
    if (icon && id == 6) RegistrySprites::Put(icon, _ZhuanPanfire);
    const ParticleData* row = Data::GetParticleData(id);
    if (eng::Text* t = _name.get()) t->text = " + " + std::to_string(row ? row->Power : 0) + " % ";
    if (icon) {
        icon->SetNativeSize();
        // Undoes the 10 degree tilt InfoGun gives this same icon.
        icon->transform().SetLocalEulerAngles(eng::Vec3(0));
    }
    scale = 1.44f;
}

void UiNewEquip::WaitInfo() {
    if (eng::ParticleSystem* p = _par.get()) p->Play();
    eng::Image* icon = _icon.get();
    if (!icon) return;
    // The icon settles 0.2 above scale: at 1.7 for a gun and 1.64 for an effect. OutBack
    // overshoots that size before coming back to it.
    eng::Tweens::Scale(icon->transform(), scale + 0.2f, 0.5f)
        ->SetEase(eng::Ease::OutBack)
        ->SetTarget(icon->gameObject());
}

void UiNewEquip::Equip() {
    if (!PlayerInfo) PlayerInfo = &SaveManangr::Get()->PlayerInfo();
    if (_txAwaredType == TxAwaredType::GunFire) {
        // The index counts from 1 like the effect ids; the damage calculation in WeaponDataMnanger
        // reads 0 as no effect.
        PlayerInfo->ParticleIndex = id;
        Close();
    } else {
        // HandA changes before the broadcasts, so a handler that reads it finds the new gun.
        PlayerInfo->HandA = id;
        EventManager::Broadcast(UIButtonEvent::ResetWeapon);
        // The hub's gun card shows the gun in hand.
        EventManager::Broadcast(UIButtonEvent::FreshMainSceneGunInfo);
        Close();
    }
    kit::Play(DBMusic::ChooseGun);
    if (eng::ParticleSystem* p = _par.get()) p->Stop();
    if (GameMananger* gm = GameMananger::_instance.get()) gm->ShowTips(MyGame::GetStrLanguage(STR::Equipped));
}
