/*
 * Renders the daily panels and the gun-building panel in their main states and checks that chosen
 * parts hold enough pixels of an expected colour. Each case boots to the hub, puts the save into
 * the state it wants, opens a panel and moves it on with taps, stepped frames and a shifted clock.
 * Measuring draws nothing by itself, so each case takes a Shot of the state before it reads shares
 * from it. The thresholds are loose bounds, which leaves room for text, icons and edges over the
 * flat colours.
 */
#include <array>
#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "game/arsenal/UIBuildGunPanel.h"
#include "game/core/Data.h"
#include "game/economy/UIDicePanel.h"
#include "game/economy/UIPrizePanel.h"
#include "game/economy/UISignInPanel.h"
#include "game/economy/UITaskPanel.h"
#include "tests/game/economy/daily/DailyFixture.h"

namespace daily_test {
namespace {

using ClassEnum::UIType;

// The daily panels as pictures, each in its main states. With EW_PICTURE_DIR
// set they are also written there for a person to look at.
class DailyPictures : public DailyFixtureOn<eng::test::PictureFixture> {
protected:
    void SetUp() override {
        DailyFixtureOn::SetUp();
        // Pins the clock at 20:00 local on the 10th. The sign-in cases save a last check at 09:00
        // on the 9th, so a calendar day has turned and a new check is due.
        SetNow(DateText::LocalMidnight(2026, 6, 10) + 20 * 3600);
    }
    // Uses EXPECT rather than ASSERT, so a blank or unsaved picture is reported and the case still
    // goes on to its later shots.
    void Shot(const std::string& name) {
        Render();
        EXPECT_TRUE(NotBlank()) << name;
        EXPECT_TRUE(SaveShot(name));
    }
    // Layouts are updated before the rect is read, so changes made since the last frame count. A
    // missing part records a failure and gives an empty rect, which Share turns into 0 instead of
    // dividing by zero.
    eng::Rect ScreenOf(const std::string& path) {
        eng::GameObject* g = Part(path);
        if (!g) {
            ADD_FAILURE() << "no part " << path;
            return {};
        }
        eng::EventSystem::current().UpdateLayouts();
        return eng::RectLayout::ScreenRect(g->transform());
    }
    // The share of a part's screen rect close to a colour.
    float Share(const std::string& path, std::array<int, 3> rgb, int tol = 40) {
        const eng::Rect r = ScreenOf(path);
        if (r.width <= 0 || r.height <= 0) return 0;
        // Turns the rect's bottom-up y into a row counted from the top: in a picture 720 high, a
        // part at y 100 that is 50 high starts at 720 - 100 - 50 = 570.
        const int n = CountNear(static_cast<int>(r.x), static_cast<int>(height() - r.y - r.height),
                                static_cast<int>(r.width), static_cast<int>(r.height), rgb, tol);
        return n / (r.width * r.height);
    }
    PlayerInfo& p() { return save(); }

