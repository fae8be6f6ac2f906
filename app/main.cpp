#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Driver.h"
#include "engine/core/World.h"

namespace {
void Usage() {
    std::printf(
        "usage: emberwatch [--headless] [--frames N] [--set key=value]...\n"
        "  --headless   run without a display through the fixed-step driver\n"
        "  --frames N   stop after N frames and exit\n");
}
}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    long frames = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--headless") {
            headless = true;
        } else if (a == "--frames" && i + 1 < argc) {
            frames = std::strtol(argv[++i], nullptr, 10);
        } else if (a == "--set" && i + 1 < argc) {
            ++i;  // settings arrive with the settings service
        } else if (a == "--help" || a == "-h") {
            Usage();
            return 0;
        } else {
            std::fprintf(stderr, "emberwatch: unknown option '%s'\n", a.c_str());
            Usage();
            return 2;
        }
    }
    (void)headless;  // the window comes later; for now every run is headless
    eng::ManualRealClock clock;
    eng::WorldConfig cfg;
    cfg.realClock = &clock;
    eng::World world(cfg);
    eng::FixedStepDriver driver(world, &clock);
    for (long f = 0; frames < 0 || f < frames; ++f) driver.Frame();
    world.AppQuit();
    return 0;
}
