// The parts of the battle display that follow the level: the opening banner,
// the enemy counter and pointer, the gold and award counters, the medals, the
// floating numbers and the kill feed, all on the stepped clock.
#include <cmath>
#include <stdexcept>

#include "engine/input/EventSystem.h"
#include "engine/ui/RectLayout.h"
#include "game/battle/display/GridPanel.h"
#include "game/battle/display/TextMove.h"
#include "game/battle/display/UISceneDesPanel.h"
#include "game/core/UiMananger.h"
#include "tests/battle/BattleFixture.h"

namespace battle_test {
namespace {

// Each test picks a level, starts a battle in it, sends display events or calls the display
// directly, then advances the clock and reads the widgets back. Most checks land at a chosen point
// inside a tween, so the step lengths belong with the durations they probe. State is shared
// through the game manager, which holds the level index and the kill counts, and through the level
// table, whose rows some tests alter and put back at their end.
class DisplayLevel : public BattleFixture {
protected:
    // Returns a reference into the table itself, so a write through it changes what the next
    // battle reads. It throws when the level is absent because a function that returns a value
    // can't use the ASSERT macros.
    static ::SceneData& Row(int scene) {
        for (::SceneData& r : Data::SceneData())
            if (r.Scene == scene) return r;
        throw std::runtime_error("no level row");
    }
    // The index has to be set before the battle starts, since the opening and the gold counter
    // depend on the level.
    void EnterLevel(int index) {
        gm().SceneIndex = index;
        EnterBattle();
    }
    float ImageScale(const eng::Ref<eng::Image>& i) { return i->transform().localScale().x; }
    eng::GameObject* FeedLines() { return ui().gridPanel->gridParent.get(); }
};

TEST_F(DisplayLevel, EnemyCounterShowsLeftOverTotalAndEmptiesTheBarOverAFifthOfASecond) {
    EnterLevel(0);
    const struct {
        int max, min;
        const char* text;
        float fill;
    } cases[] = {{12, 12, "12/12", 1}, {12, 7, "7/12", 7 / 12.0f}, {12, 0, "0/12", 0}, {3, 3, "3/3", 1}};
    // Each run starts from the fill left by the last one, so the expected midpoint needs the
    // previous value as well as the new one.
    float before = ui()._enemyCountSlider->fillAmount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The event carries the total first and the number left second, the reverse of the text:
        // 12 and 7 read "7/12".
        EventManager::Broadcast(UIButtonEvent::EnemyCountUiShow, c.max, c.min);
        EXPECT_EQ(ui()._enemyCountText->text, c.text) << "left first, then the total";
        StepSeconds(0.1);
        // Half of the 0.2 s run has passed. Going from 1 to 7/12, the bar should be near 0.79; the
        // margin covers the step the clock happens to land on.
        EXPECT_NEAR(ui()._enemyCountSlider->fillAmount(), (before + c.fill) / 2, 0.06f) << "linear";
        StepSeconds(0.15);
        EXPECT_NEAR(ui()._enemyCountSlider->fillAmount(), c.fill, 1e-4f);
        before = c.fill;
    }
    // A new count completes the running tween first: the bar jumps to 1/2, then runs to 1/4.
    EventManager::Broadcast(UIButtonEvent::EnemyCountUiShow, 4, 2);
    Step();
    EventManager::Broadcast(UIButtonEvent::EnemyCountUiShow, 4, 1);
    // Read before any step, so 0.5 can only come from the second broadcast finishing the first
    // run. A tween that was merely dropped would leave the bar near where one step had taken it.
    EXPECT_NEAR(ui()._enemyCountSlider->fillAmount(), 0.5f, 1e-4f);
    StepSeconds(0.25);
    EXPECT_NEAR(ui()._enemyCountSlider->fillAmount(), 0.25f, 1e-4f);
}

// An angle of -45 points up right and 45 up left; targets below get the same slope turned by half
// a turn, so down right is 45 - 180 = -135. A target level with the arrow has no finite slope and
// must still give a definite angle.
TEST_F(DisplayLevel, PointerAngleInEveryQuadrantAndNeverNaN) {
    const struct {
        float px, py, x0, y0, want;
    } cases[] = {
        {.px = 100, .py = 100, .x0 = 0, .y0 = 0, .want = -45},    // up right
        {.px = -100, .py = 100, .x0 = 0, .y0 = 0, .want = 45},    // up left
        {.px = 100, .py = -100, .x0 = 0, .y0 = 0, .want = -135},  // down right: turned half a turn
        {.px = -100, .py = -100, .x0 = 0, .y0 = 0, .want = 135},  // down left
        // level with the arrow: the limit, not a division by zero
        {.px = 100, .py = 50, .x0 = 0, .y0 = 50, .want = 90},
        {.px = -100, .py = 50, .x0 = 0, .y0 = 50, .want = -90},
        {.px = 100, .py = 0, .x0 = 0, .y0 = 0, .want = -90},     // level and on the line py = 0
        {.px = 0, .py = 0, .x0 = 0, .y0 = 0, .want = 180},       // on the arrow itself
        {.px = 300, .py = 200, .x0 = 500, .y0 = 0, .want = 45},  // the previous frame's arrow position counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.px << "," << c.py << " from " << c.x0 << "," << c.y0);
        // The last two arguments are the arrow's position, and the angle is taken from the offset
        // to it. In the last case (300, 200) seen from (500, 0) is (-200, 200), hence 45; measured
        // from the origin it would be about -56.
        const float e = UICon::PointerAngle(c.px, c.py, c.x0, c.y0);
        EXPECT_FALSE(std::isnan(e));
        EXPECT_NEAR(e, c.want, 1e-3f);
    }
}

TEST_F(DisplayLevel, PointerFadesOutWithoutATarget) {
    EnterLevel(0);
    eng::Image* arrow = ui().pointToIamge.get();
    ASSERT_NE(arrow, nullptr);
    // Made opaque by hand, because with no target the arrow has nothing to fade from.
    arrow->color.a = 1;
    StepSeconds(0.05);
    const float mid = arrow->color.a;
    EXPECT_GT(mid, 0) << "a 0.1 s fade, not a cut";
    EXPECT_LT(mid, 1);
    StepSeconds(0.1);
    // 0.15 s have passed for a 0.1 s fade. If every physics step began the fade afresh from the
    // current alpha, it would keep approaching zero without reaching it by now.
    EXPECT_FLOAT_EQ(arrow->color.a, 0) << "the fade is not restarted on every physics step";
}

TEST_F(DisplayLevel, AwardCounterCountsTenAKillAndTenAHeadShotWithThirtyPercentForTheGoldSkill) {
    const struct {
        int kills, heads;
        bool gold;
        int want;
    } cases[] = {{3, 1, false, 40}, {3, 1, true, 52}, {1, 1, true, 26}, {9, 0, true, 117}, {0, 0, false, 0}};
    // GameData takes head shots first and kills second, the other way round from the table's
    // columns. For 3 kills and 1 head shot the sum is (3 + 1) * 10 = 40, and the gold skill makes
    // it 40 * 1.3 = 52.
    for (const auto& c : cases)
        EXPECT_EQ(UICon::AwardSum(ClassEnum::GameData{c.heads, c.kills}, c.gold), c.want)
            << c.kills << " kills, " << c.heads << " heads";
    // On the display: each count runs 0.2 s from the number shown.
    EnterLevel(0);
    ClassEnum::HeroData hero;
    ui().heroData = &hero;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        hero.Gold = c.gold ? 1 : 0;
        gm().headCount = ClassEnum::GameData{c.heads, c.kills};
        const int from = ui().awardShown();
        EventManager::Broadcast(UIButtonEvent::ShowShotAward);
        StepSeconds(0.1);
        const int mid = std::stoi(ui().gorldCountText->text);
        // The next total may be lower than the one shown, as from 52 to 26, so the bounds are
        // ordered with min and max.
        EXPECT_GE(mid, std::min(from, c.want));
        EXPECT_LE(mid, std::max(from, c.want));
        StepSeconds(0.15);
        EXPECT_EQ(ui().gorldCountText->text, std::to_string(c.want));
    }
    // The display was given the address of a local variable, so it must be cleared before that
    // variable goes out of scope.
    ui().heroData = nullptr;
}

