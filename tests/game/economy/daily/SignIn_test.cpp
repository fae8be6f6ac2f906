/*
 * Drives the sign-in calendar over simulated days, and the daily chain that opens sign-in, wheel
 * and store in turn. A test sets the clock, opens the panel, signs by tap or by video, and reads
 * the result from the save and from the marks on the seven day tiles. Progress rests on three
 * saved values: the days signed in this cycle, the date of the last sign and a flag that the first
 * cycle is over, after which the item days pay diamonds. The clock has to be set before the panel
 * opens, because opening is when a new day is noticed.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "game/arsenal/UiNewEquip.h"
#include "game/core/Data.h"
#include "game/core/GunType.h"
#include "game/core/ResourceMananger.h"
#include "game/economy/DailyWin.h"
#include "game/economy/UIPrizePanel.h"
#include "game/economy/UISignInPanel.h"
#include "tests/game/economy/daily/DailyFixture.h"

namespace daily_test {
namespace {

using ClassEnum::UIType;

// Ten in the morning, local time, so that one hour more is still the same day.
std::time_t Morning(int y, int mo, int d) {
    return DateText::LocalMidnight(y, mo, d) + 10 * 3600;
}

class SignIn : public DailyFixture {
protected:
    UISignInPanel* OpenSignIn() {
        UISignInPanel* panel = Open<UISignInPanel>(UIType::UISignInPanel);
        StepSeconds(2);  // the sign button pops in after a second and a half
        return panel;
    }
    // Signs today by tap (with the video when doubled) and closes the panel.
    void SignToday(bool doubled = false) {
        OpenSignIn();
        if (doubled) {
            // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
            ASSERT_TRUE(Tap("_double_btn"));
            WatchVideo();
        } else {
            ASSERT_TRUE(Tap("btn_Check"));
        }
        WaitForMoneyFlight();
        Tap("btn_Close");
    }
    // Counts the day tiles on which the child called mark is shown: "Right" for days already
    // signed, "Light" for the day to sign.
    int Marks(const char* mark) const {
        int n = 0;
        for (int day = 1; day <= 7; ++day) {
            // In the first cycle the item tiles stand in for days 3 and 7.
            const std::string regular = "Content/Day" + std::to_string(day);
            std::string tile = regular;
            // The swap applies only while the regular tile is hidden, so in later cycles days 3
            // and 7 are read from their regular tiles.
            if (!Shown(regular) && day == 3) tile = "_gunfireCon/EffectDay";
            if (!Shown(regular) && day == 7) tile = "_gunfireCon/GunDay";
            n += Shown(tile + "/" + mark);
        }
        return n;
    }
    // Rows count from 0 and the calendar from 1: Num(3) is what day 4 pays.
    static int Num(int day) { return Data::SignInData()[static_cast<size_t>(day)].Num; }
    PlayerInfo& p() { return save(); }
    bool Up(UIType type) const {
        UiBasic* panel = UiMananger::Get()->GetUibasic(type);
        return panel && panel->gameObject()->activeSelf();
    }
    // Effect ids start at 1, so effect 16 is entry 15. An id beyond the end of a short list counts
    // as not unlocked.
    bool HasEffect(int id) {
        const std::vector<int>& unlocked = p().ParticleUnlock;
        return id >= 1 && static_cast<size_t>(id) <= unlocked.size() &&
               unlocked[static_cast<size_t>(id - 1)] == 1;
    }
    bool HasGun(int id) {
        const auto& owned = p().weaponDatas;
        return std::any_of(owned.begin(), owned.end(), [id](const auto& w) { return w.id == id; });
    }
    // The caption of the new-item award when it is up, else "".
    std::string AwardCaption() const {
        auto* award = UiMananger::Get()->GetUibasic<UiNewEquip>(UIType::UiNewEquip);
        // The panel may be missing, closed or without a caption, and all three read as no award.
        if (!award || !award->gameObject()->activeSelf() || !award->_caption.get()) return "";
        return award->_caption->text;
    }
};

TEST_F(SignIn, TheCalendarOverTwoCyclesPaysEachDayOnceWithTheFirstCyclesItems) {
    struct Day {
        int dayOfMonth;
        bool doubled;
        int diamonds;  // diamonds paid by the day's sign-in
        // Runs up to 7 and then starts over: 7 March leaves 7, 8 March leaves 1.
        int checkIn;   // days signed in the cycle afterwards
    };
    SetNow(Morning(2026, 3, 1));
    BootToHub();  // the day rows come with the tables
    // Both items must be missing at the start, or the checks on days 3 and 7 would pass without a
    // grant.
    ASSERT_FALSE(HasEffect(UISignInPanel::kEffectId));
    ASSERT_FALSE(HasGun(UISignInPanel::kGunId));
    // Two cycles in March, day 10 skipped (the cycle waits), day 6 doubled by video.
    const std::vector<Day> days = {
        {1, false, Num(0), 1},         {2, false, Num(1), 2},     {3, true, 0, 3} /* effect 16 */,
        {4, false, Num(3), 4},         {5, false, Num(4), 5},     {6, true, 2 * Num(5), 6},
        {7, false, 0, 7} /* gun 17 */, {8, false, Num(0), 1},     {9, false, Num(1), 2},
        {11, false, Num(2), 3},        {12, true, 2 * Num(3), 4}, {13, false, Num(4), 5},
        {14, false, Num(5), 6},        {15, false, Num(6), 7},
    };
    // The 10th is left out, so the 11th goes on with day 3 of the second cycle and pays Num(2) in
    // diamonds, where the first cycle's day 3 gave the effect. Doubling an item day adds no
    // diamonds, so 3 March expects 0 even with the video.
    for (const Day& d : days) {
        SCOPED_TRACE("March " + std::to_string(d.dayOfMonth));
        SetNow(Morning(2026, 3, d.dayOfMonth));
        OpenSignIn();
        EXPECT_TRUE(Shown("btn_Check"));
        EXPECT_EQ(TextOf("btn_Check/Text"), Str(STR::CHECKIN));
        EXPECT_TRUE(Shown("_double_btn"));
        // Today's tile has no mark before the sign. On 8 March this is 1 - 1 = 0, so opening the
        // panel has already cleared the full first week.
        EXPECT_EQ(Marks("Right"), d.checkIn - 1);
        const int diamonds = p().diamond;
        if (d.doubled) {
            ASSERT_TRUE(Tap("_double_btn"));
            WatchVideo();
        } else {
            ASSERT_TRUE(Tap("btn_Check"));
        }
        WaitForMoneyFlight();
        EXPECT_EQ(p().diamond - diamonds, d.diamonds);
        EXPECT_EQ(p().CheckInTime, d.checkIn);
        EXPECT_EQ(p().LastCheckTime, NowText());
        // The first cycle's items come through the new-item award, which grants them.
        const std::string caption = d.dayOfMonth == 3   ? Str(STR::new_GunEffect)
                                    : d.dayOfMonth == 7 ? Str(STR::new_Weapon)
                                                        : "";
        EXPECT_EQ(AwardCaption(), caption);
        // Once granted, the effect and the gun must stay with the player through the whole second
        // cycle.
        EXPECT_EQ(HasEffect(UISignInPanel::kEffectId), d.dayOfMonth >= 3);
        EXPECT_EQ(HasGun(UISignInPanel::kGunId), d.dayOfMonth >= 7);
        EXPECT_EQ(Marks("Right"), d.checkIn);
        EXPECT_EQ(TextOf("btn_Check/Text"), Str(STR::CHECKED));
        EXPECT_FALSE(Shown("_double_btn"));
        // A second tap and a late video pay-out the same day pay nothing.
        Tap("btn_Check");
        // Sends the doubled pay-out with no video asked for. The day is already signed, so it must
        // find nothing to pay.
        EventManager::Broadcast(UIButtonEvent::SingInDouble);
        EXPECT_EQ(p().diamond - diamonds, d.diamonds);
        EXPECT_EQ(p().CheckInTime, d.checkIn);
        // Closed before the next day begins, or AwardCaption would still read this day's item.
        UiMananger::Get()->ClosePanel(UIType::UiNewEquip);
        UiMananger::Get()->ClosePanel(UIType::UISignInPanel);
    }
    EXPECT_TRUE(p()._checkInIndex) << "the first cycle ended with day 7";
    // One event for each of the 14 signed days; the repeated taps and pay-outs add none.
    EXPECT_EQ(EventCount(AttributionEventType::DailyCheck), static_cast<int>(days.size()));
}

