#include "game/core/exampleFPS.h"

#include "engine/core/Time.h"
#include "tests/support/WorldFixture.h"

namespace {

class exampleFPSTest : public eng::test::WorldFixture {
protected:
    // Frames of 1/fps real seconds, whatever the game's time scale.
    void RunAt(int fps, int frames) {
        for (int i = 0; i < frames; ++i) {
            realClock_.now += 1.0 / fps;
            world().Step(1.0 / fps);
        }
    }
};

TEST_F(exampleFPSTest, ReportsTheRealFrameRateEachSecond) {
    struct Row {
        int fps;
        float timeScale;
    };
    for (const Row r : {Row{30, 1.0f}, Row{30, 0.0f}, Row{45, 0.25f}}) {
        SCOPED_TRACE(r.fps);
        auto* meter = eng::GameObject::Create("Meter")->AddComponent<exampleFPS>();
        eng::Time::SetTimeScale(r.timeScale);
        RunAt(r.fps, r.fps / 2);
        EXPECT_EQ(meter->_finalFPS, 0);  // not a full second yet
        // The first second also counts the frame the meter started in; the
        // following ones are exact.
        RunAt(r.fps, r.fps * 2);
        EXPECT_NEAR(meter->_finalFPS, r.fps, 0.05);
        RunAt(r.fps * 2, r.fps * 4);  // the rate changes: the following seconds show it
        EXPECT_NEAR(meter->_finalFPS, r.fps * 2, 0.05);
        eng::Destroy(meter->gameObject());
        Step();
    }
}

}  // namespace
