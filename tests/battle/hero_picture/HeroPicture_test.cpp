// A Hero battle with the skill pick up, as pictures. EW_PICTURE_DIR keeps them
// for a person to look at.

#include "engine/input/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "game/battle/hero/HeroBattleDisplay.h"
#include "game/battle/hero/SkillMananger.h"
#include "game/core/Resource.h"
#include "game/core/UiMananger.h"
#include "tests/battle/BattlePictureFixture.h"
#include "tests/battle/support/ConfirmDescription.h"

namespace battle_test {
namespace {

class HeroPicture : public BattlePictureFixture {
protected:
    void TearDown() override {
        Skill::SkillMananger::Clear();
        BattlePictureFixture::TearDown();
        CoreServices::Install(static_cast<IHeroChainLink*>(nullptr));
    }
};

TEST_F(HeroPicture, HeroBattleWithTheSkillPick) {
    Resize(1280, 720);
    Skill::SkillMananger::InstallLink();
    Skill::SkillMananger::OnEnable();
    Skill::SkillMananger::AddState(SkillType::Dodge);
    gm().gameType = ClassEnum::GameType::Hero;
    gm().SceneIndex = 3;
    EnterBattle([](PlayerInfo& p) {
        p.HandA = 1;
        p.HandB = 14;
    });
    Dress();
    StepSeconds(0.5);
    HeroBattleDisplay* hero = HeroBattleDisplay::Instance();
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(hero->picking());
    Shot("hero_skill_pick");
    EXPECT_TRUE(NotBlank());
    // Each pick button shows its skill's badge at the badge's own size.
    eng::EventSystem::current().UpdateLayouts();
    std::vector<std::array<int, 3>> rims;
    std::vector<eng::Vec2> centres;
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* b = ui().buttoncon->transform().GetChild(i)->gameObject();
        auto* img = b->GetComponent<eng::Image>();
        EXPECT_EQ(img->sprite, Resource::Get()->GetSkillSprite(hero->offered[static_cast<size_t>(i)]));
        const eng::Rect r = eng::RectLayout::ScreenRect(b->transform());
        EXPECT_NEAR(r.width, 120, 1);
        centres.push_back(r.center());
        // Just inside the disc's rim, above the label.
        rims.push_back(At(static_cast<int>(r.center().x), height() - static_cast<int>(r.center().y) - 56));
    }
    EXPECT_NE(rims[0], rims[1]) << "two skills, two colours";
    EXPECT_NE(rims[1], rims[2]);
    hero->Pick(hero->offered[0]);
    StepSeconds(0.3);
    Shot("hero_after_pick");
    for (size_t i = 0; i < 3; ++i) {
        const auto now = At(static_cast<int>(centres[i].x), height() - static_cast<int>(centres[i].y) - 56);
        int diff = 0;
        for (int c = 0; c < 3; ++c) diff += std::abs(now[c] - rims[i][c]);
        EXPECT_GT(diff, 60) << "the badges are gone once a skill is picked";
    }
}

// The revive and exit dialogs over a Hero battle: each a dark box with its
// title and two buttons, the battle dimmed but still seen around it.
TEST_F(HeroPicture, TheReviveAndExitDialogs) {
    Resize(1280, 720);
    Skill::SkillMananger::InstallLink();
    Skill::SkillMananger::OnEnable();
    gm().gameType = ClassEnum::GameType::Hero;
    gm().SceneIndex = 2;  // no pick on this stage
    EnterBattle([](PlayerInfo& p) { p.HandA = 1; });
    Dress();
    StepSeconds(0.3);
    HeroBattleDisplay* hero = HeroBattleDisplay::Instance();
    ASSERT_NE(hero, nullptr);
    struct Dialog {
        const char* name;
        std::array<int, 3> left, right;  // the two buttons' colours
    };
    const Dialog dialogs[] = {{"hero_revive_dialog", {0x2E, 0x9A, 0x48}, {0x5A, 0x5F, 0x66}},
                              {"hero_exit_dialog", {0xB0, 0x3A, 0x30}, {0x5A, 0x5F, 0x66}}};
    for (const Dialog& d : dialogs) {
        SCOPED_TRACE(d.name);
        if (d.name == std::string("hero_revive_dialog")) {
            hero->GameResurrection([] {}, [] {});
        } else {
            hero->PressGiveUp();
            StepSeconds(0.3);
            eng::Time::SetTimeScale(0);
            hero->OpenHeroExitHitPanel([] {});
        }
        StepSeconds(0.3);
        Shot(d.name);
        // The buttons left and right of the centre, under the title.
        const int cx = width() / 2, cy = height() / 2 + 60;
        EXPECT_GT(CountNear(cx - 260, cy - 35, 240, 70, d.left, 16), 8000);
        EXPECT_GT(CountNear(cx + 20, cy - 35, 240, 70, d.right, 16), 8000);
        // White caption letters on each button and in the title.
        EXPECT_GT(CountNear(cx - 260, cy - 35, 240, 70, {255, 255, 255}, 40), 60);
        EXPECT_GT(CountNear(cx + 20, cy - 35, 240, 70, {255, 255, 255}, 40), 60);
        EXPECT_GT(CountNear(cx - 290, height() / 2 - 120, 580, 60, {255, 255, 255}, 40), 150);
    }
}

}  // namespace
}  // namespace battle_test
