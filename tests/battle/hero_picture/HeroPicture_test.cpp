// A Hero battle with the skill pick up, and an escort level's bar and
// countdown, as pictures. EW_SHOTS_DIR keeps them for a person to look at.

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/hero/HeroBattleDisplay.h"
#include "game/battle/hero/SkillMananger.h"
#include "game/battle/special/SpecificWaveMananger.h"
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

TEST_F(HeroPicture, EscortLevelBarAndCountdown) {
    Resize(1280, 720);
    gm().SceneIndex = 5;  // a bomb level
    EnterBattle([](PlayerInfo& p) {
        p.HandA = 1;
        p.HandB = 14;
    });
    Dress();
    // The bomb level's description holds the battle until it is confirmed.
    ConfirmDescription();
    // The escort display as an escort scene places it, top centre.
    eng::GameObject* canvas = ui().gameObject()->transform().parent()->gameObject();
    eng::GameObject* root = eng::GameObject::Create("SpecificWaveMananger", canvas);
    root->transform().EnsureRect().anchoredPosition = {0, 200};
    auto make = [root](const char* name, eng::Vec2 pos, eng::Vec2 size) {
        eng::GameObject* g = eng::GameObject::Create(name, root);
        eng::RectData& r = g->transform().EnsureRect();
        r.anchoredPosition = pos;
        r.sizeDelta = size;
        return g;
    };
    eng::Image* back = make("SliderBg", {0, 0}, {400, 30})->AddComponent<eng::Image>();
    back->color = {0.15f, 0.15f, 0.15f, 0.8f};
    eng::Image* bar = make("Slider", {0, 0}, {400, 30})->AddComponent<eng::Image>();
    bar->color = {0.2f, 0.8f, 0.3f, 1};
    bar->type = eng::Image::Type::Filled;
    bar->fillMethod = eng::Image::FillMethod::Horizontal;
    eng::Image* icon = make("Icon", {-240, 0}, {60, 60})->AddComponent<eng::Image>();
    icon->color = {0.9f, 0.3f, 0.2f, 1};
    eng::Image* frame = make("TimeImage", {0, 50}, {140, 50})->AddComponent<eng::Image>();
    frame->color = {0, 0, 0, 0.6f};
    eng::Text* time = make("Time", {0, 50}, {140, 50})->AddComponent<eng::Text>();
    time->fontSize = 32;
    root->SetActive(false);
    SpecificWaveMananger* mgr = root->AddComponent<SpecificWaveMananger>();
    mgr->_slider = bar;
    mgr->_icon = icon;
    mgr->_timeImage = frame;
    mgr->_time_Text = time;
    root->SetActive(true);
    mgr->Info();
    mgr->SetHp(100);
    mgr->_Time = 2;
    StepSeconds(5);
    mgr->Damage(35);
    StepSeconds(1);
    Shot("escort_level");
    EXPECT_TRUE(NotBlank());
    EXPECT_EQ(time->text, "01:55");  // six seconds in: 60 held for the first, then 59 .. 55
    EXPECT_NEAR(bar->fillAmount(), 0.65f, 1e-3f);
    // The green bar covers about two thirds of its 400 pixels.
    const int green = CountNear(width() / 2 - 200, height() / 2 - 215, 400, 30, {51, 204, 76}, 30);
    EXPECT_GT(green, 200 * 20);
    EXPECT_LT(green, 300 * 30);
}

}  // namespace
}  // namespace battle_test
