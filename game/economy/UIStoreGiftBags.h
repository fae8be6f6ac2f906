#pragma once
#include "engine/core/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiBasic.h"

// The one-pack gift offer: buys the first pack row; "see more" closes it and
// asks the hub for its store (event OpenStore).
class UIStoreGiftBags : public UiBasic {
public:
    eng::Ref<eng::Button> _Get_Button, _close_Button, _MoreAndMore_button;
    eng::Ref<eng::Text> _buybuttong_text, _MoreAndMore_text;
    static void Fields(eng::FieldList<UIStoreGiftBags>& f);

    void OnCreate() override;
    void OnStart() override;
    void Buy();
    void SeeMore();
};
