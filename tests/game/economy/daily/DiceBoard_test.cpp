/*
 * Tests the dice game on two levels: the board rules as plain functions given a random source, and
 * the panel on a booted game. The rule cases use scripted draws to hit exact limits and many seeds
 * to check what the rules yield over time. The panel cases write a board, a marker square, a dice
 * count or the date of a full hand into the save, roll by tap and step until the marker lands.
 * They then compare the save, the reward pop-up and the texts on screen, moving the clock by hand
 * where dice grow back.
 */
#include "game/economy/DiceBoard.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/economy/UIDicePanel.h"
#include "game/economy/UIRewardPanel.h"
#include "tests/game/core/rules/ScriptedRandom.h"
#include "tests/game/economy/daily/DailyFixture.h"

namespace daily_test {
namespace {

using ClassEnum::UIType;
using T = ZQ_Dice_BrickType;
// Squares run from 0, the start, to 27 in the cases below, which makes a lap 28 squares long.
// Cases that write out square numbers rely on this length.
constexpr int N = DiceBoard::kSquares;

using Scripted = rules_test::ScriptedRandom;

// Indexed by the number saved for a square, so the names must stay in the order of the brick
// types, with Empty last at 5. A number outside 0 to 5 would read past the table.
std::string SquareSprite(int type) {
    static const char* names[] = {"Gold", "Diamond", "Dice", "Wheel", "Ticket", "Empty"};
    return std::string("UI/Daily/Square") + names[type];
}
// Covers the five rewarding types only. Empty has no reward kind, so it must not be passed in.
ClassEnum::eRewardType KindOf(T type) {
    using K = ClassEnum::eRewardType;
    const K kinds[] = {K::Gold, K::Diamond, K::Dice, K::Wheel, K::AdTicket};
    return kinds[static_cast<int>(type)];
}

std::vector<int> EmptyBoard() {
    return std::vector<int>(N, static_cast<int>(T::Empty));
}

TEST(DiceBoardRules, ANewBoardHoldsOneSquareOfEachRewardAwayFromTheStart) {
    // Seeding anew for each board makes a failure repeatable from the seed in its message.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        eng::Random::Seed(seed);
        const std::vector<int> board = DiceBoard::Deal(N, GameRandom());
        ASSERT_EQ(board.size(), static_cast<size_t>(N));
        EXPECT_EQ(board[0], static_cast<int>(T::Empty));
        // Counts from the second square on, since the start must stay free of rewards.
        for (int type = 0; type < 5; ++type)
            ASSERT_EQ(std::count(board.begin() + 1, board.end(), type), 1)
                << "seed " << seed << " type " << type;
        // Five squares carry rewards and the start is one of the empty ones, so a board of 28 has
        // 23 empty squares.
        EXPECT_EQ(std::count(board.begin(), board.end(), static_cast<int>(T::Empty)), N - 5);
    }
}

TEST(DiceBoardRules, TheCandidatesAreTheNextFiveOrTheStartAndTheRestOfTheLap) {
    // The start joins in as soon as the last square is in reach: from 21 the five squares end at
    // 26, but from 22 they end at 27 and square 0 is added as a sixth. From 25 only 26, 27 and the
    // start are left.
    const std::pair<int, std::vector<int>> cases[] = {
        {0, {1, 2, 3, 4, 5}},          {10, {11, 12, 13, 14, 15}}, {21, {22, 23, 24, 25, 26}},
        {22, {0, 23, 24, 25, 26, 27}}, {25, {0, 26, 27}},          {27, {0}},
    };
    for (const auto& [at, candidates] : cases) EXPECT_EQ(DiceBoard::Candidates(at, N), candidates) << at;
}

TEST(DiceBoardRules, ATypeIsChosenByItsWeightAmongTheTypesInReach) {
    std::vector<int> board = EmptyBoard();
    board[13] = static_cast<int>(T::Wheel);
    // The first draw picks a type and the second a square of that type. Draws 0 to 79 mean Empty
    // and 80 to 879 mean Wheel. The empty squares in reach are 11, 12, 14 and 15, so a first draw
    // of 40 and a second of 2 give square 14, a distance of 4.
    struct Case {
        std::deque<int> draws;
        int distance;
        T type;
    };
    // From 10 the empty squares come first (800 follows 80 in the running total).
    const Case cases[] = {
        {{0, 0}, 1, T::Empty},   {{79, 3}, 5, T::Empty}, {{80, 0}, 3, T::Wheel},
        {{879, 0}, 3, T::Wheel}, {{40, 2}, 4, T::Empty},
    };
    for (const Case& c : cases) {
        // A fresh script for each case, so no draw is carried over from the one before.
        Scripted random;
        random.ints = c.draws;
        const DiceBoard::Step s = DiceBoard::RandomStep(10, board, random);
        EXPECT_EQ(s.distance, c.distance) << c.draws.front();
        EXPECT_EQ(s.type, c.type) << c.draws.front();
    }
    // Over many seeds: the wheel 800 times in 880, the four empty squares sharing the rest.
    std::map<int, int> landed;
    for (std::uint64_t seed = 1; seed <= 4400; ++seed) {
        eng::Random::Seed(seed);
        ++landed[DiceBoard::RandomStep(10, board, GameRandom()).distance];
    }
    // In 4400 rolls that is about 4000 landings on the wheel and 100 on each empty square. The
    // tolerances allow roughly 66 and 35 landings either way.
    EXPECT_NEAR(landed[3] / 4400.0, 800.0 / 880.0, 0.015);
    for (int d : {1, 2, 4, 5}) EXPECT_NEAR(landed[d] / 4400.0, 20.0 / 880.0, 0.008) << d;
}

TEST(DiceBoardRules, NearTheEndTheStartSquareIsALandingOfTheWholeRestOfTheLap) {
    std::vector<int> board = EmptyBoard();
    std::set<int> from22;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        eng::Random::Seed(seed);
        const DiceBoard::Step s = DiceBoard::RandomStep(22, board, GameRandom());
        from22.insert(s.distance);
        ASSERT_EQ(s.type, T::Empty);
        // Seeded again so that the second roll does not depend on how many draws the first one
        // used. From 27 the start is the only landing, so the distance is 1 for any seed.
        eng::Random::Seed(seed);
        ASSERT_EQ(DiceBoard::RandomStep(27, board, GameRandom()).distance, 1);
    }
    // The start counts as square 28 here, and 28 - 22 = 6. Comparing whole sets also demands that
    // each of the six distances turns up at least once.
    EXPECT_EQ(from22, (std::set<int>{1, 2, 3, 4, 5, 6})) << "6 is the start square";
}

