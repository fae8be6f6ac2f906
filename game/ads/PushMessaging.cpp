/*
 * Registers the component type; the class adds no behaviour of its own.
 */
#include "game/ads/PushMessaging.h"

#include "engine/core/ComponentTypes.h"

EW_COMPONENT(PushMessaging);
