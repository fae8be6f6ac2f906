// The cooldown badges over charging elites: the countdown cycle of one badge
// step by step, where it sits over the enemy, hiding at an elite's death, and
// the real elite cycle driving them in a level.
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "game/battle/display/CdTime.h"
#include "game/core/Resource.h"
#include "tests/battle/BattleFixture.h"

namespace battle_test {
namespace {

using ClassEnum::State;

// The screen point a badge is placed by: the middle of its bottom edge.
eng::Vec2 OnScreen(CdTime& b) {
    const eng::Rect r = eng::RectLayout::ScreenRect(b.transform());
    return {r.center().x, r.y};
}

// The screen point a world point projects to.
eng::Vec2 Projected(eng::Vec3 world) {
    const eng::Vec3 s = eng::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

float Scale(CdTime& b) {
    return b.transform().localScale().x;
}

class DisplayBadges : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        gm().SceneIndex = 0;
        EnterBattle();
        ASSERT_NE(ui().SpinCdTime.get(), nullptr);
        ASSERT_NE(ui().HuoJianTime.get(), nullptr);
        ASSERT_NE(Resource::Get(), nullptr);
        start_ = Resource::Get()->spnieStart;
        exit_ = Resource::Get()->spnieExit;
    }
    CdTime& sniper() { return *ui().SpinCdTime; }
    CdTime& rocket() { return *ui().HuoJianTime; }
    eng::Vec3 EnemyPos() { return enemy->transform().position(); }
    std::string start_, exit_;
};

TEST_F(DisplayBadges, TheDisplaySetsThreeAndFiveSecondsAndBothBadgesStartHiddenAtRest) {
    EXPECT_FLOAT_EQ(sniper().cd, 3);
    EXPECT_FLOAT_EQ(rocket().cd, 5);
    EXPECT_FALSE(start_.empty()) << "the registry names the charge picture";
    EXPECT_FALSE(exit_.empty()) << "the registry names the shot picture";
    EXPECT_NE(start_, exit_);
    for (CdTime* b : {&sniper(), &rocket()}) {
        SCOPED_TRACE(b->gameObject()->name);
        EXPECT_EQ(b->SpnieState, State::One);
        EXPECT_FLOAT_EQ(Scale(*b), 0) << "nothing charges yet";
        EXPECT_TRUE(b->gameObject()->activeInHierarchy()) << "hidden by scale, so it still takes its parts";
        ASSERT_NE(b->cdImage.get(), nullptr);
        EXPECT_EQ(b->cdImage->gameObject()->name, "Image");
        EXPECT_EQ(b->cdImage->type, eng::Image::Type::Filled);
        EXPECT_EQ(b->spnieImage.get(), b->gameObject()->GetComponent<eng::Image>());
        ASSERT_NE(b->cdText.get(), nullptr);
        ASSERT_NE(b->rect.get(), nullptr);
        EXPECT_NE(b->rect->GetComponent<eng::Canvas>(), nullptr) << "the nearest canvas above the badge";
    }
}

struct Call {
    float time;        // the enemy's charge timer
    State state;       // after the call
    const char* text;  // nullptr: not checked
    float fill;        // < 0: not checked
    float scale;
    bool exitSprite;
};

void RunCalls(CdTime& b, eng::Vec3 at, const std::vector<Call>& calls, const std::string& start,
              const std::string& exit) {
    for (size_t i = 0; i < calls.size(); ++i) {
        const Call& c = calls[i];
        SCOPED_TRACE(testing::Message() << "call " << i << " at t " << c.time);
        b.Snipe(c.time, at);
        EXPECT_EQ(b.SpnieState, c.state);
        if (c.text) {
            EXPECT_EQ(b.cdText->text, c.text);
        }
        if (c.fill >= 0) {
            EXPECT_NEAR(b.cdImage->fillAmount(), c.fill, 1e-5f);
        }
        EXPECT_NEAR(b.transform().localScale().x, c.scale, 1e-5f);
        EXPECT_NEAR(b.transform().localScale().y, c.scale, 1e-5f);
        EXPECT_EQ(b.spnieImage->sprite, c.exitSprite ? exit : start);
    }
}

TEST_F(DisplayBadges, ASniperBadgeCountsDownShrinksAfterTheShotAndComesBackForTheNextCharge) {
    // The shrink is a tenth of what is left per call at the 0.02 s physics step.
    ASSERT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.02f);
    const std::vector<Call> calls = {
        // shows itself; the count starts next call
        {.time = 0.0f, .state = State::Start, .text = "", .fill = -1, .scale = 1, .exitSprite = false},
        // a 3 s charge is 0.6 of the 5 s ring
        {.time = 0.0f, .state = State::Start, .text = "3.0", .fill = 0.6f, .scale = 1, .exitSprite = false},
        {.time = 1.2f, .state = State::Start, .text = "1.8", .fill = 0.36f, .scale = 1, .exitSprite = false},
        {.time = 2.5f, .state = State::Start, .text = "0.5", .fill = 0.1f, .scale = 1, .exitSprite = false},
        // 0.04 left shows as 0.0
        {.time = 2.96f,
         .state = State::Start,
         .text = "0.0",
         .fill = 0.008f,
         .scale = 1,
         .exitSprite = false},
        // the shot: the next call swaps the picture
        {.time = 3.0f, .state = State::Update, .text = "0.0", .fill = 0, .scale = 1, .exitSprite = false},
        {.time = 3.02f, .state = State::Update, .text = "0.0", .fill = 0, .scale = 0.9f, .exitSprite = true},
        {.time = 3.5f, .state = State::Update, .text = "0.0", .fill = 0, .scale = 0.81f, .exitSprite = true},
        // one second after the shot
        {.time = 4.0f, .state = State::Exit, .text = "0.0", .fill = 0, .scale = 0.729f, .exitSprite = true},
        // the enemy's timer restarted
        {.time = 0.02f, .state = State::One, .text = "0.0", .fill = 0, .scale = 0.729f, .exitSprite = false},
        // shown again at full size
        {.time = 0.04f, .state = State::Start, .text = "0.0", .fill = 0, .scale = 1, .exitSprite = false},
        {.time = 0.06f,
         .state = State::Start,
         .text = "2.9",
         .fill = 0.588f,
         .scale = 1,
         .exitSprite = false},
    };
    RunCalls(sniper(), EnemyPos(), calls, start_, exit_);
    EXPECT_FLOAT_EQ(Scale(rocket()), 0) << "the rocket badge is not touched";
}

