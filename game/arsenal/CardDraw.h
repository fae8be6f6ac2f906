#pragma once
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/PlayerInfo.h"
#include "game/core/TableRows.h"
#include "game/core/services/ArsenalLinks.h"

// The draws behind a chest's cards, kept apart from the card panel that shows
// them: how many cards, and for each its kind, amount and item. Every draw
// comes from the game's one seeded random source.
namespace CardDraw {

// Each entry is also its tag: 40 gold, 30 equipment, 20 gun, 10 diamonds.
inline constexpr std::array<int, 4> kKindWeights{40, 30, 20, 10};
// Each entry is also its tag: 50 grade 1, 30 grade 2, 20 grade 3, 10 grade 4.
inline constexpr std::array<int, 4> kGradeWeights{50, 30, 20, 10};
// Gold cards draw their amount from this range, both ends included.
inline constexpr int kGoldMin = 100, kGoldMax = 350;
// The pity counters give a grade-4 gun once they pass these.
inline constexpr int kOpen3Pity = 5, kAdPity = 6;
// Airdrops: 6..8 cards, levels 3..5.
inline constexpr int kDropCardsMin = 6, kDropCardsMax = 8, kDropLevelMin = 3, kDropLevelMax = 5;

// The weighted draw of the chest cards: r from 0 to total, both included; the
// first index whose running sum exceeds r, or 0 when none does.
int GetIndex(const std::array<int, 4>& pro, int total);
// "a*b" as two whole numbers; nothing when the text is not that.
std::optional<std::pair<int, int>> ParseRange(const std::string& text);
// The number of cards of a chest: a..b-1 of RewardCount (a when b is a); 0
// with a log line when the text does not read.
int GetCardCount(const BoxData& row);
// A whole number from an "a*b" column, both ends included; 0 with a log line
// when the text does not read.
int DrawRange(const std::string& text, const char* column);
// The guns a grade may give: rows of that grade, where guns 4, 8, 16 and 17
// come only once the player owns them.
std::vector<int> FilterGun(int grade, const PlayerInfo& p);
// The kind of a card from the kind weights.
ClassEnum::AwaredType DrawKind();
// A first-tier equipment id of a random kind (1, 5, 9, ...).
int DrawFirstTierEquip();
// A gun card: the drawn grade, then the pity counters, then a candidate; a
// grade with none falls back to the next lower grade, and with no gun at all
// the card becomes a gold card.
CardTypeData GunCard(const BoxData& row, PlayerInfo& p);
// The cards of chest `row`, amounts times rate, in draw order.
std::vector<CardTypeData> DrawChest(const BoxData& row, int rate, PlayerInfo& p);
// The cards of an airdrop crate: equipment only.
std::vector<CardTypeData> DrawAirdrop();

}  // namespace CardDraw
