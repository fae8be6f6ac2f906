/*
 * Checks that a claim, a spin or a roll is in the save as soon as it happens. One parameterised
 * test opens the panel of its case, copies the save, taps the button, steps a single frame and
 * kills the game. It then hands the copy and the save found afterwards to the case's own
 * comparison. Covering another action takes one more row with a panel, a button path and a
 * comparison.
 */
#include <functional>
#include <ostream>

#include "game/economy/DiceBoard.h"
#include "game/economy/UIDicePanel.h"
#include "game/economy/UIPrizePanel.h"
#include "game/economy/UISignInPanel.h"
#include "tests/game/economy/daily/DailyFixture.h"
#include "tests/support/CaseName.h"

namespace daily_test {
namespace {

using ClassEnum::UIType;

// Progress is saved when it happens: the process dies one frame after a claim,
// a spin or a roll, and the next start has it.
class SavedProgress : public DailyFixture {};

struct ProgressCase {
    const char* what;
    UIType panel;
    const char* press;
    // Gets the save from just before the tap and the one found after the kill. It makes its own
    // expectations, so it returns nothing.
    std::function<void(const PlayerInfo& before, const PlayerInfo& after)> kept;
    // gtest finds this function by argument-dependent lookup and prints the case by its name, not
    // as raw bytes.
    friend void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.what; }
};

class AKill : public SavedProgress, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(AKill, RightAfterItKeepsWhatThePlayerDid) {
    const ProgressCase& c = GetParam();
    BootToHub();
    Open<UiBasic>(c.panel);
    StepSeconds(2);  // its buttons have popped in
    // Must be a copy, as save() is read again after the kill for the other side of the comparison.
    const PlayerInfo before = save();
    ASSERT_TRUE(Tap(c.press));
    // Just one frame: a save put off until an animation ends or the panel closes would be lost by
    // the kill.
    Step();
    Kill();
    c.kept(before, save());
}

// A landing square's reward, as the roll grants it.
int DiceOf(ZQ_Dice_BrickType t) {
    // With 5 dice, a roll that lands on a Dice square leaves 5 - 1 + 2 = 6, and one that lands
    // elsewhere leaves 4.
    return t == ZQ_Dice_BrickType::Dice ? 2 : 0;
}

INSTANTIATE_TEST_SUITE_P(
    Table, AKill,
    ::testing::Values(ProgressCase{"a sign-in", UIType::UISignInPanel, "btn_Check",
                                   [](const PlayerInfo& b, const PlayerInfo& a) {
                                       EXPECT_EQ(a.CheckInTime, b.CheckInTime + 1);
                                       EXPECT_NE(a.LastCheckTime, b.LastCheckTime);
                                       // Row 0 is day 1, the first day a new game signs.
                                       EXPECT_EQ(a.diamond, b.diamond + Data::SignInData()[0].Num);
                                   }},
                      ProgressCase{"a wheel spin", UIType::UIPrizePanel, "Side/_free_button",
                                   [](const PlayerInfo& b, const PlayerInfo& a) {
                                       EXPECT_EQ(a.FrizeData.LeftSpinTime, b.FrizeData.LeftSpinTime - 1);
                                       EXPECT_EQ(a.FrizeData.TodaySpinTime, b.FrizeData.TodaySpinTime + 1);
                                       // Its prize, whichever slot it was, came with it.
                                       EXPECT_EQ(a.TurnTime, b.TurnTime + 1);
                                       // The sum covers all three currencies, so it must rise
                                       // whichever one the slot paid.
                                       EXPECT_GT(a.gold + a.diamond + a.DiamondTicketCount,
                                                 b.gold + b.diamond + b.DiamondTicketCount);
                                   }},
                      ProgressCase{"a dice roll", UIType::UIDicePanel, "Board/Middle/btn_Roll",
                                   [](const PlayerInfo& b, const PlayerInfo& a) {
                                       // The marker's square is the landing the roll drew, saved with the
                                       // die spent and the square's reward.
                                       EXPECT_NE(a.DiceCurrentStep, b.DiceCurrentStep);
                                       // Ends the comparison on a mismatch, because the square
                                       // below is read from this board and another board would
                                       // lead to the wrong expected reward.
                                       ASSERT_EQ(a.DiceRewardEveryBrick, b.DiceRewardEveryBrick)
                                           << "the same board";
                                       const auto square = static_cast<ZQ_Dice_BrickType>(
                                           a.DiceRewardEveryBrick[static_cast<size_t>(a.DiceCurrentStep)]);
                                       EXPECT_EQ(a.DiceCount, b.DiceCount - 1 + DiceOf(square));
                                       const bool gold = square == ZQ_Dice_BrickType::Gold;
                                       const bool diamond = square == ZQ_Dice_BrickType::Diamond;
                                       EXPECT_EQ(a.gold - b.gold, gold ? 1000 : 0);
                                       EXPECT_EQ(a.diamond - b.diamond, diamond ? 40 : 0);
                                   }}),
    eng::test::NameCase());

}  // namespace
}  // namespace daily_test