TEST_F(DisplayBadges, TheRocketBadgeCountsFromFiveAndTheTextAndRingClampAtBothEnds) {
    const std::vector<Call> calls = {
        {.time = 0.0f, .state = State::Start, .text = "", .fill = -1, .scale = 1, .exitSprite = false},
        // a full ring
        {.time = 0.0f, .state = State::Start, .text = "5.0", .fill = 1, .scale = 1, .exitSprite = false},
        // 2.75 rounds half up
        {.time = 2.25f, .state = State::Start, .text = "2.8", .fill = 0.55f, .scale = 1, .exitSprite = false},
        {.time = 4.9f, .state = State::Start, .text = "0.1", .fill = 0.02f, .scale = 1, .exitSprite = false},
        // a long frame past the shot: never negative
        {.time = 5.4f, .state = State::Update, .text = "0.0", .fill = 0, .scale = 1, .exitSprite = false},
    };
    RunCalls(rocket(), EnemyPos(), calls, start_, exit_);
    EXPECT_FLOAT_EQ(Scale(sniper()), 0);

    // A charge longer than the ring: both stay at 5 s until less is left.
    rocket().cd = 7;
    rocket().Close();
    const std::vector<Call> longer = {
        {.time = 0.0f, .state = State::Start, .text = "0.0", .fill = -1, .scale = 1, .exitSprite = false},
        {.time = 0.5f, .state = State::Start, .text = "5.0", .fill = 1, .scale = 1, .exitSprite = false},
        {.time = 2.5f, .state = State::Start, .text = "4.5", .fill = 0.9f, .scale = 1, .exitSprite = false},
    };
    RunCalls(rocket(), EnemyPos(), longer, start_, exit_);
}

