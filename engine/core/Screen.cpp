#include "engine/core/Screen.h"

#include <algorithm>

namespace eng {
namespace {
ScreenState& S() {
    return World::Get().GetService<ScreenState>();
}
}  // namespace

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}
float Screen::dpi() {
    return S().dpi;
}
void Screen::SetSize(int width, int height) {
    // A minimised window reports zero; keep one pixel so nothing divides by it.
    S().width = std::max(1, width);
    S().height = std::max(1, height);
}

}  // namespace eng