    static constexpr std::array<int, 3> kYellow{255, 226, 138};  // captions and countdowns
    static constexpr std::array<int, 3> kMark{255, 236, 120};    // the selection frame
    static constexpr std::array<int, 3> kBlue{70, 130, 220};     // blue buttons
    static constexpr std::array<int, 3> kGreen{80, 180, 80};     // green buttons and bars
    static constexpr std::array<int, 3> kRed{200, 40, 46};       // the pawn and the pointer
};

TEST_F(DailyPictures, TheBuildInEachOfItsFiveViews) {
    BootToHub();
    Open<UIBuildGunPanel>(UIType::UIBuildGunPanel);
    ASSERT_TRUE(Tap("Go_DaySelect/GunListRoot/Gun1"));
    StepSeconds(0.2);
    Shot("build-choose");
    // Each entry on its grade's colour; the picked one framed.
    const std::array<std::array<int, 3>, 4> grades{
        {{132, 140, 152}, {95, 187, 50}, {61, 129, 179}, {209, 175, 112}}};
    // Grades count from 1 and the colour table from 0, hence grade - 1. A pool gun must have a
    // grade from 1 to 4 to stay inside the table.
    for (int i = 0; i < 6; ++i) {
        const int grade = Data::GetGunRow(p().PrizePool[i])->Grade;
        EXPECT_GT(Share("Go_DaySelect/GunListRoot/Gun" + std::to_string(i), grades[grade - 1], 45), 0.15f)
            << i;
    }
    // The same colour is measured on a picked and an unpicked entry, so a frame drawn on every
    // entry would fail the second check.
    EXPECT_GT(Share("Go_DaySelect/GunListRoot/Gun1/Quality", kMark, 40), 0.08f) << "the pick's frame";
    EXPECT_LT(Share("Go_DaySelect/GunListRoot/Gun0/Quality", kMark, 40), 0.02f);

    ASSERT_TRUE(Tap("Go_DaySelect/Btn_SetPrize"));
    StepSeconds(1.5);
    Shot("build-prepare");
    EXPECT_GT(Share("Go_Prepare/CountDown/Left", kYellow, 40), 0.05f) << "the countdown";
    EXPECT_GT(Share("Go_Prepare/GunIcon", {40, 52, 74}, 30), 0.0f);

    // Nine hours on from 20:00 is past the preparation time. The frames stepped afterwards let the
    // open panel notice that the clock has moved; the 24-hour jump below ends the building in the
    // same way.
    SetNow(Now() + 9 * 3600);
    StepSeconds(1.2);
    Shot("build-ready");
    EXPECT_GT(Share("Go_ToBuild/Btn_Build", kGreen, 60), 0.3f);
    ASSERT_TRUE(Tap("Go_ToBuild/Btn_Build"));
    StepSeconds(1.5);
    Shot("build-building");
    EXPECT_GT(Share("Go_Building/CountDown/Left", kYellow, 40), 0.05f);
    SetNow(Now() + 24 * 3600);
    StepSeconds(1.2);
    Shot("build-collect");
    EXPECT_GT(Share("Go_GetGun/Btn_GetPrize", kGreen, 60), 0.3f);
}

TEST_F(DailyPictures, TheTaskListWithAllThreeKindsOfRow) {
    BootToHub();
    // Every flag is cleared at the table's own size first, so exactly one task counts as claimed.
    p().MissionComplete.assign(Data::MissionData().size(), 0);
    p().MissionComplete[0] = 1;
    p().CompleteLevelNum = 3;  // the first task: claimed
    p().HeadShotNum = 60;      // the third: finished
    p().TurnTime = 0;          // the second: unfinished
    Open<UITaskPanel>(UIType::UITaskPanel);
    Shot("tasks");
    const std::string rows = "Scroll/Viewport/Content/Task";
    // Row numbers are display positions, not table positions: the finished third task comes first
    // as row 0, and the unfinished second one follows as row 1.
    EXPECT_GT(Share(rows + "0/Btns/ReceiveButton", kBlue, 60), 0.3f) << "the finished task's claim";
    EXPECT_GT(Share(rows + "0/Btns/AdButton", kGreen, 60), 0.3f) << "and its video";
    EXPECT_GT(Share(rows + "1/Slider", {46, 54, 72}, 20), 0.3f) << "an unfinished task's bar";
    EXPECT_GT(Share("BoxArea/BoxIcon", {200, 110, 45}, 50), 0.15f) << "the chest";
    // The claimed task sits at the end of the list.
    Part("Scroll")->GetComponent<eng::ScrollRect>()->SetVerticalNormalizedPosition(0);
    // The new scroll position needs frames to reach the parts before the picture is taken.
    Step(2);
    Shot("tasks-end");
    const std::string last = rows + std::to_string(Data::MissionData().size() - 1);
    EXPECT_EQ(TextOf(last + "/TitleBg/Title"), Data::MissionData()[0].Title);
    EXPECT_LT(Share(last + "/Btns/ReceiveButton", kBlue, 60), 0.05f) << "a claimed task's button has no face";
    EXPECT_GT(Share(last + "/Btns/ReceiveButton/Text", {150, 156, 170}, 60), 0.02f) << "but its dim text";
}

TEST_F(DailyPictures, TheDiceBoardMidMove) {
    BootToHub();
    UIDicePanel* dice = Open<UIDicePanel>(UIType::UIDicePanel);
    // The first opening deals the board. The marker is put on its saved square as the panel opens,
    // so the square is changed here and the panel closed and opened again.
    p().DiceCurrentStep = 4;
    Tap("btn_Close");
    dice = Open<UIDicePanel>(UIType::UIDicePanel);
    Shot("dice-board");
    ASSERT_TRUE(Tap("Board/Middle/btn_Roll"));
    StepSeconds(0.3);
    Shot("dice-rolling");  // the die tumbles for its clip's length
    StepSeconds(0.45);     // then the pawn hops
    // Proves that the picture catches the move itself, 0.75 seconds after the tap, and not a
    // marker that has already landed.
    ASSERT_TRUE(dice->rolling());
    Shot("dice-moving");
    EXPECT_GT(Share("Board/Marker", kRed, 50), 0.12f) << "the pawn";
    EXPECT_GT(Share("Board/Middle/Die", {240, 240, 245}, 30), 0.3f) << "the die shows its face";
    EXPECT_GT(Share("Board/Brick0", {60, 170, 80}, 50), 0.3f) << "the start square";
}

TEST_F(DailyPictures, TheWheelMidSpinLandedAndLocked) {
    BootToHub();
    UIPrizePanel* wheel = Open<UIPrizePanel>(UIType::UIPrizePanel);
    Shot("wheel");
    ASSERT_TRUE(Tap("Side/_free_button"));
    Step(60);
    Shot("wheel-spinning");
    // Ends as soon as the wheel stops or the reward pop-up is up, and after 200 frames at the
    // latest, so a wheel that never stops cannot hang the run.
    for (int i = 0; i < 200 && wheel->IsRotating; ++i) {
        Step();
        if (UiMananger::Get()->GetUibasic(UIType::UIRewardPanel) &&
            UiMananger::Get()->GetUibasic(UIType::UIRewardPanel)->gameObject()->activeSelf())
            break;
    }
    CollectReward();
    Shot("wheel-landed");
    EXPECT_GT(Share("Pointer", kRed, 60), 0.2f) << "the pointer";
    p().FrizeData.TodaySpinTime = 5;
    // A lock begun 20 minutes ago must leave 40:00 on the countdown below, as the lock lasts an
    // hour. The panel is closed and opened again so that it takes up the changed save.
    p().FrizeData.LockedDate = NowText(-20 * 60);
    Tap("btn_Close");
    Open<UIPrizePanel>(UIType::UIPrizePanel);
    StepSeconds(1.1);
    Shot("wheel-locked");
    EXPECT_GT(Share("LockIcon", {240, 190, 70}, 50), 0.15f) << "the padlock";
    EXPECT_EQ(TextOf("Side/ResetTime/txt_UnlockTime"), "40:00");
    EXPECT_GT(Share("Side/btn_AdVideo", kGreen, 60), 0.3f);
}

TEST_F(DailyPictures, TheSignInCalendarMidCycle) {
    // With three check-ins saved, days 1 and 2 and the effect tile, which stands third, carry
    // their tick, and day 4 is the one to sign today.
    BootWith([](PlayerInfo& s) {
        s.CheckInTime = 3;
        s.LastCheckTime = DateText::Format(DateText::LocalMidnight(2026, 6, 9) + 9 * 3600);
    });
    Open<UISignInPanel>(UIType::UISignInPanel);
    StepSeconds(2);
    Shot("signin");
    for (const char* signedDay : {"Content/Day1", "Content/Day2", "_gunfireCon/EffectDay"})
        EXPECT_GT(Share(std::string(signedDay) + "/Right", {80, 190, 90}, 70), 0.15f) << signedDay;
    EXPECT_GT(Share("Content/Day4/Light", {255, 226, 120}, 40), 0.05f) << "today's tile lights";
    EXPECT_GT(Share("btn_Check", kBlue, 60), 0.3f);
}

TEST_F(DailyPictures, TheEffectDayAnnouncesTheEffectOverTheCalendar) {
    BootWith([](PlayerInfo& s) {
        // At this count the next check is the one that awards the effect, so a single tap brings
        // up the announcement.
        s.CheckInTime = UISignInPanel::kEffectDay;
        s.LastCheckTime = DateText::Format(DateText::LocalMidnight(2026, 6, 9) + 9 * 3600);
    });
    Open<UISignInPanel>(UIType::UISignInPanel);
    StepSeconds(2);
    ASSERT_TRUE(Tap("btn_Check"));
    StepSeconds(1.5);
    // Part paths are looked up under this panel name, so from here on they mean the announcement
    // and no longer the calendar beneath it.
    panelName_ = "UiNewEquip";
    Shot("signin-effect-award");
    EXPECT_EQ(TextOf("Des/Caption"), Str(STR::new_GunEffect));
    EXPECT_GT(Share("Icon", {110, 170, 250}, 70), 0.1f) << "the effect's picture";
    EXPECT_GT(Share("Button", kGreen, 70), 0.2f) << "the equip button";
}

}  // namespace
}  // namespace daily_test
