#pragma once
#include <memory>
#include <vector>

#include "game/battle/player/FSMState.h"

class PlayerCon;

// The player's state machine: a list of states and the current one.
class FSMSystem {
public:
    // The first state added becomes current (its entering hook runs); a
    // second state with the same id is refused.
    void AddState(std::unique_ptr<FSMState> s);
    void DeleteState(StateID id);
    // Moves to the target of trans from the current state. ToDaiji runs the
    // leave and enter hooks; ToDead runs the dead state's OnEnable (the death
    // sequence) and leaves the current state where it was.
    void PerformTransition(Transition trans);
    FSMState* getFsmstateSwap(Transition transition);
    void UpDate();

    StateID CurrentStateID() const { return currentStateID; }
    void CurrentStateID(StateID id) { currentStateID = id; }
    FSMState* CurrentState() const { return currentState; }
    FSMState* Find(StateID id) const;

    std::vector<std::unique_ptr<FSMState>> states;
    StateID currentStateID = StateID::NullStateID;
    FSMState* currentState = nullptr;
    PlayerCon* playerCon = nullptr;  // the controller that owns the machine (stops its gun animator)
};
