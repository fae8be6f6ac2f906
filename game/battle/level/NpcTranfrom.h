#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/JsonTypes.h"
#include "game/core/ClassEnum.h"

namespace ClassEnum {
inline void to_json(eng::Json& j, const NpcMoveData& d) {
    j = eng::Json{{"movetype", static_cast<int>(d.movetype)},
                  {"elude", d.elude},
                  {"IsAttack", d.IsAttack},
                  {"eluderange", d.eluderange}};
}
inline void from_json(const eng::Json& j, NpcMoveData& d) {
    d.movetype = static_cast<MoveType>(j.value("movetype", static_cast<int>(MoveType::One)));
    d.elude = j.value("elude", 0.0f);
    d.IsAttack = j.value("IsAttack", false);
    d.eluderange = j.value("eluderange", 0.0f);
}
}  // namespace ClassEnum

// An enemy waypoint: how the enemy moves to this node and, at the last one, how
// wide it side-steps. The enemy and its waypoints share one parent frame.
class NpcTranfrom : public eng::Behaviour {
public:
    ClassEnum::NpcMoveData movePosData;

    static void Fields(eng::FieldList<NpcTranfrom>& f) { f.Add("movePosData", &NpcTranfrom::movePosData); }
};
