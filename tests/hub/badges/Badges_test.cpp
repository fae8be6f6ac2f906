/*
 * Boots the real game to the hub on an edited save and a set wall clock, then compares the badges
 * on screen and the live save with what that moment should give. The wheel, dice and ticket tables
 * look at the hub once, as it comes up. The build tests go on to move the wall clock and the game
 * time side by side, and the last test edits the live save and broadcasts keys to make the hub
 * redraw. The wall clock moves only when a test sets it, so expected dates and countdown texts are
 * exact.
 */
#include <ostream>

#include "game/core/DateText.h"
#include "game/core/EventManager.h"
#include "game/core/ResourceMananger.h"
#include "tests/hub/HubFixture.h"
#include "tests/support/CaseName.h"

namespace hub {
namespace {

// The hub's badges on a set wall clock, seen on the hub as it comes up.
class HubBadges : public HubFixture {
protected:
    static constexpr int kMin = 60;
    // Boots to the hub at `now` on a save edited first.
    template <class F>
    void BootAt(std::time_t now, F edit) {
        // Clock and save both have to be in place before the boot, because the hub works out
        // refills and countdowns while it comes up.
        wallClock_.now = now;
        SeedSave(edit);
        BootToHub();
    }
    // True only when the object and all its parents are active; a path that finds nothing also
    // gives false.
    bool Badge(const char* path) const { return Shown(std::string(kHub) + path); }
};

// On the date of the last spin both counts stay as saved. On another date the spins left become
// the larger of 20 and what was left, and today's count goes back to 0: 3 left becomes 20, 25 left
// stays 25.
struct WheelCase {
    const char* what;
    std::array<int, 3> lastSpin;  // y, m, d; {0,0,0}: never spun
    std::array<int, 3> today;
    int leftBefore, todayBefore;
    int leftAfter, todayAfter;
    friend void PrintTo(const WheelCase& c, std::ostream* os) { *os << c.what; }
};
// WithParamInterface adds just the parameter, since the fixture already is a gtest Test and
// TestWithParam would bring in a second one.
class HubWheelBadge : public HubBadges, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(HubWheelBadge, ANewCalendarDayRefillsTheWheelKeepingMoreSpins) {
    const WheelCase& c = GetParam();
    // Three in the afternoon against a last spin at nine: the next-day case is 30 hours apart, the
    // same-day cases 6, and the month and year cases share the day number, so the whole date has
    // to be compared.
    const std::time_t now = Local(c.today[0], c.today[1], c.today[2], 15);
    BootAt(now, [&](PlayerInfo& p) {
        p.FreePrizeTime =
            c.lastSpin[0] ? DateText::Format(Local(c.lastSpin[0], c.lastSpin[1], c.lastSpin[2], 9)) : "";
        p.FrizeData.LeftSpinTime = c.leftBefore;
        p.FrizeData.TodaySpinTime = c.todayBefore;
        p.FrizeData.LockedDate = c.todayBefore ? DateText::Format(now - 60) : "";
    });
    EXPECT_EQ(save().FrizeData.LeftSpinTime, c.leftAfter);
    EXPECT_EQ(save().FrizeData.TodaySpinTime, c.todayAfter);
    EXPECT_EQ(Badge("zhuanpan/ZhuanPanRed"), c.leftAfter >= 1);
    if (c.leftAfter >= 1) {
        EXPECT_EQ(HubText("zhuanpan/ZhuanPanRed/ZhuanpanCount"), std::to_string(c.leftAfter));
    }
}
INSTANTIATE_TEST_SUITE_P(
    Days, HubWheelBadge,
    ::testing::Values(WheelCase{"same day keeps the spins", {2026, 3, 5}, {2026, 3, 5}, 7, 13, 7, 13},
                      WheelCase{"same day with none left hides it", {2026, 3, 5}, {2026, 3, 5}, 0, 20, 0, 20},
                      WheelCase{"next day refills", {2026, 3, 5}, {2026, 3, 6}, 3, 17, 20, 0},
                      WheelCase{
                          "same day of the next month refills", {2026, 3, 5}, {2026, 4, 5}, 0, 20, 20, 0},
                      WheelCase{"same date a year on refills", {2025, 3, 5}, {2026, 3, 5}, 2, 18, 20, 0},
                      WheelCase{"more than a day's spins are kept", {2026, 3, 5}, {2026, 3, 6}, 25, 4, 25, 0},
                      WheelCase{"never spun refills", {0, 0, 0}, {2026, 3, 6}, 0, 0, 20, 0}),
    eng::test::NameCase());

// A date still ahead sets the count from the time left, whatever was saved: 25 minutes give 17 of
// a full hand of 20, 1 minute gives 19. A date gone by fills the hand to 20 but takes nothing from
// a larger one, so 5 becomes 20 and 30 stays 30. With no date the saved count stands.
struct DiceCase {
    const char* what;
    std::optional<int> fullInMinutes;  // no value: no date saved
    int before;
    int after;
    bool dateIsNow;  // the full-hand date is rewritten to now
    friend void PrintTo(const DiceCase& c, std::ostream* os) { *os << c.what; }
};
class HubDiceBadge : public HubBadges, public ::testing::WithParamInterface<DiceCase> {};

TEST_P(HubDiceBadge, TheDiceThatCameBackSinceTheSaveAreCounted) {
    const DiceCase& c = GetParam();
    const std::time_t now = Local(2026, 5, 10, 12);
    BootAt(now, [&](PlayerInfo& p) {
        p.DiceCount = c.before;
        p.FullDiceDate = c.fullInMinutes ? DateText::Format(now + *c.fullInMinutes * kMin) : "";
    });
    EXPECT_EQ(save().DiceCount, c.after);
    // A false dateIsNow leaves the saved date unchecked; it does not claim that the date was kept.
    if (c.dateIsNow) {
        EXPECT_EQ(save().FullDiceDate, DateText::Format(now));
    }
    EXPECT_EQ(Badge("Dice/DiceRed"), c.after >= 1);
    if (c.after >= 1) {
        EXPECT_EQ(HubText("Dice/DiceRed/DiceCount"), std::to_string(c.after));
    }
}
INSTANTIATE_TEST_SUITE_P(Regeneration, HubDiceBadge,
                         ::testing::Values(DiceCase{"two dice still to come", 25, 3, 17, false},
                                           DiceCase{"full again and past", -5, 5, 20, false},
                                           DiceCase{"an advert's extra dice stay", -5, 30, 30, false},
                                           DiceCase{"a full hand with a date ahead", 30, 20, 20, true},
                                           DiceCase{"one die to come", 1, 0, 19, false},
                                           DiceCase{"no date leaves the count", std::nullopt, 7, 7, false},
                                           DiceCase{"no dice hides the badge", std::nullopt, 0, 0, false}),
                         eng::test::NameCase());

struct TicketCase {
    const char* what;
    int ad, diamond;
    const char* adText;       // nullptr: the advert-ticket badge is hidden
    const char* diamondText;  // nullptr: the diamond-ticket badge is hidden
    friend void PrintTo(const TicketCase& c, std::ostream* os) { *os << c.what; }
};
class HubTicketBadge : public HubBadges, public ::testing::WithParamInterface<TicketCase> {};

// At most one of the two badges is up: with 3 advert and 2 diamond tickets the hub shows the
// diamond badge with "x2" and hides the other.
TEST_P(HubTicketBadge, ADiamondTicketIsShownBeforeAnAdvertTicket) {
    const TicketCase& c = GetParam();
    BootAt(wallClock_.now, [&](PlayerInfo& p) {
        p.AdTicketCount = c.ad;
        p.DiamondTicketCount = c.diamond;
    });
    EXPECT_EQ(Badge("btnStore/GetGunRedAD"), c.adText != nullptr);
    EXPECT_EQ(Badge("btnStore/GetGunRedDiamond"), c.diamondText != nullptr);
    if (c.adText) {
        EXPECT_EQ(HubText("btnStore/GetGunRedAD/GetGunCountAd"), c.adText);
    }
    if (c.diamondText) {
        EXPECT_EQ(HubText("btnStore/GetGunRedDiamond/GetGunCountDiamond"), c.diamondText);
    }
}
INSTANTIATE_TEST_SUITE_P(Tickets, HubTicketBadge,
                         ::testing::Values(TicketCase{"none", 0, 0, nullptr, nullptr},
                                           TicketCase{"advert tickets", 2, 0, "x2", nullptr},
                                           TicketCase{"a diamond ticket", 0, 1, nullptr, "x1"},
                                           TicketCase{"both kinds", 3, 2, nullptr, "x2"}),
                         eng::test::NameCase());

TEST_F(HubBadges, TheBuildCountdownDropsWholeDaysAndEndsInTheBadge) {
    const std::time_t now = Local(2026, 2, 1, 10);
    const std::time_t end = now + 26 * 3600;  // one day and two hours
    BootAt(now, [&](PlayerInfo& p) {
        // A prize has to be chosen for the date to count; with -1 the badge shows at once.
        p.SelectedPrize = 2;
        p.NextSetpDate = DateText::Format(end);
    });
    EXPECT_FALSE(Badge("BuildGun/BuildGunRed"));
    ASSERT_TRUE(Badge("BuildGun/BuildGunCoundDown"));
    EXPECT_EQ(HubText("BuildGun/BuildGunCoundDown"), "02:00:00");
    // The text comes from the wall clock but is redrawn as game time passes, so both must move,
    // the clock first. The extra 0.02 s carries the step past the one-second tick.
    wallClock_.now += 1;
    StepSeconds(1.02);
    EXPECT_EQ(HubText("BuildGun/BuildGunCoundDown"), "01:59:59");
    // One second past the end, so the next tick finds the time used up and swaps the countdown for
    // the badge.
    wallClock_.now = end + 1;
    StepSeconds(1.02);
    EXPECT_TRUE(Badge("BuildGun/BuildGunRed"));
    EXPECT_FALSE(Badge("BuildGun/BuildGunCoundDown"));
    EXPECT_EQ(hub()->_BuildGunCountDown, 0u);
}

TEST_F(HubBadges, OnlyTheNewestBuildCountdownRuns) {
    const std::time_t now = Local(2026, 2, 1, 10);
    BootAt(now, [&](PlayerInfo& p) {
        p.SelectedPrize = 2;
        p.NextSetpDate = DateText::Format(now + 3 * 3600);
    });
    ASSERT_EQ(HubText("BuildGun/BuildGunCoundDown"), "03:00:00");
    // The build panel closes on a shorter step: key 77 restarts the countdown.
    save().NextSetpDate = DateText::Format(now + 10);
    // Two restarts in one frame, on top of the countdown begun at boot, make three that could be
    // running. The text is checked with no step between, so the broadcast itself must redraw it.
    EventManager::Broadcast(UIButtonEvent::BuildGunRed);
    EventManager::Broadcast(UIButtonEvent::BuildGunRed);
    EXPECT_EQ(HubText("BuildGun/BuildGunCoundDown"), "00:00:10");
    // Reads 09, 08 and 07 in turn; the fixed "00:00:0" prefix holds because what is left stays
    // below ten.
    for (int s = 1; s <= 3; ++s) {
        wallClock_.now += 1;
        StepSeconds(1.0);
        EXPECT_EQ(HubText("BuildGun/BuildGunCoundDown"), "00:00:0" + std::to_string(10 - s));
    }
    // Counted from the start time, not from the three seconds already added: one second past the
    // ten-second end.
    wallClock_.now = now + 11;
    StepSeconds(1.0);
    ASSERT_TRUE(Badge("BuildGun/BuildGunRed"));
    // No older countdown is left to write the text again.
    const std::string last = HubText("BuildGun/BuildGunCoundDown");
    // Three more seconds of game time give a leftover countdown several ticks in which to show
    // itself.
    wallClock_.now += 5;
    StepSeconds(3);
    EXPECT_EQ(HubText("BuildGun/BuildGunCoundDown"), last);
    EXPECT_FALSE(Badge("BuildGun/BuildGunCoundDown"));
}

TEST_F(HubBadges, NoBuildChosenOrAnUnreadableDateShowsTheBadge) {
    // Each pair has one reason for the badge: the first has a readable date years ahead but no
    // prize, the second a prize but a date that cannot be parsed.
    for (const auto& [prize, date] : {std::pair<int, std::string>{-1, DateText::Format(Local(2030, 1, 1))},
                                      std::pair<int, std::string>{3, "not a date"}}) {
        SCOPED_TRACE(date);
        // The bindings are copied under new names because capturing structured bindings directly
        // is allowed only from C++20 on.
        BootAt(Local(2026, 2, 1, 10), [&, p2 = prize, d2 = date](PlayerInfo& p) {
            p.SelectedPrize = p2;
            p.NextSetpDate = d2;
        });
        EXPECT_TRUE(Badge("BuildGun/BuildGunRed"));
        EXPECT_FALSE(Badge("BuildGun/BuildGunCoundDown"));
    }
}

TEST_F(HubBadges, KeyFreshMainRedRedrawsEveryBadgeAndTheRankCard) {
    const std::time_t now = Local(2026, 6, 1, 8);
    BootAt(now, [&](PlayerInfo& p) {
        // A spin dated today stops the day refill from turning 0 into 20, and the empty dice date
        // below keeps the dice at 0, so both badges start hidden.
        p.FreePrizeTime = DateText::Format(now);
        p.FrizeData.LeftSpinTime = 0;
        p.DiceCount = 0;
        p.FullDiceDate = "";
    });
    ASSERT_FALSE(Badge("zhuanpan/ZhuanPanRed"));
    ASSERT_FALSE(Badge("Dice/DiceRed"));
    save().FrizeData.LeftSpinTime = 4;
    save().DiceCount = 6;
    save().AdTicketCount = 1;
    // Any diamond ticket would hide the advert badge that is checked below.
    save().DiamondTicketCount = 0;
    save().PlayerName = "Kestrel";
    save().NowRank = 4242;
    save().Country = 3;
    // Editing the save redraws nothing by itself; the key does it, within the broadcast, as no
    // frame is stepped before the checks.
    EventManager::Broadcast(UIButtonEvent::FreshMainRed);
    EXPECT_EQ(HubText("zhuanpan/ZhuanPanRed/ZhuanpanCount"), "4");
    EXPECT_EQ(HubText("Dice/DiceRed/DiceCount"), "6");
    EXPECT_EQ(HubText("btnStore/GetGunRedAD/GetGunCountAd"), "x1");
    EXPECT_EQ(HubText("rank/text_Name"), "Kestrel");
    EXPECT_EQ(HubText("rank/text_Number"), "4242");
    EXPECT_EQ(HubPart("rank/image_Country")->GetComponent<eng::Image>()->sprite,
              ResourceMananger::GetCountryImage(3));
    // Key 15 alone redraws the wheel.
    save().FrizeData.LeftSpinTime = 9;
    EventManager::Broadcast(UIButtonEvent::PrizeRed);
    EXPECT_EQ(HubText("zhuanpan/ZhuanPanRed/ZhuanpanCount"), "9");
}

}  // namespace
}  // namespace hub
