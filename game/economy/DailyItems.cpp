/*
 * Opens the award or card panel through UiMananger, then logs an error with the requested id and
 * returns false. Callers must therefore treat the item or chest as not handed out.
 */
#include "game/economy/DailyItems.h"

#include "engine/core/Log.h"
#include "game/core/UiMananger.h"

bool DailyItems::Award(int id, bool isGun) {
    UiMananger::Get()->OpenUi(ClassEnum::UIType::UiNewEquip);
    eng::Log::Error("DailyItems: no new-item award for " + std::string(isGun ? "gun " : "effect ") +
                    std::to_string(id));
    return false;
}

bool DailyItems::OpenChest(int id, int rate) {
    UiMananger::Get()->OpenUi(ClassEnum::UIType::CardShowPanel);
    eng::Log::Error("DailyItems: no card reveal for chest " + std::to_string(id) + " x" +
                    std::to_string(rate));
    return false;
}