TEST_F(SignIn, ACheckInTappedUnderTheDoubleVideoIsNotHeardAndTheVideoPaysDouble) {
    SetNow(Morning(2026, 3, 1));
    BootToHub();
    p()._checkInIndex = true;  // a later cycle: every day pays diamonds
    OpenSignIn();
    const int diamonds = p().diamond;
    ASSERT_TRUE(Tap("_double_btn"));
    ASSERT_TRUE(sdk().IsShowing());
    // Tap reports true because the button is there to be pressed, yet the panel behind the advert
    // must not hear it.
    ASSERT_TRUE(Tap("btn_Check")) << "the sign button is on screen under the advert";
    EXPECT_EQ(p().CheckInTime, 0) << "the tap went to the advert";
    EXPECT_EQ(p().diamond, diamonds);
    // Only the finished video signs the day. It pays twice the row once, not a single pay with a
    // double on top.
    WatchVideo();
    EXPECT_EQ(p().diamond - diamonds, 2 * Num(0));
    EXPECT_EQ(p().CheckInTime, 1);
}

TEST_F(SignIn, AFirstCycleShowsTheItemTilesAndTheEffectInPlaceOfDayThree) {
    BootToHub();
    OpenSignIn();
    EXPECT_FALSE(Shown("Content/Day3"));
    EXPECT_FALSE(Shown("Content/Day7"));
    EXPECT_TRUE(Shown("_gunfireCon/EffectDay"));
    EXPECT_TRUE(Shown("_gunfireCon/GunDay"));
    EXPECT_EQ(TextOf("_gunfireCon/EffectDay/Money"), Str(STR::EFFECT));
    // Day 7 of the first cycle gives a gun, not its row's diamonds: the tile names the gun.
    auto gun = Data::GetGunData(UISignInPanel::kGunId);
    // Without the gun's data there is no type to name, so the test stops before reading through
    // it.
    ASSERT_TRUE(gun);
    EXPECT_EQ(TextOf("_gunfireCon/GunDay/Money"), GunTypeName(gun->gunType));
    EXPECT_EQ(TextOf("Content/Day1/Name"), "Day 1");
    EXPECT_EQ(TextOf("_gunfireCon/GunDay/Name"), "Day 7");
    EXPECT_EQ(TextOf("Content/Day2/Money"), std::to_string(Num(1)));
    EXPECT_EQ(Marks("Light"), 1) << "a new game's 1970 date leaves day 1 to sign";
    EXPECT_TRUE(Shown("Content/Day1/Light"));
    EXPECT_EQ(TextOf("_double_btn/Label"), Str(STR::Double));
}

