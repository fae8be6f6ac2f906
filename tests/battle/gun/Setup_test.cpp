// Gun set-up: guns in hand, muzzles and colours, aim speed and view turning.
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "tests/battle/BattleFixture.h"

namespace battle_test {
namespace {

class GunSetup : public BattleFixture {};

TEST_F(GunSetup, HoldsHandAAndHandBWithTheirModelsAndMuzzles) {
    EnterBattle([](PlayerInfo& p) {
        p.HandA = 1;   // AR-15: muzzle under a "Bone0" child
        p.HandB = 14;  // M4A1: muzzle under "BSP_rig/BSP_rig_Gun"
    });
    ASSERT_EQ(con().GunPool.size(), 2u);
    eng::GameObject* a = con().GunPool[0].get();
    eng::GameObject* b = con().GunPool[1].get();
    EXPECT_EQ(a->name, "AR_15");
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(b->name, "M4A1");
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(a->transform().parent()->gameObject()->name, "GunPosition");
    EXPECT_EQ(con().mainId, 1);
    EXPECT_EQ(con().subId, 14);
    EXPECT_EQ(con().NextChangeId, 14);
    ASSERT_EQ(con().BulletPosPool.size(), 1u);
    EXPECT_EQ(con().BulletPosPool[0]->name, "FIRESPOT");
    EXPECT_EQ(con().FireEffectList.size(), 1u);
    ASSERT_TRUE(con().pointLight);
    EXPECT_FLOAT_EQ(con().pointLight->range, 0.1f);
    EXPECT_EQ(con().anim.get(), a->GetComponent<eng::Animator>());
    EXPECT_EQ(con().Gunbullet, 30);
    EXPECT_EQ(con().ShowGunbullet, 30);
    EXPECT_EQ(AmmoText(), "30/30");
    // The rigged layout is found on the gun that uses it.
    con().GetNewBulletPo(b, 1, true);
    ASSERT_EQ(con().BulletPosPool.size(), 1u);
    EXPECT_EQ(con().BulletPosPool[0]->transform().parent()->gameObject()->name, "BSP_rig_Gun");
}

TEST_F(GunSetup, EveryGunModelCarriesItsMuzzleAndTheStatesTheGunWaitsFor) {
    EnterBattle();
    for (const GunData& row : *Data::gunDatas) {
        SCOPED_TRACE(row.HeroesName);
        eng::GameObject* g = eng::Instantiate(ResourceMananger::GetWeaponPrefab(row.HeroesName));
        ASSERT_NE(g, nullptr);
        auto* a = g->GetComponent<eng::Animator>();
        ASSERT_NE(a, nullptr);
        for (const char* s : {"Daiji", "Run", "Kaiqiangdanfa", "Huandan", "HuandanStart", "HuandanEnd",
                              "Fangxiaqiang", "Taiqiqiang"})
            EXPECT_TRUE(a->HasState(s)) << s;
        con().GetNewBulletPo(g, row.FirePointNum, row.ID >= 13 && row.ID <= 18);
        EXPECT_EQ(static_cast<int>(con().BulletPosPool.size()), row.FirePointNum);
        EXPECT_NE(con().BulletPosPool[0].get(), g) << "fell back to the gun itself";
        EXPECT_EQ(static_cast<int>(con().FireEffectList.size()), row.FirePointNum);
        EXPECT_TRUE(con().pointLight);
        eng::Destroy(g);
    }
}

TEST_F(GunSetup, MuzzleColourFollowsGradeLevelAndTrial) {
    struct Case {
        int gun;
        int level;  // 0: not owned
        bool trial;
        eng::Color want;
    };
    const auto rgb = [](int r, int g, int b) { return eng::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1}; };
    const Case cases[] = {
        {13, 49, false, rgb(255, 150, 66)},  // grade 1, first colour
        {13, 50, false, rgb(255, 78, 23)},   // grade 1 at level 50: second
        {13, 0, true, rgb(255, 78, 23)},     // trial gun: second
        {1, 0, false, rgb(95, 255, 42)},     // grade 2
        {2, 0, false, rgb(150, 59, 255)},    // grade 3
        {8, 50, false, rgb(5, 27, 255)},     // grade 4, second
    };
    EnterBattle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gun);
        save().weaponDatas.clear();
        if (c.level) save().weaponDatas.emplace_back(c.gun, c.level, 1);
        con().isTryOutGun = c.trial;
        con()._gundata = Data::GetGunRow(c.gun);
        con().GetNewBulletPo(con().GunPool[0].get(), 1, true);  // the new save's gun 13 is rigged
        ASSERT_TRUE(con().pointLight);
        EXPECT_EQ(con().pointLight->color, c.want);
        EXPECT_EQ(con().FireEffectList[0]->startColor, c.want);
    }
    // A grade outside 1..4 gives a transparent black flash.
    GunData odd = *Data::GetGunRow(1);
    odd.ID = 999;
    odd.Grade = 7;
    Data::gunDatas->push_back(odd);
    con()._gundata = &Data::gunDatas->back();
    con().GetNewBulletPo(con().GunPool[0].get(), 1, true);  // the new save's gun 13 is rigged
    EXPECT_EQ(con().pointLight->color, (eng::Color{0, 0, 0, 0}));
}

