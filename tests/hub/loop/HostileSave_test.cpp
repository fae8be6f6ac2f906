// A save written by someone who set every number as high as it goes. The
// loader brings each into what the rules and the tables allow; the game then
// plays on it as on any save. CI runs this under ASan and UBSan, where an
// overflow or a cast out of range stops the test.
#include <climits>

#include "bench/support/ScriptedAimer.h"
#include "engine/core/JsonTypes.h"
#include "game/arsenal/CardPanel.h"
#include "game/arsenal/UpgradeManager.h"
#include "game/battle/display/UICon.h"
#include "game/core/Data.h"
#include "game/core/MyGame.h"
#include "game/core/services/ChestLinks.h"
#include "game/economy/OfflineEarningsPanel.h"
#include "game/economy/UIBalancePanel.h"
#include "tests/hub/HubFixture.h"

namespace hub {
namespace {

void EveryNumberAtItsTop(eng::OrderedJson& j) {
    if (j.is_number_integer()) j = INT_MAX;
    if (j.is_number_float()) j = 1e39;  // past the float range too
    if (j.is_object() || j.is_array())
        for (auto& e : j) EveryNumberAtItsTop(e);
}

class HostileSave : public HubFixture {
protected:
    void SeedTopSave() {
        PlayerInfo p;
        SaveManangr::NewGameValues(p, wallClock_.now);
        p.weaponDatas.emplace_back(5, 3, 2);
        // Every list a played game fills, so that each entry is set too.
        p.SectionInfo_Simple = {16, 4};
        p.SectionInfo_Now = {15, 4};
        p.SectionInfo_Hard = {3};
        p.SectionReward = {6, 0};
        p.TalentLevelList.assign(6, 0);
        p.ParticleUnlock.assign(Data::ParticleData().size(), 0);
        p.ParticleNowTarget.assign(Data::ParticleData().size(), 0);
        p.DiceRewardEveryBrick.assign(28, 1);
        p.EquipLevelList.assign(5, 1);
        p.GridLevelList.assign(19, 1);
        p.EquipList.assign(7, 3);  // more than the equipped set holds
        p.GridList.assign(25, 1);  // more than the bag holds
        p.boxDatas[0].Id = 2;      // a chest counting down
        p.boxDatas[0].Min = 5;
        auto j = eng::OrderedJson::parse(eng::WriteRecord(p));
        EveryNumberAtItsTop(j);
        ASSERT_TRUE(
            eng::Storage::WriteAtomic(eng::Storage::DataDir() + "/VzData", IOhelper::Encrypt(j.dump())));
    }
    CardPanel* Reveal() { return ui().GetUibasic<CardPanel>(ClassEnum::UIType::CardShowPanel); }
};

TEST_F(HostileSave, EveryNumberAtTheIntLimitLoadsInRangeAndPlaysABattleATalentAndAChest) {
    SeedTopSave();
    BootToHub();
    // Loaded within the rules: the newest level, the owned guns, the lists' lengths.
    EXPECT_EQ(save().wave, 500);
    EXPECT_EQ(save().HandA, 13);
    EXPECT_EQ(save().EquipList.size(), 5u);
    EXPECT_EQ(save().GridList.size(), 19u);
    for (const auto& w : save().weaponDatas) {
        EXPECT_NE(Data::GetGunRow(w.id), nullptr) << w.id;
        EXPECT_GE(w.lv, 1);
        EXPECT_LE(w.lv, 51);
    }
    EXPECT_EQ(save().boxDatas[0].Id, 0) << "no chest row INT_MAX";
    EXPECT_TRUE(log_.Contains("save: members out of range were brought into range: "));

    // The talents: at the top nothing more is sold; one level below it, the
    // last level goes for the highest price the panel asks.
    ASSERT_TRUE(TapHub("btnUpgrade"));
    StepSeconds(0.5);
    const int top = save().TalentLevelList[3];
    ASSERT_TRUE(TapHub("UpgradeMgr/CardPower/Btn_UpPower"));
    EXPECT_EQ(save().TalentLevelList[3], top);
    EXPECT_EQ(LastTip(), MyGame::GetStrLanguage(STR::Tip_TalentMax));
    EXPECT_EQ(save().gold, INT_MAX);
    save().TalentLevelList[3] = top - 1;
    HubPart("UpgradeMgr")->GetComponent<UpgradeManager>()->FreshInfo();
    const int price = UpgradeManager::Price(Data::TalentData()[3], top - 1);
    ASSERT_GT(price, INT_MAX / 2);
    ASSERT_TRUE(TapHub("UpgradeMgr/CardPower/Btn_UpPower"));
    EXPECT_EQ(save().TalentLevelList[3], top);
    EXPECT_EQ(save().gold, INT_MAX - price);
    EXPECT_EQ(save().UpgradeTalent, INT_MAX) << "the task counter stays at its limit";
    EXPECT_EQ(HubText("UpgradeMgr/CardPower/Txt_PowerLv"), std::to_string(top));
    EXPECT_EQ(HubText("UpgradeMgr/CardPower/Btn_UpPower/Txt_PowerCost"), "MAX") << "nothing more for sale";
    ASSERT_TRUE(TapHub("UpgradeMgr/Btn_Close"));
    StepSeconds(0.5);

    // A chest opened and every card taken in.
    ASSERT_TRUE(IChestReveal::OpenChest(3, 1));
    CardPanel* reveal = Reveal();
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(save().OpenBoxTime, INT_MAX);
    // The save's bought crates open one per hub visit, so the one opened on
    // entering the hub shows first and the chest above waits its turn.
    for (int shown = 0; shown < 2 && reveal->Revealing(); ++shown) {
        StepSeconds(1.5);
        for (size_t k = 0; k < reveal->data.size(); ++k) {
            ASSERT_TRUE(Tap(reveal->cardDatas[k].bg->gameObject())) << "card " << k;
            StepSeconds(0.25);
        }
        ASSERT_TRUE(Tap(reveal->CloseBtn->gameObject()));
        StepSeconds(3);
    }
    EXPECT_FALSE(reveal->Revealing());
    EXPECT_GE(save().gold, INT_MAX - price);
    EXPECT_EQ(save().diamond, INT_MAX) << "diamond cards stop at the limit";

    // This hub offers only the absence before the run, by its own rule (none
    // here): the amount the save holds at the limit is never offered.
    auto* offline = ui().GetUibasic<OfflineEarningsPanel>(ClassEnum::UIType::OfflineEarningsPanel);
    EXPECT_TRUE(offline == nullptr || !offline->gameObject()->activeSelf());
    // The level on the hub's card, won through the real gun.
    ASSERT_TRUE(TapHub("GoStartBtn/SlierButton"));
    ASSERT_TRUE(StepUntilScene(Data::GetSceneData(gm().SceneIndex)->SceneName))
        << "level " << gm()._isselectWave << " in " << world().activeSceneName() << ", tip " << LastTip();
    StepSeconds(1);
    eng::GameObject* display = Find("Canvas/UICon");
    ASSERT_NE(display, nullptr);
    const std::string ammo = display->GetComponent<UICon>()->tex_BulletCount->text;
    EXPECT_EQ(ammo.find('-'), std::string::npos) << "the clip shows " << ammo;
    EXPECT_NE(ammo.find('/'), std::string::npos) << ammo;
    battle_test::GunAimer finger;
    ASSERT_TRUE(PlayUntilResult(&finger, 240)) << "the battle never reached its result";
    EXPECT_TRUE(gm().IsFailure);  // true: won
    StepSeconds(0.7);
    eng::GameObject* screen = Find("Canvas/UIBalancePanel");
    ASSERT_NE(screen, nullptr);
    screen->GetComponent<UIBalancePanel>()->OnceGet();
    ASSERT_TRUE(StepUntilScene("StartScene", 400));
    StepSeconds(1);
    EXPECT_EQ(save().diamond, INT_MAX);
    EXPECT_GE(save().gold, INT_MAX - price);
    EXPECT_EQ(save().wave, 500);

    world().AppQuit();
    const PlayerInfo disk = SavedOnDisk();
    EXPECT_EQ(disk.wave, 500);
    EXPECT_EQ(disk.diamond, INT_MAX);
    EXPECT_EQ(disk.TalentLevelList[3], top) << "the level bought is kept at the next load";
}

}  // namespace
}  // namespace hub
