/*
 * Checks how an equipment id splits into a kind and a tier, and the names, bonuses and combat
 * power that follow from it. The id and name tests run without a fixture. The EquipItemBonus cases
 * use ArsenalFixture, whose Wear fills a slot and overwrites the row's Add, so the expected totals
 * do not rest on the shipped figures. A kind's total is the sum of Add × level / 100 over the
 * slots that hold that kind.
 */
#include "game/arsenal/EquipItem.h"

#include <string>

#include "game/core/services/CoreServices.h"
#include "tests/game/arsenal/ArsenalFixture.h"

namespace arsenal_test {
namespace {

TEST(EquipItemIds, AnIdEncodesFourTimesTheKindPlusTheTier) {
    struct Case {
        int id, kind, jie;
    };
    // Ids 1 to 24 are six kinds of four tiers: kind = (id - 1) / 4 and tier = (id - 1) % 4 + 1, so
    // 13 gives kind 3, tier 1. Ids outside that range read kind -1 and tier 0.
    const Case cases[] = {{1, 0, 1},  {4, 0, 4},  {5, 1, 1},  {8, 1, 4},  {12, 2, 4},  {13, 3, 1},
                          {20, 4, 4}, {21, 5, 1}, {24, 5, 4}, {0, -1, 0}, {25, -1, 0}, {-3, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(EquipItem::KindOf(c.id), c.kind);
        EXPECT_EQ(EquipItem::Jie(c.id), c.jie);
        EXPECT_EQ(EquipItem::IsItem(c.id), c.kind >= 0);
    }
    for (int kind = 0; kind < EquipItem::kKinds; ++kind)
        for (int jie = 1; jie <= EquipItem::kTiers; ++jie) {
            const int id = EquipItem::Id(kind, jie);
            EXPECT_EQ(EquipItem::KindOf(id), kind) << id;
            EXPECT_EQ(EquipItem::Jie(id), jie) << id;
        }
}

TEST(EquipItemNames, ChineseNamesFollowTierAndKindOnlyInChinese) {
    struct Case {
        const char* equipName;
        const char* language;
        const char* shown;
    };
    // Hp5 has a tier past 4 and Helmet has no kind word, so both come back unchanged, as does
    // Dodge4 under EN.
    const Case cases[] = {
        {"Hp1", "CH", "普通头盔"},   {"Power2", "CH", "精良弹药"}, {"Crit3", "CH", "稀有瞄准镜"},
        {"Clip4", "CH", "传奇弹夹"}, {"Gold1", "CH", "普通徽章"},  {"Dodge4", "CH", "传奇军靴"},
        {"Dodge4", "EN", "Dodge4"},  {"Helmet", "CH", "Helmet"},   {"Hp5", "CH", "Hp5"}};
    for (const Case& c : cases)
        EXPECT_EQ(EquipItem::DisplayName(c.equipName, c.language), c.shown) << c.equipName;
    const char* words[] = {"Hp", "Power", "Crit", "Clip", "Gold", "Dodge"};
    const STR bonus[] = {STR::HP, STR::Damage, STR::CritDamage, STR::Clip, STR::COIN, STR::Defence};
    for (int kind = 0; kind < EquipItem::kKinds; ++kind) {
        EXPECT_STREQ(EquipItem::KindWord(kind), words[kind]);
        EXPECT_EQ(EquipItem::BonusName(kind), bonus[kind]);
    }
}

class EquipItemBonus : public ArsenalFixture {};

TEST_F(EquipItemBonus, EveryShippedRowCarriesTheNameOfItsKindAndTier) {
    for (int id = 1; id <= 24; ++id) {
        const EquipData* row = Data::GetEquipData(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->EquipName,
                  EquipItem::KindWord(EquipItem::KindOf(id)) + std::to_string(EquipItem::Jie(id)));
    }
}

TEST_F(EquipItemBonus, KindTotalsAddUpTheEquippedItemsOfTheKindOnly) {
    Wear(0, 2, 10, 1.0f);  // health
    Wear(1, 3, 20, 1.0f);  // health again: the bonuses add up
    Wear(2, 18, 5, 2.0f);  // gold
    p->EquipList[3] = 0;   // an empty slot, whatever its level says
    p->EquipLevelList[3] = 80;
    Wear(4, 22, 10, 0.5f);  // dodge
    // Slots 0 and 1 give 1.0 × 10 / 100 + 1.0 × 20 / 100 = 0.30.
    EXPECT_FLOAT_EQ(EquipItem::KindTotal(*p, EquipItem::Hp), 0.30f);
    EXPECT_FLOAT_EQ(EquipItem::KindTotal(*p, EquipItem::Gold), 0.10f);
    EXPECT_FLOAT_EQ(EquipItem::KindTotal(*p, EquipItem::Dodge), 0.05f);
    EXPECT_EQ(EquipItem::KindTotal(*p, EquipItem::Power), 0.0f);
    EXPECT_FLOAT_EQ(CoreServices::Arsenal().EquipKindTotal(EquipItem::Gold), 0.10f);
    // A level list shorter than the slots reads the missing levels as 0.
    p->EquipLevelList.resize(2);
    // The gold item sits in slot 2, the first one past the shortened list, so its 0.10 drops to 0.
    EXPECT_EQ(EquipItem::KindTotal(*p, EquipItem::Gold), 0.0f);
}

TEST_F(EquipItemBonus, AnItemsBonusTextAndCombatPowerComeFromItsRow) {
    Equip(7).Add = 0.5f;
    Equip(7).Rate = 12;
    // The text and Bonus are in percent, 0.5 × 7 = 3.5, where KindTotal would give the fraction
    // 0.035.
    EXPECT_EQ(EquipItem::BonusText(7, 7), "+3.50%");
    EXPECT_FLOAT_EQ(EquipItem::Bonus(7, 7), 3.5f);
    EXPECT_EQ(EquipItem::CombatPower(7, 9), 108);
    Equip(1).Add = 1.0f;
    EXPECT_EQ(EquipItem::BonusText(1, 30), "+30.00%");
    EXPECT_EQ(EquipItem::BonusText(0, 30), "+0.00%");
    EXPECT_EQ(EquipItem::CombatPower(0, 30), 0);
}

}  // namespace
}  // namespace arsenal_test
