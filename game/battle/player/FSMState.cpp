/*
 * Keeps one state's table of transitions, in which a transition leads to at most one target state.
 * Bad input is logged and leaves the table as it was, and callers get no failure result.
 */
#include "game/battle/player/FSMState.h"

#include <string>

#include "engine/core/Log.h"

void FSMState::AddTransition(Transition trans, StateID id) {
    if (trans == Transition::NullTransition) {
        eng::Log::Error("FSMState ERROR: NullTransition is not allowed for a real transition");
        return;
    }
    if (id == StateID::NullStateID) {
        eng::Log::Error("FSMState ERROR: NullStateID is not allowed for a real ID");
        return;
    }
    // The existing target stays; to redirect a transition, delete it first and then add it again.
    if (map.count(trans)) {
        eng::Log::Error(std::string("FSMState ERROR: State ") + StateIDName(stateID) +
                        " already has transition " + TransitionName(trans) +
                        "Impossible to assign to another state");
        return;
    }
    map[trans] = id;
}

void FSMState::DeleteTransition(Transition trans) {
    if (trans == Transition::NullTransition) {
        eng::Log::Error("FSMState ERROR: NullTransition is not allowed");
        return;
    }
    if (map.erase(trans) == 0)
        eng::Log::Error(std::string("FSMState ERROR: Transition ") + TransitionName(trans) + " passed to " +
                        StateIDName(stateID) + " was not on the state's transition list");
}

StateID FSMState::GetOutputState(Transition trans) const {
    auto it = map.find(trans);
    // AddTransition refuses NullStateID as a target, so this answer means the transition is
    // absent.
    return it == map.end() ? StateID::NullStateID : it->second;
}
