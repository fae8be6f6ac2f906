/*
 * Defines the idle state, which passes its enter and leave hooks straight to RoleState.
 */
#pragma once
#include "game/battle/player/RoleState.h"

// Idle.
class DaijiState : public RoleState {
public:
    explicit DaijiState(PlayerCon* con);
    void DoBeforeEntering() override { RoleState::DoBeforeEntering(); }
    void DoBeforeLeaving() override { RoleState::DoBeforeLeaving(); }
    bool isRun = false;
};
