#pragma once
#include "game/battle/display/UISceneDesPanel.h"
#include "game/core/UiMananger.h"

namespace battle_test {

// Confirms the level's description panel when it is up, as a player would
// (a level with a description holds the battle until then).
inline void ConfirmDescription() {
    UiMananger* m = UiMananger::Get();
    auto* des =
        m ? dynamic_cast<UISceneDesPanel*>(m->GetUibasic(ClassEnum::UIType::UISceneDesPanel)) : nullptr;
    if (des && des->gameObject()->activeInHierarchy()) des->M_Close();
}

}  // namespace battle_test
