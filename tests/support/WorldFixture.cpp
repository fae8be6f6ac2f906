#include "tests/support/WorldFixture.h"

#include <random>

namespace eng::test {

WorldFixture::WorldFixture() {
    std::random_device rd;
    temp_ = std::filesystem::temp_directory_path() /
            ("ew-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(temp_);
    WorldConfig cfg;
    cfg.realClock = &realClock_;
    cfg.wallClock = &wallClock_;
    cfg.seed = 12345;
    cfg.seedFromClock = false;
    world_ = std::make_unique<World>(cfg);
    driver_ = std::make_unique<FixedStepDriver>(*world_, &realClock_);
}

void WorldFixture::ShutDown() {
    driver_.reset();
    world_.reset();
}

WorldFixture::~WorldFixture() {
    ShutDown();
    std::error_code ec;
    std::filesystem::remove_all(temp_, ec);
}

}  // namespace eng::test
