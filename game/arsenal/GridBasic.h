#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The base of the equipment item views: the parts of the view found under it
// and the item it shows.
class GridBasic : public eng::Behaviour {
public:
    eng::Ref<eng::Image> Item;  // the item's picture
    eng::Ref<eng::Image> Icon;  // the kind icon
    eng::Ref<eng::Text> text_Level;
    eng::Ref<eng::Text> text_Add;  // the bonus, "+3.50%"
    int ItemID = 0;
    int ItemLevel = 0;
    int Jie = 0;
    int Rate = 0;
    std::array<eng::Ref<eng::Image>, 4> Stars;
    eng::Ref<eng::Image> Max;  // the badge of a final item

    // Finds "Item", "InfoBg/Icon", "InfoBg/Level", "InfoBg/Add", the stars
    // under "StarPool" in order, and "Max".
    virtual void GetInfoComponent();
    virtual void SetInfo(const std::string& sprite_Item, const std::string& spirte_Icon, int Level,
                         const std::string& Add, int Id, int jie, int rate);
};
