/*
 * Taps the hub's buttons by their path, as a player would, and checks which panel opens, which
 * tracking event is sent and which flags change. Panels without a prefab are accepted as long as
 * the hub logs a message and stays usable, so most checks branch on the prefab table. The later
 * tests follow the advert-diamond button from its two conditions, a ready video and a network,
 * through the request to the payout, and also without any advertising object.
 */
#include <optional>
#include <ostream>

#include "engine/platform/Settings.h"
#include "game/core/EventManager.h"
#include "game/core/ResourceMananger.h"
#include "tests/hub/HubFixture.h"
#include "tests/support/CaseName.h"

namespace hub {
namespace {

using ClassEnum::UIType;

// Every button of the hub that opens a panel, tapped as a player would.
struct OpenerCase {
    const char* what;
    const char* button;  // path under the hub
    UIType panel;
    // Empty when the tap must send no event at all.
    std::optional<AttributionEventType> tracked;
    friend void PrintTo(const OpenerCase& c, std::ostream* os) { *os << c.what; }
};
class HubOpener : public HubFixture, public ::testing::WithParamInterface<OpenerCase> {};

TEST_P(HubOpener, EachButtonOpensItsPanelOrSaysThePanelIsMissing) {
    const OpenerCase& c = GetParam();
    BootToHub();
    // Booting may log and track things of its own, so both records are emptied right before the
    // tap.
    log_.Clear();
    attribution_.events.clear();
    ASSERT_TRUE(TapHub(c.button));
    // Has to stop the test on a mismatch, since the next check reads the first event.
    ASSERT_EQ(attribution_.events.size(), c.tracked ? 1u : 0u);
    if (c.tracked) {
        EXPECT_EQ(attribution_.events[0].id, *c.tracked);
    }
    EXPECT_EQ(world().activeSceneName(), "StartScene");
    // A panel of a later issue has no prefab yet: the hub says so and stays usable.
    if (ResourceMananger::maps().UIPrefabDic.count(c.panel)) {
        UiBasic* panel = ui().GetUibasic(c.panel);
        ASSERT_NE(panel, nullptr) << ClassEnum::UITypeName(c.panel);
        EXPECT_TRUE(panel->gameObject()->activeSelf());
        // An open panel pauses the game activity. In the other branch the flag must stay false, or
        // the hub would be left paused with no panel to close.
        EXPECT_TRUE(gm()._IsStopGameActivity);
    } else {
        EXPECT_TRUE(log_.Contains("未包含此ui对象")) << ClassEnum::UITypeName(c.panel);
        EXPECT_EQ(ui().GetUibasic(c.panel), nullptr);
        EXPECT_FALSE(gm()._IsStopGameActivity);
    }
}
// Both plus buttons lead to the same purchase panel. The last case uses an unnamed player, the
// counterpart of the named one tested further down.
INSTANTIATE_TEST_SUITE_P(
    Buttons, HubOpener,
    ::testing::Values(
        OpenerCase{"settings", "setting", UIType::UISettingPanel, {}},
        OpenerCase{"build", "BuildGun", UIType::UIBuildGunPanel, AttributionEventType::BuildGunBtn},
        OpenerCase{"dice", "Dice", UIType::UIDicePanel, AttributionEventType::DictButton},
        OpenerCase{"wheel", "zhuanpan", UIType::UIPrizePanel, AttributionEventType::PrizeButton},
        OpenerCase{"tasks", "btnMission", UIType::UITaskPanel, AttributionEventType::TaskButton},
        OpenerCase{"sign in", "btnSignIn", UIType::UISignInPanel, {}},
        OpenerCase{"effect shop", "btnParShop", UIType::UIParShopPanel, {}},
        OpenerCase{"gold plus", "GoldBar/ADDGlod", UIType::UIPurchasePanel, {}},
        OpenerCase{"diamond plus", "DiamondBar/ADDDiamond", UIType::UIPurchasePanel, {}},
        OpenerCase{"rank card of a new player", "rank", UIType::RankPanel, {}}),
    eng::test::NameCase());

class HubOpeners : public HubFixture {};

TEST_F(HubOpeners, TheBuildAndDiceEventsCarryTheirTableDescriptions) {
    BootToHub();
    ASSERT_TRUE(TapHub("BuildGun"));
    ASSERT_TRUE(TapHub("Dice"));
    // The events are kept in the order of the taps, so index 0 belongs to the build button and
    // index 1 to the dice.
    ASSERT_EQ(attribution_.events.size(), 2u);
    EXPECT_EQ(attribution_.events[0].pairs,
              (IAttributionLink::Pairs{{"id", Data::GetEventData(AttributionEventType::BuildGunBtn)->Des}}));
    EXPECT_EQ(attribution_.events[1].pairs,
              (IAttributionLink::Pairs{{"id", Data::GetEventData(AttributionEventType::DictButton)->Des}}));
}

TEST_F(HubOpeners, TheShopButtonClearsTheShopBadgeFlag) {
    BootToHub();
    // The flag has to be up after the boot, or the check after the tap would prove nothing.
    ASSERT_TRUE(gm().ShowParRed);
    ASSERT_TRUE(TapHub("btnParShop"));
    EXPECT_FALSE(gm().ShowParRed);
}

TEST_F(HubOpeners, TheGoldAndDiamondPlusShowTheCountersInFullFirst) {
    SeedSave([](PlayerInfo& p) {
        p.gold = 15300;
        p.diamond = 2400;
    });
    BootToHub();
    // 15300 is shortened to 15.30K at first; the tap has to switch the counter to the full number.
    ASSERT_EQ(HubText("GoldBar/gold"), "15.30K");
    ASSERT_TRUE(TapHub("GoldBar/ADDGlod"));
    EXPECT_EQ(HubText("GoldBar/gold"), "15300");
    ASSERT_TRUE(TapHub("DiamondBar/ADDDiamond"));
    EXPECT_EQ(HubText("DiamondBar/Diamond"), "2400");
}

TEST_F(HubOpeners, OnceNamedTheRankCardStillOpensTheBoard) {
    SeedSave([](PlayerInfo& p) { p.IsModifyPlayerData = true; });
    BootToHub();
    log_.Clear();
    ASSERT_TRUE(TapHub("rank"));
    if (ResourceMananger::maps().UIPrefabDic.count(UIType::RankPanel)) {
        ASSERT_NE(ui().GetUibasic(UIType::RankPanel), nullptr);
        // A player who has already been named must not be sent to the profile editor.
        EXPECT_EQ(ui().GetUibasic(UIType::UiPlayerDataPanel), nullptr);
    } else {
        EXPECT_TRUE(log_.Contains("未包含此ui对象"));
    }
}

TEST_F(HubOpeners, TheRankButtonWaitsForTheClickLock) {
    BootToHub();
    gm().CanClick = false;
    log_.Clear();
    ASSERT_TRUE(TapHub("rank"));
    // The click sound proves that the tap arrived. Neither a panel nor the message for a missing
    // one may follow, so the test holds with or without the prefab.
    EXPECT_GE(Playing(DBMusic::Clik), 1);
    EXPECT_EQ(ui().GetUibasic(UIType::RankPanel), nullptr);
    EXPECT_FALSE(log_.Contains("未包含此ui对象"));
}

// The advert-diamond button: a video, then the network, then the request.
struct AdDiamondCase {
    const char* what;
    const char* adsMode;
    bool reachable;
    STR tip;  // shown instead of a video; Ad_Hit for none expected below
    // True when the tap should lead to a video request; the tip is then left unchecked.
    bool requested;
    friend void PrintTo(const AdDiamondCase& c, std::ostream* os) { *os << c.what; }
};
class HubAdDiamond : public HubFixture, public ::testing::WithParamInterface<AdDiamondCase> {};

TEST_P(HubAdDiamond, TheFreeButtonAsksForAVideoOnlyWithOneReadyAndANetwork) {
    const AdDiamondCase& c = GetParam();
    // Both settings are in place before the boot, so the hub starts under the conditions of the
    // case.
    eng::Settings::Set("ads.mode", c.adsMode);
    eng::Settings::Set("reachable", c.reachable ? "true" : "false");
    BootToHub();
    // Zeroed first, so 107 afterwards can only come from this tap.
    gm().WhitchAds = 0;
    ASSERT_TRUE(TapHub("ADDDiamondDown"));
    EXPECT_EQ(gm().WhitchAds, c.requested ? 107 : 0);
    if (!c.requested) {
        EXPECT_EQ(LastTip(), MyGame::GetStrLanguage(c.tip));
    }
    EXPECT_EQ(save().diamond, 0);  // nothing is paid before the video does
}
// Each refusal fails just one condition, so its tip shows which check stopped the request: no
// video with a network gives Ad_Hit, a video without a network gives Tip_CheckNet.
INSTANTIATE_TEST_SUITE_P(Adverts, HubAdDiamond,
                         ::testing::Values(AdDiamondCase{"no video", "unavailable", true, STR::Ad_Hit, false},
                                           AdDiamondCase{"no network", "ready", false, STR::Tip_CheckNet,
                                                         false},
                                           AdDiamondCase{"ready", "ready", true, STR::Ad_Hit, true}),
                         eng::test::NameCase());

TEST_F(HubOpeners, AWatchedVideoPaysFortyDiamondsThroughKey80) {
    // A one-second video keeps the wait short; the payout has to arrive within the limit of 5
    // given to StepUntil.
    eng::Settings::Set("ads.video_seconds", "1");
    BootToHub();
    ASSERT_TRUE(TapHub("ADDDiamondDown"));
    ASSERT_EQ(gm().WhitchAds, 107);
    ASSERT_TRUE(StepUntil([&] { return save().diamond == 40; }, 5));
    // The counter on screen must follow the save without a further tap.
    EXPECT_EQ(HubText("DiamondBar/Diamond"), "40");
    // Key 80 again with no video behind it pays nothing more.
    EventManager::Broadcast(UIButtonEvent::PurchaseAdDiamondMainScene);
    EXPECT_EQ(save().diamond, 40);
}

TEST_F(HubOpeners, WithNoAdvertisingObjectTheFreeButtonOnlyClicks) {
    BootToHub();
    eng::GameObject* ads = eng::GameObject::Find("AdManager");
    ASSERT_NE(ads, nullptr);
    eng::Destroy(ads);
    // Lets the destruction take effect before the tap.
    Step();
    ASSERT_TRUE(TapHub("ADDDiamondDown"));
    EXPECT_EQ(gm().WhitchAds, 0);
    // Unlike the case with no video ready, a missing object brings up no tip.
    EXPECT_TRUE(ShownTips().empty());
    EXPECT_GE(Playing(DBMusic::Clik), 1);
}

}  // namespace
}  // namespace hub
