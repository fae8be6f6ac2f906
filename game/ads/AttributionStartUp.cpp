/*
 * Sends the open event, without parameters, through AttributionEventManager whenever the component
 * is created.
 */
#include "game/ads/AttributionStartUp.h"

#include "engine/core/ComponentTypes.h"
#include "game/ads/AttributionEventManager.h"

EW_COMPONENT(AttributionStartUp);

void AttributionStartUp::OnCreate() {
    AttributionEventManager::EventNoPram(AttributionEventType::open);
}
