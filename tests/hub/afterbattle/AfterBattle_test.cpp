#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/Settings.h"
#include "game/arsenal/UiNewEquip.h"
#include "game/core/Data.h"
#include "game/core/DateText.h"
#include "game/core/GunType.h"
#include "game/economy/UIBalancePanel.h"
#include "tests/hub/HubFixture.h"
#include "tests/support/CaseName.h"

namespace hub {
namespace {

using ClassEnum::UIType;

// The first hub entered after a battle, through the hub's start button, the
// battle scene, the result screen and back.
class AfterBattle : public HubFixture {
protected:
    // Starts the hub's battle, ends it won, collects on the result screen and
    // steps until the hub is back; then records what opens, frame by frame.
    void WinABattle() {
        ASSERT_TRUE(StepUntilUncovered()) << "the advert after the last battle";
        ASSERT_TRUE(TapHub("GoStartBtn/SlierButton"));
        const std::string battle = Data::GetSceneData(gm().SceneIndex)->SceneName;
        ASSERT_TRUE(StepUntilScene(battle)) << "the battle never started";
        Step(2);
        gm().GameOver(true);
        ASSERT_TRUE(StepUntilScene("BalanceScene", 200));
        StepSeconds(0.7);
        eng::GameObject* screen = Find("Canvas/UIBalancePanel");
        ASSERT_NE(screen, nullptr);
        screen->GetComponent<UIBalancePanel>()->OnceGet();
        opened_.clear();
        ASSERT_TRUE(StepUntilScene("StartScene", 400));
    }
    // Steps for `seconds` of game time, noting each pop-up the frame it turns up.
    void Watch(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            for (UIType t : {UIType::OfflineEarningsPanel, UIType::UIMoneyPanel, UIType::UIThanksPanel}) {
                const bool up = Up(t);
                if (up && !was_[static_cast<int>(t)]) opened_.push_back(t);
                was_[static_cast<int>(t)] = up;
            }
            Step();
        }
    }
    static bool Up(UIType t) {
        UiBasic* p = ui().GetUibasic(t);
        return p && p->gameObject()->activeInHierarchy();
    }
    static void CloseAll() {
        for (UIType t : {UIType::OfflineEarningsPanel, UIType::UIMoneyPanel, UIType::UIThanksPanel})
            if (UiBasic* p = ui().GetUibasic(t); p && p->gameObject()->activeSelf()) p->Close();
    }
    std::vector<UIType> opened_;
    bool was_[64] = {};
};

TEST_F(AfterBattle, AWonBattleBringsTheFlyInThenEachPopUpOnceInItsOrder) {
    const std::time_t away = wallClock_.now - 30 * 60;
    SeedSave([away](PlayerInfo& p) {
        p.wave = 6;  // winning makes it 7: rate-us is due
        p.HaveMark = false;
        p.OffLineDate = DateText::Format(away);  // half an hour away from the game
    });
    // No video to double the offline gold with: no offer when the game starts.
    eng::Settings::Set("ads.mode", "unavailable");
    BootToHub();
    Watch(0.5);
    EXPECT_TRUE(opened_.empty());
    CloseAll();
    eng::Settings::Set("ads.mode", "ready");
    WinABattle();
    EXPECT_EQ(save().wave, 7);
    Watch(0.1);
    // The offline offer opens with the hub, the fly-in 0.02 s later, rate-us 0.04 s later.
    EXPECT_EQ(opened_, (std::vector<UIType>{UIType::OfflineEarningsPanel, UIType::UIMoneyPanel,
                                            UIType::UIThanksPanel}));
    EXPECT_EQ(gm().Offlineearnings, 300) << "thirty whole minutes";
    EXPECT_TRUE(save().HaveMark) << "asked once per save";
    eng::GameObject* banner = HubPart("_OpenNewWaveTran");
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->activeSelf()) << "the new level is announced";
    EXPECT_LT(banner->transform().localPosition().x, 0) << "still sliding in";
    Watch(0.5);
    EXPECT_NEAR(banner->transform().localPosition().x, 0, 1) << "in the middle after 0.5 s";
    Watch(3.6);
    EXPECT_FALSE(banner->activeSelf()) << "gone to the right after its rest";
    // The pointing hand presses the start button on the early levels.
    eng::GameObject* hand = HubPart("GoStartBtn/_waveGuide");
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->activeInHierarchy());

    // A second won battle in the same run: the fly-in only.
    CloseAll();
    WinABattle();
    Watch(0.5);
    EXPECT_EQ(opened_, (std::vector<UIType>{UIType::UIMoneyPanel}));
    EXPECT_FALSE(HubPart("_OpenNewWaveTran")->activeSelf() &&
                 HubPart("_OpenNewWaveTran")->transform().localPosition().x > 0)
        << "a new banner starts on the left";
}

struct GiftCase {
    const char* what;
    bool owned;
    friend void PrintTo(const GiftCase& c, std::ostream* os) { *os << c.what; }
};

class GiftGun : public AfterBattle, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(GiftGun, LevelElevenGivesGunFourAfterOneAndAHalfSecondsUnlessItIsOwned) {
    const bool owned = GetParam().owned;
    SeedSave([owned](PlayerInfo& p) {
        p.wave = 10;
        p.HaveMark = true;
        std::erase_if(p.weaponDatas, [](const ClassEnum::WeaponData& w) { return w.id == 4; });
        if (owned) p.weaponDatas.emplace_back(4, 1, 1);
    });
    BootToHub();
    Watch(0.5);
    CloseAll();
    WinABattle();
    ASSERT_EQ(save().wave, 11);
    Watch(1.4);
    EXPECT_FALSE(Up(UIType::UiNewEquip)) << "not before 1.5 s";
    Watch(0.2);
    EXPECT_EQ(Up(UIType::UiNewEquip), !owned);
    if (!owned) {
        auto* panel = dynamic_cast<UiNewEquip*>(ui().GetUibasic(UIType::UiNewEquip));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->id, 4);
        StepSeconds(1);
        ASSERT_TRUE(StepUntilUncovered()) << "the advert after the battle";
        ASSERT_TRUE(Tap(panel->_getbutton->gameObject())) << "equip now";
        EXPECT_EQ(save().HandA, 4);
        EXPECT_EQ(HubText("GunCard/WeaponName"), GunTypeName(Data::GetGunRow(4)->gunType))
            << "the hub's gun card shows the gun now in hand";
        EXPECT_EQ(HubText("GunCard/WeaponLv"), "LV:1");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, GiftGun,
                         ::testing::Values(GiftCase{.what = "not owned", .owned = false},
                                           GiftCase{.what = "owned", .owned = true}),
                         eng::test::NameCase());

}  // namespace
}  // namespace hub