TEST_F(SignIn, AnItemDayWithNoAwardPanelStaysToSign) {
    SetNow(Morning(2026, 3, 3));
    BootWith([](PlayerInfo& s) {
        // The number of days signed equals the effect day's index from 0, so the next sign is the
        // effect day itself.
        s.CheckInTime = UISignInPanel::kEffectDay;
        s.LastCheckTime = DateText::Format(Morning(2026, 3, 2));
    });
    // With its prefab entry gone the award panel cannot open, and that panel is what grants the
    // effect. The sign must then change nothing, or the day would be used up and the player would
    // go without the item.
    ResourceMananger::maps().UIPrefabDic.erase(UIType::UiNewEquip);
    OpenSignIn();
    ASSERT_TRUE(Tap("btn_Check"));
    EXPECT_EQ(p().CheckInTime, UISignInPanel::kEffectDay);
    EXPECT_FALSE(HasEffect(UISignInPanel::kEffectId));
    EXPECT_EQ(TextOf("btn_Check/Text"), Str(STR::CHECKIN));
    EXPECT_TRUE(Shown("_double_btn"));
    EXPECT_EQ(EventCount(AttributionEventType::DailyCheck), 0);
}

TEST_F(SignIn, ADayIsSignedOnceAndTheYearEndIsANewDayButAClockSetBackIsNot) {
    SetNow(Morning(2026, 12, 31));
    BootToHub();
    SignToday();
    EXPECT_EQ(p().CheckInTime, 1);
    // An hour later on the same date, so the panel must still show the day as signed.
    SetNow(Morning(2026, 12, 31) + 3600);
    OpenSignIn();
    EXPECT_EQ(TextOf("btn_Check/Text"), Str(STR::CHECKED));
    EXPECT_FALSE(Shown("_double_btn"));
    Tap("btn_Close");

    // One day later, although the month and the day both drop back to 1. A comparison that left
    // out the year would take this for an earlier date.
    SetNow(Morning(2027, 1, 1));
    SignToday();
    EXPECT_EQ(p().CheckInTime, 2);

    // Back to the old year: nothing to sign, and the "later" date comes back to now.
    SetNow(Morning(2026, 12, 20));
    OpenSignIn();
    EXPECT_EQ(TextOf("btn_Check/Text"), Str(STR::CHECKED));
    // The stored 1 January 2027 lies ahead of the clock. Bringing it back to 20 December keeps the
    // wait to a day, where the old date would hold up signing until the new year.
    EXPECT_EQ(p().LastCheckTime, NowText());
    Tap("btn_Check");
    EXPECT_EQ(p().CheckInTime, 2);
}

