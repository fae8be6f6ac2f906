#pragma once
#include "game/battle/player/RoleState.h"

// Running between posts. The player's machine does not hold it.
class RunState : public RoleState {
public:
    explicit RunState(PlayerCon* con);
    void DoBeforeEntering() override {}
    void OnEnable() override;
};
