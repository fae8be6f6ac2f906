/*
 * Stores one guide pointer, null until installed; Install replaces whatever was there.
 */
#include "game/core/services/GuideLinks.h"

namespace {
IGuideStep* g_guide = nullptr;
}

IGuideStep* IGuideStep::Live() {
    return g_guide;
}

void IGuideStep::Install(IGuideStep* guide) {
    g_guide = guide;
}
