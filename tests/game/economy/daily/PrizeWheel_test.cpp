/*
 * Plays the prize wheel through its panel: a tap starts the spin, frames are stepped until the
 * reward pop-up appears, and the slot under the pointer, the pop-up and the save are compared.
 * Seeding the random generator fixes the draw, so one spin can be followed from the number drawn
 * to the picture on screen. Tests and game share the save behind p(): a test writes spin counts
 * and dates into it, opens or spins the wheel and reads the result back. A prize must be collected
 * before the next spin, since the pop-up is what marks a finished turn.
 */
#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "game/core/Data.h"
#include "game/economy/UIPrizePanel.h"
#include "game/economy/UIRewardPanel.h"
#include "tests/game/economy/daily/DailyFixture.h"

namespace daily_test {
namespace {

using ClassEnum::UIType;

class PrizeWheel : public DailyFixture {
protected:
    void SetUp() override {
        DailyFixture::SetUp();
        SetNow(DateText::LocalMidnight(2026, 4, 3) + 12 * 3600);  // noon: a minute ago is today
    }
    UIPrizePanel* OpenWheel() { return Open<UIPrizePanel>(UIType::UIPrizePanel); }
    UIRewardPanel* Popup() const {
        auto* p = UiMananger::Get()->GetUibasic<UIRewardPanel>(UIType::UIRewardPanel);
        return p && p->gameObject()->activeSelf() ? p : nullptr;
    }
    // Spins by tap and counts the frames until the prize is offered (-1: no spin, or no prize).
    int SpinToPrize(UIPrizePanel* wheel) {
        if (!Tap("Side/_free_button") || !wheel->IsRotating) return -1;
        // The pop-up is looked for before each step, so a return of N means that N - 1 frames were
        // stepped after the tap. A wheel that does not finish gives up after 400 frames.
        for (int frames = 1; frames <= 400; ++frames) {
            if (Popup()) return frames;
            Step();
        }
        return -1;
    }
    // The slot nearest the top of the screen: the one under the pointer.
    int SlotUnderPointer() const {
        int best = -1;
        // Far below any slot on screen, so the first slot found takes the lead. On a tie the
        // strict comparison keeps the lower index, and with no slot at all the result stays -1.
        float top = -1e9f;
        for (int i = 0; i < UIPrizePanel::kSlots; ++i) {
            eng::GameObject* slot = Part("Pan/Slot" + std::to_string(i));
            if (!slot) continue;
            const float y = slot->transform().position().y;
            if (y > top) top = y, best = i;
        }
        return best;
    }
    PlayerInfo& p() { return save(); }
};

TEST_F(PrizeWheel, OverManySeedsTheWheelStopsInsideTheDrawnSlotAndOffersItsPrize) {
    BootToHub();
    UIPrizePanel* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    const auto& rows = Data::PrizeData();
    for (int i = 0; i < UIPrizePanel::kSlots; ++i) {
        const std::string money = "Pan/Slot" + std::to_string(i) + "/Money";
        EXPECT_EQ(TextOf(money), std::to_string(rows[i].Num));
        // A ticket row has its number written like the others, but its label stays hidden.
        EXPECT_EQ(Shown(money), rows[i].Type != "Ticket");
    }
    std::set<int> slots;
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        p().FrizeData.TodaySpinTime = 1;  // never a fifth spin here
        // Set again for each seed, as 24 spins in a row would use up a count of 10.
        p().FrizeData.LeftSpinTime = 10;
        eng::Random::Seed(seed);
        const int turns = p().TurnTime;
        // A full copy, because p() refers to the live save, which the spin changes.
        const PlayerInfo before = p();
        const int frames = SpinToPrize(wheel);
        EXPECT_GE(frames, 150);
        EXPECT_LE(frames, 153) << "151 frames of turning";
        const int ran = wheel->ran;
        slots.insert(ran);
        // A slot is 60 degrees wide and the stop keeps 5 degrees away from both edges. Slot 2
        // covers 120 to 180, so the angle must lie between 125 and 175; the 0.01 leaves room for
        // float rounding.
        EXPECT_GE(wheel->angle(), 60.0f * ran + 5 - 0.01f);
        EXPECT_LE(wheel->angle(), 60.0f * ran + 55 + 0.01f);
        EXPECT_EQ(SlotUnderPointer(), ran) << "the pointer shows the drawn slot";
        const ::PrizeData& row = rows[static_cast<size_t>(ran)];
        UIRewardPanel* popup = Popup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->rewardCount(), row.Num);
        // A row type other than Ticket or Diamond counts as gold.
        const auto kind = row.Type == "Ticket"    ? ClassEnum::eRewardType::DiamondTicket
                          : row.Type == "Diamond" ? ClassEnum::eRewardType::Diamond
                                                  : ClassEnum::eRewardType::Gold;
        EXPECT_EQ(popup->rewardType(), kind);
        // The prize came with the spin: in the save before the pop-up is collected.
        EXPECT_EQ(p().TurnTime, turns + 1) << "each prize counts for the task";
        // The currencies that were not drawn must stay put, hence the expected 0 for them.
        EXPECT_EQ(p().gold - before.gold, kind == ClassEnum::eRewardType::Gold ? row.Num : 0);
        EXPECT_EQ(p().diamond - before.diamond, kind == ClassEnum::eRewardType::Diamond ? row.Num : 0);
        EXPECT_EQ(p().DiamondTicketCount - before.DiamondTicketCount,
                  kind == ClassEnum::eRewardType::DiamondTicket ? row.Num : 0);
        // The result of the tap is not checked; what counts is that the panel stays up while its
        // prize is pending.
        Tap("btn_Close");
        EXPECT_TRUE(wheel->gameObject()->activeSelf()) << "no closing before the prize is collected";
        // Takes the pop-up away. If it stayed, the next SpinToPrize would find it at once and
        // return 1 without waiting for the turn.
        CollectReward();
        EXPECT_EQ(p().TurnTime, turns + 1) << "collecting grants nothing more";
        EXPECT_EQ(p().gold - before.gold, kind == ClassEnum::eRewardType::Gold ? row.Num : 0);
        EXPECT_FALSE(wheel->IsRotating);
    }
    EXPECT_GE(slots.size(), 4u) << "the draws reach most slots";
}

