// Real levels, entered through the loading page as the hub does it, drawn to
// pictures: a Normal battle mid-fight and an escort level with its bar and
// bomb clock. EW_PICTURE_DIR keeps them for a person to look at.
#include "engine/input/EventSystem.h"
#include "engine/ui/RectLayout.h"
#include "game/battle/display/UICon.h"
#include "game/battle/special/SpecificWaveMananger.h"
#include "tests/battle/support/PlayFixture.h"
#include "tests/support/PictureFixture.h"

namespace battle_test {
namespace {

class LevelPictures : public PlayFixtureOn<eng::test::PictureFixture> {
protected:
    void Shot(const std::string& name) {
        Render();
        EXPECT_TRUE(NotBlank()) << name;
        EXPECT_TRUE(SaveShot(name));
    }
    // Pixels of an object's screen rect close to a colour.
    int Near(eng::GameObject* g, std::array<int, 3> rgb, int tol = 40) {
        eng::EventSystem::current().UpdateLayouts();
        const eng::Rect r = eng::RectLayout::ScreenRect(g->transform());
        return CountNear(static_cast<int>(r.x), static_cast<int>(height() - r.y - r.height),
                         static_cast<int>(r.width), static_cast<int>(r.height), rgb, tol);
    }
};

TEST_F(LevelPictures, NormalBattleMidFight) {
    Resize(1280, 720);
    ASSERT_TRUE(Enter(ClassEnum::GameType::Start, 0));
    ScriptedAimer aimer;
    // Until the first enemy has fallen and the next are in view.
    for (int i = 0; i < 60 * 60 && gm().headCount.killCount < 1; ++i) {
        Step();
        aimer.Tick();
    }
    ASSERT_GE(gm().headCount.killCount, 1);
    StepSeconds(0.3);
    Shot("normal_battle");
    EXPECT_EQ(world().activeSceneName(), Data::GetSceneData(0)->SceneName);
    // The kill's medal is up: its own picture, gold for a head shot, silver otherwise.
    eng::GameObject* medals = UICon::Instance()->medalShow.get();
    ASSERT_NE(medals, nullptr);
    const int medal = Near(medals, {235, 185, 45}, 60) + Near(medals, {185, 190, 200}, 40);
    EXPECT_GT(medal, 2500) << "no medal picture shows";
}

TEST_F(LevelPictures, EscortLevelBarAndBombClock) {
    Resize(1280, 720);
    constexpr int kBombLevel = 5;
    ASSERT_TRUE(Enter(ClassEnum::GameType::Start, kBombLevel));
    Step(40);  // the description's pop-in runs while the battle is held
    Shot("escort_description");
    SpecificWaveMananger* held = SpecificWaveMananger::_instance.get();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->_time_Text->text, "02:00") << "the clock shows its full time until the battle starts";
    ConfirmDescription();
    StepSeconds(6);
    SpecificWaveMananger* bar = SpecificWaveMananger::_instance.get();
    ASSERT_NE(bar, nullptr);
    bar->Damage(bar->_Maxhp * 0.35f);
    StepSeconds(0.7);
    Shot("escort_level");
    EXPECT_EQ(bar->_time_Text->text.substr(0, 4), "01:5");
    // About two thirds of the bar's inside is green.
    eng::GameObject* fill = bar->_slider->gameObject();
    const eng::Rect r =
        (eng::EventSystem::current().UpdateLayouts(), eng::RectLayout::ScreenRect(fill->transform()));
    const int green = Near(fill, {60, 203, 90}, 30);
    EXPECT_GT(green, 0.55 * r.width * r.height);
    EXPECT_LT(green, 0.75 * r.width * r.height);
    EXPECT_GT(Near(bar->_icon->gameObject(), {70, 70, 80}, 30), 100) << "the bomb icon shows";
}

}  // namespace
}  // namespace battle_test
