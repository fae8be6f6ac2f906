// The hero skills and the run record, on a table the tests choose.
#include <gtest/gtest.h>

#include "game/battle/hero/SkillKinds.h"
#include "game/battle/hero/SkillMananger.h"
#include "game/core/Data.h"
#include "game/core/SaveManangr.h"
#include "game/core/services/CoreServices.h"
#include "tests/support/WorldFixture.h"

namespace {

using Skill::SkillMananger;

::SkillData Row(SkillType t, const char* number) {
    ::SkillData r;
    // ID and Type hold the same number, so a row matches its skill whichever of the two a lookup
    // uses.
    r.ID = static_cast<int>(t);
    r.Type = t;
    // All rows share this text because the run tests below depend on Number alone; splitting at
    // the plus sign is covered by SkillRow at the end.
    r.Probability = "30+10";
    r.Number = number;
    return r;
}

// Gives each test a started run over seven known rows, so the expected numbers can be worked out
// from the strings in SetUp.
class HeroSkills : public eng::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Seckill has to stay the last row: a later test removes it with pop_back to get a type
        // without a row.
        Data::SkillDatas = std::make_shared<std::vector<::SkillData>>(std::vector<::SkillData>{
            Row(SkillType::Hp, "20"), Row(SkillType::AddHp, "25"), Row(SkillType::AddDamage, "15"),
            Row(SkillType::Gold, "50"), Row(SkillType::Bullet, "25"), Row(SkillType::Dodge, "10"),
            Row(SkillType::Seckill, "10|1")});
        // Starts the run, which creates the record that run() reads. Tests that change the save
        // first call it again to have the change counted.
        SkillMananger::OnEnable();
    }
    void TearDown() override {
        SkillMananger::Clear();
        Data::SkillDatas.reset();
        WorldFixture::TearDown();
    }
    // Dereferences the live record, so it must not be used after Clear, when GetHero returns null.
    ClassEnum::HeroData& run() { return *SkillMananger::GetHero(); }
    // Sets base, maximum and current health to one value, so a test's expected results follow from
    // a single number.
    void Base(float hp) { run().hp = run().maxhp = run().CurrentHp = hp; }
};

TEST_F(HeroSkills, RunStartGivesFullHealthThreeMagazinesAndAFreshClip) {
    // Without a save or equipment: the plain base of 100.
    EXPECT_FLOAT_EQ(run().hp, 100);
    EXPECT_FLOAT_EQ(run().maxhp, 100);
    EXPECT_FLOAT_EQ(run().CurrentHp, 100);
    EXPECT_EQ(run().bulletcount, 3);
    EXPECT_FLOAT_EQ(run().WeaponBulletCount, 0);
    EXPECT_TRUE(SkillMananger::GetskillObjs().empty());
}

// Fifty levels at one percent each turn the base of 100 into 150. The second OnEnable is needed
// because the one in SetUp ran before the talents were set.
TEST_F(HeroSkills, RunStartCountsOnePercentPerHealthTalentLevel) {
    PlayerInfo& p = ::SaveManangr::Get()->PlayerInfo();
    p.TalentLevelList.assign(6, 0);
    p.TalentLevelList[0] = 50;
    p.HandA = 7;
    SkillMananger::OnEnable();
    EXPECT_FLOAT_EQ(run().hp, 150);
    EXPECT_FLOAT_EQ(run().CurrentHp, 150);
    EXPECT_EQ(run().weaponId, 7);
}

// Each pick adds 25 % of the base: 120 + 30 = 150, then 120 + 60 = 180. Taking the share from the
// raised maximum would give 187.5 on the second pick.
TEST_F(HeroSkills, AddHpRaisesFromTheBaseWithoutCompoundingAndHealsFully) {
    Base(120);
    run().CurrentHp = 30;
    SkillMananger::AddState(SkillType::AddHp);
    EXPECT_FLOAT_EQ(run().maxhp, 150);
    EXPECT_FLOAT_EQ(run().CurrentHp, 150);
    run().CurrentHp = 10;
    SkillMananger::AddState(SkillType::AddHp);
    EXPECT_FLOAT_EQ(run().maxhp, 180);
    EXPECT_FLOAT_EQ(run().CurrentHp, 180);
    EXPECT_FLOAT_EQ(run().hp, 120) << "the base never moves";
}