TEST_F(DisplayBadges, CdTextHasOneDecimalWithHalvesAwayFromZero) {
    const struct {
        float left;
        const char* want;
    } cases[] = {{0, "0.0"},     {5, "5.0"},     {1.8f, "1.8"},  {0.25f, "0.3"},   {0.04f, "0.0"},
                 {0.05f, "0.1"}, {2.94f, "2.9"}, {4.96f, "5.0"}, {3.14159f, "3.1"}};
    for (const auto& c : cases) EXPECT_EQ(CdTime::CdText(c.left), c.want) << c.left;
}

TEST_F(DisplayBadges, TheBadgeSitsTwoUnitsAboveTheEnemyAndFollowsWhoeverCalledLast) {
    const eng::Vec3 points[] = {{0, 1.6f, 10}, {3, 0, 12}, {-4, 1, 8}, {1, -1, 20}};
    for (const eng::Vec3& p : points) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y << "," << p.z);
        ui().SpineTime(1, p);
        const eng::Vec2 at = OnScreen(sniper());
        const eng::Vec2 want = Projected(p + eng::Vec3(0, 2, 0));
        EXPECT_NEAR(at.x, want.x, 0.5f);
        EXPECT_NEAR(at.y, want.y, 0.5f);
        EXPECT_GT(at.y, Projected(p).y + 10) << "above the enemy, not on it";
    }
    // A second sniper charging at once takes the one badge over to itself.
    ui().SpineTime(1.0f, eng::Vec3(-4, 1, 8));
    ui().SpineTime(2.0f, eng::Vec3(4, 1, 8));
    EXPECT_NEAR(OnScreen(sniper()).x, Projected(eng::Vec3(4, 3, 8)).x, 0.5f);
    EXPECT_EQ(sniper().cdText->text, "1.0");
    // Moved along with a walking enemy, frame after frame.
    EnemyAt(eng::Vec3(0, 1.6f, 10));
    ui().SpineTime(1.0f, EnemyPos());
    const float x0 = OnScreen(sniper()).x;
    for (int i = 1; i <= 5; ++i) {
        EnemyAt(eng::Vec3(0.5f * static_cast<float>(i), 1.6f, 10));
        ui().SpineTime(1.0f, EnemyPos());
        Step();
    }
    EXPECT_GT(OnScreen(sniper()).x, x0) << "the enemy walked right";
    EXPECT_NEAR(OnScreen(sniper()).x, Projected(EnemyPos() + eng::Vec3(0, 2, 0)).x, 0.5f);
}

TEST_F(DisplayBadges, AnEliteDeathHidesBothBadgesAndTheNextChargeShowsThemAtOnce) {
    const struct {
        const char* what;
        float sniperTime;  // where the sniper badge is in its cycle when the elite dies
    } cases[] = {{"mid-charge", 1.5f}, {"shrinking after the shot", 3.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui().SpineTime(0, EnemyPos());
        ui().SpineTime(c.sniperTime, EnemyPos());
        ui().SpineTime(c.sniperTime, EnemyPos());  // past cd this is the shrink with the shot picture
        ui().HuoJianPaoTime(0, EnemyPos());
        ui().HuoJianPaoTime(1, EnemyPos());
        ASSERT_GT(Scale(sniper()), 0);
        ASSERT_GT(Scale(rocket()), 0);
        if (c.sniperTime > sniper().cd) {
            ASSERT_EQ(sniper().spnieImage->sprite, exit_);
        }

        ui().CloseTime();
        for (CdTime* b : {&sniper(), &rocket()}) {
            EXPECT_FLOAT_EQ(Scale(*b), 0);
            EXPECT_EQ(b->SpnieState, State::One);
            EXPECT_EQ(b->spnieImage->sprite, start_) << "back to the charge picture";
        }
        // Another sniper still charging: its very next call shows the badge.
        ui().SpineTime(2.0f, EnemyPos());
        EXPECT_FLOAT_EQ(Scale(sniper()), 1);
        ui().SpineTime(2.1f, EnemyPos());
        EXPECT_EQ(sniper().cdText->text, "0.9");
        EXPECT_FLOAT_EQ(Scale(rocket()), 0) << "no rocket charges, so its badge stays hidden";
        ui().CloseTime();
    }
}

}  // namespace
}  // namespace battle_test
