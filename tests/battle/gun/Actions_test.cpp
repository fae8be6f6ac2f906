// Reload, swap, sniper scope and the revive answer, including the swaps
// that must never lock the gun.
#include <cmath>

#include "engine/core/Log.h"
#include "game/core/EventManager.h"
#include "tests/battle/BattleFixture.h"

namespace battle_test {
namespace {

class GunActions : public BattleFixture {
protected:
    void Enter(int handA, int handB) {
        EnterBattle([handA, handB](PlayerInfo& p) {
            p.HandA = handA;
            p.HandB = handB;
        });
        con().ToIdle();
    }
    // Steps until the condition holds or the time runs out; the time it took.
    template <class F>
    double Until(F done, double limit = 6) {
        const double start = eng::Time::time();
        while (!done() && eng::Time::time() - start < limit) Step();
        return eng::Time::time() - start;
    }
    // A battle with guns 1 and 14, a reload of a short clip under way.
    void EnterMidReload() {
        Enter(1, 14);
        con().ShowGunbullet = 5;
        EventManager::Send("btn_HuandanDown");
        Step(5);
        ASSERT_TRUE(con().isHuanDan);
    }
    bool ReloadFlag() const {
        return PlayerCon::Instance()->isHuanDan || PlayerCon::Instance()->isShotgunHuanDan;
    }
    // Whether holding on the enemy fires a round within half a second.
    bool Fires() {
        const int before = con().ShowGunbullet;
        eng::Input::PointerDown(0, Centre());
        for (int i = 0; i < 30 && con().ShowGunbullet == before; ++i) Step();
        const bool fired = con().ShowGunbullet < before;
        Release(Centre());
        return fired;
    }
};

TEST_F(GunActions, ReloadButtonReloadsOnlyAShortClipAndRefillsAtTheEnd) {
    Enter(1, 14);  // AR-15, 30 rounds
    EventManager::Send("btn_HuandanDown");
    EXPECT_FALSE(ReloadFlag()) << "a full clip is not reloaded";
    con().ShowGunbullet = 12;
    EventManager::Send("btn_HuandanDown");
    EXPECT_TRUE(con().isHuanDan);
    EXPECT_EQ(con()._currState, Transition::ToHuandan);
    // The model shows the reload: its parts dip while the gun's root stays put.
    eng::Transform* part = con().gunObj->transform().GetChild(0);
    const eng::Vec3 rest = part->localPosition();
    const eng::Vec3 root = con().gunObj->transform().localPosition();
    Step(10);
    EXPECT_EQ(con().ShowGunbullet, 12) << "the clip fills only at the end";
    StepSeconds(0.5);
    EXPECT_LT(part->localPosition().y, rest.y - 0.05f);
    EXPECT_EQ(con().gunObj->transform().localPosition(), root);
    const double more = 0.5 + 10.0 / 60;
    // The rifle's reload clip is 1.8 s: 90 % of it plus 0.1 s.
    const double took = Until([&] { return !ReloadFlag(); });
    EXPECT_NEAR(took + more, 1.8 * 0.9 + 0.1, 3.0 / 60);
    EXPECT_EQ(con().ShowGunbullet, 30);
    EXPECT_EQ(AmmoText(), "30/30");
    StepSeconds(1.5);  // the reload pose settles back to idle
    EXPECT_NEAR(glm::length(part->localPosition() - rest), 0, 1e-3f);
    EXPECT_TRUE(Fires());
}

TEST_F(GunActions, ShotgunLoadsShellByShell) {
    Enter(19, 1);  // M870, 6 shells
    con().ShowGunbullet = 3;
    EventManager::Send("btn_HuandanDown");
    EXPECT_TRUE(con().isShotgunHuanDan);
    std::vector<std::pair<std::string, double>> seen;
    std::string last = AmmoText();
    const double start = eng::Time::time();
    while (ReloadFlag() && eng::Time::time() - start < 5) {
        Step();
        if (AmmoText() != last) seen.emplace_back(last = AmmoText(), eng::Time::time());
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, "4/6");
    EXPECT_EQ(seen[1].first, "5/6");
    EXPECT_EQ(seen[2].first, "6/6");
    EXPECT_NEAR(seen[1].second - seen[0].second, 0.5, 2.0 / 60);
    EXPECT_NEAR(seen[2].second - seen[1].second, 0.5, 2.0 / 60);
    EXPECT_FALSE(ReloadFlag());
}

TEST_F(GunActions, SwapButtonRaisesTheSwapGunAtTrialStrengthThenTheSameGunAgain) {
    Enter(1, 14);
    arsenal.asked.clear();
    EventManager::Send("btn_SwappedGunsDown");
    EXPECT_EQ(con().fsm->CurrentStateID(), StateID::SwappedGunsState);
    EXPECT_EQ(con()._currState, Transition::ToSwappedGuns);
    ASSERT_FALSE(arsenal.asked.empty());
    EXPECT_EQ(arsenal.asked[0], std::make_pair(14, true)) << "swaps ask the trial statistics";
    EXPECT_TRUE(con().swapping());
    Until([&] { return !con().swapping(); });
    EXPECT_FALSE(con().swapping());
    EXPECT_EQ(con().gunObj->name, "M4A1");
    EXPECT_TRUE(con().gunObj->activeSelf());
    EXPECT_EQ(con()._currState, Transition::ToDaiji) << "the idle action in force before the swap is back";
    EXPECT_TRUE(con().isTryOutGun);
    EXPECT_EQ(con().NextChangeId, 14);
    // The put-down gun is gone: one gun in hand and one spare.
    Step();
    int live = 0;
    for (int i = 0; i < con().gunPosition->transform().childCount(); ++i) ++live;
    EXPECT_EQ(live, 2);
    // The second press raises the same gun again with a full clip.
    con().ShowGunbullet = 3;
    EventManager::Send("btn_SwappedGunsDown");
    Until([&] { return !con().swapping(); });
    EXPECT_EQ(con().gunObj->name, "M4A1");
    EXPECT_EQ(con().ShowGunbullet, 30);
    EXPECT_TRUE(Fires());
}

// The other swap, at the guns' own statistics: it ends any reload, puts the gun down and raises
// the swap gun. Its first part makes the swap gun the pair's main gun, so the pair's other gun it
// turns to is the swap gun again.
TEST_F(GunActions, TheOwnStatisticsSwapRaisesTheSwapGunAndEndsAReload) {
    ASSERT_NO_FATAL_FAILURE(EnterMidReload());
    arsenal.asked.clear();
    con().cutgun();
    EXPECT_FALSE(con().isHuanDan);
    EXPECT_FALSE(con().CanChange);
    ASSERT_EQ(arsenal.asked.size(), 1u);
    EXPECT_EQ(arsenal.asked[0], std::make_pair(14, false)) << "the gun's own statistics";
    EXPECT_EQ(con().mainId, 14);
    EXPECT_EQ(con().NextChangeId, 14);
    con().cutgun();  // refused while the first one runs
    EXPECT_EQ(arsenal.asked.size(), 1u);
    Until([&] { return con().CanChange; });
    ASSERT_TRUE(con().CanChange);
    EXPECT_EQ(con().gunObj->name, "M4A1");
    EXPECT_TRUE(con().gunObj->activeSelf());
    EXPECT_FALSE(con().isTryOutGun);
    EXPECT_TRUE(Fires());
}

// A kick of the aim comes back a quarter of it over three frames, and the kick itself runs down
// to nothing in 0.3 s; a turn asked for lands 0.02 s later.
TEST_F(GunActions, AnAimKickIsTakenBackAndATurnLandsLater) {
    Enter(13, 14);
    eng::Transform& turn = con().RotateTrans->transform();
    auto pitch = [&turn] { return std::remainder(turn.localEulerAngles().x, 360.0f); };
    const float before = pitch();
    con().EulerXAdd = 10;
    con().RecoverTranEuler();
    Step(4);
    EXPECT_NEAR(pitch(), before - 1.5f, 0.01f);  // 10 × 0.25 / 5 a frame, three frames
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(con().EulerXAdd, 0);
    const float yaw = turn.localEulerAngles().y;
    con().StartRoutine(con().waitToLetTransRotate(eng::Vec3(0, 5, 0)));
    EXPECT_FLOAT_EQ(turn.localEulerAngles().y, yaw);
    StepSeconds(0.05);
    EXPECT_NEAR(std::remainder(turn.localEulerAngles().y - yaw, 360.0f), 5, 0.01f);
}

TEST_F(GunActions, SwapDuringAReloadLeavesNoReloadRunning) {
    ASSERT_NO_FATAL_FAILURE(EnterMidReload());
    EventManager::Send("btn_SwappedGunsDown");
    EXPECT_FALSE(ReloadFlag());
    Until([&] { return !con().swapping(); });
    StepSeconds(PlayerCon::kAnimWaitLimit + 0.5);  // long past any wait a stuck reload would hold
    EXPECT_FALSE(ReloadFlag());
    EXPECT_NE(con()._currState, Transition::ToHuandan);
    EXPECT_TRUE(Fires()) << "the gun is not locked";
}

TEST_F(GunActions, ASecondSwapWhileOneRunsIsRefused) {
    Enter(1, 14);
    EventManager::Send("btn_SwappedGunsDown");
    Step(3);
    ASSERT_TRUE(con().swapping());
    eng::GameObject* raising = con().GunPool[0].get();
    EventManager::Send("btn_SwappedGunsDown");
    EventManager::Broadcast(UIButtonEvent::TryOutNewWeapons, 2);
    EXPECT_TRUE(log_.Contains("a swap is still running"));
    const double took = Until([&] { return !con().swapping(); });
    EXPECT_LT(took, 2.0) << "the first swap ends on its animations, not a time-out";
    EXPECT_EQ(con().gunObj.get(), raising);
    EXPECT_TRUE(Fires());
}

TEST_F(GunActions, AModelWithoutTheAwaitedStateCannotHangTheGun) {
    Enter(1, 14);
    // A raise animation that never comes: the raised gun's animator loses its states.
    EventManager::Send("btn_SwappedGunsDown");
    for (auto& g : con().GunPool)
        if (g) g->GetComponent<eng::Animator>()->SetController(nullptr);
    const double took = Until([&] { return !con().swapping(); }, 10);
    EXPECT_FALSE(con().swapping());
    EXPECT_LE(took, PlayerCon::kAnimWaitLimit + 1.0);
    EXPECT_TRUE(Fires());
}

TEST_F(GunActions, TrialGunIsTakenAtTrialStrengthAndResumesTheGame) {
    Enter(1, 14);
    eng::Time::SetTimeScale(0);  // the trial-gun panel pauses the game
    EventManager::Broadcast(UIButtonEvent::TryOutNewWeapons, 8);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    Until([&] { return !con().swapping(); });
    EXPECT_EQ(con().gunObj->name, "MG34");
    EXPECT_EQ(con().NextChangeId, 8) << "the swap button now raises the trial gun";
    EXPECT_EQ(arsenal.asked.back(), std::make_pair(8, true));
}

TEST_F(GunActions, SniperZoomsWhileHeldAndFiresOnceOnRelease) {
    Enter(12, 1);  // Kar98k
    ASSERT_EQ(con()._gundata->gunProp, GunProp::sniper);
    eng::Camera& cam = *con().camera;
    Press(Centre());
    Step(6);
    EXPECT_FLOAT_EQ(cam.fieldOfView, 10);
    EXPECT_FLOAT_EQ(ui().image_Sniper->color.a, 1);
    EXPECT_EQ(con().ShowGunbullet, 5) << "nothing fires while held";
    Release(Centre());
    EXPECT_EQ(con().ShowGunbullet, 4);
    EXPECT_FLOAT_EQ(cam.fieldOfView, 60);
    EXPECT_FLOAT_EQ(ui().image_Sniper->color.a, 0);
    StepSeconds(0.2);
    EXPECT_EQ(enemy->hits.size(), 1u);
    // Held without ever seeing a target: the release fires nothing.
    StepSeconds(1.5);
    EnemyAt(eng::Vec3(50, 1.6f, 10));
    Press(Centre());
    Step(6);
    EXPECT_FLOAT_EQ(cam.fieldOfView, 60);
    Release(Centre());
    EXPECT_EQ(con().ShowGunbullet, 4);
}

TEST_F(GunActions, SniperWithAnEmptyClipReloadsInsteadOfZooming) {
    Enter(12, 1);
    con().ShowGunbullet = 0;
    Press(Centre());
    Step(3);
    EXPECT_TRUE(con().isHuanDan);
    EXPECT_FLOAT_EQ(con().camera->fieldOfView, 60);
    Release(Centre());
}

TEST_F(GunActions, ReviveAnswers) {
    Enter(1, 14);
    body->hp = 0;
    con().ShowGunbullet = 2;
    EventManager::Broadcast(UIButtonEvent::Isresurgence, true);
    EXPECT_FLOAT_EQ(body->hp, 100);
    EXPECT_EQ(con().ShowGunbullet, 30);
    EXPECT_EQ(AmmoText(), "30/30");
    EXPECT_FALSE(gm()._IsResurgence);
    StepSeconds(0.9);
    EXPECT_FALSE(gm()._IsResurgence);
    StepSeconds(0.2);
    EXPECT_TRUE(gm()._IsResurgence);
    // Declining stops the waves and runs the death sequence.
    EventManager::Broadcast(UIButtonEvent::Isresurgence, false);
    EXPECT_EQ(waves->stops, 1);
    EXPECT_TRUE(con().isDead);
    EXPECT_EQ(con().fsm->CurrentStateID(), StateID::DeadState);
}

}  // namespace
}  // namespace battle_test
