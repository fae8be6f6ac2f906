/*
 * Defines the firing state, which has its own Reason and Act, while entering and leaving stay with
 * RoleState.
 */
#pragma once
#include "game/battle/player/RoleState.h"

// Firing.
class KaiqiangdanfaState : public RoleState {
public:
    explicit KaiqiangdanfaState(PlayerCon* con);
    void DoBeforeEntering() override { RoleState::DoBeforeEntering(); }
    void DoBeforeLeaving() override { RoleState::DoBeforeLeaving(); }
    void Reason() override;
    void Act() override;
    // Resolves the controller's last aim hit.
    void Attack();
    float timer = 0;
};
