/*
 * Registers the waypoint component, which only carries data for its enemy.
 */
#include "game/battle/level/NpcTranfrom.h"

EW_COMPONENT(NpcTranfrom);