// The panel on the real game.
class DiceScreen : public DailyFixture {
protected:
    UIDicePanel* OpenDice() { return Open<UIDicePanel>(UIType::UIDicePanel); }
    // Rolls by tap and waits for the die and every hop.
    void RollAndLand(UIDicePanel* panel) {
        // A failed ASSERT leaves only this helper, not the case that called it, so the caller's
        // own checks still run.
        ASSERT_TRUE(Tap("Board/Middle/btn_Roll"));
        ASSERT_TRUE(panel->rolling());
        // Bounded at 200 frames, so a marker that never lands fails the check below instead of
        // looping forever.
        for (int i = 0; i < 200 && panel->rolling(); ++i) Step();
        ASSERT_FALSE(panel->rolling()) << "the marker never landed";
    }
    PlayerInfo& p() { return save(); }
};

TEST_F(DiceScreen, ANewGameDealsAndSavesItsFirstBoardWithTwentyDiceAndNoCountdown) {
    BootToHub();
    // The save starts without a board. Opening the panel deals one, so the checks on its squares
    // must come after OpenDice.
    EXPECT_TRUE(p().DiceRewardEveryBrick.empty());
    OpenDice();
    ASSERT_EQ(p().DiceRewardEveryBrick.size(), static_cast<size_t>(N));
    for (int type = 0; type < 5; ++type)
        EXPECT_EQ(std::count(p().DiceRewardEveryBrick.begin(), p().DiceRewardEveryBrick.end(), type), 1);
    EXPECT_EQ(TextOf("Board/Middle/text_RollNum"), "20");
    EXPECT_FALSE(Shown("Board/Middle/text_CountDown"));
    EXPECT_FALSE(Shown("Board/Middle/text_Next"));
    EXPECT_TRUE(Shown("Board/Middle/btn_Roll"));
    EXPECT_FALSE(Shown("Board/Middle/btn_Ad"));
    for (int i = 1; i < N; ++i)
        EXPECT_EQ(SpriteOf("Board/Brick" + std::to_string(i)), SquareSprite(p().DiceRewardEveryBrick[i]))
            << i;
}

