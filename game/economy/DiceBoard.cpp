/*
 * Deals the ring of squares and draws where a roll lands on it. RandomStep gathers the squares in
 * reach through Candidates, groups them by type, draws a type by the weights in Config and then
 * one square of that type. The functions keep no state of their own, so board, position and random
 * source come from the caller.
 */
#include "game/economy/DiceBoard.h"

#include <algorithm>

namespace {
using T = ZQ_Dice_BrickType;
// Deal draws from the random source in this order, so changing it changes the board a given
// sequence produces.
constexpr T kRewardTypes[] = {T::Gold, T::Diamond, T::Dice, T::Wheel, T::Ticket};
}  // namespace

const std::map<int, ZQ_Dice_BrickConfig>& DiceBoard::Config() {
    static const std::map<int, ZQ_Dice_BrickConfig> config = {
        {0, {T::Gold, 1, 2, 200, 1000}}, {1, {T::Diamond, 1, 2, 200, 40}}, {2, {T::Dice, 1, 2, 300, 2}},
        {3, {T::Wheel, 1, 2, 800, 1}},   {4, {T::Ticket, 1, 2, 200, 1}},   {5, {T::Empty, 0, 100, 80, 0}},
    };
    return config;
}

std::vector<int> DiceBoard::Deal(int squares, RandomSource& random) {
    std::vector<int> board(static_cast<size_t>(std::max(0, squares)), static_cast<int>(T::Empty));
    std::vector<int> free;
    for (int i = 0; i < squares; ++i) free.push_back(i);
    for (T type : kRewardTypes) {
        const ZQ_Dice_BrickConfig& c = Config().at(static_cast<int>(type));
        // The upper bound is exclusive, so the configured 1 and 2 always give one square.
        const int count = random.Range(c.minRandomNum, c.maxRandomNum);
        // Position 0 of the list holds the start square all along and is never picked.
        for (int n = 0; n < count && free.size() > 1; ++n) {
            const int at = random.Range(1, static_cast<int>(free.size()));
            board[static_cast<size_t>(free[at])] = static_cast<int>(type);
            free.erase(free.begin() + at);
        }
    }
    return board;
}

std::vector<int> DiceBoard::Candidates(int at, int squares) {
    std::vector<int> out;
    // With 28 squares, position 21 still offers 22..26; from 22 the lap can end and the list is 0,
    // 23..27. At 27 only the start is left.
    if (at + kReach + 1 <= squares - 1) {
        for (int i = at + 1; i <= at + kReach; ++i) out.push_back(i);
        return out;
    }
    out.push_back(0);
    for (int i = at + 1; i <= squares - 1; ++i) out.push_back(i);
    return out;
}

DiceBoard::Step DiceBoard::RandomStep(int at, const std::vector<int>& board, RandomSource& random) {
    const int squares = static_cast<int>(board.size());
    // Types in order of first appearance, each with its squares in reach.
    std::vector<int> order;
    std::map<int, std::vector<int>> squaresOf;
    for (int sq : Candidates(at, squares)) {
        // The start counts as Empty whatever the board holds there.
        const int type = sq == 0 ? static_cast<int>(T::Empty) : board[static_cast<size_t>(sq)];
        if (!squaresOf.count(type)) order.push_back(type);
        squaresOf[type].push_back(sq);
    }
    std::vector<int> weights;
    // A type weighs the same however many squares it has in reach: one Gold and four Empty squares
    // weigh 200 to 80.
    for (int type : order) {
        auto it = Config().find(type);
        weights.push_back(it == Config().end() ? 0 : it->second.weight);
    }
    const int pick = DailyRules::DrawExclusive(weights, random);
    // Nothing drawn: the default Step has distance 0 and type Empty.
    if (pick < 0) return {};
    const int type = order[static_cast<size_t>(pick)];
    const std::vector<int>& list = squaresOf[type];
    const int sq = list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
    // Reaching the start means finishing the lap: from 25 on a board of 28 that is 3 hops.
    return {sq == 0 ? squares - at : sq - at, static_cast<T>(type)};
}
