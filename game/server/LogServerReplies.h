#pragma once
#include <optional>
#include <string_view>

#include "game/core/ClassEnum.h"
#include "game/core/services/ServerLinks.h"

// Decoders of the game servers' replies. None throws; a text that is not a
// JSON object gives no value.

struct ConfigureReply {
    T_LoadData data;
    // The reply named a whole-number configure.CrossPromote; without one the
    // saved wave is kept rather than overwritten with 0.
    bool hasCrossPromote = false;
};
std::optional<ConfigureReply> ReadConfigureReply(std::string_view text);

// The board: the player's own row and the rows from the best rank down.
std::optional<ClassEnum::RankData> ReadRankReply(std::string_view text);
