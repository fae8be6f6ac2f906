#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/core/AttributionEventType.h"

// Reports player actions to the attribution SDK. Game code names an event by
// its id; the token comes from the event table. The game's callers go through
// CoreServices::Attribution(), which this module points here (InstallLink).
class AttributionEventManager {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // Tracks the first event-table row of this id with the pairs as callback
    // parameters, in order. An id without a row is logged and skipped.
    static void TrackAttributionEvent(AttributionEventType id, const Pairs& pairs);
    static void EventNoPram(AttributionEventType id) { TrackAttributionEvent(id, {}); }
    // Points the core's attribution service here unless another one holds it.
    // Done when the program starts and again when the ad object is created.
    static void InstallLink();
};
