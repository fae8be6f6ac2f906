// Escort levels in the real game: the escort's bar takes the enemies' hits,
// the bomb countdown lasts its minutes exactly, and either failure loses the
// level once.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/body/PlayerMove.h"
#include "game/battle/special/SpecificWaveMananger.h"
#include "tests/battle/support/PlayFixture.h"

namespace battle_test {
namespace {

constexpr int kBombLevel = 5;      // Type ChaiDan in the content set
constexpr int kHealingLevel = 11;  // Type ZhiLiao

class Escort : public PlayFixture {
protected:
    // Enters the level and places the escort display as its scene does.
    void EnterEscort(int level) {
        ASSERT_TRUE(Enter(ClassEnum::GameType::Start, level));
        ConfirmDescription();
        eng::GameObject* root = eng::GameObject::Create("SpecificWaveMananger");
        eng::GameObject* text = eng::GameObject::Create("Time", root);
        eng::GameObject* frame = eng::GameObject::Create("TimeImage", root);
        eng::GameObject* icon = eng::GameObject::Create("Icon", root);
        eng::GameObject* bar = eng::GameObject::Create("Slider", root);
        timeText = text->AddComponent<eng::Text>();
        eng::Image* f = frame->AddComponent<eng::Image>();
        eng::Image* i = icon->AddComponent<eng::Image>();
        slider = bar->AddComponent<eng::Image>();
        // The component reads its scene fields on creation, so they are set before it is added.
        root->SetActive(false);
        mgr = root->AddComponent<SpecificWaveMananger>();
        mgr->_time_Text = timeText.get();
        mgr->_timeImage = f;
        mgr->_icon = i;
        mgr->_slider = slider.get();
        mgr->_caidan = "caidan";
        mgr->_zhiliao = "zhiliao";
        root->SetActive(true);
        mgr->Info();
        body = PlayerMove::playerMove.get();
        ASSERT_NE(body.get(), nullptr);
        mgr->SetHp(100);
    }
    eng::Ref<SpecificWaveMananger> mgr;
    eng::Ref<eng::Text> timeText;
    eng::Ref<eng::Image> slider;
    eng::Ref<PlayerMove> body;
};

TEST_F(Escort, HitsLowerTheEscortsBarNotThePlayersHealth) {
    EnterEscort(kHealingLevel);
    const float playerHp = body->hp;
    body->damage(15);
    EXPECT_FLOAT_EQ(mgr->_hp, 85);
    EXPECT_FLOAT_EQ(body->hp, playerHp);
    EXPECT_GT(slider->fillAmount(), 0.85f) << "the bar animates over half a second";
    // A second hit during the animation first completes it.
    body->damage(15);
    EXPECT_FLOAT_EQ(mgr->_hp, 70);
    StepSeconds(0.6);
    EXPECT_NEAR(slider->fillAmount(), 0.70f, 1e-3f);
}

TEST_F(Escort, HealingLevelHidesTheCountdownAndNeverEndsByTime) {
    EnterEscort(kHealingLevel);
    EXPECT_EQ(mgr->_icon->sprite, "zhiliao");
    EXPECT_FALSE(timeText->gameObject()->activeSelf());
    EXPECT_FALSE(mgr->_timeImage->gameObject()->activeSelf());
    mgr->_Time = 0;  // even a countdown that would be over does nothing here
    StepSeconds(3);
    EXPECT_FALSE(mgr->failed());
    EXPECT_FALSE(gm().battleOver());
}

TEST_F(Escort, AnEmptiedBarFailsOnceAndLosesTheLevel) {
    EnterEscort(kHealingLevel);
    body->damage(250);
    EXPECT_FLOAT_EQ(mgr->_hp, 0);
    EXPECT_TRUE(mgr->failed());
    body->damage(10);
    EXPECT_FLOAT_EQ(mgr->_hp, 0) << "later hits do nothing";
    ASSERT_TRUE(PlayUntilResult(nullptr, 10));
    EXPECT_FALSE(gm().IsGameOverExit) << "the level is lost";
}

TEST_F(Escort, BombCountdownLastsItsMinutesExactlyThenLoses) {
    EnterEscort(kBombLevel);
    EXPECT_EQ(mgr->_icon->sprite, "caidan");
    mgr->_Time = 2;
    mgr->_sec = 0;
    mgr->_sunsec = 0;
    const float step = eng::Time::fixedDeltaTime();
    const int steps = static_cast<int>(std::lround(120 / step));
    // Run the countdown's own steps so the count is exact.
    mgr->OnFixedUpdate();
    EXPECT_EQ(timeText->text.substr(0, 2), "01") << "the first step rolls over to 01";
    for (int i = 1; i < steps - 1; ++i) mgr->OnFixedUpdate();
    EXPECT_FALSE(mgr->failed()) << "still a step to go at " << timeText->text;
    EXPECT_EQ(timeText->text, "00:01");
    mgr->OnFixedUpdate();
    EXPECT_TRUE(mgr->failed());
    EXPECT_EQ(timeText->text, "00:00");
    EXPECT_EQ(mgr->_Time, -1);
}

TEST_F(Escort, CountdownStopsOnceTheBattleHasEnded) {
    EnterEscort(kBombLevel);
    mgr->_Time = 0;
    mgr->_sec = 2;
    gm().GameOver(true);
    for (int i = 0; i < 200; ++i) mgr->OnFixedUpdate();
    EXPECT_FALSE(mgr->failed()) << "a won battle cannot then be lost by time";
}

TEST_F(Escort, TheStaticReadsNullOnceTheDisplayIsGone) {
    EnterEscort(kHealingLevel);
    EXPECT_EQ(SpecificWaveMananger::_instance.get(), mgr.get());
    eng::Destroy(mgr->gameObject());
    Step();
    EXPECT_EQ(SpecificWaveMananger::_instance.get(), nullptr);
}

}  // namespace
}  // namespace battle_test
