/*
 * Looks up the owning enemy once, when the hit-box is created.
 */
#include "game/battle/enemy/ColliderBasic.h"

EW_COMPONENT(ColliderBasic);

void ColliderBasic::OnCreate() {
    thisNpcBasic = gameObject()->GetComponentInParent<NpcBasic>();
}
