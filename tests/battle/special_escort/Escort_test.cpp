// Escort levels in the real game, with the bar their level model brings: the
// escort's bar takes the enemies' hits, the bomb countdown lasts its minutes
// exactly, either failure loses the level once, and clearing the waves in
// time wins it.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/body/PlayerAuxiliary.h"
#include "game/battle/body/PlayerMove.h"
#include "game/battle/enemy/Npc.h"
#include "game/battle/special/SpecificWaveMananger.h"
#include "game/core/EventManager.h"
#include "tests/battle/support/PlayFixture.h"

namespace battle_test {
namespace {

constexpr int kBombLevel = 5;      // Type ChaiDan in the content set
constexpr int kHealingLevel = 11;  // Type ZhiLiao

class Escort : public PlayFixture {
protected:
    void EnterEscort(int level) {
        ASSERT_TRUE(Enter(ClassEnum::GameType::Start, level));
        ConfirmDescription();
        Step();  // the body hands the bar its length on its first frame
        mgr = SpecificWaveMananger::_instance.get();
        ASSERT_NE(mgr.get(), nullptr) << "the level brings no escort bar";
        timeText = mgr->_time_Text;
        slider = mgr->_slider;
        ASSERT_NE(timeText.get(), nullptr);
        ASSERT_NE(slider.get(), nullptr);
        body = PlayerMove::playerMove.get();
        ASSERT_NE(body.get(), nullptr);
    }
    // The numbers that dropped from the bar and are still shown.
    std::vector<std::string> Numbers() const {
        std::vector<std::string> out;
        eng::Transform& t = mgr->transform();
        for (int i = 0; i < t.childCount(); ++i) {
            auto* n = t.GetChild(i)->gameObject()->GetComponent<TextMoveSpacal>();
            if (n && n->gameObject()->activeSelf() && n->_Text) out.push_back(n->_Text->text);
        }
        return out;
    }
    eng::Ref<SpecificWaveMananger> mgr;
    eng::Ref<eng::Text> timeText;
    eng::Ref<eng::Image> slider;
    eng::Ref<PlayerMove> body;
};

TEST_F(Escort, EveryEscortLevelBringsItsBarAndPlainLevelsNone) {
    struct Case {
        int level;
        const char* icon;  // empty: no bar at all
        bool clock;
    };
    const Case cases[] = {
        {kBombLevel, "UI/BombIcon", true}, {kHealingLevel, "UI/HealIcon", false}, {0, "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_TRUE(Enter(ClassEnum::GameType::Start, c.level));
        ConfirmDescription();
        Step();
        SpecificWaveMananger* bar = SpecificWaveMananger::_instance.get();
        if (!*c.icon) {
            EXPECT_EQ(bar, nullptr);
            continue;
        }
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->_icon->sprite, c.icon);
        EXPECT_EQ(bar->_time_Text->gameObject()->activeSelf(), c.clock);
        EXPECT_EQ(bar->_timeImage->gameObject()->activeSelf(), c.clock);
        EXPECT_FLOAT_EQ(bar->_Maxhp, PlayerMove::playerMove->m_hp) << "as long as the player's health";
        if (c.clock) {
            // Two minutes from the level's row, a few frames gone.
            EXPECT_EQ(bar->_time_Text->text, "01:59");
        }
    }
}

TEST_F(Escort, HitsLowerTheEscortsBarNotThePlayersHealthAndDropANumber) {
    EnterEscort(kHealingLevel);
    const float full = mgr->_Maxhp;
    const float playerHp = body->hp;
    body->damage(15);
    EXPECT_FLOAT_EQ(mgr->_hp, full - 15);
    EXPECT_FLOAT_EQ(body->hp, playerHp);
    EXPECT_GT(slider->fillAmount(), (full - 15) / full) << "the bar animates over half a second";
    // A second hit during the animation first completes it.
    body->damage(12.5f);
    EXPECT_FLOAT_EQ(mgr->_hp, full - 27.5f);
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"- 15.0", "- 12.5"}));
    StepSeconds(0.6);
    EXPECT_NEAR(slider->fillAmount(), (full - 27.5f) / full, 1e-3f);
    // A hit that does no harm still shows, as a miss; each number goes after a second and a half.
    gm()._IsInvincible = true;
    body->damage(20);
    EXPECT_FLOAT_EQ(mgr->_hp, full - 27.5f);
    EXPECT_EQ(Numbers().back(), "MISS");
    StepSeconds(1.0);
    EXPECT_EQ(Numbers(), std::vector<std::string>{"MISS"}) << "the two older numbers have gone";
    StepSeconds(0.6);
    EXPECT_TRUE(Numbers().empty());
}

TEST_F(Escort, TheEnemiesAimAndFireAtTheEscortedFigure) {
    EnterEscort(kHealingLevel);
    PlayerAuxiliary* figure = PlayerAuxiliary::_instance.get();
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(PlayerCon::Instance(), nullptr);
    EXPECT_EQ(PlayerCon::Instance()->GetShotTran(), figure->gameObject());
    EXPECT_EQ(AimNode(), &figure->transform());
    // The first enemy shot leaves towards the figure (within its ±0.25 spread), not towards the player.
    Npc* shooter = nullptr;
    auto fired = [&shooter] {
        WaveMnanger* wm = WaveMnanger::_instance.get();
        for (const auto& r : wm ? wm->targetList : decltype(wm->targetList){})
            if (Npc* n = r ? r->GetComponent<Npc>() : nullptr; n && n->bulletobj) shooter = n;
        return shooter != nullptr;
    };
    ASSERT_TRUE(StepUntil(fired, 60)) << "no enemy fired";
    eng::Transform& shot = shooter->bulletobj->transform();
    const eng::Vec3 toFigure = glm::normalize(figure->transform().position() - shot.position());
    const eng::Vec3 toPlayer = glm::normalize(body->transform().Find("Rotate")->position() - shot.position());
    EXPECT_GT(glm::dot(shot.forward(), toFigure), glm::dot(shot.forward(), toPlayer));
    EXPECT_GT(glm::dot(shot.forward(), toFigure), 0.99f);
}

