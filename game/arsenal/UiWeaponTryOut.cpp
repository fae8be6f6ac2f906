/*
 * Shows one gun for trial, freezes game time while the offer is up, and hands the gun over when
 * the video pays out. m_Info fills the panel and leaves the gun's id in the weapon manager's
 * _trialWeaponId. UseNewWeapon asks for the video, and the AdCutWeapon event leads to CutWeapon,
 * which reads that id back. The pay-out and the close button both end in Close, which restores the
 * time scale.
 */
#include "game/arsenal/UiWeaponTryOut.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/arsenal/WeaponDataMnanger.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/GunType.h"
#include "game/core/MyGame.h"
#include "game/core/PanelKit.h"
#include "game/core/RegistrySprites.h"
#include "game/core/ResourceMananger.h"

EW_COMPONENT(UiWeaponTryOut);

namespace {
using kit::SetText;
}  // namespace

void UiWeaponTryOut::Fields(eng::FieldList<UiWeaponTryOut>& f) {
    f.Add("_Tiledes", &UiWeaponTryOut::_Tiledes)
        .Add("_des", &UiWeaponTryOut::_des)
        .Add("_button_text", &UiWeaponTryOut::_button_text)
        .Add("_name", &UiWeaponTryOut::_name)
        .Add("_icon", &UiWeaponTryOut::_icon)
        .Add("_damage_text", &UiWeaponTryOut::_damage_text)
        .Add("_bulletcount_text", &UiWeaponTryOut::_bulletcount_text)
        .Add("damagetext", &UiWeaponTryOut::damagetext)
        .Add("bullettext", &UiWeaponTryOut::bullettext)
        .Add("_qiangkouhuoyan", &UiWeaponTryOut::_qiangkouhuoyan)
        .Add("_houyanImage", &UiWeaponTryOut::_houyanImage)
        .Add("_huoyanSprite", &UiWeaponTryOut::_huoyanSprite)
        .Add("_par", &UiWeaponTryOut::_par)
        .Add("_getBtton", &UiWeaponTryOut::_getBtton)
        .Add("_CloseBtton", &UiWeaponTryOut::_CloseBtton);
}

void UiWeaponTryOut::OnCreate() {
    UIType = ClassEnum::UIType::UiWeaponTryOut;
    // From the first showing until it is destroyed, so the video's pay-out
    // reaches it also when it comes late.
    EventManager::AddEvent<>(UIButtonEvent::AdCutWeapon, this, [this] { CutWeapon(); });
}

void UiWeaponTryOut::OnStart() {
    SetText(_Tiledes, MyGame::GetStrLanguage(STR::Try_Gun));
    SetText(_des, MyGame::GetStrLanguage(STR::full_level_gun));
    SetText(_button_text, MyGame::GetStrLanguage(STR::FREE));
    SetText(_qiangkouhuoyan, MyGame::GetStrLanguage(STR::GUN_Muzzle));
    SetText(damagetext, MyGame::GetStrLanguage(STR::Damage1));
    SetText(bullettext, MyGame::GetStrLanguage(STR::bullet));
    AddEeve();
}

// The old listeners go first, so running this again does not make one tap act twice.
void UiWeaponTryOut::AddEeve() {
    if (eng::Button* b = _CloseBtton.get()) b->onClick.RemoveAllListeners();
    if (eng::Button* b = _getBtton.get()) b->onClick.RemoveAllListeners();
    kit::Wire(_CloseBtton, this, kit::Tap::Free, [this] { Close(); });
    kit::Wire(_getBtton, this, kit::Tap::Guarded, [this] { UseNewWeapon(); });
}

void UiWeaponTryOut::RemoveEeve() {
    UiBasic::RemoveEeve();
    EventManager::Removemag(UIButtonEvent::AdCutWeapon);
}

void UiWeaponTryOut::m_Info(int GunId) {
    auto row = Data::GetGunData(GunId);
    // An unknown gun returns before the panel or the time scale is touched.
    if (!row) return;
    const int grade = row->Grade;
    // Grades count from 1 and the pictures from 0: grade 3 takes _huoyanSprite[2].
    RegistrySprites::Put(_houyanImage.get(), RegistrySprites::At(_huoyanSprite, grade - 1, "_huoyanSprite"));
    if (eng::ParticleSystem* p = _par.get()) p->Play();
    // The scale must be read before it is set to 0, or Close would have nothing to restore. A
    // running scale of 1 is kept as 1 and comes back on closing.
    const float now = eng::Time::timeScale();
    resumeScale_ = now;
    eng::Time::SetTimeScale(0);
    WeaponID = GunId;
    trial_.Forget();
    SetText(_name, GunTypeName(row->gunType));
    eng::Image* icon = _icon.get();
    RegistrySprites::Put(icon, ResourceMananger::GetWeaponIconSprite(row->gunType));
    if (icon) icon->transform().SetLocalScale(eng::Vec3(0.9f));
    WeaponDataMnanger* w = WeaponDataMnanger::Get();
    // Passing true makes M_GetGunData use the fixed trial level even if the player owns this gun
    // at another level. Talents, equipment and the gun effect in use still count.
    const auto stats = w->M_GetGunData(GunId, true);
    w->_trialWeaponId = WeaponID;
    SetText(_damage_text, std::to_string(static_cast<long>(std::round(stats.damage))));
    SetText(_bulletcount_text, std::to_string(stats.bulletcount));
}

void UiWeaponTryOut::UseNewWeapon() {
    if (eng::ParticleSystem* p = _par.get()) p->Stop();
    trial_.Ask();
}

void UiWeaponTryOut::CutWeapon() {
    // The order matters: while the panel is off, the test stops at activeSelf and TakePayOut is
    // not called.
    if (!gameObject()->activeSelf() || !trial_.TakePayOut()) return;
    WeaponDataMnanger* w = WeaponDataMnanger::Get();
    const int gun = w->_trialWeaponId;
    GameMananger* gm = GameMananger::_instance.get();
    // A battle must be running and something must listen for the gun. With no handler the
    // broadcast would reach nobody and the gun would be lost, so it is stored instead.
    const bool inBattle =
        gm && !gm->battleOver() && EventManager::HandlerCount(UIButtonEvent::TryOutNewWeapons) > 0;
    if (inBattle)
        EventManager::Broadcast(UIButtonEvent::TryOutNewWeapons, gun);
    else
        WeaponDataMnanger::HoldTrialGun(gun);  // offered between battles: the next battle takes it
    Close();
}

void UiWeaponTryOut::Close() {
    UiBasic::Close();
    trial_.Forget();
    // Clearing the field afterwards makes a second Close leave the time scale alone, so it cannot
    // undo a pause that began in between.
    if (resumeScale_ > 0) eng::Time::SetTimeScale(resumeScale_);
    resumeScale_ = 0;
}
