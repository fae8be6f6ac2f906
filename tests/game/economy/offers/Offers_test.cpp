/*
 * Drives the gold, idle-income and stamina offers the way a player does and checks what they pay
 * into the save. A panel test sets up save() or gm(), opens the panel, reads its texts, presses a
 * button by its path and, for a video offer, lets WatchVideo() finish the ad. A press on a video
 * button leaves that offer's code in gm().WhitchAds and the reward follows with the video, so
 * balances are compared around both steps. The offline gold rule is plain arithmetic and runs as a
 * table without the fixture.
 */
#include <charconv>
#include <string>

#include "engine/ui/RectLayout.h"
#include "game/core/DailyRules.h"
#include "game/economy/OfflineEarningsPanel.h"
#include "game/economy/UIAddTiLiPanel.h"
#include "game/economy/UIGetGoldPanel.h"
#include "game/economy/UIOffLinePanel.h"
#include "tests/game/economy/StoreFixture.h"

namespace economy_test {
namespace {

using ClassEnum::UIType;

TEST(OfflineGoldRule, TenAWholeMinuteAndFiveThousandBeyondFiveHundredMinutes) {
    // A fixed moment, handed in together with the time of leaving, keeps the results independent
    // of the machine's clock.
    const std::time_t now = 1767225600;
    const struct {
        long away;
        // Gold for whole minutes: 3 min 59 s is 239 s, three full minutes, so 30, and 499.5 min
        // counts as 499 and gives 4990. From 500 min on the sum stays at 5000, so nine hours, 540
        // min, do not give 5400.
        int gold;
    } cases[] = {{static_cast<long>(499.5 * 60), 4990},
                 {500 * 60, 5000},
                 {static_cast<long>(500.5 * 60), 5000},
                 {3 * 60 + 59, 30},
                 {59, 0},
                 {9 * 3600, 5000},
                 {0, 0},
                 {-600, 0}};  // the moment lies ahead: the clock was set back
    for (const auto& c : cases)
        EXPECT_EQ(DailyRules::OfflineGold(now - c.away, now), c.gold) << c.away << " s away";
}

class Offers : public StoreFixture {};

// ---- the offline pop-up ----

TEST_F(Offers, TheOfflinePopUpPaysOnceOrTwiceForAVideoAndClearsTheAmount) {
    struct Case {
        const char* what;
        const char* press;
        bool video;
        int paid;
    };
    const Case cases[] = {{"collect", "Window/Get", false, 3000},
                          {"close", "Window/btn_Close", false, 3000},
                          {"double", "Window/Double", true, 6000}};
    Step();  // the hub has come up and dealt with this run's own offer
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again for each case, because the case before has left the amount at 0. The balance
        // below is read afresh too, since the payments pile up in one save.
        gm().Offlineearnings = 3000;
        const int gold = save().gold;
        auto* panel = Open<OfflineEarningsPanel>(UIType::OfflineEarningsPanel);
        ASSERT_NE(panel, nullptr);
        StepSeconds(0.2);
        EXPECT_EQ(TextOf("Window/Count"), "3000");
        Press(c.press);
        if (c.video) {
            EXPECT_EQ(gm().WhitchAds, OfflineEarningsPanel::kVideoCode);
            EXPECT_EQ(save().gold, gold) << "nothing before the video pays";
            WatchVideo();
        }
        EXPECT_EQ(save().gold, gold + c.paid);
        EXPECT_EQ(gm().Offlineearnings, 0);
        EXPECT_FALSE(panel->gameObject()->activeSelf());
        // A stray pay-out after the offer is gone pays nothing more.
        EventManager::Broadcast(UIButtonEvent::OfflineEarningsDouble);
        EXPECT_EQ(save().gold, gold + c.paid);
    }
}

// ---- the idle income panel ----

TEST_F(Offers, TheIdlePanelShowsAndPaysTheWholeGoldOnceOrTwice) {
    gm().MinAddMoney = 0;  // nothing gathers while the test runs
    // The fraction is dropped before doubling: 123.6 pays 123 or 246, where doubling first would
    // give 247.
    gm().awaredCount = 123.6f;
    const int gold = save().gold;
    ASSERT_NE(Open<UIOffLinePanel>(UIType::UIOffLinePanel), nullptr);
    EXPECT_EQ(TextOf("Window/Money/Count"), "123");
    EXPECT_EQ(TextOf("Window/DoubleMoney/Count"), "246");
    Press("Window/Get");
    EXPECT_EQ(save().gold, gold + 123);
    EXPECT_FLOAT_EQ(gm().awaredCount, 0);
    EXPECT_EQ(save().GetOnlineAwardTime, 1);

    // A second round for the doubling: 50.9 is cut to 50 and pays 100, not 101. The starting
    // balance is not read again, so the sum below still contains the 123 collected above.
    gm().awaredCount = 50.9f;
    ASSERT_NE(Open<UIOffLinePanel>(UIType::UIOffLinePanel), nullptr);
    Press("Window/Double");
    EXPECT_EQ(gm().WhitchAds, UIOffLinePanel::kDoubleCode);
    WatchVideo();
    EXPECT_EQ(save().gold, gold + 123 + 100);
    EXPECT_FALSE(Shown("Window")) << "the paid doubling closes the panel";
}

TEST_F(Offers, TheIdlePanelsCoinsSitBesideTheirAmounts) {
    ASSERT_NE(Open<UIOffLinePanel>(UIType::UIOffLinePanel), nullptr);
    for (const std::string line : {"Window/Money", "Window/DoubleMoney"}) {
        SCOPED_TRACE(line);
        eng::GameObject* icon = Part(line + "/Icon");
        eng::GameObject* count = Part(line + "/Count");
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(count, nullptr);
        const eng::Rect coin = eng::RectLayout::ScreenRect(icon->transform());
        const eng::Rect amount = eng::RectLayout::ScreenRect(count->transform());
        // The amount is drawn from its box's left edge on.
        ASSERT_EQ(count->GetComponent<eng::Text>()->alignment, eng::TextAnchor::MiddleLeft);
        EXPECT_LE(coin.max().x, amount.min().x) << "the coin covers the amount's first digit";
        // Together these two checks put the height of the coin's centre inside the amount's box,
        // without asking for exactly equal centres.
        EXPECT_GT(amount.max().y, coin.center().y);
        EXPECT_LT(amount.min().y, coin.center().y) << "on the coin's line";
    }
}

TEST_F(Offers, TheIdleLevelRisesByVideoUpToTheCapWithItsTexts) {
    save().OfflineLevel = 99;
    // The level is written straight into the save, so the matching rate has to be set by hand as
    // well.
    gm().MinAddMoney = Data::GetOfflineData(99)->Income;
    auto* panel = Open<UIOffLinePanel>(UIType::UIOffLinePanel);
    ASSERT_NE(panel, nullptr);
    const std::string min = Str(STR::Min);
    const float income99 = Data::GetOfflineData(99)->Income, income100 = Data::GetOfflineData(100)->Income;
    // Formats a float as the shortest text that reads back to the same value, so 2.5 becomes "2.5"
    // with no trailing zeros. to_chars writes no terminating zero, hence the string built from the
    // buffer's start and r.ptr.
    auto general = [](float v) {
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        return std::string(buf, r.ptr);
    };
    EXPECT_EQ(TextOf("Window/Level"), "Lv.99");
    EXPECT_EQ(TextOf("Window/Money1"), "<color=#FFFF00 >" + general(income99) + "</color>/" + min);
    // Before the level-up the second line previews the next level's income, in other colours than
    // the first.
    EXPECT_EQ(TextOf("Window/Money2"),
              "<color=#FFFF00 >" + general(income100) + "</color>/<color=#FFFFFF>" + min + "</color>");
    Press("Window/LevelUp");
    EXPECT_EQ(gm().WhitchAds, UIOffLinePanel::kLevelUpCode);
    WatchVideo();
    EXPECT_EQ(save().OfflineLevel, 100);
    EXPECT_FLOAT_EQ(gm().MinAddMoney, income100);
    // After a level-up both lines lose their colours and show level 100's income.
    EXPECT_EQ(TextOf("Window/Money1"), general(income100) + "/" + min);
    EXPECT_EQ(TextOf("Window/Money2"), general(income100) + "/" + min);
    EXPECT_EQ(TextOf("Window/Level"), "Lv.100");
    EXPECT_TRUE(Shown("Window")) << "the panel stays after a level-up";
    Press("Window/LevelUp");
    // This needs both halves to work: the finished video has cleared its code, and the press at
    // level 100 has set no new one.
    EXPECT_EQ(gm().WhitchAds, 0) << "at the cap the button asks for nothing";
    EventManager::Broadcast(UIButtonEvent::OfflineLevelUp);  // a stray pay-out
    EXPECT_EQ(save().OfflineLevel, 100);
}

TEST_F(Offers, TheIdleLevelPictureCyclesEveryFiveLevels) {
    std::string pictures[2];
    int i = 0;
    // Levels 0 and 5 stand at the same place in a cycle of five, so both must show the same
    // picture.
    for (int level : {0, 5}) {
        save().OfflineLevel = level;
        auto* panel = Open<UIOffLinePanel>(UIType::UIOffLinePanel);
        ASSERT_NE(panel, nullptr);
        pictures[i++] = Part("Window/Box")->GetComponent<eng::Image>()->sprite;
        // Removed before the next round, with a frame for it to go, so that the second picture
        // comes from a panel opened at level 5.
        eng::Destroy(panel->gameObject());
        Step();
    }
    EXPECT_EQ(pictures[0], pictures[1]);
    // Two empty names would also compare equal, so the match above means something only with this
    // check.
    EXPECT_FALSE(pictures[0].empty());
}

// ---- the gold offer ----

TEST_F(Offers, TheGoldOfferGrowsWithEveryOfferTakenAnywhere) {
    const int gold = save().gold;
    auto* panel = Open<UIGetGoldPanel>(UIType::UIGetGoldPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextOf("ButtonInfo/Count"), "600");
    Press("ButtonInfo/Get");
    EXPECT_EQ(gm().WhitchAds, UIGetGoldPanel::kVideoCode);
    WatchVideo();
    EXPECT_EQ(save().gold, gold + 600);
    EXPECT_EQ(save().AdGoldTime, 1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    save().AdGoldTime = 3;  // two more taken in the store
    ASSERT_NE(Open<UIGetGoldPanel>(UIType::UIGetGoldPanel), nullptr);
    // Three offers taken raise the amount from 600 to 900, which is 100 for each of them.
    EXPECT_EQ(TextOf("ButtonInfo/Count"), "900");
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Part("ButtonInfo")->transform().localScale().x, 1) << "the block has slid in";
    EXPECT_NE(TextOf("ButtonInfo/AddDes").find('\n'), std::string::npos);
}

// ---- stamina ----

TEST_F(Offers, TheStaminaRefillSpendsItsPriceAndTheStartButtonWorksAfterwards) {
    struct Case {
        const char* what;
        int diamonds;
        bool video;
        bool refilled;
    };
    const Case cases[] = {
        {"ten diamonds", 10, false, true}, {"nine diamonds", 9, false, false}, {"a video", 0, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        save().diamond = c.diamonds;
        int refills = 0;
        eng::GameObject* listener = eng::GameObject::Create("Listener");
        // Counts the refill messages of this case alone. The lambda holds a reference to the
        // loop's own counter, so it must be unregistered before the round ends; otherwise a later
        // broadcast would write to a variable that no longer exists.
        EventManager::AddEvent(UIButtonEvent::TiLiCallBack, listener, [&] { ++refills; });
        auto* panel = Open<UIAddTiLiPanel>(UIType::UIAddTiLiPanel);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(gm()._IsStopGameActivity);
        if (c.video) {
            Press("Window/RewardAd");
            WatchVideo();
        } else {
            Press("Window/Diamond");
        }
        EXPECT_EQ(refills, c.refilled ? 1 : 0);
        // The price is 10 diamonds: ten leave 0, while nine are too few and stay 9. The video
        // refills without touching the balance.
        EXPECT_EQ(save().diamond, c.refilled && !c.video ? 0 : c.diamonds);
        // A refused refill leaves the panel open for another try, so it is closed by hand here to
        // bring this case to the same end state as the others.
        if (!c.refilled) {
            EXPECT_EQ(LastTip(), Str(STR::TiP_DiamondNotEnough));
            EXPECT_TRUE(panel->gameObject()->activeSelf());
            Press("Window/btn_Close");
        }
        EXPECT_FALSE(panel->gameObject()->activeSelf());
        EXPECT_FALSE(gm()._IsStopGameActivity) << "the hub's start button works again";
        EventManager::Removemag(UIButtonEvent::TiLiCallBack);
        eng::Destroy(listener);
    }
}

}  // namespace
}  // namespace economy_test
