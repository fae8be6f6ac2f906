#pragma once
#include <string>

#include "engine/core/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiBasic.h"

// The one-pack gift offer: shows and buys the first pack row; "see more"
// closes it and asks the hub for its store (event OpenStore).
class UIStoreGiftBags : public UiBasic {
public:
    eng::Ref<eng::Button> _Get_Button, _close_Button, _MoreAndMore_button;
    eng::Ref<eng::Text> _buybuttong_text, _MoreAndMore_text;
    // What the offered pack holds, from its row: its picture (a crate for a
    // crate pack, diamonds for a diamond pack), its diamonds and its price.
    eng::Ref<eng::Image> _pack_image;
    eng::Ref<eng::Text> _count_text, _price_text;
    std::string _crate_sprite, _diamond_sprite;
    static void Fields(eng::FieldList<UIStoreGiftBags>& f);

    void OnCreate() override;
    void OnStart() override;
    void Buy();
    void SeeMore();
};
