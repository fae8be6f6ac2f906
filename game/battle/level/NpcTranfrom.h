#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/platform/JsonRecord.h"
#include "game/core/ClassEnum.h"

namespace ClassEnum {
// A waypoint's move data in prefab JSON; a missing or mistyped member keeps its default.
EW_RECORD(NpcMoveData, movetype, elude, IsAttack, eluderange)
}  // namespace ClassEnum

// An enemy waypoint: how the enemy moves to this node and, at the last one, how
// wide it side-steps. The enemy and its waypoints share one parent frame.
class NpcTranfrom : public eng::Behaviour {
public:
    ClassEnum::NpcMoveData movePosData;

    static void Fields(eng::FieldList<NpcTranfrom>& f) { EW_FIELDS(f, NpcTranfrom, movePosData); }
};
