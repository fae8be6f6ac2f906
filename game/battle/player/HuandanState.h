/*
 * Defines the reload state, which keeps RoleState's enter and leave hooks and overrides Reason.
 */
#pragma once
#include "game/battle/player/RoleState.h"

// Reloading.
class HuandanState : public RoleState {
public:
    explicit HuandanState(PlayerCon* con);
    void DoBeforeEntering() override { RoleState::DoBeforeEntering(); }
    void DoBeforeLeaving() override { RoleState::DoBeforeLeaving(); }
    void Reason() override;
};
