/*
 * Keeps a running angle, read once at start, and writes it back every update.
 */
#include "game/core/Rotate.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/Time.h"

EW_COMPONENT(Rotate);

void Rotate::OnStart() {
    angle = transform().eulerAngles();
}

void Rotate::OnUpdate() {
    angle.y += 100 * eng::Time::deltaTime();
    transform().SetEulerAngles(angle);
}
