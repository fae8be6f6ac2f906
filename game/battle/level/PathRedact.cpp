/*
 * Registers the path post component, which holds data and no logic.
 */
#include "game/battle/level/PathRedact.h"

EW_COMPONENT(PathRedact);