TEST_F(DisplayLevel, ASecondGoldKillCountsOnFromTheShownNumberToTheFullTotal) {
    EnterLevel(8);
    EXPECT_TRUE(ui()._GoldWaveTran->activeSelf()) << "a gold level shows its counter";
    ui().ShowGoldWaveAwared(60);
    StepSeconds(0.5);
    const int shown = std::stoi(ui()._GoldWaveText->text);
    EXPECT_GT(shown, 10);
    EXPECT_LT(shown, 50);
    // The second pay-out arrives halfway through the first. The number must go on from what is
    // shown to 120: starting at 0 would jump back, and finishing the first run at once would jump
    // to 60.
    ui().ShowGoldWaveAwared(60);
    Step();
    EXPECT_GE(std::stoi(ui()._GoldWaveText->text), shown) << "no jump back";
    EXPECT_LT(std::stoi(ui()._GoldWaveText->text), 60) << "no jump ahead";
    StepSeconds(1.05);
    EXPECT_EQ(ui()._GoldWaveText->text, "120") << "both pay-outs are counted in full";
}

TEST_F(DisplayLevel, MedalsForHeadShotsAndOtherKills) {
    EnterLevel(0);
    // The gold medal prints this count, so 2 gives "X2".
    gm().headCount.headCount = 2;
    ASSERT_NE(ui().HitEffects.get(), nullptr) << "the gold medal's burst is not bound";
    EXPECT_FALSE(ui().HitEffects->isPlaying());
    ui().MedalSequenceTween(true);
    EXPECT_TRUE(ui().HitEffects->isPlaying()) << "the gold medal throws its burst";
    EXPECT_EQ(ui()._headcount_text->text, "X2");
    // No step has run since the call, so the medal is still at the start of its growth.
    EXPECT_FLOAT_EQ(ImageScale(ui().headShotImage), 0);
    StepSeconds(0.35);
    EXPECT_NEAR(ImageScale(ui().headShotImage), 1, 1e-4f);
    EXPECT_NEAR(ui()._headcounttext_con->transform().localScale().y, 1.44f, 1e-4f);
    EXPECT_FLOAT_EQ(ui().headShotImage->color.a, 1);
    // A kill while the medal shows completes it at once and starts the new one.
    ui().MedalSequenceTween(false);
    // Checked without a step in between: the new call itself must drive the old sequence to its
    // end values, or both medals would show together.
    EXPECT_FLOAT_EQ(ui().headShotImage->color.a, 0) << "the gold medal ran to its end";
    EXPECT_FLOAT_EQ(ImageScale(ui().headShotImage), 0);
    EXPECT_FLOAT_EQ(ui().headGoldShow_Image->color.a, 0);
    StepSeconds(0.2);
    EXPECT_NEAR(ImageScale(ui().notHeadShotImage), 1, 1e-4f);
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(ui().notHeadShotImage->color.a, 0);
    EXPECT_NEAR(ImageScale(ui().notHeadShotImage), 0, 1e-4f);
}

