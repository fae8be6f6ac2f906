#pragma once
#include <ctime>

#include "engine/core/Behaviour.h"
#include "game/core/services/HubPieceLinks.h"

class PlayerInfo;

// The daily pop-up chain on the hub's object: once per calendar day, after
// the player has won four new levels since the game started that day (or on
// first reaching level 5), it opens the sign-in, then the prize wheel, then
// asks the hub for its store page.
class DailyWin : public eng::Behaviour, public IDailyChain {
public:
    // Takes the save record, then runs info.
    void MStart() override;
    // Runs the chain when it is due.
    void info();
    // Whether the chain is due for this save at this moment.
    static bool IsDue(const ::PlayerInfo& p, std::time_t now);
    // Marks the chain as run today and opens its first panel.
    void RegisteredEvents();

    ::PlayerInfo* PlayerInfo = nullptr;
};
