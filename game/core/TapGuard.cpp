#include "game/core/TapGuard.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

EW_COMPONENT(TapGuard);

namespace {
// When a guarded tap last acted, for the whole game: the rest of a double tap
// may land on another button. It lives as long as the world.
struct LastTap : eng::Service {
    bool any = false;
    double at = 0;
};
}  // namespace

TapGuard& TapGuard::On(eng::GameObject& button) {
    if (TapGuard* g = button.GetComponent<TapGuard>()) return *g;
    return *button.AddComponent<TapGuard>();
}

bool TapGuard::Pass(eng::GameObject* button) {
    if (!button || On(*button).shut_) return false;
    if (SinceLastTap() < kDoubleTapSeconds) return false;
    LastTap& last = eng::World::Get().GetService<LastTap>();
    last.any = true;
    last.at = eng::Time::unscaledTime();
    return true;
}

void TapGuard::Shut(eng::GameObject* button) {
    if (button) On(*button).shut_ = true;
}

double TapGuard::SinceLastTap() {
    const LastTap& last = eng::World::Get().GetService<LastTap>();
    return last.any ? eng::Time::unscaledTime() - last.at : 1e9;
}

bool TapGuard::IsShut(const eng::GameObject* button) {
    const TapGuard* guard = button ? button->GetComponent<TapGuard>() : nullptr;
    return guard && guard->shut_;
}