TEST_F(SignIn, AWeekAwayContinuesTheCycleAndAfterDaySevenTheNextDayStartsOver) {
    SetNow(Morning(2026, 5, 1));
    BootWith([](PlayerInfo& s) { s._checkInIndex = true; });
    for (int d = 1; d <= 3; ++d) {
        SetNow(Morning(2026, 5, d));
        SignToday();
    }
    // Eight days after the third sign. The missed days neither reset the cycle nor move it on.
    SetNow(Morning(2026, 5, 11));
    const int diamonds = p().diamond;
    SignToday();
    EXPECT_EQ(p().CheckInTime, 4);
    EXPECT_EQ(p().diamond - diamonds, Num(3)) << "day 4 of the cycle";
    for (int d = 12; d <= 14; ++d) {
        SetNow(Morning(2026, 5, d));
        SignToday();
    }
    // Day 4 was signed on the 11th, and the 12th to 14th add three more.
    ASSERT_EQ(p().CheckInTime, 7);
    SetNow(Morning(2026, 5, 14) + 3600);
    OpenSignIn();
    EXPECT_EQ(Marks("Right"), 7) << "the same day still shows the full cycle";
    Tap("btn_Close");
    // With 7 days signed, opening the panel on a new date is enough to start over: the count drops
    // to 0 and day 1 lights up before anything is tapped.
    SetNow(Morning(2026, 5, 15));
    OpenSignIn();
    EXPECT_EQ(p().CheckInTime, 0);
    EXPECT_EQ(Marks("Right"), 0);
    EXPECT_EQ(Marks("Light"), 1);
    EXPECT_TRUE(Shown("Content/Day1/Light"));
}

// A hub of the test's own that records the chain's last step.
class TestHub : public UiBasic, public IHubPanel {
public:
    // Stays 0 while the chain still has panels to show and becomes 1 once it reaches the store.
    int storeToggles = 0;
    // Both roots hand out the hub's own transform, so a caller gets a live object without a real
    // hub layout.
    eng::Transform* MiddleRoot() override { return &transform(); }
    eng::Transform* GetAwaredRoot(ClassEnum::AwaredType) override { return &transform(); }
    void CutBox(eng::Behaviour*) override {}
    void HideGetGun() override {}
    void HideUpgrade() override {}
    void CutStoreToggle() override { ++storeToggles; }
};

