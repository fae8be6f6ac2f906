#pragma once
#include "engine/core/World.h"

namespace eng {

// The size of the game's drawing surface in pixels. Screen space has its
// origin at the bottom-left corner with y growing upwards, the same way the
// pointer positions are reported. The window sets the size; headless runs and
// tests keep the default or set their own.
class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    static int width();
    static int height();
    static void SetSize(int width, int height);
    static float dpi();
};

// Per-world storage behind Screen, so one test's size never leaks into the next.
class ScreenState : public Service {
public:
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = 96;
};

}  // namespace eng