TEST_F(DiceScreen, EachRewardSquareIsOfferedThroughThePopUpWithItsKindAndCount) {
    // The counter reads the save field that the reward must reach, so one loop can check five
    // different fields.
    struct Case {
        T type;
        int count;
        std::function<int(PlayerInfo&)> counter;
    };
    const Case cases[] = {
        {T::Gold, 1000, [](PlayerInfo& s) { return s.gold; }},
        {T::Diamond, 40, [](PlayerInfo& s) { return s.diamond; }},
        {T::Dice, 2, [](PlayerInfo& s) { return s.DiceCount; }},
        {T::Wheel, 1, [](PlayerInfo& s) { return s.FrizeData.LeftSpinTime; }},
        {T::Ticket, 1, [](PlayerInfo& s) { return s.AdTicketCount; }},
    };
    BootToHub();
    UIDicePanel* panel = OpenDice();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Every square in reach of the marker on 10 is of the case's type.
        std::vector<int> board = EmptyBoard();
        for (int sq = 11; sq <= 15; ++sq) board[sq] = static_cast<int>(c.type);
        // The panel stays open through the loop, so each roll must take the board and the marker's
        // square from the save and not from a copy made on opening.
        p().DiceRewardEveryBrick = board;
        p().DiceCurrentStep = 10;
        // Both counts are read before the roll, because the roll itself takes a die.
        const int dice = p().DiceCount;
        const int before = c.counter(p());
        RollAndLand(panel);
        EXPECT_GE(p().DiceCurrentStep, 11);
        EXPECT_LE(p().DiceCurrentStep, 15);
        EXPECT_EQ(panel->nextStep(), p().DiceCurrentStep - 10);
        EXPECT_EQ(SpriteOf("Board/Middle/Die"), "UI/Daily/Die" + std::to_string(panel->nextStep()))
            << "the die shows the distance";
        auto* popup = UiMananger::Get()->GetUibasic<UIRewardPanel>(UIType::UIRewardPanel);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->gameObject()->activeSelf());
        EXPECT_EQ(popup->rewardType(), KindOf(c.type));
        EXPECT_EQ(popup->rewardCount(), c.count);
        CollectReward();
        // For the dice square both changes meet in one counter: from 18 dice the roll leaves 17
        // and the reward of 2 makes 19, a net gain of one.
        const bool dice_ = c.type == T::Dice;  // the roll itself spent one of them
        EXPECT_EQ(c.counter(p()) - before, c.count - (dice_ ? 1 : 0)) << "granted once";
        EXPECT_EQ(p().DiceCount, dice - 1 + (dice_ ? c.count : 0));
    }
}

TEST_F(DiceScreen, LandingOnTheStartDealsANewBoardAndOffersNothing) {
    BootToHub();
    UIDicePanel* panel = OpenDice();
    std::vector<int> board = EmptyBoard();
    board[3] = static_cast<int>(T::Gold);
    p().DiceRewardEveryBrick = board;
    // From 27 the start is the only landing, so the result needs no fixed random source.
    p().DiceCurrentStep = 27;
    RollAndLand(panel);
    EXPECT_EQ(panel->nextStep(), 1);
    EXPECT_EQ(p().DiceCurrentStep, 0);
    // The old board has a single reward and a dealt one has five, so the two can never be equal by
    // chance.
    EXPECT_NE(p().DiceRewardEveryBrick, board);
    EXPECT_EQ(std::count(p().DiceRewardEveryBrick.begin(), p().DiceRewardEveryBrick.end(), 5), N - 5);
    auto* popup = UiMananger::Get()->GetUibasic<UIRewardPanel>(UIType::UIRewardPanel);
    // The pop-up may not have been created at all, which is as good as hidden.
    EXPECT_TRUE(!popup || !popup->gameObject()->activeSelf());
    EXPECT_EQ(SpriteOf("Board/Brick3"), SquareSprite(p().DiceRewardEveryBrick[3]))
        << "the new board is drawn";
}

TEST_F(DiceScreen, DiceRegenerateFromTheSavedDateAndARollFromAFullHandStartsTheWait) {
    BootWith([&](PlayerInfo& s) {
        s.DiceCount = 3;
        s.FullDiceDate = DateText::Format(Now() + 95 * 60);
    });
    UIDicePanel* panel = OpenDice();
    // The date decides, not the saved count of 3. At ten minutes a die, 95 minutes to a full hand
    // means 10 dice missing from 20, and the next one is due in 95 - 90 = 5 minutes.
    EXPECT_EQ(TextOf("Board/Middle/text_RollNum"), "10");
    EXPECT_TRUE(Shown("Board/Middle/text_Next"));
    EXPECT_EQ(TextOf("Board/Middle/text_CountDown"), "05:00");
    StepSeconds(1.05);
    EXPECT_EQ(TextOf("Board/Middle/text_CountDown"), "04:59");
    // Five minutes on, the next refresh counts the die that came back.
    Tap("btn_Close");
    // This leaves 90 minutes to a full hand: 9 dice are missing, so 11 are shown, and a new wait
    // of ten minutes begins.
    SetNow(Now() + 300);
    OpenDice();
    EXPECT_EQ(TextOf("Board/Middle/text_RollNum"), "11");
    EXPECT_EQ(TextOf("Board/Middle/text_CountDown"), "10:00");
    Tap("btn_Close");

    p().DiceCount = 20;
    p().FullDiceDate = "";
    // With every square empty, the roll from the start can bring up neither a reward nor a new
    // board, so only the dice count and the date change.
    p().DiceRewardEveryBrick = EmptyBoard();
    p().DiceCurrentStep = 0;
    OpenDice();
    RollAndLand(panel);
    EXPECT_EQ(p().DiceCount, 19);
    // One die is missing after the roll, so the hand is full again in 600 seconds.
    EXPECT_EQ(p().FullDiceDate, NowText(600));
    EXPECT_EQ(TextOf("Board/Middle/text_CountDown"), "10:00");
}