TEST_F(DisplayLevel, FloatingNumbersArePooledScatteredAndColoured) {
    EnterLevel(0);
    const eng::Vec3 at(0, 1.6f, 10);
    // The third argument marks a gold pay-out and the fourth a head shot. Damage is rounded to
    // whole points, so 12.4 reads "- 12" and 12.6 reads "- 13".
    ui().HpMove(35, at, false, true);
    ui().HpMove(12.4f, at, false, false);
    ui().HpMove(12.6f, at, false, false);
    ASSERT_EQ(ui().textMoves.size(), 3u);
    const char* texts[] = {"- 35", "- 12", "- 13"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ui().textMoves[i]->text->text, texts[i]);
    StepSeconds(0.85);
    TextMove* a = ui().textMoves[0].get();
    TextMove* b = ui().textMoves[1].get();
    EXPECT_EQ(a->text->color.r, 1);
    EXPECT_EQ(a->text->color.g, 0) << "a head shot is red";
    EXPECT_EQ(b->text->color.g, 1) << "other hits are white";
    EXPECT_NE(a->transform().localPosition(), b->transform().localPosition()) << "scattered";
    EXPECT_NE(a->text->transform().localScale().x, b->text->transform().localScale().x) << "sized apart";
    for (auto& t : ui().textMoves) {
        const float s = t->text->transform().localScale().x;
        EXPECT_GE(s, 0.8f);
        EXPECT_LE(s, 1.8f);
        // IsOpen means the entry is free for reuse, so it is false while the number is on screen.
        EXPECT_FALSE(t->IsOpen) << "still showing";
    }
    StepSeconds(0.8);
    for (auto& t : ui().textMoves) EXPECT_TRUE(t->IsOpen) << "faded and free";
    ui().HpMove(60, at, true, false);
    ASSERT_EQ(ui().textMoves.size(), 3u) << "a free number is reused";
    // All three entries are free by now, and the first one is taken. Its old red colour and "- "
    // prefix must be replaced, not carried over.
    TextMove* gold = ui().textMoves[0].get();
    EXPECT_EQ(gold->text->text, "+60");
    EXPECT_EQ(gold->text->color, TextMove::kGold);
    EXPECT_FLOAT_EQ(gold->_Gold->alpha, 1) << "with the coin";
    const float y0 = gold->Screen.y;
    StepSeconds(1.05);
    EXPECT_NEAR(gold->Screen.y - y0, 1, 1e-4f) << "rises one unit";
    EXPECT_FALSE(gold->IsOpen);
    StepSeconds(0.6);
    EXPECT_TRUE(gold->IsOpen);
    EXPECT_FLOAT_EQ(gold->_Gold->alpha, 0);
}