TEST_F(PrizeWheel, TheFifthSpinLocksForAnHourAndTheVideoUnlockHolds) {
    BootToHub();
    UIPrizePanel* wheel = OpenWheel();
    EXPECT_EQ(TextOf("Side/txt_LeftTicket"), "X20");
    for (int spin = 1; spin <= 5; ++spin) {
        ASSERT_GT(SpinToPrize(wheel), 0) << spin;
        CollectReward();
        EXPECT_EQ(wheel->locked(), spin == 5) << spin;
    }
    EXPECT_EQ(TextOf("Side/txt_LeftTicket"), "X15");
    // The hour is counted from this saved date, so it must be the moment of the fifth spin.
    EXPECT_EQ(p().FrizeData.LockedDate, NowText());
    EXPECT_TRUE(Shown("LockBG"));
    EXPECT_TRUE(Shown("LockIcon"));
    EXPECT_TRUE(Shown("Side/ResetTime"));
    EXPECT_FALSE(Shown("Side/_free_button"));
    // Ten seconds into a lock of 3600 leave 3590, which reads 59:50.
    SetNow(Now() + 10);
    StepSeconds(1.1);
    EXPECT_EQ(TextOf("Side/ResetTime/txt_UnlockTime"), "59:50");
    // Now 10 + 3530 = 3540 seconds have passed, so one minute is left and the lock still holds.
    SetNow(Now() + 59 * 60 - 10);
    StepSeconds(1.1);
    EXPECT_EQ(TextOf("Side/ResetTime/txt_UnlockTime"), "01:00");
    EXPECT_TRUE(wheel->locked());
    // Exactly 3600 seconds after the lock: the limit itself already counts as open.
    SetNow(Now() + 60);
    StepSeconds(1.1);
    EXPECT_FALSE(wheel->locked()) << "open an hour after the fifth spin";
    EXPECT_TRUE(Shown("Side/_free_button"));

    // The tenth spin locks again; the video lifts it for good.
    for (int spin = 6; spin <= 10; ++spin) {
        ASSERT_GT(SpinToPrize(wheel), 0) << spin;
        CollectReward();
    }
    ASSERT_TRUE(wheel->locked());
    ASSERT_TRUE(Tap("Side/btn_AdVideo"));
    EXPECT_EQ(gm().WhitchAds, UIPrizePanel::kUnlockCode);
    WatchVideo();
    EXPECT_FALSE(wheel->locked());
    Tap("btn_Close");
    // The test has not moved the clock since the tenth spin, so a lock worked out again from its
    // date alone would come back here.
    OpenWheel();
    EXPECT_FALSE(wheel->locked()) << "the paid unlock survives a refresh within the hour";
    EXPECT_TRUE(Shown("Side/_free_button"));
}