class DailyChain : public SignIn {
protected:
    void SetUp() override {
        SignIn::SetUp();
        SetNow(Morning(2026, 8, 20));
    }
    // Puts the test hub in place of the live one, with the chain on its object.
    DailyWin* PlaceHub() {
        eng::GameObject* obj = eng::GameObject::Create("TestHub");
        hub_ = obj->AddComponent<TestHub>();
        // The live hub leaves the register first, so that a lookup of UiMainPanel reaches the test
        // hub and its counter.
        UiMananger::Get()->RemovePanel(UIType::UiMainPanel);
        UiMananger::Get()->AddPanel(UIType::UiMainPanel, hub_);
        return obj->AddComponent<DailyWin>();
    }
    // Belongs to its game object and is null until PlaceHub has run.
    TestHub* hub_ = nullptr;
};

TEST_F(DailyChain, ItIsDueFourNewLevelsAfterTheDayBeganAndRunsSignInThenWheelThenStore) {
    BootWith([](PlayerInfo& s) {
        s.wave = 12;
        s.DailyWin = DateText::Format(Morning(2026, 8, 19));
    });
    ASSERT_EQ(p().DailyWinWave, 12) << "the load notes the day's first level";
    DailyWin* chain = PlaceHub();
    // 15 - 12 = 3 levels since the day began, one too few; wave 16 then makes the 4 that are
    // needed.
    p().wave = 15;
    chain->MStart();
    EXPECT_FALSE(Up(UIType::UISignInPanel)) << "three new levels are not enough";
    p().wave = 16;
    chain->MStart();
    ASSERT_TRUE(Up(UIType::UISignInPanel));
    EXPECT_EQ(p().DailyWin, NowText()) << "written before the panels show";
    // The base moves up to 16, and the next day's four levels are counted from there.
    EXPECT_EQ(p().DailyWinWave, 16);
    StepSeconds(2);
    // The chain opened this panel, not the Open helper, so the tap helpers have to be told where
    // to search.
    panelName_ = "UISignInPanel";
    ASSERT_TRUE(Tap("btn_Close"));
    StepSeconds(0.3);
    EXPECT_TRUE(Up(UIType::UIPrizePanel)) << "the wheel follows the sign-in";
    EXPECT_EQ(hub_->storeToggles, 0);
    panelName_ = "UIPrizePanel";
    ASSERT_TRUE(Tap("btn_Close"));
    EXPECT_EQ(hub_->storeToggles, 1) << "then the store";

    p().wave = 19;
    chain->MStart();
    EXPECT_FALSE(Up(UIType::UISignInPanel)) << "once a day";
    // The next day counts from the wave of the last run: 16 + 3 is not yet enough.
    SetNow(Morning(2026, 8, 21));
    chain->MStart();
    EXPECT_FALSE(Up(UIType::UISignInPanel));
    // 20 - 16 = 4, so the second day's chain is due.
    p().wave = 20;
    chain->MStart();
    EXPECT_TRUE(Up(UIType::UISignInPanel));
}

TEST_F(DailyChain, TheFirstChainRunsOnReachingLevelFive) {
    // No earlier run is set in this save, and wave 5 alone makes the chain due. Running it writes
    // the date, after which IsDue is false at the same moment.
    BootWith([](PlayerInfo& s) { s.wave = 5; });
    DailyWin* chain = PlaceHub();
    chain->MStart();
    EXPECT_TRUE(Up(UIType::UISignInPanel));
    EXPECT_FALSE(p().DailyWin.empty());
    EXPECT_FALSE(DailyWin::IsDue(p(), Now()));
}

}  // namespace
}  // namespace daily_test
