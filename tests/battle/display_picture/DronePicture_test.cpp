// A drone level entered as the hub does it, drawn once a drone has been hit:
// the drone with its damage number beneath it. EW_PICTURE_DIR keeps the picture.
#include "engine/core/Camera.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/RectLayout.h"
#include "game/battle/display/TextMove.h"
#include "game/battle/display/UICon.h"
#include "game/battle/enemy/Npc.h"
#include "game/battle/enemy/Weapon.h"
#include "tests/battle/support/PlayFixture.h"
#include "tests/support/PictureFixture.h"

namespace battle_test {
namespace {

class DronePicture : public PlayFixtureOn<eng::test::PictureFixture> {
protected:
    // A drone of an opened drone enemy that the view sees, or null.
    ::Weapon* DroneInView() {
        WaveMnanger* wm = WaveMnanger::_instance.get();
        eng::Camera* cam = eng::Camera::main();
        if (!wm || !cam) return nullptr;
        for (const auto& r : wm->targetList) {
            Npc* n = r ? r->GetComponent<Npc>() : nullptr;
            if (!n || n->isDie || !n->IsAttack || n->weaponType != ClassEnum::WeaponType::UAV || !n->weapon)
                continue;
            eng::Transform* part = n->weapon->transform().Find("无人机");
            ::Weapon* drone = part ? part->gameObject()->GetComponent<::Weapon>() : nullptr;
            if (!drone || !part->gameObject()->activeInHierarchy()) continue;
            const eng::Vec3 v = cam->WorldToViewportPoint(part->position());
            if (v.z > 0 && v.x > 0.2f && v.x < 0.8f && v.y > 0.3f && v.y < 0.9f) return drone;
        }
        return nullptr;
    }
};

TEST_F(DronePicture, AHitDroneShowsItsNumberBelowIt) {
    Resize(1280, 720);
    constexpr int kDroneLevel = 13;
    ASSERT_TRUE(Enter(ClassEnum::GameType::Start, kDroneLevel));
    ::Weapon* drone = nullptr;
    for (int i = 0; i < 60 * 60 && !(drone = DroneInView()); ++i) Step();
    ASSERT_NE(drone, nullptr) << "no drone in the air came into view";
    drone->WeaponHitDamage(7, drone->transform().position());
    StepSeconds(0.3);  // the number has grown and not yet faded much
    Render();
    EXPECT_TRUE(SaveShot("drone_with_number"));
    const TextMove* number = nullptr;
    for (const auto& t : UICon::Instance()->textMoves)
        if (t && !t->IsOpen) number = t.get();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text->text, "- 7");
    eng::EventSystem::current().UpdateLayouts();
    const eng::Rect r = eng::RectLayout::ScreenRect(number->text->transform());
    EXPECT_GT(CountNear(static_cast<int>(r.x), static_cast<int>(height() - r.y - r.height),
                        static_cast<int>(r.width), static_cast<int>(r.height), {255, 255, 255}, 80),
              30)
        << "the number does not show";
}

}  // namespace
}  // namespace battle_test
