/*
 * Follows enemies from their first waypoint to the firing stance and checks leg times, waypoint
 * order, health and the chance to dodge. Tests enter a level, adjust an enemy's role or waypoints
 * while it is still unopened, then open it and step until a flag such as IsMoveOver or IsAttack
 * turns true. The saved newest level matters as well as the level played, so tests that depend on
 * it write the save before entering.
 */
#include "tests/battle/support/EnemyFixture.h"

namespace battle_test {
namespace {

using ClassEnum::MoveType;

class EnemyWalk : public EnemyFixture {};

TEST_F(EnemyWalk, MoveTimesFollowTheAnimationTableForEachKindOfLeg) {
    EnterLevel(0);
    Npc* n = EnemyOf(1);
    ASSERT_NE(n, nullptr);
    // Starting from local zero makes the leg exactly 12 units long.
    n->transform().SetLocalPosition(eng::Vec3(0));
    const eng::Vec3 to(0, 0, 12);
    struct Case {
        MoveType type;
        float seconds;  // over 12 units with the content's AniData rows
    };
    // A walk takes 12 / 1.6 * 1.5 = 11.25 s. The jump has no factor of 1.5 and takes 4 s, and
    // squat and Idel share one speed.
    for (const Case c : {Case{MoveType::Walk, 12 / 1.6f * 1.5f}, Case{MoveType::Run, 12 / 3.8f * 1.5f},
                         Case{MoveType::Jump, 12 / 3.0f}, Case{MoveType::squat, 12 / 3.5f * 1.5f},
                         Case{MoveType::Idel, 12 / 3.5f * 1.5f}})
        EXPECT_FLOAT_EQ(n->GetMoveTime(to, c.type, false), c.seconds) << static_cast<int>(c.type);
}

TEST_F(EnemyWalk, AnEnemyWalksEveryLegInTurnAndArrivesAtItsLastWaypoint) {
    EnterLevel(0);
    Npc* n = EnemyOf(1);
    ASSERT_NE(n, nullptr);
    Role(n, ClassEnum::NpcType::Common, ClassEnum::WeaponType::One);
    // Three legs: a walk, a run and a jump.
    auto* wave = n->transform().parent()->gameObject();
    // The level's own waypoints give way to three under the same parent as the enemy, so their
    // local positions can be compared directly. They lie at (1, 0, -2), (2, 0, -4) and (3, 0, -6)
    // from the start, about 2.24 units apart.
    n->movePosList.clear();
    const eng::Vec3 start = n->transform().localPosition();
    const MoveType kinds[3] = {MoveType::Walk, MoveType::Run, MoveType::Jump};
    for (int k = 0; k < 3; ++k) {
        eng::GameObject* p = eng::GameObject::Create("Leg" + std::to_string(k), wave);
        p->transform().SetLocalPosition(
            start + eng::Vec3(1.0f * static_cast<float>(k + 1), 0, -2.0f * static_cast<float>(k + 1)));
        auto* w = p->AddComponent<NpcTranfrom>();
        w->movePosData.movetype = kinds[k];
        w->movePosData.eluderange = 2;
        n->movePosList.push_back(w);
    }
    n->gameObject()->SetActive(true);
    n->Open();
    EXPECT_TRUE(n->animation->IsPlaying("Walk") || n->RunWalkTween);
    // The index names the leg under way, so 2 means the third one, the jump.
    ASSERT_TRUE(StepUntil([n] { return n->index == 1; }, 10));
    ASSERT_TRUE(StepUntil([n] { return n->index == 2; }, 10));
    EXPECT_TRUE(n->animation->IsPlaying("Jumpxh"));
    ASSERT_TRUE(StepUntil([n] { return n->IsMoveOver; }, 10));
    EXPECT_NEAR(
        glm::length(n->transform().localPosition() - n->movePosList.back()->transform().localPosition()), 0,
        1e-4f);
    // The stance faces the player's aim node, level.
    const eng::Vec3 aim = AimNode()->position() - n->transform().position();
    const eng::Vec3 f = n->transform().forward();
    // The height difference is dropped before normalizing, because the enemy turns without tilting
    // up or down.
    EXPECT_NEAR(glm::dot(glm::normalize(eng::Vec3(aim.x, 0, aim.z)), f), 1, 1e-3f);
    ASSERT_TRUE(StepUntil([n] { return n->IsAttack; }, 2));
}

TEST_F(EnemyWalk, AnEnemyWhoseFirstWaypointIsNoneStaysAndNeverFires) {
    EnterLevel(0);
    Npc* n = EnemyOf(1);
    ASSERT_NE(n, nullptr);
    Role(n, ClassEnum::NpcType::Common, ClassEnum::WeaponType::One);
    n->movePosList.front()->movePosData.movetype = MoveType::One;
    const eng::Vec3 at = n->transform().position();
    n->gameObject()->SetActive(true);
    n->Open();
    // Long enough for a wrongly started walk or shot to show itself.
    StepSeconds(15);
    EXPECT_FALSE(n->IsMoveOver);
    EXPECT_FALSE(n->IsAttack);
    EXPECT_TRUE(body_->hits.empty());
    EXPECT_NEAR(glm::length(n->transform().position() - at), 0, 1e-4f);
}

TEST_F(EnemyWalk, HealthFollowsTheNewestLevelWhenAnOldLevelIsReplayedFarBehind) {
    struct Case {
        int newest;
        int played;
        int row;  // whose Hp the enemy gets
    };
    // A gap of 10 levels (20 and 10) keeps the played row, while a gap of 20 (30 and 10) takes the
    // newest. Levels 500 and 3 give row 3, so a wide gap alone does not decide it.
    for (const Case c : {Case{1, 0, 0}, Case{30, 10, 30}, Case{20, 10, 10}, Case{500, 3, 3}}) {
        save().wave = c.newest;
        EnterLevel(c.played);
        Npc* n = EnemyOf(1);
        ASSERT_NE(n, nullptr);
        EXPECT_FLOAT_EQ(n->hp, Data::GetSceneData(c.row)->Hp) << c.newest << " " << c.played;
        EXPECT_FLOAT_EQ(n->m_hp, n->hp);
    }
}

}  // namespace
}  // namespace battle_test

