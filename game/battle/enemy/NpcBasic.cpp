/*
 * Holds the two shared reactions of a drone's carrier: leaving the battle with its drone and
 * resizing its shadow.
 */
#include "game/battle/enemy/NpcBasic.h"

#include "engine/core/TweenManager.h"
#include "game/battle/level/Wave.h"
#include "game/battle/level/WaveMnanger.h"

EW_COMPONENT(NpcBasic);

void NpcBasic::Weapon(float d) {
    // Other weapon kinds and values above 0 are ignored, so only a destroyed drone takes its
    // carrier out.
    if (d > 0 || weaponType != ClassEnum::WeaponType::UAV) return;
    if (shadowSprite) shadowSprite->SetActive(false);
    IsAttack = false;
    isDie = true;
    Stop();
    if (::Wave* w = m_Wave.get()) w->RemoveBasic(this);
    if (WaveMnanger* wm = WaveMnanger::_instance.get()) wm->RemoveTrgetObj(gameObject());
}

void NpcBasic::ScaleShadow(bool up, float time) {
    eng::GameObject* s = shadowSprite.get();
    if (!s) return;
    eng::Tweens::Scale(s->transform(), up ? 0.5f : 0.35f, time)->SetTarget(s);
}
