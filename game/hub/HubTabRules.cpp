#include "game/hub/HubTabRules.h"

#include <charconv>

HubTabRules::Switch HubTabRules::LoadEquipData(EquipType from, EquipType to) {
    Switch s;
    if (to == EquipType::Armor) {
        s.openEquipPanel = from != EquipType::Armor;
    } else {
        // Whatever showed last (armour, talents, the store page over either, or
        // nothing yet) gives way to the gun list; a gun page only turns the page.
        s.backToGuns = from != EquipType::WeaponA && from != EquipType::WeaponB;
    }
    if (to == EquipType::WeaponA) s.page = 1;
    if (to == EquipType::WeaponB) s.page = 2;
    return s;
}

float HubTabRules::ScrollX(int k) {
    if (k >= 18) return -5005;
    if (k <= 1) return -540;
    // Items are 273.6 apart; from the third on the list also clears its 160-wide lead.
    return -540 - (static_cast<float>(k - 2) * 273.6f + 160);
}

bool HubTabRules::RowNumber(const std::string& name, int& number) {
    const char* end = name.data() + name.size();
    const auto [ptr, ec] = std::from_chars(name.data(), end, number);
    return ec == std::errc() && ptr == end && !name.empty();
}
