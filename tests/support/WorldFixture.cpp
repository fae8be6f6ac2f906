/*
 * Gives each test its own temporary data folder and a world on manual clocks, and removes both at
 * the end.
 */
#include "tests/support/WorldFixture.h"

#include <random>

#include "engine/platform/Settings.h"
#include "engine/platform/Storage.h"

namespace eng::test {

WorldFixture::WorldFixture() {
    std::random_device rd;
    // Random names keep test programs that run side by side out of each other's folders.
    temp_ = std::filesystem::temp_directory_path() /
            ("ew-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(temp_);
    // Nothing a test does may touch the player's own data or settings.
    Settings::ResetToDefaults();
    // Set before StartWorld(), so the world starts on the temporary folder.
    Storage::SetDataDir((temp_ / "data").string());
    StartWorld();
}

void WorldFixture::StartWorld() {
    WorldConfig cfg;
    cfg.realClock = &realClock_;
    cfg.wallClock = &wallClock_;
    cfg.seed = 12345;
    cfg.seedFromClock = false;
    world_ = std::make_unique<World>(cfg);
    driver_ = std::make_unique<FixedStepDriver>(*world_, &realClock_);
}

void WorldFixture::ShutDown() {
    // The driver goes first because it was built on the world. A second call finds both null and
    // does nothing.
    driver_.reset();
    world_.reset();
}

WorldFixture::~WorldFixture() {
    ShutDown();
    Storage::SetDataDir("");
    Settings::ResetToDefaults();
    std::error_code ec;
    std::filesystem::remove_all(temp_, ec);
}

}  // namespace eng::test
