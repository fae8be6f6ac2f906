// The gun in Hero mode: the run's spare magazines, the endless pistol and the
// swap the gun asks for itself.
#include "game/core/EventManager.h"
#include "tests/battle/BattleFixture.h"

namespace battle_test {
namespace {

// HeroData() returns a pointer to the struct's own data, so each magazine the gun takes shows at
// once in run.data.bulletcount.
struct HeroRun : IHeroChainLink {
    ClassEnum::HeroData data;
    ClassEnum::HeroData* HeroData() override { return &data; }
    float PlayerHp() override { return 0; }
    int HandGunId() override { return 0; }
    int RoundsInClip() override { return 0; }
};

class HeroGun : public BattleFixture {
protected:
    // run is a member of this fixture and dies with it, so the link must not keep pointing at it.
    // Null replaces it after the base has taken the battle down.
    void TearDown() override {
        BattleFixture::TearDown();
        CoreServices::Install(static_cast<IHeroChainLink*>(nullptr));
    }
    // The link and the mode go in before EnterBattle because the gun takes its first clip while
    // the battle is entered: 2 magazines leave 1.
    void EnterHero(int handA, int magazines) {
        run.data.bulletcount = magazines;
        CoreServices::Install(&run);
        gm().gameType = ClassEnum::GameType::Hero;
        EnterBattle([handA](PlayerInfo& p) {
            p.HandA = handA;
            p.HandB = 1;
        });
        gm().IsOpenCamearRo = true;  // the skill pick is over
    }
    HeroRun run;
};

TEST_F(HeroGun, ReloadSpendsOneMagazineEvenOnAFullClipAndNeverTwiceForOneReload) {
    EnterHero(1, 2);
    EXPECT_EQ(run.data.bulletcount, 1) << "the first clip of a run takes a magazine";
    EXPECT_EQ(con().ShowGunbullet, con().Gunbullet);
    EventManager::Send("btn_HuandanDown");
    EXPECT_TRUE(con().isHuanDan);
    EXPECT_EQ(run.data.bulletcount, 0);
    // Another request while this reload runs reloads nothing and costs nothing.
    run.data.bulletcount = 1;
    // The count was put back to 1 first, since at 0 a refusal could come from having no magazine.
    con().ToHuandan();
    EXPECT_EQ(run.data.bulletcount, 1);
}

TEST_F(HeroGun, PistolThirteenNeverEmptiesItsClip) {
    EnterHero(13, 1);
    const int before = con().ShowGunbullet;
    eng::Input::PointerDown(0, Centre());
    StepSeconds(1.5);
    EXPECT_EQ(con().ShowGunbullet, before);
    EXPECT_EQ(AmmoText(), "--/--");
    // The hits prove the pistol fired, so the unchanged count is not that of an idle gun.
    EXPECT_GE(enemy->hits.size(), 3u);
}

TEST_F(HeroGun, AnEmptyClipWithoutMagazinesAsksForTheSwapGun) {
    EnterHero(5, 0);
    // With one round left and no magazine, the first shot empties the clip.
    con().ShowGunbullet = 1;
    eng::Input::PointerDown(0, Centre());
    for (int i = 0; i < 60 && !con().swapping(); ++i) Step();
    EXPECT_TRUE(con().swapping()) << "the gun sent btn_SwappedGunsDown";
    EXPECT_FALSE(con().isHuanDan);
}

}  // namespace
}  // namespace battle_test
