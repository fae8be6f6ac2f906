#pragma once
#include "game/battle/player/RoleState.h"

// Dead: entering it runs the death sequence (the view turns up, the screen
// darkens, and the battle ends as lost).
class DeadState : public RoleState {
public:
    explicit DeadState(PlayerCon* con);
    void DoBeforeEntering() override {}
    void OnEnable() override;
};
