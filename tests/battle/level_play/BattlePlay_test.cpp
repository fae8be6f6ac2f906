#include "tests/battle/support/PlayFixture.h"

namespace battle_test {
namespace {

class BattlePlay : public PlayFixture {};

const char* kSecondGameOver = "after the battle had ended is ignored";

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
