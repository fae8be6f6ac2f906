#pragma once
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerInfo.h"
#include "game/core/UiBasic.h"

// Offers one gun for gold (panel type UIUnlockPanel): its picture, name, clip
// and damage, and its price. Buying pays and the gun joins the owned guns.
class UIUnlockPanel : public UiBasic {
public:
    // ---- scene fields ----
    eng::Ref<eng::GameObject> btn_Close, btn_Yes;
    eng::Ref<eng::Text> text_Name, text_Size, text_Damage, text_Money;
    eng::Ref<eng::Image> image_Weapon;
    eng::Ref<eng::ParticleSystem> LightPar;
    static void Fields(eng::FieldList<UIUnlockPanel>& f);

    // ---- code fields ----
    int id = 0;     // the gun shown
    int money = 0;  // its price
    ::PlayerInfo* playerInfo = nullptr;

    void OnCreate() override;
    void OnStart() override;
    // Pops in showing the gun the game manager holds for unlocking.
    void Active() override;
    // Pays and grants the gun; short of gold it only tells so.
    void Buy();
    void PanelClose();

private:
    void ShowGun(int gunId);
};