TEST_F(PrizeWheel, ANewDayRefillsToTheLargerOfTwentyAndWhatIsLeft) {
    struct Case {
        int left;
        std::time_t lastSpin;
        const char* shown;
    };
    const std::time_t now = Now();
    // Yesterday's 12 is raised to 20, while 25 is larger and is kept. A spin one minute ago
    // belongs to the same day, so 12 stays 12. The last row crosses a month's end with no spins
    // left.
    const Case cases[] = {
        // the clock stands at noon
        {12, now - 86400, "X20"},
        {25, now - 86400, "X25"},
        {12, now - 60, "X12"},
        {0, now - 32 * 86400, "X20"},
    };
    BootToHub();
    for (const Case& c : cases) {
        p().FrizeData.LeftSpinTime = c.left;
        // Five spins and a lock only 30 seconds old keep the wheel shut, unless the last spin
        // shows that the day has changed.
        p().FrizeData.TodaySpinTime = 5;
        p().FrizeData.LockedDate = DateText::Format(now - 30);
        p().FreePrizeTime = DateText::Format(c.lastSpin);
        UIPrizePanel* wheel = OpenWheel();
        EXPECT_EQ(TextOf("Side/txt_LeftTicket"), c.shown) << c.left;
        EXPECT_EQ(wheel->locked(), c.lastSpin == now - 60) << "a new day starts unlocked";
        Tap("btn_Close");
    }
}

TEST_F(PrizeWheel, ATicketIsOfferedWithoutTheDoublingAndNoSpinsDisablesTheButton) {
    BootToHub();
    UIPrizePanel* wheel = OpenWheel();
    const auto& rows = Data::PrizeData();
    const auto ticket =
        std::find_if(rows.begin(), rows.end(), [](const ::PrizeData& r) { return r.Type == "Ticket"; });
    ASSERT_NE(ticket, rows.end());
    const int slot = static_cast<int>(ticket - rows.begin());
    // Tries seeds until the draw lands on the ticket row. Other prizes are collected on the way,
    // while the ticket's pop-up is left open for the checks after the loop.
    for (std::uint64_t seed = 1; seed < 400 && wheel->ran != slot; ++seed) {
        p().FrizeData.TodaySpinTime = 1;
        eng::Random::Seed(seed);
        ASSERT_GT(SpinToPrize(wheel), 0);
        if (wheel->ran != slot) CollectReward();
    }
    ASSERT_EQ(wheel->ran, slot);
    StepSeconds(2.8);
    // The paths given to Shown and Tap are looked up under the panel named here.
    panelName_ = "UIRewardPanel";
    EXPECT_FALSE(Shown("Root/Btn_Double"));
    const int tickets = p().DiamondTicketCount;  // the spin has granted them already
    ASSERT_TRUE(Tap("Root/Btn_GetSingle"));
    StepSeconds(1.2);
    EXPECT_EQ(p().DiamondTicketCount, tickets) << "collecting grants nothing more";

    p().FrizeData.LeftSpinTime = 0;
    // Opening the wheel again brings the button in line with the new count. The last spin was
    // today, so no refill gets in the way.
    OpenWheel();
    auto* spin = Part("Side/_free_button")->GetComponent<eng::Button>();
    EXPECT_FALSE(spin->interactable);
    const int today = p().FrizeData.TodaySpinTime;
    // Called directly, past the disabled button, so that the method's own check on the spins left
    // has to refuse.
    wheel->RotateWheel();
    EXPECT_EQ(p().FrizeData.TodaySpinTime, today) << "no spin without spins";
}

}  // namespace
}  // namespace daily_test
