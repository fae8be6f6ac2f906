#pragma once
#include <string>
#include <vector>

// The local board's arithmetic: the made-up rivals stand evenly over the 500
// normal levels, place 1 the best. Single precision and halves to even, as the
// board has always counted, so a save's place never jumps on an update.
class RankRules {
public:
    static constexpr int kLevels = 500;
    static constexpr int kLevelsPerChapter = 15;
    // Rows the list rolls through during a rank-up, and rows left above the player's.
    static constexpr int kRollRows = 50, kRowsAbove = 3;

    // "{chapter}-{stage}": level 1 reads 1-1, 15 reads 1-15, 16 reads 2-1.
    static std::string LevelText(int level);
    // The place shown on list row i (row 0 is the last place).
    static int RowPlace(int totalRank, int row) { return totalRank - row; }
    // The level shown on list row i; never below 1.
    static int RowLevel(int totalRank, int row);
    // The player's place for the level reached, kept within 1..totalRank.
    static int PlaceOfWave(int totalRank, int wave);
    // The list row that puts this place kRowsAbove rows below the top, kept on the list.
    static int TopRowFor(int totalRank, int place, int extraRows = 0);

    // The made-up rivals' names, in alphabetical order.
    static const std::vector<std::string>& Names();
};
