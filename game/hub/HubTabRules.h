#pragma once
#include <string>

#include "game/hub/EquipCompnent.h"

// The rules of the second hub's lower tabs and gun list, apart from the
// screen: what a tab switch does, where the gun list scrolls to, which talent
// row a button belongs to.
class HubTabRules {
public:
    using EquipType = ClassEnum::EquipType;

    // What switching from tab `from` to tab `to` does.
    struct Switch {
        bool openEquipPanel = false;  // the equipment tab comes up: its panel opens, the lists hide
        bool backToGuns = false;      // the gun list comes back: the equipment panel is told to close
        int page = 0;                 // the gun page to show, 1 or 2; 0 for none
    };
    static Switch LoadEquipData(EquipType from, EquipType to);

    // How far the gun list scrolls to bring the item at position k (-1 when it
    // is not in the list) into view: none for the first two, else the item
    // before it at the view's left edge, never past the list's end. `pitch` is
    // one item and its gap, `hidden` the part of the list wider than the view.
    static float ScrollOffset(int k, float pitch, float hidden);

    // The number a talent row is named by ("1" for the first); false when the
    // name is not a plain number.
    static bool RowNumber(const std::string& name, int& number);
};
