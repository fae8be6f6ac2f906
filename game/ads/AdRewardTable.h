#pragma once
#include <optional>

#include "game/core/AttributionEventType.h"
#include "game/core/UIButtonEvent.h"

// What a rewarded video pays for each ad code: the event-bus key its listener
// waits on, the argument it is broadcast with, and the event-table row whose
// label names the advert in the attribution report.
struct AdReward {
    enum class Arg { None, Int, Bool };
    int code = 0;
    std::optional<UIButtonEvent> key;  // none: nothing is broadcast
    Arg arg = Arg::None;
    int value = 0;  // the int, or the bool as 0/1
    std::optional<AttributionEventType> row;
};

// The code's entry; null for a code no feature asks with.
const AdReward* FindAdReward(int code);