TEST_F(HeroSkills, HpHealsAGrowingShareAndNeverPastTheMaximum) {
    struct Case {
        float before;
        float after;
    };
    // First pick heals 20 % of 200, the second 40 %, the third 60 % (capped).
    const Case cases[] = {{50, 90}, {50, 130}, {150, 200}};
    Base(200);
    // The cases depend on their order, since the pick count carries over: 50 + 40 = 90, then 50 +
    // 80 = 130, then 150 + 120 = 270, cut to the maximum of 200.
    for (const Case& c : cases) {
        run().CurrentHp = c.before;
        SkillMananger::AddState(SkillType::Hp);
        EXPECT_FLOAT_EQ(run().CurrentHp, c.after) << "from " << c.before;
    }
    EXPECT_EQ(SkillMananger::GetSkillobj(SkillType::Hp)->GetCount(), 3);
    EXPECT_EQ(SkillMananger::GetskillObjs().size(), 1u) << "one entry per type";
}

TEST_F(HeroSkills, HpAtFullHealthStaysAtTheMaximum) {
    SkillMananger::AddState(SkillType::Hp);
    EXPECT_FLOAT_EQ(run().CurrentHp, run().maxhp);
}

// From the starting 3 magazines, two picks lead to 7 and 11. Unlike Hp, whose count grows with its
// picks, this skill still reports 0 afterwards, so its count can't tell how often it was taken.
TEST_F(HeroSkills, BulletAddsFourMagazinesPerPickAndKeepsCountZero) {
    SkillMananger::AddState(SkillType::Bullet);
    EXPECT_EQ(run().bulletcount, 7);
    SkillMananger::AddState(SkillType::Bullet);
    EXPECT_EQ(run().bulletcount, 11);
    EXPECT_EQ(SkillMananger::GetSkillobj(SkillType::Bullet)->GetCount(), 0);
}

TEST_F(HeroSkills, GoldMarksTheRunAndTellsTheSettlementItsPercent) {
    // Starting at -1 makes sure that the 50 and the 1 checked below were written by GoldSkill.
    int percent = -1, picks = -1;
    EXPECT_FALSE(SkillMananger::Link().GoldSkill(percent, picks));
    SkillMananger::AddState(SkillType::Gold);
    EXPECT_FLOAT_EQ(run().Gold, 1);
    ASSERT_TRUE(SkillMananger::Link().GoldSkill(percent, picks));
    EXPECT_EQ(percent, 50);
    EXPECT_EQ(picks, 1);
}

// InfoData works the value out from the pick count, so one pick gives 1 and two give 2. A pick
// made during a level shows only after the next InfoData call.
TEST_F(HeroSkills, DodgeTakesItsValueAtEachLevelStartFromThePicks) {
    SkillMananger::AddState(SkillType::Dodge);
    EXPECT_FLOAT_EQ(run().Dodge, 0) << "a pick alone does not set it";
    SkillMananger::InfoData();
    EXPECT_FLOAT_EQ(run().Dodge, 1);
    SkillMananger::AddState(SkillType::Dodge);
    SkillMananger::InfoData();
    EXPECT_FLOAT_EQ(run().Dodge, 2);
}

TEST_F(HeroSkills, SeckillChargeShortensWithPicksAndNeverGoesBelowZero) {
    // The row's 10 is the charge after one pick, and each further pick takes off 3: 10, 7, 4, 1.
    // The fifth would reach -2 and is held at 0.
    const float expected[] = {10, 7, 4, 1, 0, 0};
    for (float t : expected) {
        SkillMananger::AddState(SkillType::Seckill);
        SkillMananger::InfoData();
        auto* s = static_cast<Skill::SkillSeckill*>(SkillMananger::GetSkillobj(SkillType::Seckill));
        EXPECT_FLOAT_EQ(s->m_Time, t) << "after " << s->GetCount() << " picks";
    }
}

