/*
 * Plays the gun roulette and the talent cards through taps on a booted hub, and reads the outcome
 * from the save, the texts on screen and, for a quit in mid-spin, the file on disk. Save and
 * advert settings are prepared before the boot, so that the hub comes up with them. A spin settles
 * payment and prize at the tap, while the highlight and the pop-up follow as time is stepped. The
 * tests therefore check the save at once and the display after the wait.
 */
#include <ostream>

#include "engine/platform/Settings.h"
#include "game/arsenal/GetGunManager.h"
#include "game/arsenal/UpgradeManager.h"
#include "game/core/EventManager.h"
#include "game/economy/UIRewardPanel.h"
#include "game/hub/HubRules.h"
#include "tests/hub/HubFixture.h"
#include "tests/support/CaseName.h"

namespace arsenal {
namespace {

// The gun roulette and the talents, driven by taps on the real hub.
class SubPanels : public hub::HubFixture {
protected:
    // These paths start at the canvas, as Tap, Shown and TextAt need them. HubText, TapHub and
    // HubPart take paths from the hub, such as "GetGunMgr/...".
    static constexpr const char* kRoulette = "Canvas/UiMainPanel/GetGunMgr/";
    static constexpr const char* kTalents = "Canvas/UiMainPanel/UpgradeMgr/";
    template <class F>
    void OpenRoulette(F edit) {
        // The order matters: the save must be in place before the hub boots from it, and the store
        // button exists once the hub is up.
        SeedSave(edit);
        BootToHub();
        ASSERT_TRUE(TapHub("btnStore"));
        StepSeconds(0.4);
    }
    // The component is looked up again at each call and dereferenced unchecked, so the hub must be
    // booted before this is used.
    GetGunManager& roulette() { return *HubPart("GetGunMgr")->GetComponent<GetGunManager>(); }
    UpgradeManager& talents() { return *HubPart("UpgradeMgr")->GetComponent<UpgradeManager>(); }
    // This is null as long as no reward has been shown, which the refused spin relies on.
    UIRewardPanel* popup() { return ui().GetUibasic<UIRewardPanel>(ClassEnum::UIType::UIRewardPanel); }
    // The mask covers the roulette from the start of a spin until its pop-up is closed, so it
    // stands for "busy" in these tests.
    bool RouletteMasked() const { return Shown(std::string(kRoulette) + "Mask"); }
    // Lets a spin run its ten hops and its blink.
    void Spin() { StepSeconds(2.4); }
};

// One way to pay for a spin: what the save holds before, the tab and button to tap, and what must
// be left after. GoogleTest prints a failing case through PrintTo, here as its short description.
struct SpinCase {
    const char* what;
    int adTickets, diamondTickets, diamonds;
    bool diamondTab;
    const char* button;
    int adAfter, diamondTicketsAfter, diamondsAfter;
    friend void PrintTo(const SpinCase& c, std::ostream* os) { *os << c.what; }
};
class RouletteSpin : public SubPanels, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(RouletteSpin, ASpinIsPaidThenGrantsTheGunUnderItsLastHopThroughThePopUp) {
    const SpinCase& c = GetParam();
    OpenRoulette([&](PlayerInfo& p) {
        p.AdTicketCount = c.adTickets;
        p.DiamondTicketCount = c.diamondTickets;
        p.diamond = c.diamonds;
    });
    if (c.diamondTab) {
        ASSERT_TRUE(Tap(std::string(kRoulette) + "Tabs/TogDiamond"));
    }
    ASSERT_TRUE(Tap(std::string(kRoulette) + c.button)) << c.button;
    // No time has been stepped since the tap, so this shows that the price is taken at the start
    // and not when the wheel stops.
    EXPECT_EQ(save().AdTicketCount, c.adAfter);
    EXPECT_EQ(save().DiamondTicketCount, c.diamondTicketsAfter);
    EXPECT_EQ(save().diamond, c.diamondsAfter);
    EXPECT_TRUE(RouletteMasked());
    const std::string counter = c.diamondTab ? "GetGunMgr/GoDiamondTicketCount/DiamondTicketCount"
                                             : "GetGunMgr/GoAdTicketCount/AdTicketCount";
    EXPECT_EQ(HubText(counter), "X" + std::to_string(c.diamondTab ? c.diamondTicketsAfter : c.adAfter))
        << "the counter shows the ticket spent as the spin starts";
    Spin();
    const int gun = roulette().lastSpinGun();
    const std::vector<int>& tab = c.diamondTab ? roulette().DiamondGunID : roulette().AdGunID;
    ASSERT_NE(std::find(tab.begin(), tab.end(), gun), tab.end()) << "a gun of the spun tab";
    // The highlight ends on the button of that gun.
    const auto& buttons = c.diamondTab ? roulette().DiamondGunBtns : roulette().AdGunBtns;
    // The gun ids and the buttons are parallel lists: a gun third in the id list belongs to the
    // third button. The check above rules out a gun that is not in the list, for which this index
    // would run past the end.
    const size_t at = static_cast<size_t>(std::find(tab.begin(), tab.end(), gun) - tab.begin());
    EXPECT_NEAR(roulette().Image_Select->transform().position().x, buttons[at]->transform().position().x,
                0.5f);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->rewardType(), ClassEnum::eRewardType::Gun);
    // For a gun reward the count field carries the gun's id, not an amount.
    EXPECT_EQ(popup()->rewardCount(), gun);
    const ClassEnum::WeaponData* owned = HubRules::OwnedGun(save(), gun);
    ASSERT_NE(owned, nullptr) << "the gun is the player's";
    EXPECT_TRUE(RouletteMasked()) << "no second spin until the pop-up closes";
    popup()->OnGetClick();
    // The mask goes away some time after the click, so the closing gets time to finish.
    StepSeconds(1.5);
    EXPECT_FALSE(RouletteMasked());
    if (c.diamondTab) {
        EXPECT_EQ(HubText("GetGunMgr/GoDiamondTicketCount/DiamondTicketCount"),
                  "X" + std::to_string(c.diamondTicketsAfter));
    } else {
        EXPECT_EQ(HubText("GetGunMgr/GoAdTicketCount/AdTicketCount"), "X" + std::to_string(c.adAfter));
    }
}
TEST_P(RouletteSpin, QuittingMidSpinKeepsThePaymentAndThePrize) {
    const SpinCase& c = GetParam();
    OpenRoulette([&](PlayerInfo& p) {
        p.AdTicketCount = c.adTickets;
        p.DiamondTicketCount = c.diamondTickets;
        p.diamond = c.diamonds;
        p.weaponDatas = {{13, 1, 1}};
    });
    if (c.diamondTab) {
        ASSERT_TRUE(Tap(std::string(kRoulette) + "Tabs/TogDiamond"));
    }
    ASSERT_TRUE(Tap(std::string(kRoulette) + c.button)) << c.button;
    // The prize is known as soon as the spin starts. The id is copied here because the relaunch
    // replaces the roulette it is read from.
    const int gun = roulette().lastSpinGun();
    // The same four checks run on two saves: the one in the file right after the tap, and the one
    // the restarted game has loaded.
    const auto check = [&](const PlayerInfo& p, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(p.AdTicketCount, c.adAfter);
        EXPECT_EQ(p.DiamondTicketCount, c.diamondTicketsAfter);
        EXPECT_EQ(p.diamond, c.diamondsAfter);
        EXPECT_NE(HubRules::OwnedGun(p, gun), nullptr);
    };
    check(SavedOnDisk(), "on disk as the spin starts");
    // Half a second of a spin that takes about 2.4 s, so the game quits well before the pop-up.
    StepSeconds(0.5);
    ASSERT_TRUE(RouletteMasked()) << "still spinning";
    Relaunch();
    check(save(), "after the game is started again");
}
// The diamond ticket case starts with two so that one is left, which tells spending one from
// emptying the count. The diamond case holds exactly the price, 200, and ends at 0.
INSTANTIATE_TEST_SUITE_P(
    Payments, RouletteSpin,
    ::testing::Values(SpinCase{"an advert ticket", 1, 0, 0, false, "Btn_TicketAd", 0, 0, 0},
                      SpinCase{"a diamond ticket", 0, 2, 0, true, "Btn_TicketDiamond", 0, 1, 0},
                      SpinCase{"two hundred diamonds", 0, 0, 200, true, "Btn_Diamond", 0, 0, 0}),
    eng::test::NameCase());

TEST_F(SubPanels, OneHundredNinetyNineDiamondsBuyNoSpin) {
    OpenRoulette([](PlayerInfo& p) {
        // One short of the price of 200, with no ticket that could pay instead.
        p.diamond = 199;
        p.DiamondTicketCount = 0;
    });
    ASSERT_TRUE(Tap(std::string(kRoulette) + "Tabs/TogDiamond"));
    ASSERT_TRUE(Tap(std::string(kRoulette) + "Btn_Diamond"));
    EXPECT_EQ(save().diamond, 199);
    EXPECT_FALSE(RouletteMasked());
    EXPECT_EQ(LastTip(), MyGame::GetStrLanguage(STR::TiP_DiamondNotEnough));
    // The time of a whole spin passes, so that a prize granted in spite of the refusal would have
    // shown its pop-up by now.
    Spin();
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(SubPanels, AnAdvertSpinStartsWhenTheVideoPays) {
    // The video lasts one second, well inside the five allowed for the wait below.
    eng::Settings::Set("ads.video_seconds", "1");
    OpenRoulette([](PlayerInfo& p) { p.AdTicketCount = 0; });
    ASSERT_TRUE(Shown(std::string(kRoulette) + "Btn_Ad"));
    ASSERT_FALSE(Shown(std::string(kRoulette) + "Btn_TicketAd"));
    ASSERT_TRUE(Tap(std::string(kRoulette) + "Btn_Ad"));
    // The code left in the game manager tells which panel asked for the video, and so who is to be
    // paid when it ends.
    EXPECT_EQ(gm().WhitchAds, GetGunManager::kVideoCode);
    EXPECT_FALSE(RouletteMasked()) << "nothing spins before the video pays";
    ASSERT_TRUE(StepUntil([&] { return RouletteMasked(); }, 5));
    Spin();
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->rewardCount(), roulette().lastSpinGun());
}

TEST_F(SubPanels, TheTicketButtonGivesWayToTheVideoOnceTheLastTicketIsSpent) {
    OpenRoulette([](PlayerInfo& p) { p.AdTicketCount = 1; });
    EXPECT_FALSE(Shown(std::string(kRoulette) + "Btn_Ad"));
    ASSERT_TRUE(Tap(std::string(kRoulette) + "Btn_TicketAd"));
    Spin();
    // The pop-up is closed before the buttons are looked at, since the roulette stays masked until
    // then.
    popup()->OnGetClick();
    StepSeconds(1.5);
    EXPECT_TRUE(Shown(std::string(kRoulette) + "Btn_Ad"));
    EXPECT_FALSE(Shown(std::string(kRoulette) + "Btn_TicketAd"));
}

TEST_F(SubPanels, TappingAnOwnedGunTakesItInHandAndMovesTheMark) {
    OpenRoulette([](PlayerInfo& p) {
        p.HandA = 13;
        p.weaponDatas = {{13, 3, 1}, {14, 2, 1}};
    });
    const auto& ids = roulette().AdGunID;
    // The buttons are named by their place in the id list and not by gun id, so the path is built
    // from the list and survives a new order of guns.
    const auto index = [&](int id) {
        return std::to_string(std::find(ids.begin(), ids.end(), id) - ids.begin());
    };
    const std::string xdm = std::string(kRoulette) + "AdGunRoot/Gun" + index(13);
    const std::string m4 = std::string(kRoulette) + "AdGunRoot/Gun" + index(14);
    EXPECT_EQ(TextAt(xdm + "/GunLv"), "Lv:3");
    EXPECT_TRUE(Shown(xdm + "/Using"));
    ASSERT_TRUE(Tap(m4));
    EXPECT_EQ(save().HandA, 14);
    EXPECT_TRUE(Shown(m4 + "/Using"));
    EXPECT_FALSE(Shown(xdm + "/Using"));
    // A gun not owned only clicks.
    const std::string notOwned = std::string(kRoulette) + "AdGunRoot/Gun" + index(5);
    EXPECT_EQ(TextAt(notOwned + "/GunLv"), "Lv:0");
    ASSERT_TRUE(Tap(notOwned));
    // The gun in hand is still 14, so a tap on a gun at level 0 changes nothing in the save.
    EXPECT_EQ(save().HandA, 14);
    // Closing the roulette brings the new gun to the gun card.
    ASSERT_TRUE(Tap(std::string(kRoulette) + "Btn_Close"));
    EXPECT_EQ(HubText("GunCard/WeaponName"), "M4A1");
    EXPECT_EQ(HubText("GunCard/WeaponLv"), "LV:2");
}

// ---- talents ----

TEST_F(SubPanels, ATalentLevelCostsItsPriceAndRaisesTheCombatPower) {
    SeedSave([](PlayerInfo& p) {
        p.gold = 2000;
        p.fighting = 10;
        // The power talent is the fourth entry. It starts at level 2, so that both the base price
        // and the rise per level count in the figures below.
        p.TalentLevelList = {0, 0, 0, 2, 0, 0};
    });
    BootToHub();
    ASSERT_TRUE(TapHub("btnUpgrade"));
    StepSeconds(0.4);
    const TalentData& power = Data::TalentData()[3];
    // A level costs the base price plus the rise times the level already held. With a base of 100
    // and a rise of 50, going from 2 to 3 would cost 200.
    const int price = power.Money + 2 * power.AddMoney;
    EXPECT_EQ(HubText("UpgradeMgr/CardPower/Btn_UpPower/Txt_PowerCost"), std::to_string(price));
    EXPECT_EQ(HubText("UpgradeMgr/CardPower/Txt_PowerValue"), "+" + std::to_string(2 * power.Add) + "%");
    ASSERT_TRUE(TapHub("UpgradeMgr/CardPower/Btn_UpPower"));
    EXPECT_EQ(save().TalentLevelList[3], 3);
    EXPECT_EQ(save().gold, 2000 - price);
    // Combat power grows by the gold spent, not by the talent's own percentage.
    EXPECT_EQ(save().fighting, 10 + price);
    EXPECT_EQ(save().UpgradeTalent, 1);
    EXPECT_EQ(HubText("UpgradeMgr/CardPower/Txt_PowerLv"), "3");
    // Not enough gold for the next: the literal tip, nothing spent.
    save().gold = power.Money + 3 * power.AddMoney - 1;
    ASSERT_TRUE(TapHub("UpgradeMgr/CardPower/Btn_UpPower"));
    EXPECT_EQ(save().TalentLevelList[3], 3);
    EXPECT_EQ(LastTip(), "Sorry!Your money is not enough!");
}

TEST_F(SubPanels, TheVideoRaisesHealthPowerAndGoldByOne) {
    eng::Settings::Set("ads.video_seconds", "1");
    // The six levels all differ, so the result shows which entries moved: the first, fourth and
    // fifth go from 1, 4 and 5 to 2, 5 and 6, and the others stay.
    SeedSave([](PlayerInfo& p) { p.TalentLevelList = {1, 2, 3, 4, 5, 6}; });
    BootToHub();
    ASSERT_TRUE(TapHub("btnUpgrade"));
    StepSeconds(0.4);
    ASSERT_TRUE(TapHub("UpgradeMgr/Btn_UpgradeAll"));
    EXPECT_EQ(gm().WhitchAds, UpgradeManager::kVideoCode);
    // The counter goes up once for each talent raised, so 3 means that the video has paid in full.
    ASSERT_TRUE(StepUntil([&] { return save().UpgradeTalent == 3; }, 5));
    EXPECT_EQ(save().TalentLevelList, (std::vector<int>{2, 2, 3, 5, 6, 6}));
    EXPECT_EQ(HubText("UpgradeMgr/CardHp/Txt_HpLv"), "2");
    EXPECT_EQ(HubText("UpgradeMgr/CardGold/Txt_GoldLv"), "6");
}

TEST_F(SubPanels, WithNoVideoTheTalentButtonOnlySaysSo) {
    eng::Settings::Set("ads.mode", "unavailable");
    BootToHub();
    ASSERT_TRUE(TapHub("btnUpgrade"));
    StepSeconds(0.4);
    ASSERT_TRUE(TapHub("UpgradeMgr/Btn_UpgradeAll"));
    EXPECT_EQ(LastTip(), MyGame::GetStrLanguage(STR::Ad_Hit));
    // The refusal comes before the request is noted, so no later video could be taken for this
    // panel's.
    EXPECT_NE(gm().WhitchAds, UpgradeManager::kVideoCode);
}

}  // namespace
}  // namespace arsenal
