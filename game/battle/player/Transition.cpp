/*
 * Turns transition and state values into text, with one switch for each enum. The results are
 * string literals, so callers may keep the pointers and must not free them.
 */
#include "game/battle/player/Transition.h"

const char* TransitionName(Transition t) {
    switch (t) {
        case Transition::NullTransition:
            return "NullTransition";
        case Transition::ToKaiqiangdanfa:
            return "ToKaiqiangdanfa";
        case Transition::ToDaiji:
            return "ToDaiji";
        case Transition::ToHuandan:
            return "ToHuandan";
        case Transition::ToSwappedGuns:
            return "ToSwappedGuns";
        case Transition::ToDead:
            return "ToDead";
        case Transition::ToRun:
            return "ToRun";
    }
    // Reached only by a number outside the enum, such as a cast 9; the result is empty text, not
    // null.
    return "";
}

const char* StateIDName(StateID s) {
    switch (s) {
        case StateID::NullStateID:
            return "NullStateID";
        case StateID::DaijiState:
            return "DaijiState";
        case StateID::KaiqiangdanfaState:
            return "KaiqiangdanfaState";
        case StateID::HuandanState:
            return "HuandanState";
        case StateID::SwappedGunsState:
            return "SwappedGunsState";
        case StateID::DeadState:
            return "DeadState";
        case StateID::RunState:
            return "RunState";
    }
    // As above, an unlisted value yields empty text, so a caller can print it unchecked.
    return "";
}
