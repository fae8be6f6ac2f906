// The revive offer of a Normal battle in a real level: one revive for a paid
// video; every other ending (give-up, time-out, a video closed unpaid or
// failing) gives exactly one "no" to the gun and the battle ends as a loss.
#include <cmath>

#include "engine/platform/Settings.h"
#include "game/battle/display/UiResurgencePanel.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/UiMananger.h"
#include "tests/battle/support/PlayFixture.h"

namespace battle_test {
namespace {

class Revive : public PlayFixture {
protected:
    // Counts the answers on key 64 for the whole battle.
    void CountAnswers() {
        listener = eng::GameObject::Create("AnswerCounter");
        EventManager::AddEvent<bool>(UIButtonEvent::Isresurgence, listener,
                                     [this](bool b) { (b ? yes : no) += 1; });
    }
    // Takes the player's health to 0 at once.
    void Kill() {
        PlayerMove* body = PlayerMove::playerMove.get();
        ASSERT_NE(body, nullptr);
        body->damage(100000);
    }
    UiResurgencePanel* Panel() {
        UiMananger* m = UiMananger::Get();
        return m ? dynamic_cast<UiResurgencePanel*>(m->GetUibasic(ClassEnum::UIType::UiResurgencePanel))
                 : nullptr;
    }
    bool PanelShown() {
        UiResurgencePanel* p = Panel();
        return p && p->gameObject()->activeInHierarchy();
    }
    void EnterNormal() {
        ASSERT_TRUE(Enter(ClassEnum::GameType::Start, 0));
        CountAnswers();
        StepSeconds(1);
    }
    eng::GameObject* listener = nullptr;
    int yes = 0, no = 0;
};

TEST_F(Revive, OnlyANormalBattleOffersIt) {
    const struct {
        ClassEnum::GameType type;
        bool offered;
    } cases[] = {{ClassEnum::GameType::Start, true},
                 {ClassEnum::GameType::Hard, false},
                 {ClassEnum::GameType::True, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ASSERT_TRUE(Enter(c.type, 0));
        StepSeconds(1);
        Kill();
        Step(2);
        EXPECT_EQ(PanelShown(), c.offered);
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), c.offered ? 0.0f : 1.0f);
        if (c.offered) Panel()->GiveUp();
        EXPECT_TRUE(PlayUntilResult(nullptr, 15)) << "the battle ends as a loss";
        EXPECT_FALSE(gm().IsFailure) << "lost, not won";
        // Back to the hub for the next case.
        Boot();
    }
}

TEST_F(Revive, APaidVideoRestoresHealthAndClipOnce) {
    eng::Settings::Set("ads.mode", "ready");
    EnterNormal();
    PlayerCon* gun = PlayerCon::Instance();
    ASSERT_NE(gun, nullptr);
    gun->ShowGunbullet = 1;
    Kill();
    Step(2);
    ASSERT_TRUE(PanelShown());
    UiResurgencePanel* panel = Panel();
    StepSeconds(0.5);  // the pop-in
    panel->Resurgence();
    Step();
    EXPECT_FALSE(PanelShown()) << "the offer closes as the video starts";
    EXPECT_EQ(yes + no, 0) << "no answer before the video ends";
    StepSeconds(6);  // the video plays (5 s of real time) and pays
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    PlayerMove* body = PlayerMove::playerMove.get();
    EXPECT_FLOAT_EQ(body->Hp(), body->MaxHp());
    EXPECT_EQ(gun->ShowGunbullet, gun->Gunbullet) << "the clip is full again";
    StepSeconds(12);  // the dead countdown must not answer later
    EXPECT_EQ(no, 0);
    EXPECT_TRUE(gm()._IsResurgence);
    EXPECT_EQ(world().activeSceneName(), Data::GetSceneData(0)->SceneName) << "the battle goes on";
    // A second death offers nothing more and ends the battle.
    Kill();
    Step(2);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(PlayUntilResult(nullptr, 15));
}

TEST_F(Revive, EveryUnpaidEndingAnswersNoOnceAndEndsTheBattle) {
    struct Case {
        const char* name;
        const char* adMode;
        double pressReviveAt;  // real seconds after the panel opens, < 0: never
        double giveUpAt;       // < 0: never
    };
    const Case cases[] = {
        {"no press: the countdown runs out", "ready", -1, -1},
        {"give-up at 3 s", "ready", -1, 3},
        {"video closed unpaid", "closed", 1, -1},
        {"video fails to show", "failing", 1, -1},
        {"no video: the countdown goes on", "unavailable", 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Settings::Set("ads.mode", c.adMode);
        yes = no = 0;
        EnterNormal();
        Kill();
        Step(2);
        ASSERT_TRUE(PanelShown());
        UiResurgencePanel* panel = Panel();
        double t = 0;
        bool pressed = false, gaveUp = false;
        // Game time stays stopped: the whole offer runs on real time.
        while (t < 14 && world().activeSceneName() != "BalanceScene") {
            if (!pressed && c.pressReviveAt >= 0 && t >= c.pressReviveAt) {
                pressed = true;
                panel->Resurgence();
            }
            if (!gaveUp && c.giveUpAt >= 0 && t >= c.giveUpAt) {
                gaveUp = true;
                EXPECT_TRUE(panel->_GiveUp_Buttn->activeSelf()) << "shown after 2 s";
                panel->GiveUp();
            }
            StepSeconds(0.1);
            t += 0.1;
        }
        EXPECT_EQ(no, 1);
        EXPECT_EQ(yes, 0);
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
        EXPECT_TRUE(PlayUntilResult(nullptr, 5)) << "the loss reaches the result screen";
        EXPECT_FALSE(gm().IsFailure);
        EXPECT_EQ(no, 1) << "never a second answer";
        Boot();
    }
}

TEST_F(Revive, TheCountdownRunsOnRealTimeWhilePaused) {
    EnterNormal();
    Kill();
    Step(2);
    eng::Ref<UiResurgencePanel> panel(Panel());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->_Countdown_Text->text, "10");
    EXPECT_FALSE(panel->_GiveUp_Buttn->activeSelf());
    StepSeconds(1.8);
    EXPECT_FALSE(panel->_GiveUp_Buttn->activeSelf()) << "hidden for the first 2 s";
    StepSeconds(0.4);
    EXPECT_TRUE(panel->_GiveUp_Buttn->activeSelf()) << "even though the game is paused";
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
    // The pop-in takes a moment before the countdown starts; then the text
    // and bar follow the seconds left.
    StepSeconds(3);
    const float fill = panel->_Slider->fillAmount();
    EXPECT_GT(fill, 0.3f);
    EXPECT_LT(fill, 0.9f);
    EXPECT_EQ(panel->_Countdown_Text->text, std::to_string(static_cast<int>(std::lround(fill * 10))));
    // Real seconds, with game time still stopped, until the countdown answers.
    for (int i = 0; i < 100 && no == 0; ++i) StepSeconds(0.1);
    ASSERT_TRUE(panel) << "the panel lives until the battle scene goes";
    EXPECT_EQ(panel->_Countdown_Text->text, "0");
    EXPECT_FLOAT_EQ(panel->_Slider->fillAmount(), 0);
    EXPECT_EQ(no, 1);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
}

}  // namespace
}  // namespace battle_test
