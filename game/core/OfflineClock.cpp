/*
 * Stamps one moment into both date fields of the record and reads back the later one, with
 * DateText as the shared format.
 */
#include "game/core/OfflineClock.h"

#include <algorithm>

#include "game/core/DateText.h"

namespace OfflineClock {

void Mark(PlayerInfo& p, std::time_t now) {
    const std::string text = DateText::Format(now);
    p.dateTime = text;
    p.OffLineDate = text;
}

std::optional<std::time_t> LeftAt(const PlayerInfo& p) {
    const std::optional<std::time_t> quit = DateText::Parse(p.dateTime);
    const std::optional<std::time_t> lost = DateText::Parse(p.OffLineDate);
    if (quit && lost) return std::max(*quit, *lost);
    // When one date is unreadable the other counts; with neither, lost is empty and so is the
    // result.
    return quit ? quit : lost;
}

}  // namespace OfflineClock
