#include "tests/battle/support/PlayFixture.h"

namespace battle_test {
namespace {

class BattlePlay : public PlayFixture {};

const char* kSecondGameOver = "after the battle had ended is ignored";

// The body sets off for the first post while the level is still being made;
// the gun in hand plays its run from that first run on.
TEST_F(BattlePlay, TheGunRunsWithTheBodyFromTheFirstRun) {
    ASSERT_TRUE(Enter(ClassEnum::GameType::Start, 0));
    PlayerCon* con = PlayerCon::Instance();
    ASSERT_TRUE(con && PlayerMove::playerMove && con->anim);
    ASSERT_TRUE(PlayerMove::playerMove->isopen) << "not running";
    Step(2);
    EXPECT_EQ(con->anim->GetCurrentAnimatorStateInfo().name, "Run");
    EXPECT_FALSE(log_.Contains("does not exist")) << "a trigger was asked of a gun not yet set up";
}

TEST_F(BattlePlay, AScriptedAimerClearsEveryWaveAndTheLastOneWinsTheLevel) {
    ASSERT_TRUE(Enter(ClassEnum::GameType::Start, 0));
    const int enemies = Enemies();
    ASSERT_GT(enemies, 0);
    ScriptedAimer aimer;
    ASSERT_TRUE(PlayUntilResult(&aimer, 240)) << "the level was never won";
    EXPECT_TRUE(gm().IsFailure);  // true: won
    EXPECT_EQ(gm().headCount.killCount, enemies);
    EXPECT_GT(aimer.headHits, 0);
    EXPECT_FALSE(log_.Contains(kSecondGameOver));
}

// The whole chain a player uses: the pointer held on the view, the camera on a
// target, the gun's centre ray finding a real enemy's hit-box, its cadence,
// reloads and delayed hits; every enemy falls to it and the level is won.
TEST_F(BattlePlay, TheRealGunHeldOnTargetsWinsTheLevel) {
    ASSERT_TRUE(Enter(ClassEnum::GameType::Start, 0));
    const int enemies = Enemies();
    ASSERT_GT(enemies, 0);
    PlayerCon* con = PlayerCon::Instance();
    ASSERT_NE(con, nullptr);
    const int clip = con->Gunbullet;
    ASSERT_GT(clip, 0);
    int reloads = 0;
    bool wasFull = true;
    GunAimer finger;
    for (int i = 0; i < 240 * 60 && world().activeSceneName() != "BalanceScene"; ++i) {
        finger.Tick();
        Step();
        if (PlayerCon* live = PlayerCon::Instance()) {
            const bool full = live->ShowGunbullet == clip;
            if (full && !wasFull) ++reloads;
            wasFull = full;
        }
    }
    ASSERT_EQ(world().activeSceneName(), "BalanceScene") << "the gun never cleared the level";
    EXPECT_TRUE(gm().IsFailure);  // true: won
    EXPECT_EQ(gm().headCount.killCount, enemies);
    EXPECT_GT(reloads, 0) << "a level's worth of enemies takes more than one clip";
    EXPECT_FALSE(log_.Contains(kSecondGameOver));
}

TEST_F(BattlePlay, WithNobodyShootingBackTheEnemiesKillThePlayerAndTheBattleIsLostOnce) {
    save().TalentLevelList.assign(6, 0);
    ASSERT_TRUE(Enter(ClassEnum::GameType::Hard, 12));  // Hard mode offers no revive
    PlayerMove* body = PlayerMove::playerMove.get();
    ASSERT_NE(body, nullptr);
    const float full = body->hp;
    ASSERT_GT(full, 0);
    ASSERT_TRUE(PlayUntilResult(nullptr, 300)) << "the player never died";
    EXPECT_FALSE(gm().IsFailure);  // false: lost
    EXPECT_FALSE(log_.Contains(kSecondGameOver));
}

}  // namespace
}  // namespace battle_test
