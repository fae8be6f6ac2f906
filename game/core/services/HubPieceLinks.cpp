/*
 * Keeps one run-start function in a static local; Start does nothing while it is null.
 */
#include "game/core/services/HubPieceLinks.h"

namespace {
HeroRunStart::Fn& Installed() {
    static HeroRunStart::Fn start = nullptr;
    return start;
}
}  // namespace

void HeroRunStart::Install(Fn start) {
    Installed() = start;
}

void HeroRunStart::Start() {
    if (Fn start = Installed()) start();
}
