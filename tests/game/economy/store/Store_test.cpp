/*
 * Drives the store page against a settable clock and the save, and checks what it writes and what
 * it displays. Most tests set the clock and the save's counts and marks first, then place the
 * page, because it works out what came back as it appears. After that they press offers, step time
 * or move the clock, and compare save fields, texts, button pictures and the requested video code.
 * A table covers the offers that regenerate by period, and separate tests cover the gold offers,
 * the calendar day of the legendary chest and the chest reveals.
 */
#include <ostream>
#include <string>

#include "game/arsenal/CardPanel.h"
#include "game/core/DailyRules.h"
#include "game/economy/UIStorePanel.h"
#include "tests/game/economy/StoreFixture.h"
#include "tests/support/CaseName.h"

namespace economy_test {
namespace {

class Store : public StoreFixture {
protected:
    // Places a page from its prefab. A test that needs a fresh page for each case destroys the old
    // one and steps before calling this again.
    UIStorePanel* Page() { return Place<UIStorePanel>("Panels/UIStorePanel"); }
    // A press, then the bounce's click lock runs out before the next one.
    void Tap(const std::string& path) {
        // The wait belongs to the press: without it a second Tap right after the first could fall
        // inside the click lock and be swallowed, and tests such as the gold ones count on two
        // claims in a row.
        Press(path);
        StepSeconds(0.12);
    }
    // Ten in the morning leaves room on both sides of the same day: the oldest mark in the table,
    // 3 h back, is 07:00:00, and the one lying 5000 s ahead is 11:23:20.
    std::time_t t0() const { return Local(2026, 3, 14, 10, 0, 0); }
};

// ---- the regenerating limits ----

enum class Offer { AdDiamond, AdBox, FreeDiamond };
// One row of the table. The offer, used and markAgo set up the save; the remaining fields are what
// the save and the page must hold once the page has been placed.
struct LimitCase {
    const char* what;
    Offer offer;
    int used;
    long markAgo;  // seconds from the mark to now (negative: the mark lies ahead)
    int usedAfter;
    long markMovedBy;   // how far the mark moved forward
    const char* count;  // "" for an offer that shows none
    const char* countdown;
    bool greyed;
    // GoogleTest finds this by argument lookup and prints the row's sentence in a failure instead
    // of the raw bytes of the struct.
    friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.what; }
};

// Joins the store helpers to the table, so that each row runs as its own test on its own fixture.
class StoreLimits : public Store, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(StoreLimits, TheRefreshCountsWholePeriodsFromTheMark) {
    const LimitCase& c = GetParam();
    // The clock comes before everything else, since both the mark and the page's recount are
    // measured from it.
    At(t0());
    // Subtracting a negative markAgo puts the mark in the future: -5000 gives a mark 5000 s after
    // now.
    const std::string mark = DateText::Format(t0() - c.markAgo);
    PlayerInfo& p = save();
    const char* card = c.offer == Offer::AdDiamond ? "AdDiamonds"
                       : c.offer == Offer::AdBox   ? "AdBox"
                                                   : "FreeDiamond";
    // These are references into the save, not copies. The row's values go in through them before
    // the page is placed, and the later checks read through them what the page wrote back.
    int& used = c.offer == Offer::AdDiamond ? p.AdDiamondNum
                : c.offer == Offer::AdBox   ? p.AdSmallBoxNum
                                            : p.FreeDiamondNum;
    std::string& saved = c.offer == Offer::AdDiamond ? p.LastAdDiamondTime
                         : c.offer == Offer::AdBox   ? p.LastSmallBox
                                                     : p.LastFreeDiamond;
    used = c.used;
    saved = mark;
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(used, c.usedAfter);
    // The mark moves by whole periods and not to the present, so a part-used period is kept. With
    // five uses back the mark goes from 07:01:00 by 9000 s to 09:31:00, and the next use is due at
    // 10:01:00, one minute from now.
    EXPECT_EQ(DateText::Parse(saved), DateText::Parse(mark).value() + c.markMovedBy) << saved;
    // Free diamonds show no remaining uses, so their row leaves the text empty and skips this
    // check. Ad diamonds keep their uses under Times because their Count holds the amount paid.
    if (*c.count) {
        EXPECT_EQ(TextOf(std::string(card) + (c.offer == Offer::AdDiamond ? "/Times" : "/Count")), c.count);
    }
    EXPECT_EQ(TextOf(std::string(card) + "/CountDown"), c.countdown);
    // The button is grey exactly when every use is spent: 6 of 6, 3 of 3 or 1 of 1. A single use
    // back turns it green.
    auto* img = Part(std::string(card) + "/Button")->GetComponent<eng::Image>();
    EXPECT_EQ(img->sprite, c.greyed ? "UI/Store/ButtonGrey" : "UI/Economy/ButtonGreen");
}

// The rows sit on the edges of a period: 1799 s gives nothing back and 1800 s gives one use. After
// 3 h all six are back, and then the mark stays where it was and the countdown is empty, as there
// is nothing left to wait for. The texts are compared exactly, including the leading space in "
// 1/6" that "6/6" lacks.
INSTANTIATE_TEST_SUITE_P(
    Table, StoreLimits,
    ::testing::Values(LimitCase{.what = "six ad diamonds one second before the first comes back",
                                .offer = Offer::AdDiamond,
                                .used = 6,
                                .markAgo = 1799,
                                .usedAfter = 6,
                                .markMovedBy = 0,
                                .count = " 0/6",
                                .countdown = "(00:01)",
                                .greyed = true},
                      LimitCase{.what = "one ad diamond back after 1800 s",
                                .offer = Offer::AdDiamond,
                                .used = 6,
                                .markAgo = 1800,
                                .usedAfter = 5,
                                .markMovedBy = 1800,
                                .count = " 1/6",
                                .countdown = "(30:00)",
                                .greyed = false},
                      LimitCase{.what = "five back after 2 h 59 min",
                                .offer = Offer::AdDiamond,
                                .used = 6,
                                .markAgo = 2 * 3600 + 59 * 60,
                                .usedAfter = 1,
                                .markMovedBy = 5 * 1800,
                                .count = " 5/6",
                                .countdown = "(01:00)",
                                .greyed = false},
                      LimitCase{.what = "all six back after 3 h",
                                .offer = Offer::AdDiamond,
                                .used = 6,
                                .markAgo = 3 * 3600,
                                .usedAfter = 0,
                                .markMovedBy = 0,
                                .count = "6/6",
                                .countdown = "",
                                .greyed = false},
                      LimitCase{.what = "ad chest minutes are not folded into hours",
                                .offer = Offer::AdBox,
                                .used = 3,
                                .markAgo = 0,
                                .usedAfter = 3,
                                .markMovedBy = 0,
                                .count = "0/3",
                                .countdown = "(60:00)",
                                .greyed = true},
                      LimitCase{.what = "free diamonds count down in hours",
                                .offer = Offer::FreeDiamond,
                                .used = 1,
                                .markAgo = 0,
                                .usedAfter = 1,
                                .markMovedBy = 0,
                                .count = "",
                                .countdown = "(03:00:00)",
                                .greyed = true},
                      // A clock set back gives nothing early: the uses stay spent and the wait starts again.
                      LimitCase{.what = "clock set back before the mark",
                                .offer = Offer::AdDiamond,
                                .used = 6,
                                .markAgo = -5000,
                                .usedAfter = 6,
                                .markMovedBy = -5000,
                                .count = " 0/6",
                                .countdown = "(30:00)",
                                .greyed = true}),
    eng::test::NameCase());

// With nothing counted there is no wait to show, so the free offer hides its countdown and
// displays its red marker instead.
TEST_F(Store, EveryOfferIsWholeWithNoUseCounted) {
    At(t0());
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(TextOf("AdDiamonds/Times"), "6/6");
    EXPECT_EQ(TextOf("AdDiamonds/Count"), "30");
    EXPECT_EQ(TextOf("AdBox/Count"), "3/3");
    EXPECT_EQ(TextOf("FreeDiamond/Count"), "x10");
    EXPECT_FALSE(Shown("FreeDiamond/CountDown"));
    EXPECT_TRUE(Shown("FreeDiamond/Button/Red"));
}

TEST_F(Store, AUseMarksTheTimeOnlyWhenNoUseWasCounted) {
    At(t0());
    UIStorePanel* page = Page();
    ASSERT_NE(page, nullptr);
    // Calling the pay-out directly skips the button and the video, so the test sees only what a
    // payment does to the count, the mark and the diamonds.
    page->GetAdDiamond();  // a paid video
    EXPECT_EQ(save().AdDiamondNum, 1);
    EXPECT_EQ(save().LastAdDiamondTime, DateText::Format(t0()));
    EXPECT_EQ(save().diamond, 30);
    // 100 s into a period of 1800 s leaves 1700 s, which is the 28:20 expected below. Had the
    // second use moved the mark, the text would start again from 30:00.
    At(t0() + 100);
    page->GetAdDiamond();
    EXPECT_EQ(save().AdDiamondNum, 2);
    EXPECT_EQ(save().LastAdDiamondTime, DateText::Format(t0())) << "a later use keeps the mark";
    // The countdown runs to the boundary of the first use.
    EXPECT_EQ(TextOf("AdDiamonds/CountDown"), "(28:20)");
    EXPECT_EQ(TextOf("AdDiamonds/Times"), " 4/6");
}

TEST_F(Store, TheCountdownsRunOnRealTimeAndGiveTheUseBackAtZero) {
    At(t0());
    save().FreeDiamondNum = 1;
    // The wait is 10800 s and the mark lies 10797 s back, so exactly 3 s remain when the page is
    // placed.
    save().LastFreeDiamond = DateText::Format(t0() - (10800 - 3));
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(TextOf("FreeDiamond/CountDown"), "(00:00:03)");
    eng::Time::SetTimeScale(0);  // a video holds game time still; the countdown goes on
    StepSeconds(1.05);
    EXPECT_EQ(TextOf("FreeDiamond/CountDown"), "(00:00:02)");
    // The steps so far took the display from 3 to 2 s without the clock being set. It is now put
    // at the end of the wait, so that the saved mark is a full 10800 s old when the countdown
    // reaches zero and the use can be given back.
    At(t0() + 3);
    // 1.05 s and 2.1 s make 3.15 s in all, just past the 3 s that were left.
    StepSeconds(2.1);
    EXPECT_EQ(save().FreeDiamondNum, 0);
    EXPECT_FALSE(Shown("FreeDiamond/CountDown"));
    // The time scale is global, so it is put back before the presses that follow.
    eng::Time::SetTimeScale(1);
    // Free again: the press pays 10 and starts a three-hour wait.
    Tap("FreeDiamond/Button");
    EXPECT_EQ(save().diamond, 10);
    EXPECT_EQ(TextOf("FreeDiamond/CountDown"), "(03:00:00)");
    EXPECT_EQ(RectHeight("FreeDiamond/Button"), 54.0f);
    Tap("FreeDiamond/Button");
    EXPECT_EQ(save().diamond, 10) << "a spent offer's press does nothing";
}

TEST_F(Store, TheAdOffersAskForTheirVideoAndPayWhenItPays) {
    At(t0());
    ASSERT_NE(Page(), nullptr);
    Tap("AdDiamonds/Button");
    // The press only records which offer asked; the diamonds and the use are checked after the
    // video has paid.
    EXPECT_EQ(gm().WhitchAds, UIStorePanel::kAdDiamondCode);
    WatchVideo();
    EXPECT_EQ(save().diamond, 30);
    EXPECT_EQ(save().AdDiamondNum, 1);
    EXPECT_EQ(TextOf("AdDiamonds/Times"), " 5/6");
    // At the limit the press asks for nothing.
    save().AdDiamondNum = 6;
    Tap("AdDiamonds/Button");
    // Zero shows two things: the code of the video that paid was cleared, and this press at the
    // limit did not set it again.
    EXPECT_EQ(gm().WhitchAds, 0);
}

// ---- gold ----

TEST_F(Store, GoldOffersGrowWithEveryClaimAndTheThirdNeedsAVideo) {
    At(t0());
    ASSERT_NE(Page(), nullptr);
    // Amounts are checked as differences from the starting gold, so the test does not depend on
    // what a new save holds.
    const int gold = save().gold;
    EXPECT_EQ(TextOf("AdGold/Count"), "600");
    EXPECT_EQ(TextOf("AdGold/Button/Free/Num"), "2");
    Tap("AdGold/Button");
    Tap("AdGold/Button");
    EXPECT_EQ(save().gold, gold + 600 + 700);
    // Two counters are at work. FreeGoldTime counts the free claims, up to the two shown on the
    // button, while AdGoldTime counts claims of both kinds and sets the amount: 600 plus 100 for
    // each.
    EXPECT_EQ(save().FreeGoldTime, 2);
    EXPECT_TRUE(Shown("AdGold/Button/Video"));
    EXPECT_FALSE(Shown("AdGold/Button/Free"));
    EXPECT_EQ(Part("AdGold/Button")->GetComponent<eng::Image>()->sprite, "UI/Economy/ButtonBlue");
    // A gold offer taken elsewhere raises the store's amount too.
    save().AdGoldTime += 1;
    Tap("AdGold/Button");
    EXPECT_EQ(gm().WhitchAds, UIStorePanel::kAdGoldCode);
    EXPECT_EQ(save().gold, gold + 1300) << "nothing before the video pays";
    WatchVideo();
    EXPECT_EQ(save().gold, gold + 1300 + 900);
    // Two free claims, the one added by hand and this video make 4, so the next offer is 600 + 4 *
    // 100 = 1000. The video itself paid 900, the amount at a count of 3.
    EXPECT_EQ(save().AdGoldTime, 4);
    EXPECT_EQ(TextOf("AdGold/Count"), "1000");
}

TEST_F(Store, GoldForDiamondsNeedsThirtyAndGrowsByAHundred) {
    At(t0());
    ASSERT_NE(Page(), nullptr);
    const int gold = save().gold;
    // One diamond short of the price of 30: the press must leave both currencies alone and show
    // the tip.
    save().diamond = 29;
    Tap("DiamondGold/Button");
    EXPECT_EQ(save().diamond, 29);
    EXPECT_EQ(save().gold, gold);
    EXPECT_EQ(LastTip(), Str(STR::TiP_DiamondNotEnough));
    // Exactly two purchases' worth, so the second one also covers the case where the diamonds just
    // suffice and end at 0.
    save().diamond = 60;
    Tap("DiamondGold/Button");
    Tap("DiamondGold/Button");
    EXPECT_EQ(save().diamond, 0);
    EXPECT_EQ(save().gold, gold + 300 + 400);
    EXPECT_EQ(TextOf("DiamondGold/Count"), "x500");
}

// ---- the legendary chest's day ----

TEST_F(Store, TheLegendaryChestTurnsFreeOnTheNextCalendarDayOnly) {
    struct Case {
        const char* what;
        std::time_t used, later;
        bool freeAgain;
    };
    // The rule compares calendar days, not elapsed time. The first row is free again after 3601 s
    // because midnight lies between, while the same-day row is still spent after 23 h 59 min 54 s.
    // The month and year rows catch a comparison of day numbers alone, where 1 would look earlier
    // than 31, and a clock set back must not count as a new day.
    const Case cases[] = {
        {"next morning", Local(2026, 3, 14, 23, 0, 0), Local(2026, 3, 15, 0, 0, 1), true},
        {"31st to the 1st", Local(2026, 3, 31, 12, 0, 0), Local(2026, 4, 1, 8, 0, 0), true},
        {"new year", Local(2026, 12, 31, 22, 0, 0), Local(2027, 1, 1, 0, 30, 0), true},
        {"same day", Local(2026, 3, 14, 0, 0, 5), Local(2026, 3, 14, 23, 59, 59), false},
        {"clock set back", Local(2026, 3, 14, 9, 0, 0), Local(2026, 3, 13, 9, 0, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        At(c.used);
        // Both fields are needed before the page is placed: the flag says that the free chest is
        // spent, and the date says on which day.
        save().HaveOpenBigBox = true;
        save()._StoreBoxDate = DateText::Format(c.used);
        UIStorePanel* page = Page();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(Shown("BigBox/Button/Price"));
        EXPECT_EQ(TextOf("BigBox/Button/Price/Text"), "100");
        // The page stays open across the change of day, so this covers the check it makes while
        // running and not just the one on opening.
        At(c.later);
        Step();
        EXPECT_EQ(save().HaveOpenBigBox, !c.freeAgain);
        EXPECT_EQ(Shown("BigBox/Button/Free"), c.freeAgain);
        if (c.freeAgain) {
            EXPECT_EQ(TextOf("BigBox/Time"), "");
            // The date moves on to the new day together with the flag, so the next comparison
            // starts from there.
            EXPECT_EQ(save()._StoreBoxDate, DateText::Format(c.later));
        }
        // The page goes before the next case, and the step lets the removal finish, so that the
        // lookups by path find the new page.
        eng::Destroy(page->gameObject());
        Step();
    }
}

TEST_F(Store, TheLegendaryCountdownShowsTheTimeToMidnight) {
    const std::pair<std::time_t, const char*> cases[] = {{Local(2026, 3, 14, 23, 59, 59), "00:00:01"},
                                                         {Local(2026, 3, 14, 12, 0, 0), "12:00:00"},
                                                         {Local(2026, 3, 14, 0, 0, 1), "23:59:59"}};
    // The time to midnight is shown while the day's free chest is spent. Each case also dates that
    // chest to the present moment, so that no case counts as a new day.
    save().HaveOpenBigBox = true;
    for (const auto& [now, shown] : cases) {
        At(now);
        save()._StoreBoxDate = DateText::Format(now);
        UIStorePanel* page = Page();
        ASSERT_NE(page, nullptr);
        // The expected text is the remaining time followed by the localized suffix; at 23:59:59
        // one second is left.
        EXPECT_EQ(TextOf("BigBox/Time"), shown + Str(STR::StoreBox_Time));
        eng::Destroy(page->gameObject());
        Step();
    }
}

TEST_F(Store, APageLeftAndShownAgainRecountsWhatCameBack) {
    At(t0());
    save().AdSmallBoxNum = 3;
    save().LastSmallBox = DateText::Format(t0());
    UIStorePanel* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf("AdBox/Count"), "0/3");
    // While the page is hidden the clock jumps without any step, so the result must come from a
    // recount on showing it and not from a countdown that kept running.
    page->gameObject()->SetActive(false);
    // Two whole periods of 3600 s give back two of the three uses. The 5 s left over belong to the
    // third, which leaves 3595 s, or 59:55.
    At(t0() + 2 * 3600 + 5);
    page->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(save().AdSmallBoxNum, 1);
    EXPECT_EQ(TextOf("AdBox/Count"), "2/3");
    EXPECT_EQ(TextOf("AdBox/CountDown"), "(59:55)");
}

// ---- the chests ----

class StoreChests : public Store {
protected:
    void SetUp() override {
        Store::SetUp();
        // Every chest deals one card more than its number, so the deal tells which chest opened.
        // Diamond cards carry none, so the diamonds tell only what the store charged.
        for (BoxData& r : Data::boxDatas()) {
            // Both halves of the text are the same number, so the deal has a fixed size: chest 3
            // gets "4*4" and deals four cards. The rows are changed in place, before the page is
            // placed or a chest opened.
            r.RewardCount = std::to_string(r.ID + 1) + "*" + std::to_string(r.ID + 1);
            r.Diamond = "0*0";
        }
        At(t0());
        ASSERT_NE(Page(), nullptr);
    }
    // The result can be null, so Revealing tests it before use. A test that calls this directly
    // does so after a reveal has been seen.
    static CardPanel* Reveal() {
        return UiMananger::Get()->GetUibasic<CardPanel>(ClassEnum::UIType::CardShowPanel);
    }
    static bool Revealing() {
        CardPanel* c = Reveal();
        return c && c->Revealing();
    }
    // Cards dealt by the reveal on screen; 0 with none.
    static size_t Dealt() { return Revealing() ? Reveal()->data.size() : 0; }
};

TEST_F(StoreChests, TheAdChestIsGrantedAndCountedWhenItsVideoPaysThenFliesAndShowsChestThree) {
    const int opened = save().OpenBoxTime;
    Tap("AdBox/Button");
    EXPECT_EQ(gm().WhitchAds, UIStorePanel::kAdBoxCode);
    WatchVideo();
    // The reward is granted at the payment and the flight is only for show. That is why the save
    // and the file on disk are checked before any time is stepped: a game closed in mid-flight
    // would still have the chest.
    EXPECT_EQ(save().__ADBoxOpenCount, 1) << "the video has paid";
    EXPECT_FALSE(Revealing()) << "the chest is still on its way";
    // Its cards and its use are in the save already, on disk too.
    EXPECT_EQ(save().AdSmallBoxNum, 1);
    EXPECT_EQ(save().OpenBoxTime, opened + 1);
    const PlayerInfo disk = SavedOnDisk();
    EXPECT_EQ(disk.AdSmallBoxNum, 1);
    EXPECT_EQ(disk.OpenBoxTime, opened + 1);
    StepSeconds(0.5);
    EXPECT_EQ(Dealt(), 4u) << "chest 3";
    // Still 1 after the landing, so the arrival of the chest does not count the use a second time.
    EXPECT_EQ(save().AdSmallBoxNum, 1);
    EXPECT_EQ(TextOf("AdBox/Count"), "2/3");
    EXPECT_EQ(save().LastSmallBox, DateText::Format(t0()));
    EXPECT_FALSE(Shown("AdBox/Flying")) << "the flying picture is put away";
}

TEST_F(StoreChests, TheLegendaryChestOpensFreeOnceThenForAHundredDiamonds) {
    // Enough for one paid chest but not two: the free one leaves 150, the paid one 50, and the
    // third press is refused.
    save().diamond = 150;
    Tap("BigBox/Button");
    EXPECT_TRUE(save().HaveOpenBigBox);
    EXPECT_EQ(save().diamond, 150) << "the day's chest is free";
    StepSeconds(0.7);
    EXPECT_EQ(Dealt(), 4u);
    EXPECT_EQ(TextOf("BigBox/Button/Price/Text"), "100");
    Tap("BigBox/Button");
    EXPECT_EQ(save().diamond, 50);
    StepSeconds(0.7);
    // Nothing has dismissed the first reveal, so the paid chest queues behind it.
    EXPECT_EQ(Reveal()->Waiting(), 1u) << "the second chest waits for the first one's cards";
    // Too few diamonds: a tip, and no chest leaves.
    Tap("BigBox/Button");
    EXPECT_EQ(save().diamond, 50);
    StepSeconds(0.7);
    // The queue has not grown after the time a flight takes, so the refused press sent no chest.
    EXPECT_EQ(Reveal()->Waiting(), 1u);
}

}  // namespace
}  // namespace economy_test
