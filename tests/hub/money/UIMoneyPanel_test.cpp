/*
 * Boots the hub, credits gold or diamonds through the game manager, and steps game time to check
 * what the money panel shows, where its coins land and when it closes. A gain opens the panel, the
 * coins burst, fly to their counter and fade, and the panel then goes inactive but stays alive, so
 * its lists can still be read. The waits are tuned to that timeline, and a change there means
 * retuning them. Later tests cover the chest display that may follow a won battle and the
 * equipment cards that share the panel.
 */
#include "game/hub/UIMoneyPanel.h"

#include "engine/core/Random.h"
#include "game/core/EventManager.h"
#include "tests/hub/HubFixture.h"

namespace hub {
namespace {

class MoneyFlyIn : public HubFixture {
protected:
    UIMoneyPanel* panel() const {
        return dynamic_cast<UIMoneyPanel*>(UiMananger::Get()->GetUibasic(ClassEnum::UIType::UIMoneyPanel));
    }
    // False both before the panel was made and after it has closed, since a closed panel is merely
    // inactive.
    bool Open() const { return panel() && panel()->gameObject()->activeSelf(); }
    // A missing image counts as not invisible, so a lost coin fails the test instead of passing as
    // hidden.
    static bool Invisible(const eng::Ref<eng::Image>& coin) {
        const eng::Image* img = coin.get();
        return img && img->color.a == 0 && img->transform().localScale() == eng::Vec3(0);
    }
    // Counts UnfoldBox posts from now on.
    void CountUnfolds() {
        eng::GameObject* owner = eng::GameObject::Create("UnfoldCounter");
        // The owner outlives a scene load, so the counter would keep listening after a return to
        // the hub.
        eng::DontDestroyOnLoad(owner);
        EventManager::AddEvent(UIButtonEvent::UnfoldBox, owner, [this] { ++unfolds_; });
    }
    // Grows across a whole test without a reset, so later checks compare it with an earlier
    // reading.
    int unfolds_ = 0;
};

TEST_F(MoneyFlyIn, AGoldGainFliesTenCoinsIntoTheGoldCounterAndCloses) {
    BootToHub();
    gm().AddGold(250, 0);
    ASSERT_TRUE(Open());
    UIMoneyPanel& p = *panel();
    EXPECT_EQ(p.text_money->text, "+250");
    ASSERT_EQ(p.GoldList.size(), 10u);
    EXPECT_TRUE(p.DiamondList.empty());
    EXPECT_EQ(p.Bg->color, p.color);
    // The burst scatters the coins around the start point.
    StepSeconds(0.29);
    // At 0.29 s the 0.3 s wait has not ended: the coins are scattered and none has left for the
    // counter.
    const eng::Vec3 origin = p.OriginalPos->transform().localPosition();
    for (const auto& coin : p.GoldList) {
        const eng::Vec3 at = coin->transform().localPosition();
        EXPECT_LE(std::abs(at.x - origin.x), 70.01f);
        EXPECT_LE(std::abs(at.y - origin.y), 50.01f);
    }
    // 0.3 s, then one coin each 0.04 s (each wait ends on a whole frame); the
    // fade starts after the last coin and lasts 0.52 s.
    StepSeconds(0.75);
    // 0.29 + 0.75 = 1.04 s have passed, while the nominal run is 0.3 + 10 x 0.04 + 0.52 = 1.22 s.
    // The next check, at 1.44 s, leaves room for waits rounded up to whole frames.
    EXPECT_TRUE(Open());
    StepSeconds(0.4);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(gm()._IsStopGameActivity);
    const eng::Vec3 counter = p.GoldPos->transform().localPosition();
    for (const auto& coin : p.GoldList) {
        EXPECT_NEAR(coin->transform().localPosition().x, counter.x, 1e-3);
        EXPECT_NEAR(coin->transform().localPosition().y, counter.y, 1e-3);
        EXPECT_TRUE(Invisible(coin));
    }
    // The 500 the save held before, plus the 250 gained.
    EXPECT_EQ(save().gold, 750);
}

TEST_F(MoneyFlyIn, DiamondsAfterGoldUseTheirOwnClonesAndTheGoldOnesStayHidden) {
    BootToHub();
    gm().AddGold(100, 0);
    StepSeconds(1.5);
    // By 1.5 s the gold run has ended, so this gain opens the panel afresh instead of joining a
    // run.
    gm().AddDiamond(5);
    ASSERT_TRUE(Open());
    UIMoneyPanel& p = *panel();
    EXPECT_EQ(p.text_money->text, "+5");
    EXPECT_EQ(p.DiamondList.size(), 10u);
    EXPECT_EQ(p.GoldList.size(), 10u);  // kept, not made again
    StepSeconds(1.5);
    EXPECT_FALSE(Open());
    const eng::Vec3 counter = p.DiamondPos->transform().localPosition();
    for (const auto& d : p.DiamondList) EXPECT_NEAR(d->transform().localPosition().x, counter.x, 1e-3);
    for (const auto& coin : p.GoldList) EXPECT_TRUE(Invisible(coin));
    // A second gold gain reuses the same ten coins.
    const eng::GameObject* first = p.GoldList.front().get()->gameObject();
    gm().AddGold(1, 0);
    EXPECT_EQ(p.GoldList.size(), 10u);
    EXPECT_EQ(p.GoldList.front()->gameObject(), first);
}

TEST_F(MoneyFlyIn, GoldAndDiamondsGainedTogetherBothFlyIntoTheirCounters) {
    BootToHub();
    gm().AddGold(100, 0);
    // No step lies between the two gains, so the diamonds arrive while the gold run is just
    // starting.
    gm().AddDiamond(5);
    ASSERT_TRUE(Open());
    UIMoneyPanel& p = *panel();
    StepSeconds(0.9);
    EXPECT_TRUE(Open()) << "still fading out";
    StepSeconds(0.6);
    EXPECT_FALSE(Open());
    const auto landed = [](const std::vector<eng::Ref<eng::Image>>& coins,
                           const eng::Ref<eng::GameObject>& at) {
        const eng::Vec3 counter = at->transform().localPosition();
        for (const auto& coin : coins) {
            EXPECT_NEAR(coin->transform().localPosition().x, counter.x, 1e-3);
            EXPECT_NEAR(coin->transform().localPosition().y, counter.y, 1e-3);
            EXPECT_TRUE(Invisible(coin));
        }
    };
    // Without these size checks the loops in landed would pass on empty lists.
    ASSERT_EQ(p.GoldList.size(), 10u);
    ASSERT_EQ(p.DiamondList.size(), 10u);
    {
        SCOPED_TRACE("gold");
        landed(p.GoldList, p.GoldPos);
    }
    {
        SCOPED_TRACE("diamonds");
        landed(p.DiamondList, p.DiamondPos);
    }
}

TEST_F(MoneyFlyIn, TheGoldOfTheLastBattleFliesInWhenTheHubOpens) {
    BootToHub();
    // Set after the first boot, so it is the reload of the scene that has to pick the amount up.
    gm().balanceMoney = 320;
    world().LoadScene("StartScene");
    Step(2);
    EXPECT_FALSE(Open());  // after a short wait
    StepSeconds(0.05);
    ASSERT_TRUE(Open());
    EXPECT_EQ(panel()->text_money->text, "+320");
    EXPECT_EQ(gm().WhitchRewardShow, 1);
    EXPECT_EQ(gm().balanceMoney, 320);  // the result screen sets it for every battle
}

// After a won battle the closing fly-in decides on the chest display.
TEST_F(MoneyFlyIn, AWonBattleUnfoldsTheChestsOnlyPastTheEarlyAndMilestoneLevels) {
    SeedSave([](PlayerInfo& p) { p.wave = 7; });
    BootToHub();
    CountUnfolds();
    // Without a won battle nothing is posted and the flag is left alone.
    gm().IsGameOverExit = false;
    gm().AddGold(10, 0);
    StepSeconds(1.5);
    EXPECT_EQ(unfolds_, 0);
    EXPECT_FALSE(gm().IsGameOverExit);

    for (int wave : {3, 10, 20, 30}) {
        SCOPED_TRACE(wave);
        // Level 3 stands for the early levels and 10, 20 and 30 for the milestones. Here the flag
        // must be cleared without a post, whereas the case above left it untouched.
        save().wave = wave;
        gm().IsGameOverExit = true;
        gm().AddGold(10, 0);
        StepSeconds(1.5);
        EXPECT_EQ(unfolds_, 0);
        EXPECT_FALSE(gm().IsGameOverExit);
    }

    // Elsewhere a random draw decides; over many seeds both outcomes occur, and
    // a post always leaves the flag set for the chest display.
    save().wave = 7;
    int posted = 0, cleared = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // A fixed seed for each round makes the draws repeatable from run to run.
        eng::Random::Seed(seed);
        gm().IsGameOverExit = true;
        const int before = unfolds_;
        gm().AddGold(10, 0);
        StepSeconds(1.5);
        // Stops here if the panel is still open, since the next gain would then join this run and
        // blur the count.
        ASSERT_FALSE(Open());
        if (unfolds_ > before) {
            ++posted;
            EXPECT_EQ(unfolds_, before + 1);
            EXPECT_TRUE(gm().IsGameOverExit);
        } else {
            ++cleared;
            EXPECT_FALSE(gm().IsGameOverExit);
        }
    }
    // Checks only that both outcomes occur within forty seeds, not how likely each one is.
    EXPECT_GT(posted, 0);
    EXPECT_GT(cleared, 0);
}

TEST_F(MoneyFlyIn, WonEquipmentCardsSpreadOutThenFlyIntoTheBag) {
    BootToHub();
    gm().AddGold(10, 0);  // makes the panel
    StepSeconds(1.5);
    UIMoneyPanel& p = *panel();
    eng::GameObject* owner = eng::GameObject::Create("EquipFxCounter");
    int effects = 0;
    EventManager::AddEvent(UIButtonEvent::ShowGetPar_Equip, owner, [&effects] { ++effects; });
    const eng::Vec3 at = p.EquipPos->transform().localPosition();
    // A single card stays at the marker's x. Several stand 150 apart, centred on zero: two at -75
    // and 75, three at -150, 0 and 150.
    struct Case {
        int count;
        std::vector<float> xs;
    } cases[] = {{1, {at.x}}, {2, {-75, 75}}, {3, {-150, 0, 150}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        gm().GiveEquipNum = c.count;
        gm().GetEquipAndLevel = {1, 6, 24};
        gm().EquipIsFull = true;
        // The gold run has closed the panel, and AddEquip is called directly here, so the test
        // activates it first.
        p.gameObject()->SetActive(true);
        p.AddEquip();
        StepSeconds(0.25);
        for (int i = 0; i < c.count; ++i) {
            const eng::Transform& card = p.EquipPoolList[static_cast<size_t>(i)]->transform();
            EXPECT_TRUE(card.gameObject()->activeSelf());
            EXPECT_NEAR(card.localPosition().x, c.xs[static_cast<size_t>(i)], 1e-3) << i;
            EXPECT_NEAR(card.localPosition().y, at.y, 1e-3) << i;
        }
        // Read before the cards leave, so the last check proves one effect for each batch, not one
        // for each card.
        const int before = effects;
        StepSeconds(0.3);  // the cards leave 0.5 s after they spread
        // 0.25 + 0.3 = 0.55 s is just past the departure at 0.5 s, which is when the count and the
        // full flag are reset.
        EXPECT_EQ(gm().GiveEquipNum, 0);
        EXPECT_FALSE(gm().EquipIsFull);
        EXPECT_GE(Playing(DBMusic::FlyDing), 1);
        StepSeconds(1.0);
        const eng::Vec3 bag = p.EquipEndPos->transform().localPosition();
        for (int i = 0; i < c.count; ++i) {
            const eng::Transform& card = p.EquipPoolList[static_cast<size_t>(i)]->transform();
            EXPECT_NEAR(card.localPosition().x, bag.x, 1e-3);
            EXPECT_EQ(card.localScale(), eng::Vec3(0));
        }
        EXPECT_EQ(effects, before + 1);
    }
    // Separate cards for every batch would make 1 + 2 + 3 = 6; three means the pool is reused.
    EXPECT_EQ(p.EquipPoolList.size(), 3u);
}

}  // namespace
}  // namespace hub