// A hit on an escort level passes the same dodges and reduction as a hit on
// the player, then lands on the escort's bar and flashes the display.
TEST_F(Escort, AHitIsDodgedAndReducedBeforeItReachesTheBar) {
    struct Case {
        const char* name;
        int dodgeTalent;  // talent 5: half its level in percent, at most 50
        float heroDodge;  // in tenths
        float reduction;  // the equipment's share taken off
        float loss;       // what a 2-point hit takes off the bar, when not dodged by the talent
        bool posted;      // PlayerHit posted
    };
    const Case cases[] = {
        {.name = "NoDodge", .dodgeTalent = 0, .heroDodge = 0, .reduction = 0, .loss = 2, .posted = true},
        {.name = "TalentDodge",
         .dodgeTalent = 200,
         .heroDodge = 0,
         .reduction = 0,
         .loss = 2,
         .posted = true},
        {.name = "HeroDodge", .dodgeTalent = 0, .heroDodge = 10, .reduction = 0, .loss = 0, .posted = false},
        {.name = "Equipment",
         .dodgeTalent = 0,
         .heroDodge = 0,
         .reduction = 0.3f,
         .loss = 1.4f,
         .posted = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        save().TalentLevelList = {0, 0, 0, 0, 0, c.dodgeTalent};
        EnterEscort(kHealingLevel);
        int posted = 0;
        EventManager::AddEvent<>(UIButtonEvent::PlayerHit, nullptr, [&posted] { ++posted; });
        gm().dodgeEquipAdd = c.reduction;
        ClassEnum::HeroData hero;
        hero.Dodge = c.heroDodge;
        body->HeroData = c.heroDodge > 0 ? &hero : nullptr;
        const float playerHp = body->hp;
        int talentDodged = 0;
        for (int i = 0; i < 40; ++i) {
            const float before = mgr->_hp;
            body->damage(2);
            const bool dodged = c.dodgeTalent > 0 && body->ran < 50;
            talentDodged += dodged ? 1 : 0;
            EXPECT_NEAR(before - mgr->_hp, dodged ? 0 : c.loss, 1e-4f)
                << "hit " << i << " roll " << body->ran;
        }
        if (c.dodgeTalent > 0) {
            EXPECT_GT(talentDodged, 5) << "the talent never dodged";
        }
        EXPECT_EQ(posted, c.posted ? 40 : 0);
        EXPECT_FLOAT_EQ(body->hp, playerHp) << "the player's own health never changes";
        body->HeroData = nullptr;
        gm().dodgeEquipAdd = 0;
        EventManager::Removemag(UIButtonEvent::PlayerHit);
    }
}

TEST_F(Escort, AnEmptiedBarFailsOnceAndLosesTheLevel) {
    EnterEscort(kHealingLevel);
    body->damage(mgr->_Maxhp + 50);
    EXPECT_FLOAT_EQ(mgr->_hp, 0);
    EXPECT_TRUE(mgr->failed());
    body->damage(10);
    EXPECT_FLOAT_EQ(mgr->_hp, 0) << "later hits do nothing";
    ASSERT_TRUE(PlayUntilResult(nullptr, 10));
    EXPECT_FALSE(gm().IsFailure) << "the level is lost";
}

TEST_F(Escort, WithNobodyShootingBackTheEnemiesWearTheEscortDownAndTheLevelIsLost) {
    EnterEscort(kHealingLevel);
    const float playerHp = body->hp;
    for (int i = 0; i < 300 * 60 && !mgr->failed(); ++i) Step();
    ASSERT_TRUE(mgr->failed()) << "the escort never fell";
    EXPECT_FLOAT_EQ(mgr->_hp, 0);
    EXPECT_FLOAT_EQ(body->hp, playerHp) << "the enemies' shots never touched the player";
    ASSERT_TRUE(PlayUntilResult(nullptr, 10));
    EXPECT_FALSE(gm().IsFailure);
}

TEST_F(Escort, ClearingTheWavesBeforeTheBombGoesOffWinsTheLevel) {
    EnterEscort(kBombLevel);
    const int enemies = Enemies();
    ScriptedAimer aimer;
    ASSERT_TRUE(PlayUntilResult(&aimer, 110)) << "the level was not won inside the bomb's two minutes";
    EXPECT_TRUE(gm().IsFailure);  // true: won
    EXPECT_EQ(gm().headCount.killCount, enemies);
}

TEST_F(Escort, BombCountdownLastsItsMinutesExactlyThenLoses) {
    EnterEscort(kBombLevel);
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
    ASSERT_TRUE(PlayUntilResult(nullptr, 10));
    EXPECT_FALSE(gm().IsFailure) << "the bomb going off loses the level";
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
