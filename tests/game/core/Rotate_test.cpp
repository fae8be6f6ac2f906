/*
 * Checks that Rotate turns its object about y by game time, leaving x alone.
 */
#include "game/core/Rotate.h"

#include "engine/core/Time.h"
#include "tests/support/WorldFixture.h"

namespace {

class RotateTest : public eng::test::WorldFixture {};

TEST_F(RotateTest, SpinsAHundredDegreesASecondOfGameTime) {
    auto* obj = eng::GameObject::Create("Spinner");
    obj->transform().SetEulerAngles(eng::Vec3(10, 20, 0));
    obj->AddComponent<Rotate>();
    Step(30);  // half a second
    // 20 degrees at the start plus 100 times 0.5 gives 70.
    EXPECT_NEAR(obj->transform().eulerAngles().y, 70, 0.05);
    EXPECT_NEAR(obj->transform().eulerAngles().x, 10, 0.05);
    // At scale 0 frames still pass but game time does not.
    eng::Time::SetTimeScale(0);
    Step(30);
    EXPECT_NEAR(obj->transform().eulerAngles().y, 70, 0.05);
}

}  // namespace