// OnExit both asks and spends: when it returns true it also sets waittime back to 0. Calling it
// twice for one shot would therefore lose the charged hit.
TEST_F(HeroSkills, SeckillFiresOnceChargedThenNeedsAFullChargeAgain) {
    SkillMananger::AddState(SkillType::Seckill);
    SkillMananger::InfoData();
    auto* s = static_cast<Skill::SkillSeckill*>(SkillMananger::GetSkillobj(SkillType::Seckill));
    s->waittime = 9.9f;
    EXPECT_FALSE(s->OnExit());
    s->waittime = 10;
    EXPECT_TRUE(s->OnExit());
    EXPECT_FLOAT_EQ(s->waittime, 0);
    EXPECT_FALSE(s->OnExit()) << "the next shot right after is ordinary";
    SkillMananger::OnUpdate();
    EXPECT_GT(s->waittime, 0) << "the manager advances the charge";
}

TEST_F(HeroSkills, TypesOutsideTheSevenOrWithoutARowChangeNothing) {
    EXPECT_EQ(SkillMananger::AddState(static_cast<SkillType>(42)), nullptr);
    // The row goes after the run has started, so this also shows that a pick depends on the table
    // as it stands at that moment.
    Data::SkillDatas->pop_back();  // no Seckill row
    EXPECT_EQ(SkillMananger::AddState(SkillType::Seckill), nullptr);
    EXPECT_TRUE(SkillMananger::GetskillObjs().empty());
}

// OnEnable must overwrite the existing record, not allocate another, because objects of an earlier
// battle may still point at it. The raised maximum, the 5 health left and the 7 magazines all
// return to their starting values.
TEST_F(HeroSkills, ANewRunReplacesRecordAndSkillsInPlace) {
    ClassEnum::HeroData* held = SkillMananger::GetHero();  // as a body of the last battle holds it
    SkillMananger::AddState(SkillType::AddHp);
    SkillMananger::AddState(SkillType::Bullet);
    held->CurrentHp = 5;
    SkillMananger::OnEnable();
    EXPECT_EQ(SkillMananger::GetHero(), held) << "the old address stays valid";
    EXPECT_TRUE(SkillMananger::GetskillObjs().empty());
    EXPECT_FLOAT_EQ(held->maxhp, 100);
    EXPECT_FLOAT_EQ(held->CurrentHp, 100);
    EXPECT_EQ(held->bulletcount, 3);
}

// Four picks make three entries: the second Hp goes to the entry already there and does not move
// it.
TEST_F(HeroSkills, OwnedSkillsKeepTheOrderFirstPicked) {
    const SkillType order[] = {SkillType::Dodge, SkillType::Hp, SkillType::Bullet, SkillType::Hp};
    for (SkillType t : order) SkillMananger::AddState(t);
    const auto& owned = SkillMananger::GetskillObjs();
    ASSERT_EQ(owned.size(), 3u);
    EXPECT_EQ(owned[0].skillType, SkillType::Dodge);
    EXPECT_EQ(owned[1].skillType, SkillType::Hp);
    EXPECT_EQ(owned[2].skillType, SkillType::Bullet);
}

// TearDown calls Clear once more after this test, so Clear has to accept a run that is already
// gone.
TEST_F(HeroSkills, ClearLeavesNoRunAndPicksNothing) {
    SkillMananger::Clear();
    EXPECT_EQ(SkillMananger::GetHero(), nullptr);
    EXPECT_EQ(SkillMananger::AddState(SkillType::Hp), nullptr);
}

// Number is split at the bar and a piece that is no number becomes 0 in its place, so the 3 stays
// at index 2.
TEST(SkillRow, NumbersAreReadFromTheRowAndBadOnesCountAsZero) {
    ::SkillBasic s;
    ::SkillData r = Row(SkillType::Seckill, "12|x|3");
    r.Probability = "20+5";
    s.skillBasic(r);
    EXPECT_EQ(s.GetaddData(), (std::vector<int>{12, 0, 3}));
    EXPECT_EQ(s.probablityData, (std::vector<int>{20, 5}));
    // The result is 20 + 5; with two entries, 1 is the last index that gives a chance.
    EXPECT_FLOAT_EQ(s.RefProbability(1), 25);
    EXPECT_FLOAT_EQ(s.RefProbability(2), 0) << "index past the entries";
}

}  // namespace
