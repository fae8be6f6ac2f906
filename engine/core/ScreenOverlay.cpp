/*
 * Keeps a list of live overlays, which each one joins when built and leaves when destroyed, and
 * uses it to draw them and to find the one in front. On equal layers the later built is drawn
 * later and also counts as the top one, so keys go to what the player sees.
 */
#include "engine/core/ScreenOverlay.h"

#include <algorithm>
#include <vector>

namespace eng {
namespace {
std::vector<ScreenOverlay*>& Live() {
    static std::vector<ScreenOverlay*> live;
    return live;
}
}  // namespace

ScreenOverlay::ScreenOverlay(int layer) : layer_(layer) {
    Live().push_back(this);
}

ScreenOverlay::~ScreenOverlay() {
    std::erase(Live(), this);
}

void ScreenOverlay::DrawAll(OverlayPainter& painter) {
    // A copy: an overlay may end another while it draws.
    std::vector<ScreenOverlay*> order = Live();
    std::stable_sort(order.begin(), order.end(),
                     [](const ScreenOverlay* a, const ScreenOverlay* b) { return a->layer_ < b->layer_; });
    // Looked up again before each call, so a pointer to an overlay destroyed during this loop is
    // skipped, not followed.
    for (ScreenOverlay* o : order)
        if (std::find(Live().begin(), Live().end(), o) != Live().end()) o->DrawOverlay(painter);
}

ScreenOverlay* ScreenOverlay::TopCovering() {
    ScreenOverlay* top = nullptr;
    for (ScreenOverlay* o : Live())
        if (o->Covers() && (!top || o->layer_ >= top->layer_)) top = o;
    return top;
}

void ScreenOverlay::DrawDialog(OverlayPainter& painter, const std::string& title, const std::string& line) {
    const Vec2 screen = painter.ScreenSize();
    painter.Fill({0, 0, screen.x, screen.y}, Color{0, 0, 0, 0.85f});
    const Vec2 a = painter.MeasureText(title, 40);
    // The title ends at the middle: on a 720 pixel high screen, text 40 high starts at 320.
    painter.DrawText(title, 40, Color{1, 1, 1, 1}, {(screen.x - a.x) / 2, screen.y / 2 - a.y});
    const Vec2 b = painter.MeasureText(line, 24);
    painter.DrawText(line, 24, Color{0.8f, 0.8f, 0.8f, 1}, {(screen.x - b.x) / 2, screen.y / 2 + 10});
}

}  // namespace eng
