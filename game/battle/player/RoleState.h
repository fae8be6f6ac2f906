#pragma once
#include "game/battle/player/FSMState.h"

class PlayerCon;

// The base of every player state: any of them can die or run.
class RoleState : public FSMState {
public:
    explicit RoleState(PlayerCon* con);
    void Update() override {}
    void DoBeforeEntering() override {}
    void DoBeforeLeaving() override {}
    // Dies when the body's health has run out.
    void Reason() override;
    void Act() override {}

protected:
    PlayerCon* con_;
};
