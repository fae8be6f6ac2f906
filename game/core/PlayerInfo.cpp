#include "game/core/PlayerInfo.h"

#include "game/core/DateText.h"

// The fresh record's one moment: the free legendary chest counts from now.
PlayerInfo::PlayerInfo() : _StoreBoxDate(DateText::NowText()) {}
