/*
 * Declares the state held during a gun swap; its hooks pass straight to RoleState, and Reason
 * alone decides when the swap is over.
 */
#pragma once
#include <string>

#include "game/battle/player/RoleState.h"

// Swapping guns.
class SwappedGunsState : public RoleState {
public:
    explicit SwappedGunsState(PlayerCon* con);
    void DoBeforeEntering() override { RoleState::DoBeforeEntering(); }
    void DoBeforeLeaving() override { RoleState::DoBeforeLeaving(); }
    void Reason() override;
    void Act() override { RoleState::Act(); }
    std::string gunsPosition = "GunPosition";
    bool isSwapped = true;
};
