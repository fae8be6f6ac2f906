#pragma once
#include <ctime>
#include <optional>

#include "game/core/PlayerInfo.h"

// When the player last left the game. The record has carried that moment in
// two fields (dateTime, written at quit, and OffLineDate, written when the
// window lost focus), which drifted apart and paid one absence again at every
// start. It is one moment now: written into both fields at quit, at minimise
// and at every save, and read back as the later of the two, so an older save
// whose fields differ counts from the last time the game was known running.
namespace OfflineClock {
void Mark(PlayerInfo& p, std::time_t now);
// Empty when neither field reads as a date (a first start writes one at once).
std::optional<std::time_t> LeftAt(const PlayerInfo& p);
}  // namespace OfflineClock
