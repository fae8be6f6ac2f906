#pragma once
#include <map>
#include <vector>

#include "game/core/DailyRules.h"

// Square types of the dice board.
enum class ZQ_Dice_BrickType : int { Gold = 0, Diamond = 1, Dice = 2, Wheel = 3, Ticket = 4, Empty = 5 };

// The settings of one square type: how many squares of it a new board holds
// ([minRandomNum, maxRandomNum)), its weight in a roll and its reward.
struct ZQ_Dice_BrickConfig {
    ZQ_Dice_BrickConfig() = default;
    ZQ_Dice_BrickConfig(ZQ_Dice_BrickType type, int min, int max, int w, int reward)
        : brickType(type), minRandomNum(min), maxRandomNum(max), weight(w), RewardCount(reward) {}
    ZQ_Dice_BrickType brickType = ZQ_Dice_BrickType::Empty;
    int minRandomNum = 0;
    int maxRandomNum = 0;
    int weight = 0;
    int RewardCount = 0;
};

// The rules of the board: a ring of squares, square 0 the start. A roll lands
// on one of the next five squares (or the start, when the lap can end), reward
// squares in reach strongly favoured.
class DiceBoard {
public:
    static constexpr int kSquares = 28;
    static constexpr int kReach = 5;

    // One record per square type (dic_DiceConfig).
    static const std::map<int, ZQ_Dice_BrickConfig>& Config();

    // A new board of `squares`: one square per reward type (in type order) on a
    // free square other than the start; the rest empty.
    static std::vector<int> Deal(int squares, RandomSource& random);

    // The squares a roll from `at` may land on, in draw order: the next five,
    // or, when the lap can end, the start square first and then the rest of the lap.
    static std::vector<int> Candidates(int at, int squares);

    struct Step {
        int distance = 0;                                   // squares to hop
        ZQ_Dice_BrickType type = ZQ_Dice_BrickType::Empty;  // of the landing square
    };
    // Draws the landing square: a type by its weight among the types in reach,
    // then one square of it.
    static Step RandomStep(int at, const std::vector<int>& board, RandomSource& random);
};