TEST_F(DisplayLevel, AKillFeedLineStaysTenSecondsFadesOneAndGoes) {
    EnterLevel(0);
    ASSERT_NE(FeedLines(), nullptr);
    EventManager::Broadcast(UIButtonEvent::IsHead, true);
    Step();
    ASSERT_EQ(FeedLines()->transform().childCount(), 1);
    eng::GameObject* line = FeedLines()->transform().GetChild(0)->gameObject();
    // The Ref turns false once the line is destroyed, while the raw pointer does not change. The
    // pointer may be used only as long as the Ref holds.
    eng::Ref<eng::GameObject> ref(line);
    EXPECT_EQ(line->transform().Find("playerText")->gameObject()->GetComponent<eng::Text>()->text, "You");
    EXPECT_FALSE(line->transform().Find("EnemyText")->gameObject()->GetComponent<eng::Text>()->text.empty());
    EXPECT_TRUE(line->transform().Find("headShotImage")->gameObject()->activeSelf());
    EventManager::Broadcast(UIButtonEvent::IsHead, false);
    Step();
    ASSERT_EQ(FeedLines()->transform().childCount(), 2);
    EXPECT_FALSE(FeedLines()->transform().GetChild(1)->Find("headShotImage")->gameObject()->activeSelf());
    StepSeconds(0.2);
    EXPECT_NEAR(line->transform().localScale().x, 1, 1e-4f) << "grown in";
    // Together with the earlier steps the first line is now just over 9.9 s old, still short of
    // the fade. The next 0.6 s puts it about halfway through the fade, and the 0.6 s after that
    // past 11 s.
    StepSeconds(9.7);
    EXPECT_FLOAT_EQ(line->GetComponent<eng::CanvasGroup>()->alpha, 1) << "fully shown for 10 s";
    StepSeconds(0.6);
    ASSERT_TRUE(ref);
    EXPECT_LT(line->GetComponent<eng::CanvasGroup>()->alpha, 1);
    StepSeconds(0.6);
    EXPECT_FALSE(ref) << "gone 11 s after the kill";
}

