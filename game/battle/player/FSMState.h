#pragma once
#include <map>

#include "game/battle/player/Transition.h"
#include "game/core/GunType.h"

class FSMSystem;

// One state of the player's machine: the transitions it accepts and what it
// does on entering and leaving. The machine is told about itself when the
// state is added, so a state's decisions can perform transitions on it.
class FSMState {
public:
    virtual ~FSMState() = default;

    // Refused (with a log line) for NullTransition, NullStateID or a
    // transition the state already has.
    void AddTransition(Transition trans, StateID id);
    void DeleteTransition(Transition trans);
    // The target of trans, NullStateID when the state has none.
    StateID GetOutputState(Transition trans) const;

    StateID ID() const { return stateID; }

    virtual void Update() = 0;
    virtual void DoBeforeEntering() = 0;
    virtual void DoBeforeLeaving() = 0;
    virtual void Reason() = 0;
    virtual void Act() = 0;
    virtual void OnEnable() {}
    virtual void CutGun(GunType /*gunType*/) {}

    std::map<Transition, StateID> map;
    StateID stateID = StateID::NullStateID;
    FSMSystem* fsm = nullptr;  // the machine the state was added to
};
