#include "game/hub/HubTabRules.h"

#include <algorithm>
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

float HubTabRules::ScrollOffset(int k, float pitch, float hidden) {
    if (k <= 1 || hidden <= 0) return 0;
    return std::clamp(static_cast<float>(k - 1) * pitch, 0.0f, hidden);
}

bool HubTabRules::RowNumber(const std::string& name, int& number) {
    const char* end = name.data() + name.size();
    const auto [ptr, ec] = std::from_chars(name.data(), end, number);
    return ec == std::errc() && ptr == end && !name.empty();
}
