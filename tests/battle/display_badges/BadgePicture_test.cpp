// A sniper badge over an enemy in the middle of its charge, and a rocket
// badge over a second one just after its shot, as a picture. EW_PICTURE_DIR
// keeps it.
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectLayout.h"
#include "game/battle/display/CdTime.h"
#include "tests/battle/BattlePictureFixture.h"

namespace battle_test {
namespace {

class BadgePicture : public BattlePictureFixture {};

TEST_F(BadgePicture, ASniperMidChargeAndARocketCarrierAfterItsShot) {
    Resize(1280, 720);
    gm().SceneIndex = 0;
    EnterBattle();
    Dress();
    // A man-sized enemy standing on the ground, the badge above its head.
    enemy->transform().SetLocalScale(eng::Vec3(0.8f, 1.8f, 0.8f));
    EnemyAt(eng::Vec3(-2.5f, 0.9f, 12));
    eng::GameObject* second = eng::GameObject::Create("Rocketeer");
    second->AddComponent<eng::MeshRenderer>()->color = {0.45f, 0.3f, 0.25f, 1};
    second->transform().SetLocalScale(eng::Vec3(0.8f, 1.8f, 0.8f));
    second->transform().SetPosition(eng::Vec3(4, 0.9f, 16));
    // Positions at the feet, as the level's enemies stand.
    const eng::Vec3 sniperFeet = enemy->transform().position() - eng::Vec3(0, 0.9f, 0);
    const eng::Vec3 rocketFeet = second->transform().position() - eng::Vec3(0, 0.9f, 0);
    for (float t : {0.0f, 0.6f, 1.2f}) {
        ui().SpineTime(t, sniperFeet);
        Step();
    }
    for (float t : {0.0f, 2.0f, 5.0f, 5.1f, 5.2f}) {
        ui().HuoJianPaoTime(t, rocketFeet);
        Step();
    }
    Shot("badge_sniper_charge");
    EXPECT_TRUE(NotBlank());
    CdTime& s = *ui().SpinCdTime;
    EXPECT_EQ(s.cdText->text, "1.8");
    // The red ring drains from 0.6 of a turn towards 0.36: some of it shows
    // around the badge, and the badge is above the enemy's head.
    const eng::Rect r = eng::RectLayout::ScreenRect(s.transform());
    const int x = static_cast<int>(r.x), y = height() - static_cast<int>(r.y + r.height);
    EXPECT_GT(CountNear(x, y, static_cast<int>(r.width), static_cast<int>(r.height), {0xFF, 0x3B, 0x30}, 40),
              40);
    const eng::Vec3 head =
        eng::Camera::main()->WorldToScreenPoint(enemy->transform().position() + eng::Vec3(0, 0.9f, 0));
    EXPECT_GT(r.y, head.y) << "the badge clears the head";
    // The rocket badge shows the orange burst of its shot.
    const eng::Rect k = eng::RectLayout::ScreenRect(ui().HuoJianTime->transform());
    EXPECT_GT(CountNear(static_cast<int>(k.x), height() - static_cast<int>(k.y + k.height),
                        static_cast<int>(k.width), static_cast<int>(k.height), {255, 150, 40}, 60),
              20);
}

}  // namespace
}  // namespace battle_test