// A trial gun taken between battles is this battle's gun in hand, in the
// trial colour from the start.
TEST_F(GunSetup, ATrialGunTakenAtBattleStartShowsTheTrialColour) {
    arsenal.trial = 13;  // grade 1, not owned
    EnterBattle([](PlayerInfo& p) {
        p.HandA = 1;
        p.weaponDatas.clear();
    });
    EXPECT_EQ(con().mainId, 13);
    EXPECT_TRUE(con().isTryOutGun);
    const eng::Color second{1, 78 / 255.0f, 23 / 255.0f, 1};
    ASSERT_TRUE(con().pointLight);
    EXPECT_EQ(con().pointLight->color, second);
    ASSERT_FALSE(con().FireEffectList.empty());
    EXPECT_EQ(con().FireEffectList[0]->startColor, second);
}

TEST_F(GunSetup, MissingRowOrModelFallsBackInsteadOfCrashing) {
    EnterBattle([](PlayerInfo& p) {
        p.HandA = 77;  // no such gun
        p.HandB = 1;
    });
    EXPECT_TRUE(log_.Contains("the gun table has no row 77"));
    ASSERT_NE(con()._gundata, nullptr);
    EXPECT_EQ(con()._gundata->ID, PlayerCon::kFallbackGunId);
    EXPECT_EQ(con().GunPool.size(), 2u);
    // A gun whose model is gone is a bare object: its own position is the muzzle.
    eng::GameObject* bare = eng::GameObject::Create("Bare");
    con().GetNewBulletPo(bare, 1, false);
    ASSERT_EQ(con().BulletPosPool.size(), 1u);
    EXPECT_EQ(con().BulletPosPool[0].get(), bare);
    EXPECT_TRUE(log_.Contains("has no muzzle point"));
}

TEST_F(GunSetup, AimSpeedFollowsSensitivityAndHalvesOnATarget) {
    const std::pair<int, float> cases[] = {{0, 4}, {9, 4}, {10, 6}, {19, 6}, {20, 8}};
    EnterBattle();
    for (auto [sens, want] : cases) {
        SCOPED_TRACE(sens);
        save().Sensitivity = sens;
        con().SetLimit();
        EXPECT_EQ(con().currlimit, want);
        EnemyAt(eng::Vec3(0, 1.6f, 10));
        Step(3);
        EXPECT_EQ(con().limit, want * 0.5f) << "the centre ray is on the enemy";
        EnemyAt(eng::Vec3(50, 1.6f, 10));
        Step(3);
        EXPECT_EQ(con().limit, want);
    }
}

TEST_F(GunSetup, DragTurnsTheViewWithinItsLimits) {
    EnterBattle([](PlayerInfo& p) { p.Sensitivity = 0; });  // aim speed 4
    EnemyAt(eng::Vec3(50, 1.6f, 10));
    Step(2);
    eng::Transform& cam = con().camera->transform();
    // One drag step of 60 px up and 60 px right: 2 degrees of pitch and 1.5 of yaw, at most.
    const eng::Vec2 c = Centre();
    eng::Input::PointerDown(0, c);
    Step();
    eng::Input::PointerMove(0, c + eng::Vec2(100, 100));
    Step();
    const eng::Vec3 e = cam.localEulerAngles();
    // Finger up looks up (negative pitch), finger right looks right.
    EXPECT_GT(e.x, 355.0f);
    EXPECT_LT(e.x, 360.0f);
    EXPECT_GT(e.y, 0.0f);
    EXPECT_LE(e.y, 1.5f + 1e-3f);
    EXPECT_GE(e.x, 360.0f - 2.0f - 1e-3f);
    // The anchor follows the finger, so the view keeps turning a few steps after it stops.
    const eng::Vec3 before = cam.localEulerAngles();
    Step(3);
    EXPECT_GT(cam.localEulerAngles().y, before.y);
    // Dragging on and on stops near the yaw guard of 40 degrees.
    for (int i = 0; i < 200; ++i) {
        eng::Input::PointerMove(0, c + eng::Vec2(100.0f + 60.0f * static_cast<float>(i + 1), 100));
        Step();
    }
    const float yaw = cam.localEulerAngles().y;
    EXPECT_GE(yaw, 40.0f);
    EXPECT_LT(yaw, 42.0f);
    // The gun's turning node goes along with the camera.
    EXPECT_NEAR(con().RotateTrans->transform().localEulerAngles().y, yaw, 0.5f);
    Release(c);
}

TEST_F(GunSetup, ReleaseOverAButtonKeepsTheHold) {
    EnterBattle();
    eng::GameObject* reload = ui().btn_Huandan.get();
    ASSERT_NE(reload, nullptr);
    const eng::Rect r = eng::RectLayout::ScreenRect(reload->transform());
    const eng::Vec2 onButton(r.x + r.width / 2, r.y + r.height / 2);
    Press(Centre());
    Step();
    EXPECT_TRUE(con().isTouchDown);
    eng::Input::PointerMove(0, onButton);
    Step();
    Release(onButton);
    Step();
    EXPECT_TRUE(con().isTouchDown) << "a release over a control does not end the hold";
    Press(Centre());
    Release(Centre());
    EXPECT_FALSE(con().isTouchDown);
}

}  // namespace
}  // namespace battle_test
