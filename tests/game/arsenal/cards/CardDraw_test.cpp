/*
 * Samples the chest draw many times and checks its edge cases one by one. Each test starts from
 * the fixture's player p and the row filled in SetUp, whose text ranges set how many cards a chest
 * gives and how large they are. DrawChest, GunCard, FilterGun and DrawAirdrop are called directly,
 * with no user interface. The pity counters and owned guns on p carry over from one call to the
 * next, so a test sets them just before the draw that depends on them.
 */
#include "game/arsenal/CardDraw.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Random.h"
#include "tests/game/arsenal/ArsenalFixture.h"

namespace arsenal_test {
namespace {

using Kind = ClassEnum::AwaredType;

class CardDrawTest : public ArsenalFixture {
protected:
    void SetUp() override {
        ArsenalFixture::SetUp();
        // The fixed seed makes the sampled shares and the sets of seen values repeat on each run.
        eng::Random::Seed(7);
        row.ID = 9;
        row.RewardCount = "3*5";
        row.Machinery = "3*5";
        row.Equip = "1*2";
        row.Diamond = "10*20";
    }
    static int GradeOf(int id) { return Gun(id).Grade; }
    BoxData row;
};

TEST_F(CardDrawTest, ARowGivesItsCountKindsAndRangesAndTheRateMultipliesEveryAmount) {
    std::set<int> counts;
    std::map<Kind, int> kinds;
    int cards = 0;
    for (int i = 0; i < 3000; ++i) {
        // Odd rounds draw at rate 2, and dividing by the rate must lead back into the plain range:
        // 700 gold at rate 2 is 350.
        const int rate = i % 2 ? 2 : 1;
        const auto drawn = CardDraw::DrawChest(row, rate, *p);
        counts.insert(static_cast<int>(drawn.size()));
        for (const CardTypeData& c : drawn) {
            ++kinds[c.awaredType];
            ++cards;
            // This must hold before the division below, which would otherwise round an odd amount
            // down and hide the error.
            ASSERT_EQ(c.count % rate, 0);
            const int a = c.count / rate;
            switch (c.awaredType) {
                // The row names no gold range, yet gold still keeps to 100 to 350.
                case Kind::Gold:
                    EXPECT_TRUE(a >= 100 && a <= 350) << a;
                    EXPECT_EQ(c.id, 0);
                    break;
                case Kind::Diamond:
                    EXPECT_TRUE(a >= 10 && a <= 20) << a;
                    break;
                case Kind::Equip:
                    EXPECT_TRUE(a >= 1 && a <= 2) << a;
                    // First-tier ids are 1, 5, 9 and so on, one in each group of four.
                    EXPECT_EQ((c.id - 1) % 4, 0) << "only first-tier items: " << c.id;
                    break;
                case Kind::Weapon:
                    EXPECT_TRUE(a >= 3 && a <= 5) << a;
                    EXPECT_NE(Data::GetGunData(c.id), nullptr);
                    break;
            }
        }
    }
    EXPECT_EQ(counts, (std::set<int>{3, 4}));  // the top of RewardCount is left out
    // 41, 30, 20 and 10 in 101: the draw of 100 falls through to gold.
    const struct {
        Kind kind;
        double share;
    } expected[] = {{Kind::Gold, 41.0 / 101},
                    {Kind::Equip, 30.0 / 101},
                    {Kind::Weapon, 20.0 / 101},
                    {Kind::Diamond, 10.0 / 101}};
    // The 3000 chests of 3 or 4 cards give at least 9000 cards. The standard error of the gold
    // share is then about 0.005, so 0.02 leaves ample room for chance.
    for (const auto& e : expected)
        EXPECT_NEAR(static_cast<double>(kinds[e.kind]) / cards, e.share, 0.02) << static_cast<int>(e.kind);
}

TEST_F(CardDrawTest, RangesReadTwoWholeNumbersAndAnythingElseGivesNothing) {
    EXPECT_EQ(CardDraw::ParseRange("3*5"), std::make_pair(3, 5));
    EXPECT_EQ(CardDraw::ParseRange(" 2 * 2 "), std::make_pair(2, 2));
    // Covers empty text, a missing end, letters, a third number and a fraction.
    for (const char* bad : {"", "3", "3*", "*5", "a*b", "3*5*7", "3.5*4"})
        EXPECT_FALSE(CardDraw::ParseRange(bad).has_value()) << bad;
    row.RewardCount = "many";
    EXPECT_TRUE(CardDraw::DrawChest(row, 1, *p).empty());
    EXPECT_TRUE(log_.Contains("unreadable RewardCount"));
}

TEST_F(CardDrawTest, PityCountersGiveGradeFourOneAtATimeThreeChestCounterFirst) {
    // Both counters stand at the mark of 6. The first gun card spends only the three-chest
    // counter, so the second still finds the other one due.
    p->_Open3BoxCount = 6;
    p->__ADBoxOpenCount = 6;
    const CardTypeData first = CardDraw::GunCard(row, *p);
    EXPECT_EQ(GradeOf(first.id), 4);
    EXPECT_EQ(p->_Open3BoxCount, 0);
    EXPECT_EQ(p->__ADBoxOpenCount, 6);
    const CardTypeData second = CardDraw::GunCard(row, *p);
    EXPECT_EQ(GradeOf(second.id), 4);
    EXPECT_EQ(p->__ADBoxOpenCount, 0);
    // A counter below its mark is not spent.
    p->_Open3BoxCount = 5;
    p->__ADBoxOpenCount = 5;
    CardDraw::GunCard(row, *p);
    EXPECT_EQ(p->_Open3BoxCount, 5);
    EXPECT_EQ(p->__ADBoxOpenCount, 5);
}

TEST_F(CardDrawTest, AChestWithoutAGunCardLeavesThePityCountersAlone) {
    int gunless = 0;
    for (int i = 0; i < 200; ++i) {
        // Set again each round, because a chest that does hold a gun card may spend a counter.
        p->_Open3BoxCount = 6;
        p->__ADBoxOpenCount = 6;
        const auto cards = CardDraw::DrawChest(row, 1, *p);
        const bool gun = std::any_of(cards.begin(), cards.end(),
                                     [](const auto& c) { return c.awaredType == Kind::Weapon; });
        if (gun) continue;
        ++gunless;
        EXPECT_EQ(p->_Open3BoxCount, 6);
        EXPECT_EQ(p->__ADBoxOpenCount, 6);
    }
    // Guards against a loop that checked nothing. With guns at 20 in 101, a chest of three has
    // none about half the time.
    EXPECT_GT(gunless, 0);
}

TEST_F(CardDrawTest, GunsFourEightSixteenAndSeventeenComeOnlyOnceOwned) {
    const std::set<int> special{4, 8, 16, 17};
    for (int grade = 1; grade <= 4; ++grade)
        for (int id : CardDraw::FilterGun(grade, *p)) {
            EXPECT_EQ(GradeOf(id), grade);
            EXPECT_FALSE(special.count(id)) << id;
        }
    // Owning 16 must open 16 alone, so 17 stays shut out below.
    p->weaponDatas.emplace_back(16, 1, 4);
    p->weaponDatas.emplace_back(4, 1, GradeOf(4));
    const auto four = CardDraw::FilterGun(4, *p);
    EXPECT_NE(std::find(four.begin(), four.end(), 16), four.end());
    EXPECT_EQ(std::find(four.begin(), four.end(), 17), four.end());
    const auto mine = CardDraw::FilterGun(GradeOf(4), *p);
    EXPECT_NE(std::find(mine.begin(), mine.end(), 4), mine.end());
}

TEST_F(CardDrawTest, AGradeWithNoGunFallsToTheNextLowerAndNoGunAtAllGivesGold) {
    p->_Open3BoxCount = 6;  // forces grade 4
    // Grade 9 is outside the four grades, so the forced grade 4 finds no gun and the draw has to
    // step down to 3.
    for (GunData& g : Data::SetGunData())
        if (g.Grade == 4) g.Grade = 9;
    const CardTypeData lower = CardDraw::GunCard(row, *p);
    EXPECT_EQ(lower.awaredType, Kind::Weapon);
    EXPECT_EQ(GradeOf(lower.id), 3);

    // Now grades 1 to 4 are all empty, and whichever grade is drawn ends in a gold card.
    for (GunData& g : Data::SetGunData()) g.Grade = 9;
    const CardTypeData none = CardDraw::GunCard(row, *p);
    EXPECT_EQ(none.awaredType, Kind::Gold);
    EXPECT_TRUE(none.count >= 100 && none.count <= 350);
}

TEST_F(CardDrawTest, AnAirdropHoldsSixToEightFirstTierItemsOfLevelThreeToFive) {
    std::set<int> sizes, levels;
    for (int i = 0; i < 300; ++i)
        for (const auto cards = CardDraw::DrawAirdrop(); const CardTypeData& c : cards) {
            sizes.insert(static_cast<int>(cards.size()));
            // An airdrop item carries its level in count.
            levels.insert(c.count);
            EXPECT_EQ(c.awaredType, Kind::Equip);
            EXPECT_EQ((c.id - 1) % 4, 0);
        }
    // Comparing whole sets proves that both ends of each range really occur, not just that nothing
    // falls outside.
    EXPECT_EQ(sizes, (std::set<int>{6, 7, 8}));
    EXPECT_EQ(levels, (std::set<int>{3, 4, 5}));
}

}  // namespace
}  // namespace arsenal_test
