// The battle as a picture: the gun in hand, the crosshair and the display,
// then firing and reloading. EW_PICTURE_DIR keeps the pictures for a person.
#include "tests/battle/BattlePictureFixture.h"

namespace battle_test {
namespace {

class BattlePicture : public BattlePictureFixture {};

TEST_F(BattlePicture, GunCrosshairAndDisplayThenFiringAndReloading) {
    Resize(1280, 720);
    EnterBattle([](PlayerInfo& p) {
        p.HandA = 1;
        p.HandB = 14;
    });
    Dress();
    EnemyAt(eng::Vec3(3, 1.6f, 12));  // off the centre: the crosshair is white
    StepSeconds(0.5);
    Shot("battle_idle");
    EXPECT_TRUE(NotBlank());
    // The crosshair at the centre is white, the ammunition reads 30/30.
    EXPECT_GT(CountNear(width() / 2 - 20, height() / 2 - 20, 40, 40, {255, 255, 255}, 30), 40);
    EXPECT_EQ(CountNear(width() / 2 - 20, height() / 2 - 20, 40, 40, {255, 0, 0}, 60), 0);
    EXPECT_EQ(AmmoText(), "30/30");
    // The gun covers the ground low and right of the centre.
    const std::array<int, 3> ground = At(width() / 4, height() * 3 / 4);
    const int withGun = CountNear(width() / 2, height() / 2, width() / 2, height() / 2, ground, 20);
    con().gunObj->SetActive(false);
    Render();
    const int without = CountNear(width() / 2, height() / 2, width() / 2, height() / 2, ground, 20);
    con().gunObj->SetActive(true);
    EXPECT_GT(without - withGun, width() * height() / 40);

    EnemyAt(eng::Vec3(0, 1.6f, 12));
    eng::Input::PointerDown(0, Centre());
    Step(2);
    int frames = 0;
    while (con().ShowGunbullet > 26 && frames++ < 120) Step();
    Shot("battle_firing");
    // On target the centre dot turns red.
    EXPECT_GT(CountNear(width() / 2 - 3, height() / 2 - 3, 6, 6, {255, 0, 0}, 60), 5);
    EXPECT_LT(con().ShowGunbullet, 30);
    eng::Input::PointerUp(0, Centre());
    Step(2);

    con().ShowGunbullet = 4;
    ui().UpDataBulletCount(4, 30);
    EventManager::Send("btn_HuandanDown");
    StepSeconds(0.6);
    ASSERT_TRUE(con().isHuanDan);
    Shot("battle_reloading");
    EXPECT_EQ(AmmoText(), "4/30");
    StepSeconds(1.5);
    EXPECT_FALSE(con().isHuanDan);
    Shot("battle_reloaded");
    EXPECT_EQ(AmmoText(), "30/30");
}

}  // namespace
}  // namespace battle_test
