// A Hero battle with the skill pick up, as pictures. EW_SHOTS_DIR keeps them
// for a person to look at.

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/hero/HeroBattleDisplay.h"
#include "game/battle/hero/SkillMananger.h"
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
    // The overlay darkens the middle of the screen; the three buttons are orange.
    EXPECT_GT(CountNear(width() / 2 - 400, height() / 2 - 40, 800, 80, {217, 140, 38}, 40), 2000);
    hero->Pick(hero->offered[0]);
    StepSeconds(0.3);
    Shot("hero_after_pick");
    EXPECT_EQ(CountNear(width() / 2 - 400, height() / 2 - 40, 800, 80, {217, 140, 38}, 20), 0);
}

}  // namespace
}  // namespace battle_test
