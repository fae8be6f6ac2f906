#pragma once
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerInfo.h"
#include "game/core/UiBasic.h"
#include "game/core/services/ChestLinks.h"

// Announces a newly won gun or gun-fire effect (panel type UiNewEquip) with a
// growing icon, a burst and one button that equips it. Filling the panel is
// what grants the item: the gun joins the owned guns, the effect is unlocked.
class UiNewEquip : public UiBasic, public INewItemPanel {
public:
    using TxAwaredType = ClassEnum::TxAwaredType;
    static constexpr int kEffects = 23;

    // ---- scene fields ----
    eng::Ref<eng::Image> _icon;
    eng::Ref<eng::Image> _des;     // the caption picture
    eng::Ref<eng::Text> _caption;  // the caption's words, drawn over it in the player's language
    eng::Ref<eng::Text> _name;
    eng::Ref<eng::Text> _button_text;
    eng::Ref<eng::Button> _getbutton;
    eng::Ref<eng::ParticleSystem> _par;
    // Caption pictures by language, and the two effect icons.
    std::string _gunch, _gunzen, _firech, _fireen;
    std::string _ZhuanPanfire, _SinFire;
    static void Fields(eng::FieldList<UiNewEquip>& f);

    // ---- code fields ----
    int id = 0;
    TxAwaredType _txAwaredType = TxAwaredType::Gun;
    ::PlayerInfo* PlayerInfo = nullptr;
    float scale = 1.5f;  // the icon's size before the pop

    void OnCreate() override;
    void WaitInfo() override;
    // Fills the panel for gun or effect `id` and grants it.
    void Info(int id, TxAwaredType txAwaredType) override;
    // The button: equips the item and closes.
    void Equip();

private:
    void InfoGun();
    void InfoFire();
};
