/*
 * Owns the player's states and moves between them along each state's own transition table.
 * AddState takes ownership, PerformTransition asks the current state for the target, and UpDate
 * runs the state named by the current id. The id and the state pointer are held separately and can
 * differ: after ToDead the id names the dead state while the pointer stays on the old one.
 */
#include "game/battle/player/FSMSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/battle/player/PlayerCon.h"

FSMState* FSMSystem::Find(StateID id) const {
    for (const auto& s : states)
        if (s->ID() == id) return s.get();
    return nullptr;
}

void FSMSystem::AddState(std::unique_ptr<FSMState> s) {
    if (!s) {
        eng::Log::Error("FSM ERROR: Null reference is not allowed");
        return;
    }
    if (states.empty()) {
        // The link is set before the entering hook runs, so the hook can already reach the
        // machine.
        s->fsm = this;
        states.push_back(std::move(s));
        currentState = states.back().get();
        currentStateID = currentState->ID();
        currentState->DoBeforeEntering();
        return;
    }
    if (Find(s->ID())) {
        eng::Log::Error(std::string(StateIDName(s->ID())) + " 状态已被添加过");
        return;
    }
    s->fsm = this;
    states.push_back(std::move(s));
}

void FSMSystem::DeleteState(StateID id) {
    if (id == StateID::NullStateID) {
        eng::Log::Error("FSM ERROR: NullStateID is not allowed for a real state");
        return;
    }
    auto it = std::find_if(states.begin(), states.end(), [id](const auto& s) { return s->ID() == id; });
    if (it == states.end()) {
        eng::Log::Error(std::string("FSM ERROR: Impossible to delete state ") + StateIDName(id) +
                        ". It was not on the list of states");
        return;
    }
    // The pointer is dropped before the erase destroys the state, or it would dangle;
    // PerformTransition does nothing while it is null.
    if (currentState == it->get()) currentState = nullptr;
    states.erase(it);
}

void FSMSystem::PerformTransition(Transition trans) {
    if (trans == Transition::NullTransition) {
        eng::Log::Error("FSM ERROR: NullTransition is not allowed for a real transition");
        return;
    }
    if (!currentState) return;
    const StateID id = currentState->GetOutputState(trans);
    if (id == StateID::NullStateID) {
        eng::Log::Error(std::string("FSM ERROR: State ") + StateIDName(currentStateID) +
                        " does not have a target state  for transition " + TransitionName(trans));
        return;
    }
    // Tested before the id changes below, since it depends on the state being left.
    if (currentStateID == StateID::DaijiState && playerCon && playerCon->Anim())
        playerCon->Anim()->StopPlayback();
    currentStateID = id;
    if (trans == Transition::ToDead) {
        if (FSMState* dead = Find(id)) {
            dead->OnEnable();
            eng::Log::Info("死亡");
            return;
        }
        eng::Log::Error("FsmState 不包含此状态");
    }
    FSMState* s = Find(currentStateID);
    if (trans == Transition::ToDaiji) {
        // Only ToDaiji runs hooks: the old state leaves before the pointer moves, then the new one
        // enters.
        currentState->DoBeforeLeaving();
        currentState = s;
        if (s) s->DoBeforeEntering();
    } else if (s) {
        currentState = s;
    }
}

FSMState* FSMSystem::getFsmstateSwap(Transition transition) {
    if (transition != Transition::ToSwappedGuns || !currentState) return nullptr;
    FSMState* s = Find(currentState->GetOutputState(transition));
    if (!s) {
        eng::Log::Error("FsmState 不包含此状态");
        return nullptr;
    }
    // Only the pointer moves here; UpDate goes on running the state named by currentStateID until
    // that is set too.
    currentState = s;
    return s;
}

void FSMSystem::UpDate() {
    if (currentStateID == StateID::NullStateID) return;
    if (FSMState* s = Find(currentStateID)) s->Update();
}