TEST_F(DiceScreen, WithNoDiceTheVideoTopsUpTenOnceAndMovesTheDateEarlier) {
    BootWith([&](PlayerInfo& s) {
        s.DiceCount = 0;
        // Twenty missing dice at ten minutes each make 200 minutes, so the date agrees with a
        // count of 0.
        s.FullDiceDate = DateText::Format(Now() + 200 * 60);
    });
    OpenDice();
    EXPECT_FALSE(Shown("Board/Middle/btn_Roll"));
    ASSERT_TRUE(Tap("Board/Middle/btn_Ad"));
    EXPECT_EQ(gm().WhitchAds, UIDicePanel::kTopUpCode);
    WatchVideo();
    EXPECT_EQ(p().DiceCount, 10);
    // Ten dice are worth 100 minutes of waiting, so the date moves from 200 minutes ahead to 100.
    // Without that move, the next refresh from the date would take the added dice away again.
    EXPECT_EQ(p().FullDiceDate, NowText(100 * 60));
    EXPECT_TRUE(Shown("Board/Middle/btn_Roll"));
    EXPECT_FALSE(Shown("Board/Middle/btn_Ad"));
    // The video's request is already used up, so a second event must not add another ten.
    EventManager::Broadcast(UIButtonEvent::AdDice);  // a repeated pay-out
    EXPECT_EQ(p().DiceCount, 10);
}

TEST_F(DiceScreen, AQuitMidCountdownComesBackWithTheDiceOfTheTimePassed) {
    BootWith([&](PlayerInfo& s) {
        s.DiceCount = 12;
        // 80 minutes stand for 8 missing dice, which matches the 12 saved.
        s.FullDiceDate = DateText::Format(Now() + 80 * 60);
    });
    OpenDice();
    EXPECT_EQ(TextOf("Board/Middle/text_RollNum"), "12");
    SetNow(Now() + 25 * 60);
    Relaunch();
    Step(2);
    OpenDice();
    // After 25 minutes 55 are left: 6 dice are still missing, so 14 are shown, and the next one
    // comes in 55 - 50 = 5 minutes.
    EXPECT_EQ(TextOf("Board/Middle/text_RollNum"), "14");
    EXPECT_EQ(TextOf("Board/Middle/text_CountDown"), "05:00");
}

TEST_F(DiceScreen, TheMarkerStandsOnTheSavedSquareFromTheFirstOpening) {
    BootWith([](PlayerInfo& s) {
        s.DiceRewardEveryBrick = EmptyBoard();
        s.DiceCurrentStep = 13;
    });
    // Looks the part up on each call, so the result follows the panel through closing and
    // reopening.
    auto centre = [this](const std::string& path) {
        return eng::RectLayout::ScreenRect(Part(path)->transform()).center();
    };
    OpenDice();
    EXPECT_EQ(centre("Board/Marker"), centre("Board/Brick13"));
    // Guards the check above: if the squares were not laid out yet and shared one place, the
    // marker would match any of them.
    EXPECT_NE(centre("Board/Brick13"), centre("Board/Brick0"));
    ASSERT_TRUE(Tap("btn_Close"));
    p().DiceCurrentStep = 22;
    OpenDice();
    EXPECT_EQ(centre("Board/Marker"), centre("Board/Brick22")) << "and on every later opening";
}

TEST_F(DiceScreen, CloseAndRollWaitWhileTheMarkerIsMoving) {
    BootToHub();
    UIDicePanel* panel = OpenDice();
    p().DiceRewardEveryBrick = EmptyBoard();
    p().DiceCurrentStep = 0;
    const int dice = p().DiceCount;
    ASSERT_TRUE(Tap("Board/Middle/btn_Roll"));
    // The buttons can still be pressed during the move, so these taps succeed but must have no
    // effect: no second die is spent and the panel stays open.
    ASSERT_TRUE(Tap("Board/Middle/btn_Roll"));
    ASSERT_TRUE(Tap("btn_Close"));
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(p().DiceCount, dice - 1) << "one die for one roll";
    for (int i = 0; i < 200 && panel->rolling(); ++i) Step();
    ASSERT_TRUE(Tap("btn_Close"));
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
}  // namespace daily_test
