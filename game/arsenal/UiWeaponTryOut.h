#pragma once
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiBasic.h"
#include "game/core/VideoOffer.h"

// The trial-gun offer (panel type UiWeaponTryOut): one gun at level 50 with
// its bullet damage and clip, to fight with after a rewarded video (ad code
// 20). Game time stands still while it is up; closing gives back the time
// scale it found, and leaves it alone when something else had stopped it.
class UiWeaponTryOut : public UiBasic {
public:
    static constexpr int kVideoCode = 20;

    // ---- scene fields ----
    eng::Ref<eng::Text> _Tiledes, _des, _button_text, _name;
    eng::Ref<eng::Image> _icon;
    eng::Ref<eng::Text> _damage_text, _bulletcount_text, damagetext, bullettext, _qiangkouhuoyan;
    eng::Ref<eng::Image> _houyanImage;
    std::vector<std::string> _huoyanSprite;  // muzzle-flame pictures by grade - 1
    eng::Ref<eng::ParticleSystem> _par;
    eng::Ref<eng::Button> _getBtton, _CloseBtton;
    static void Fields(eng::FieldList<UiWeaponTryOut>& f);

    int WeaponID = 0;

    void OnCreate() override;
    void OnStart() override;
    void AddEeve() override;
    void RemoveEeve() override;
    void Close() override;

    // Fills the offer for gun GunId and stops game time.
    void m_Info(int GunId);
    // The accept button: asks for the video.
    void UseNewWeapon();
    // The video's pay-out: the battle takes the gun.
    void CutWeapon();

private:
    float resumeScale_ = 0;  // the time scale the offer stopped; 0 when it found time stopped
    VideoOffer trial_{kVideoCode, false};
};
