/*
 * Names the component class to the engine through its component macro.
 */
#include "game/core/NewBehaviourScript.h"

#include "engine/core/ComponentTypes.h"

EW_COMPONENT(NewBehaviourScript);
