#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Driver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng::test {

// A headless world on a temporary folder with manual clocks and a fixed seed.
class WorldFixture : public ::testing::Test {
protected:
    WorldFixture();
    ~WorldFixture() override;
    // Ends the world while the test's own fixture members still exist, so the
    // destroy stages can still write into them.
    void TearDown() override { ShutDown(); }
    void ShutDown();
    // A new world on the same folder and clocks, as a second launch of the game
    // after ShutDown (the seed starts over too).
    void StartWorld();

    void Step(int frames = 1) { driver_->Frames(frames); }
    void StepSeconds(double s) { driver_->Seconds(s); }
    // An object by path from a root of the loaded scenes ("Canvas/Panel/Text").
    GameObject* Find(const std::string& path) const { return GameObject::Find(path); }

    World& world() { return *world_; }
    const std::filesystem::path& tempDir() const { return temp_; }

    ManualRealClock realClock_;
    ManualWallClock wallClock_;
    LogCapture log_;

private:
    std::filesystem::path temp_;
    std::unique_ptr<World> world_;
    std::unique_ptr<FixedStepDriver> driver_;
};

}  // namespace eng::test
