/*
 * Draws the cards of chests and airdrops. DrawChest takes the number of cards from the chest's
 * row, picks a kind for each by weight, fills in count and id, and multiplies the count by the
 * rate. Gun cards go through GunGrade, which may spend a pity counter in the player's record, and
 * then FilterGun, which depends on the guns owned; drawing a chest can therefore change the
 * PlayerInfo passed in. DrawAirdrop gives equipment only and needs no player.
 */
#include "game/arsenal/CardDraw.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/Data.h"

namespace CardDraw {
namespace {
using Kind = ClassEnum::AwaredType;

// Inclusive at both ends; the engine's integer range leaves out its top.
int Inclusive(int a, int b) {
    return eng::Random::Range(a, b + 1);
}

bool Owned(const PlayerInfo& p, int id) {
    return std::any_of(p.weaponDatas.begin(), p.weaponDatas.end(),
                       [id](const ClassEnum::WeaponData& w) { return w.id == id; });
}

// The whole text must be one number: spaces around it are trimmed, but "12x" or an empty text
// fails. On failure out may already have been written.
bool ReadInt(std::string_view s, int& out) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end && !s.empty();
}

CardTypeData GoldCard() {
    return {Inclusive(kGoldMin, kGoldMax), Kind::Gold, 0};
}

// The drawn grade, unless a pity counter is due: at most one is spent per card,
// the three-chest counter first.
int GunGrade(PlayerInfo& p) {
    // This is the drawn weight, not yet a grade; its position in the array gives the grade at the
    // end, so the weights must all differ.
    const int grade = kGradeWeights[static_cast<size_t>(GetIndex(kGradeWeights, 100))];
    if (p._Open3BoxCount > kOpen3Pity) {
        p._Open3BoxCount = 0;
        return 4;
    }
    // Reached only if the first counter was not due, so with both due this one waits for the next
    // gun card.
    if (p.__ADBoxOpenCount >= kAdPity) {
        p.__ADBoxOpenCount = 0;
        return 4;
    }
    // The tags 50, 30, 20, 10 stand for the grades 1..4.
    return static_cast<int>(std::find(kGradeWeights.begin(), kGradeWeights.end(), grade) -
                            kGradeWeights.begin()) +
           1;
}
}  // namespace

// Picks an index by running sums. With 50, 30, 20, 10 and total 100, r lies in 0..100: 0..49 gives
// 0, 50..79 gives 1, 80..99 gives 2, and only 100 gives 3. An r that no sum exceeds falls back to
// 0.
int GetIndex(const std::array<int, 4>& pro, int total) {
    const int r = Inclusive(0, total);
    int sum = 0;
    for (size_t i = 0; i < pro.size(); ++i) {
        sum += pro[i];
        if (sum > r) return static_cast<int>(i);
    }
    return 0;
}

// Reads "a*b" as a pair, so "3*5" gives 3 and 5. The split is at the first star; a second one
// makes the right part unreadable. The order of the two numbers is not checked.
std::optional<std::pair<int, int>> ParseRange(const std::string& text) {
    const size_t star = text.find('*');
    if (star == std::string::npos) return std::nullopt;
    int a = 0, b = 0;
    const std::string_view s(text);
    if (!ReadInt(s.substr(0, star), a) || !ReadInt(s.substr(star + 1), b)) return std::nullopt;
    return std::make_pair(a, b);
}

int GetCardCount(const BoxData& row) {
    const auto range = ParseRange(row.RewardCount);
    if (!range) {
        eng::Log::Error("CardPanel: chest " + std::to_string(row.ID) + " has an unreadable RewardCount \"" +
                        row.RewardCount + "\"");
        return 0;
    }
    const auto [a, b] = *range;
    // The top is left out here, unlike in DrawRange: "3*5" gives 3 or 4 cards, and "3*3" gives 3.
    return b > a ? eng::Random::Range(a, b) : a;
}

int DrawRange(const std::string& text, const char* column) {
    const auto range = ParseRange(text);
    if (!range) {
        eng::Log::Error(std::string("CardPanel: unreadable ") + column + " range \"" + text + "\"");
        return 0;
    }
    const auto [a, b] = *range;
    // Both ends count: "3*5" gives 3, 4 or 5. A reversed range gives its first number.
    return b > a ? Inclusive(a, b) : a;
}

std::vector<int> FilterGun(int grade, const PlayerInfo& p) {
    std::vector<int> out;
    for (const GunData& g : Data::SetGunData()) {
        if (g.Grade != grade) continue;
        // These four guns are drawn only for a player who already owns them.
        const bool special = g.ID == 4 || g.ID == 8 || g.ID == 16 || g.ID == 17;
        if (!special || Owned(p, g.ID)) out.push_back(g.ID);
    }
    return out;
}

Kind DrawKind() {
    // Switches on the weight itself, so changing a number in kKindWeights means changing its case
    // too; an unmatched weight gives gold.
    switch (kKindWeights[static_cast<size_t>(GetIndex(kKindWeights, 100))]) {
        case 30:
            return Kind::Equip;
        case 20:
            return Kind::Weapon;
        case 10:
            return Kind::Diamond;
        default:
            return Kind::Gold;
    }
}

int DrawFirstTierEquip() {
    // Four ids in a row make one kind, and the first of them is drawn: 12 rows give 3 kinds and
    // the ids 1, 5 or 9. With fewer than four rows the id is 1.
    const int kinds = static_cast<int>(Data::EquipData().size()) / 4;
    return kinds > 0 ? 4 * eng::Random::Range(0, kinds) + 1 : 1;
}

CardTypeData GunCard(const BoxData& row, PlayerInfo& p) {
    // A grade without candidates passes down to the next lower one, even when a pity counter set
    // it.
    for (int grade = GunGrade(p); grade >= 1; --grade) {
        const std::vector<int> candidates = FilterGun(grade, p);
        if (candidates.empty()) continue;
        const int id =
            candidates[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(candidates.size())))];
        return {DrawRange(row.Machinery, "Machinery"), Kind::Weapon, id};
    }
    eng::Log::Error("CardPanel: no gun can be drawn; the card gives gold");
    return GoldCard();
}

std::vector<CardTypeData> DrawChest(const BoxData& row, int rate, PlayerInfo& p) {
    const int n = GetCardCount(row);
    std::vector<CardTypeData> cards;
    // A negative count would turn into a huge size here; the loop below simply draws nothing for
    // it.
    cards.reserve(static_cast<size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        CardTypeData card;
        switch (DrawKind()) {
            case Kind::Gold:
                card = GoldCard();
                break;
            case Kind::Diamond:
                card = {DrawRange(row.Diamond, "Diamond"), Kind::Diamond, 0};
                break;
            case Kind::Equip:
                card.awaredType = Kind::Equip;
                card.count = DrawRange(row.Equip, "Equip");
                card.id = DrawFirstTierEquip();
                break;
            case Kind::Weapon:
                card = GunCard(row, p);
                break;
        }
        // Applied after the switch, so the rate multiplies every kind, the gold given in place of
        // a gun included.
        card.count *= rate;
        cards.push_back(card);
    }
    return cards;
}

std::vector<CardTypeData> DrawAirdrop() {
    const int n = Inclusive(kDropCardsMin, kDropCardsMax);
    std::vector<CardTypeData> cards;
    for (int i = 0; i < n; ++i) {
        CardTypeData card;
        card.awaredType = Kind::Equip;
        card.id = DrawFirstTierEquip();
        card.count = Inclusive(kDropLevelMin, kDropLevelMax);
        cards.push_back(card);
    }
    return cards;
}

}  // namespace CardDraw
