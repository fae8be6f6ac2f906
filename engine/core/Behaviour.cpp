/*
 * Passes a behaviour's enabled switch and routine calls on to the current World, whose scheduler
 * runs the routines; the behaviour itself keeps just the flag.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace eng {

void Behaviour::SetEnabled(bool on) {
    // Setting the value it already has ends here, so the world is told of real changes only.
    if (enabled_ == on) return;
    enabled_ = on;
    World::Get().OnBehaviourEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

RoutineId Behaviour::StartRoutine(std::string name, Routine routine) {
    return World::Get().routines().Start(this, std::move(name), std::move(routine));
}

void Behaviour::StopRoutine(std::string_view name) {
    World::Get().routines().Stop(this, name);
}
void Behaviour::StopRoutine(RoutineId id) {
    World::Get().routines().Stop(id);
}
void Behaviour::StopAllRoutines() {
    World::Get().routines().StopAll(this);
}

}  // namespace eng