namespace battle_test {
namespace {

TEST_F(EnemyWalk, AnArrivedEnemyDodgesAHitWithTheNewestLevelsChance) {
    save().wave = 15;  // a row whose elude is 3: rolls 0 to 3 of 0..9 dodge
    // Guards the data that the 0.4 at the end rests on: four of ten rolls.
    ASSERT_FLOAT_EQ(Data::GetSceneData(15)->elude, 3);
    EnterLevel(0);
    Npc* n = EnemyOf(1);
    ASSERT_NE(n, nullptr);
    Role(n, ClassEnum::NpcType::Common, ClassEnum::WeaponType::One);
    n->HitMove();  // on its way: no reaction at all
    EXPECT_FALSE(n->RunWalkTween);
    n->gameObject()->SetActive(true);
    n->Open();
    ASSERT_TRUE(StepUntil([n] { return n->IsAttack; }, 30));
    // Before its first dodge it never plays "Hit": its movement starts as a walk.
    int dodges = 0;
    const int tries = 1000;
    for (int i = 0; i < tries; ++i) {
        n->HitMove();
        const bool dodged = n->ismove || n->RunWalkTween;
        dodges += dodged ? 1 : 0;
        if (!dodged) {
            EXPECT_FALSE(n->animation->IsPlaying("Hit"));
        }
        // Puts the enemy back to its state before the hit. Without this a dodge still running
        // would be counted again in the following rounds.
        n->Stop();
        n->ismove = false;
        n->m_count = 0;
        n->moveType = ClassEnum::MoveType::Walk;
        n->CurrMoveType = ClassEnum::MoveType::Walk;
    }
    // Over 1000 tries the spread of the share is about 0.015, so a margin of 0.05 leaves room for
    // chance but still tells 0.4 from 0.3 or 0.5.
    EXPECT_NEAR(dodges / static_cast<double>(tries), 0.4, 0.05);
}

}  // namespace
}  // namespace battle_test