TEST_F(DisplayLevel, OpeningByLevelKind) {
    struct Case {
        const char* name;
        int level;
        bool banner, note, counter;
        const char* sprite;  // the banner's picture
        STR noteText;
    };
    const Case cases[] = {
        {.name = "ordinary",
         .level = 0,
         .banner = false,
         .note = false,
         .counter = false,
         .sprite = "",
         .noteText = STR::COIN},
        {.name = "gold",
         .level = 8,
         .banner = true,
         .note = false,
         .counter = true,
         .sprite = "UI/Banners/GoldBg",
         .noteText = STR::COIN},
        {.name = "drone",
         .level = 13,
         .banner = true,
         .note = false,
         .counter = false,
         .sprite = "UI/Banners/DroneBg",
         .noteText = STR::COIN},
        {.name = "healing",
         .level = 11,
         .banner = false,
         .note = true,
         .counter = false,
         .sprite = "",
         .noteText = STR::WaveDes_ZhiLiao},
        {.name = "bomb",
         .level = 5,
         .banner = false,
         .note = true,
         .counter = false,
         .sprite = "",
         .noteText = STR::WaveDes_ChaiDan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int keep = Row(c.level).SceneType;
        // With a description the battle would start paused, and the banner would not move in the
        // time stepped below.
        Row(c.level).SceneType = 0;  // the description has its own test
        EnterLevel(c.level);
        EXPECT_EQ(ui()._specailWaveg_obj->activeSelf(), c.note);
        EXPECT_EQ(ui()._GoldWaveTran->activeSelf(), c.counter);
        if (c.banner) {
            EXPECT_EQ(ui()._wavehitImage->sprite, c.sprite);
        }
        if (c.note) {
            eng::Transform* note = ui()._specailWaveg_obj->transform().Find("Text");
            ASSERT_NE(note, nullptr);
            EXPECT_EQ(note->gameObject()->GetComponent<eng::Text>()->text,
                      MyGame::GetStrLanguage(c.noteText));
            // Guards the comparison above, which would also pass if the text were missing and both
            // sides were empty.
            EXPECT_FALSE(MyGame::GetStrLanguage(c.noteText).empty());
        }
        StepSeconds(1.4);
        EXPECT_EQ(ui()._waveHit_Tran->activeSelf(), c.banner);
        if (c.banner) {
            EXPECT_NEAR(ui()._waveHit_Tran->transform().localPosition().x, 0, 1e-3f) << "slid in";
            const std::string want = MyGame::GetStrLanguage(c.level == 8 ? STR::Wave_Gold : STR::Wave_UAV);
            EXPECT_EQ(ui()._waveHit_Text->text.find('*'), std::string::npos);
            // Lengths are compared instead of the text because any '*' in the string must have
            // been replaced, one character for one. Equal length also shows that the whole text is
            // out.
            EXPECT_EQ(ui()._waveHit_Text->text.size(), want.size());
        }
        Row(c.level).SceneType = keep;
    }
}

TEST_F(DisplayLevel, ADescriptionHoldsTheBattleAndTheBannerFollowsItsClose) {
    const int keep = Row(8).SceneType;
    Row(8).SceneType = 1;
    EnterLevel(8);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0) << "paused while the description shows";
    // The cast gives null if the panel is missing or of another type, which the assertion then
    // catches.
    auto* des =
        dynamic_cast<UISceneDesPanel*>(UiMananger::Get()->GetUibasic(ClassEnum::UIType::UISceneDesPanel));
    ASSERT_NE(des, nullptr);
    StepSeconds(0.2);
    EXPECT_EQ(des->_GetText->text, MyGame::GetStrLanguage(STR::YES));
    EXPECT_EQ(des->_TipText->text, MyGame::GetStrLanguage(STR::WaveTarget));
    const std::string icon = des->_icon->sprite;
    EXPECT_EQ(icon, "UI/LevelIcon") << "an ordinary level keeps the panel's picture";
    // Well over the 1.3 s the banner needs, but game time stands still, so none of it counts.
    StepSeconds(3);
    EXPECT_FALSE(ui()._waveHit_Tran->activeSelf()) << "the banner waits on game time";
    des->M_Close();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    StepSeconds(0.9);
    EXPECT_FALSE(ui()._waveHit_Tran->activeSelf());
    // 1.35 s since the close, just past the moment the banner comes to rest.
    StepSeconds(0.45);
    EXPECT_NEAR(ui()._waveHit_Tran->transform().localPosition().x, 0, 1e-3f) << "in 1.3 s after the close";
    StepSeconds(2.4);
    // Out 2 s later: just past the display's right edge, none of it left on screen.
    eng::EventSystem::current().UpdateLayouts();
    const eng::Rect banner = eng::RectLayout::ScreenRect(ui()._waveHit_Tran->transform());
    const eng::Rect display = eng::RectLayout::ScreenRect(ui().rect->transform());
    // Both rectangles are in screen space: the banner's left edge meets the display's right edge,
    // whatever the resolution.
    EXPECT_NEAR(banner.x, display.x + display.width, 0.5f) << "and out 2 s later";
    Row(8).SceneType = keep;
}

}  // namespace
}  // namespace battle_test
