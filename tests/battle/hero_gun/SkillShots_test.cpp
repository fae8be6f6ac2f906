// The gun reads the run's skills: the damage bonus when it takes a gun and the
// instant kill once the charge is full.
#include "game/battle/hero/SkillKinds.h"
#include "game/battle/hero/SkillMananger.h"
#include "tests/battle/BattleFixture.h"

namespace battle_test {
namespace {

using Skill::SkillMananger;

class HeroSkillShots : public BattleFixture {
protected:
    void TearDown() override {
        SkillMananger::Clear();
        BattleFixture::TearDown();
        CoreServices::Install(static_cast<IHeroChainLink*>(nullptr));
    }
    // A run with the given picks, then a Hero battle with a 10-damage gun in hand.
    void EnterHeroWith(std::initializer_list<SkillType> picks) {
        SkillMananger::InstallLink();
        SkillMananger::OnEnable();
        for (SkillType t : picks) SkillMananger::AddState(t);
        SkillMananger::InfoData();
        arsenal.stats[1] = {30, 10};
        gm().gameType = ClassEnum::GameType::Hero;
        EnterBattle([](PlayerInfo& p) {
            p.HandA = 1;
            p.HandB = 2;
            p.TalentLevelList.assign(6, 0);  // no critical hits to blur the damage
        });
        con().HeroCurData();  // the body's set-up after the pick
        gm().IsOpenCamearRo = true;
    }
    float N0(SkillType t) {
        return static_cast<float>(Data::GetSkillData(t) ? std::stoi(Data::GetSkillData(t)->Number) : 0);
    }
    // Fires until the enemy has taken n more hits; the damages of those hits.
    std::vector<float> Shots(size_t n) {
        const size_t from = enemy->hits.size();
        eng::Input::PointerDown(0, Centre());
        for (int i = 0; i < 600 && enemy->hits.size() < from + n; ++i) Step();
        eng::Input::PointerUp(0, Centre());
        Step(2);
        std::vector<float> out;
        for (size_t i = from; i < enemy->hits.size() && out.size() < n; ++i)
            out.push_back(enemy->hits[i].damage);
        return out;
    }
};

TEST_F(HeroSkillShots, DamageBonusGrowsWithEachPick) {
    struct Case {
        int picks;
    };
    for (Case c : {Case{0}, Case{1}, Case{2}}) {
        SCOPED_TRACE(c.picks);
        std::vector<SkillType> picks(static_cast<size_t>(c.picks), SkillType::AddDamage);
        SkillMananger::OnEnable();
        for (SkillType t : picks) SkillMananger::AddState(t);
        // The bonus is taken when the gun takes a gun.
        if (c.picks == 0) {
            EnterHeroWith({});
        } else {
            con().HeroWeaponInfo(0, false);
        }
        const float expected = 10 + 10 * (N0(SkillType::AddDamage) / 100 * static_cast<float>(c.picks));
        EXPECT_FLOAT_EQ(con().GetDamage(), expected);
        const std::vector<float> hits = Shots(1);
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_FLOAT_EQ(hits[0], expected);
    }
}

TEST_F(HeroSkillShots, ChargedInstantKillHitsFor101TimesThenRecharges) {
    EnterHeroWith({SkillType::Seckill});
    auto* s = static_cast<Skill::SkillSeckill*>(SkillMananger::GetSkillobj(SkillType::Seckill));
    ASSERT_NE(s, nullptr);
    ASSERT_GT(s->m_Time, 0);
    // Before the charge is full every shot is ordinary.
    for (float d : Shots(2)) EXPECT_FLOAT_EQ(d, 10);
    StepSeconds(s->m_Time + 0.1);
    EXPECT_GE(s->waittime, s->m_Time) << "the gun's physics steps charge it";
    const std::vector<float> hits = Shots(2);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_FLOAT_EQ(hits[0], 1010);
    EXPECT_FLOAT_EQ(hits[1], 10) << "the next shot waits for a fresh charge";
}

TEST_F(HeroSkillShots, AChargedInstantKillAlsoLandsOnACarriedPart) {
    EnterHeroWith({SkillType::Seckill});
    // A shield between the view and the enemy takes the shots.
    eng::GameObject* shield = eng::GameObject::Create("Shield");
    shield->layer = 8;
    shield->tag = "Weapon";
    shield->transform().SetPosition(eng::Vec3(0, 1.6f, 8));
    shield->AddComponent<eng::BoxCollider>()->size = eng::Vec3(3, 6, 0.2f);
    TestPart* part = shield->AddComponent<TestPart>();
    part->owner = enemy;
    auto* s = static_cast<Skill::SkillSeckill*>(SkillMananger::GetSkillobj(SkillType::Seckill));
    ASSERT_NE(s, nullptr);
    StepSeconds(s->m_Time + 0.1);
    eng::Input::PointerDown(0, Centre());
    for (int i = 0; i < 600 && part->partHits.size() < 2; ++i) Step();
    eng::Input::PointerUp(0, Centre());
    ASSERT_GE(part->partHits.size(), 2u);
    EXPECT_FLOAT_EQ(part->partHits[0], 1010);
    EXPECT_FLOAT_EQ(part->partHits[1], 10);
    EXPECT_TRUE(enemy->hits.empty()) << "the part took the shots, not its carrier";
}

TEST_F(HeroSkillShots, OutsideHeroModeTheSkillsDoNothing) {
    SkillMananger::OnEnable();
    SkillMananger::AddState(SkillType::AddDamage);
    arsenal.stats[1] = {30, 10};
    EnterBattle([](PlayerInfo& p) {
        p.HandA = 1;
        p.TalentLevelList.assign(6, 0);
    });
    EXPECT_FLOAT_EQ(con().GetDamage(), 10);
}

}  // namespace
}  // namespace battle_test
