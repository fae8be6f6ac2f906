#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "game/battle/enemy/NpcBasic.h"

// On a child hit-box of an enemy (its head): names the enemy that owns it, so
// a shot that hits the box finds the enemy.
class ColliderBasic : public eng::Behaviour, public INpcPart {
public:
    eng::Ref<NpcBasic> thisNpcBasic;
    NpcBasic* GetBasic() const { return thisNpcBasic.get(); }
    INpcTarget* OwnerNpc() override { return thisNpcBasic.get(); }
    void OnCreate() override;
};
