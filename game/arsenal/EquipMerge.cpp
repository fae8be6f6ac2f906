#include "game/arsenal/EquipMerge.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/arsenal/EquipItem.h"

namespace {
// Below this percentage a level-1 item adds nothing to an item d tiers above it.
constexpr float kNoGainBelow[4] = {0, 50, 35, 15};

int Capped(int level) {
    return std::min(level, EquipItem::kMaxLevel);
}
// One tier up, same kind, at half the level (never below 1).
EquipMerge::Item TierUp(EquipMerge::Item r) {
    return {r.id + 1, std::max(1, static_cast<int>(static_cast<float>(r.level) * 0.5f))};
}

class GameRandom final : public EquipMerge::Dice {
public:
    int Range(int min, int max) override { return eng::Random::Range(min, max); }
    float Percent() override { return eng::Random::Range(0.0f, 100.0f); }
};
}  // namespace

EquipMerge::Dice& EquipMerge::GameDice() {
    static GameRandom dice;
    return dice;
}

bool EquipMerge::IsFinal(Item item) {
    return EquipItem::Jie(item.id) == EquipItem::kTiers && item.level >= EquipItem::kMaxLevel;
}

EquipMerge::Result EquipMerge::Compute(Item dragged, Item target, Dice& dice) {
    if (EquipItem::Jie(dragged.id) == EquipItem::Jie(target.id)) return SameTier(dragged, target, dice);
    return DifferentTiers(dragged, target, dice);
}

EquipMerge::Result EquipMerge::SameTier(Item a, Item b, Dice& dice) {
    const int jie = EquipItem::Jie(a.id);
    Result r;
    if (a.id == b.id) {
        r.item = {a.id, Capped(a.level + b.level)};
    } else {
        // A level between the higher of the two and one below their sum, in a random kind.
        const int level = Capped(dice.Range(std::max(a.level, b.level), a.level + b.level));
        const int kind = dice.Range(0, EquipItem::kKinds);
        r.item = {EquipItem::Id(kind, jie), level};
    }
    if (jie <= EquipItem::kTiers - 1 && dice.Percent() < static_cast<float>(r.item.level)) {
        r.item = TierUp(r.item);
        r.tierUpSoundAtDrop = true;
    }
    return r;
}

EquipMerge::Result EquipMerge::DifferentTiers(Item a, Item b, Dice& dice) {
    const bool aHigher = EquipItem::Jie(a.id) > EquipItem::Jie(b.id);
    const Item hi = aHigher ? a : b;
    const Item lo = aHigher ? b : a;
    const int hiJie = EquipItem::Jie(hi.id);
    const int d = hiJie - EquipItem::Jie(lo.id);
    const float roll = dice.Percent();
    int level = 0;
    if (lo.level == 1) {
        level = hi.level + (roll < kNoGainBelow[d] ? 0 : 1);
    } else {
        level = hi.level +
                static_cast<int>((1.0f - 0.25f * static_cast<float>(d)) * static_cast<float>(lo.level));
    }
    Result r;
    r.item.level = Capped(level);
    r.item.id = EquipItem::KindOf(a.id) == EquipItem::KindOf(b.id)
                    ? hi.id
                    : EquipItem::Id(dice.Range(0, EquipItem::kKinds), hiJie);
    // A full item of a lower tier carries over into the next tier.
    if (hi.level >= EquipItem::kMaxLevel && hiJie <= EquipItem::kTiers - 1) r.item = TierUp(r.item);
    return r;
}
