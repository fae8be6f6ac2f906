#pragma once
// The JSON form of the saved records: members in declaration order, read leniently.
#include "engine/platform/JsonRecord.h"
#include "game/core/ClassEnum.h"
#include "game/core/PlayerInfo.h"
#include "game/core/RankData.h"

namespace ClassEnum {
EW_RECORD(WeaponData, id, lv, count, grade)
EW_RECORD(Box, Id, Min, SecondsTime, nowTime, index)
EW_RECORD(MianBoxDate, exitTime)
EW_RECORD(NovData, ID, IsNov)
EW_RECORD(NewWaveAwared, ID, IsGet)
EW_RECORD(FrizeData, LeftSpinTime, TodaySpinTime, LockedDate)
EW_RECORD(mData, device_id, avatar, name, score, rank)
EW_RECORD(PlayerRank, device_id, avatar, name, score)
EW_RECORD(RankData, user_rank_data, rank_data)
}  // namespace ClassEnum

EW_RECORD(RankData, gameID, equipmentID, name, power, state, rank)
EW_RECORD(PlayerInfo, EW_PLAYERINFO_MEMBERS)
