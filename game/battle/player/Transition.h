#pragma once

// The gun actions the player can be doing; also the requests between them.
enum class Transition : int {
    NullTransition = 0,
    ToKaiqiangdanfa = 1,  // fire
    ToDaiji = 2,          // idle
    ToHuandan = 3,        // reload
    ToSwappedGuns = 4,    // swap
    ToDead = 5,
    ToRun = 6,
};

// The player's states.
enum class StateID : int {
    NullStateID = 0,
    DaijiState = 1,
    KaiqiangdanfaState = 2,
    HuandanState = 3,
    SwappedGunsState = 4,
    DeadState = 5,
    RunState = 6,
};

// Value names as the logs write them.
const char* TransitionName(Transition t);
const char* StateIDName(StateID s);
