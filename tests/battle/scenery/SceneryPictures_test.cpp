// Each level template drawn mid-battle, entered through the loading page as
// the hub does it: a sky that is no single colour, props in view, and the
// enemies still in sight of the post. EW_PICTURE_DIR keeps the pictures.
#include <ostream>
#include <set>

#include "engine/core/Camera.h"
#include "game/battle/enemy/Npc.h"
#include "tests/battle/support/PlayFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/PictureFixture.h"

namespace battle_test {
namespace {

struct TemplateCase {
    const char* name;
    int level;
    friend void PrintTo(const TemplateCase& c, std::ostream* os) { *os << c.name; }
};

class TemplatePictures : public PlayFixtureOn<eng::test::PictureFixture>,
                         public ::testing::WithParamInterface<TemplateCase> {
protected:
    // Distinct colours down the middle of the sky, from the top to the horizon.
    int SkyTones() {
        std::set<std::array<int, 3>> tones;
        for (int y = 0; y < height() / 3; y += 2) tones.insert(At(width() / 8, y));
        return static_cast<int>(tones.size());
    }
    // Pixels that change when the level's props are hidden.
    double PropShare(eng::GameObject* props) {
        std::vector<std::array<int, 3>> with;
        for (int y = 0; y < height(); y += 2)
            for (int x = 0; x < width(); x += 2) with.push_back(At(x, y));
        props->SetActive(false);
        Render();
        size_t i = 0, changed = 0;
        for (int y = 0; y < height(); y += 2)
            for (int x = 0; x < width(); x += 2, ++i) {
                const auto a = with[i], b = At(x, y);
                changed += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 24 ? 1 : 0;
            }
        props->SetActive(true);
        Render();
        return static_cast<double>(changed) / static_cast<double>(with.size());
    }
};

TEST_P(TemplatePictures, MidBattle) {
    const TemplateCase& c = GetParam();
    Resize(1280, 720);
    gm()._IsInvincible = true;  // deep levels hit hard; the picture wants the fight, not the loss
    ASSERT_TRUE(Enter(ClassEnum::GameType::Start, c.level));
    ConfirmDescription();
    ScriptedAimer aimer;
    aimer.damagePerShot = Data::GetSceneData(c.level)->Hp;  // a head shot kills
    // Until the first enemy has fallen and the rest of its wave is in view.
    for (int i = 0; i < 60 * 60 && gm().headCount.killCount < 1; ++i) {
        Step();
        aimer.Tick();
    }
    ASSERT_GE(gm().headCount.killCount, 1) << "the scripted finger reaches the enemies past the props";
    StepSeconds(0.4);
    Render();
    EXPECT_TRUE(SaveShot(std::string("template_") + c.name));
    EXPECT_GE(SkyTones(), 3) << "the sky has a gradient";
    eng::Transform* scenery = PathPosMananger::_instance->transform().Find("Scenery");
    ASSERT_NE(scenery, nullptr);
    EXPECT_GT(PropShare(scenery->gameObject()), 0.04) << "props stand in the view";
}

INSTANTIATE_TEST_SUITE_P(Levels, TemplatePictures,
                         ::testing::Values(TemplateCase{"street", 32}, TemplateCase{"zigzag", 105},
                                           TemplateCase{"flank", 18}, TemplateCase{"ridge", 63},
                                           TemplateCase{"escort", 80}),
                         eng::test::NameCase());

}  // namespace
}  // namespace battle_test
