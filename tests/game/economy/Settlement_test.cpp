/*
 * Plays the end of a battle through the result screen: Settle writes the outcome into the save and
 * the game manager and loads BalanceScene, and the tests then read the panel, the save, the
 * reported events and the scene that follows. The figures come up over time, so a paying test goes
 * Settle, ShowFigures, then a tap or a reward. Claims that return to the hub are made through
 * During, inside a running frame, and the balances are compared after it. Table tests run their
 * cases in one booted game, so the cases reset fields or take fresh baselines.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ComponentTypes.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Text.h"
#include "game/ads/AdNetworkManager.h"
#include "tests/game/economy/EconomyFixture.h"

namespace economy_test {
namespace {

// Runs a function once inside the next frame (scene loads wait for its end).
struct InFrame : eng::Behaviour {
    std::function<void()> f;
    void OnUpdate() override {
        // Emptied before the call, so f cannot run a second time. With no f the object still
        // removes itself.
        if (f) std::exchange(f, nullptr)();
        eng::Destroy(gameObject());
    }
};

// Panel, TextOf and Shown look their objects up at each call, because every Settle loads the scene
// again; a panel from an earlier Settle must not be used after the next one.
class Settlement : public EconomyFixture {
protected:
    // The defaults, used as Settle({}), are a won Start battle without kills. Wave 6 makes row 5
    // (wave − 1) the paying one, which is why tests fill LevelRow(5).
    struct Battle {
        bool won = true;
        ClassEnum::GameType type = ClassEnum::GameType::Start;
        int wave = 6;  // PlayerInfo.wave once the battle is over
        // Separate counts, a headshot is not part of kills: 5 and 2 make 7 on a gold level.
        int kills = 0, heads = 0;
        int level = 5;  // the level chosen in the hub
    };
    // All fields must be in place before LoadScene, since the panel settles from them as the scene
    // comes up in the one Step. The counters have moved when this returns, but the figures are not
    // out yet.
    UIBalancePanel* Settle(const Battle& b) {
        save().wave = b.wave;
        // True means won here, whatever the field's name suggests: it brings up WinPanel and the
        // level gold.
        gm().IsFailure = b.won;
        gm().gameType = b.type;
        // Headshots first, kills second. Swapped, 4 kills and 2 headshots would pay 20 + 80
        // instead of 40 + 40.
        gm().headCount = {b.heads, b.kills};
        gm()._isselectWave = b.level;
        // A battle of 75 seconds on the test's clock, reported as the time of the stage_end event.
        gm().startgametime = wallClock_.now - 75;
        world().LoadScene("BalanceScene");
        Step();
        return Panel();
    }
    UIBalancePanel* Panel() {
        eng::GameObject* o = Find("Canvas/UIBalancePanel");
        return o ? o->GetComponent<UIBalancePanel>() : nullptr;
    }
    // The title, the information block and the figures take 0.6 s.
    void ShowFigures() {
        // Leaves 0.1 s of slack. The save's HeadShotNum also rises during this wait, so a check on
        // it depends on the side it stands.
        StepSeconds(0.7);
        ASSERT_TRUE(Panel()->figuresShown());
    }
    std::string TextOf(const std::string& path) {
        eng::GameObject* o = Find("Canvas/UIBalancePanel/" + path);
        auto* t = o ? o->GetComponent<eng::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // False for a hidden part and also for one that does not exist; a part under a hidden parent
    // counts as hidden.
    bool Shown(const std::string& path) {
        eng::GameObject* o = Find("Canvas/UIBalancePanel/" + path);
        return o && o->activeInHierarchy();
    }
    // Steps the frame itself, so f has run and a scene load it asked for is done on return, and
    // callers may capture locals by reference. Calls made inside one f share a frame, which is how
    // double taps and double rewards are made.
    void During(std::function<void()> f) {
        eng::GameObject* o = eng::GameObject::Create("InFrame");
        eng::DontDestroyOnLoad(o);
        o->AddComponent<InFrame>()->f = std::move(f);
        Step();
    }
    // The doubling key posted with no video behind it.
    void PayOut() { EventManager::Broadcast(UIButtonEvent::BalanceMultiAward, 2); }
};

// Without bonuses a win pays 150 + 4 × 10 + 2 × 20 = 230 for 4 kills and 2 headshots. A defeat
// drops the 150 and the diamonds, so 5 kills and 2 headshots leave 50 + 40 = 90.
TEST_F(Settlement, TheBattlesGoldAndDiamondsFollowKillsLevelTalentEquipmentAndHeroSkill) {
    struct Case {
        const char* name;
        bool won;
        ClassEnum::GameType type;
        int kills, heads;
        // A percentage on the level gold: 10 turns 150 into 165.
        int goldTalent;
        int goldItemLevel;  // an equipped gold item 18 with Add 2.0 at this level, 0 for none
        // Multiplied together they are a percentage on kill and headshot gold, in Hero mode only:
        // 20 × 3 gives the factor 1.6, so ten kills pay 160 and not 100.
        int heroPercent, heroPicks;
        // Kind of the paying level row. Gold adds 60 for each kill and each headshot, even after a
        // defeat.
        ClassEnum::GameNpcType levelKind;
        int gold, diamonds;
        const char* killLine;
        const char* headLine;
    };
    using G = ClassEnum::GameType;
    using K = ClassEnum::GameNpcType;
    // The level row of wave − 1 pays 150.
    const Case cases[] = {
        {.name = "a won level without kills pays the level gold",
         .won = true,
         .type = G::Start,
         .kills = 0,
         .heads = 0,
         .goldTalent = 0,
         .goldItemLevel = 0,
         .heroPercent = 0,
         .heroPicks = 0,
         .levelKind = K::One,
         .gold = 150,
         .diamonds = 2,
         .killLine = "+ 0",
         .headLine = "+ 0"},
        // trunc(1.2 × (150 × 1.1))
        {.name = "talent and gold items multiply",
         .won = true,
         .type = G::Start,
         .kills = 0,
         .heads = 0,
         .goldTalent = 10,
         .goldItemLevel = 10,
         .heroPercent = 0,
         .heroPicks = 0,
         .levelKind = K::One,
         .gold = 198,
         .diamonds = 2,
         .killLine = "+ 0",
         .headLine = "+ 0"},
        {.name = "kills and headshots add 10 and 20 each",
         .won = true,
         .type = G::Start,
         .kills = 4,
         .heads = 2,
         .goldTalent = 0,
         .goldItemLevel = 0,
         .heroPercent = 0,
         .heroPicks = 0,
         .levelKind = K::One,
         .gold = 230,
         .diamonds = 2,
         .killLine = "+ 40",
         .headLine = "+ 40"},
        // 60 × 7 + 50 + 40, and no level gold or diamonds after a defeat
        {.name = "a lost gold level still pays its kill pay",
         .won = false,
         .type = G::Start,
         .kills = 5,
         .heads = 2,
         .goldTalent = 0,
         .goldItemLevel = 0,
         .heroPercent = 0,
         .heroPicks = 0,
         .levelKind = K::Gold,
         .gold = 510,
         .diamonds = 0,
         .killLine = "+ 50",
         .headLine = "+ 40"},
        {.name = "a lost plain level pays the kill gold only",
         .won = false,
         .type = G::Start,
         .kills = 5,
         .heads = 2,
         .goldTalent = 0,
         .goldItemLevel = 0,
         .heroPercent = 0,
         .heroPicks = 0,
         .levelKind = K::One,
         .gold = 90,
         .diamonds = 0,
         .killLine = "+ 50",
         .headLine = "+ 40"},
        // c = 1 + 20 / 100 × 3: (160 + 150 + 160)
        {.name = "the Hero gold skill scales kill gold",
         .won = true,
         .type = G::Hero,
         .kills = 10,
         .heads = 5,
         .goldTalent = 0,
         .goldItemLevel = 0,
         .heroPercent = 20,
         .heroPicks = 3,
         .levelKind = K::One,
         .gold = 470,
         .diamonds = 2,
         .killLine = "+ 160",
         .headLine = "+ 160"},
        {.name = "the Gold skill counts only in Hero mode",
         .won = true,
         .type = G::Hard,
         .kills = 10,
         .heads = 5,
         .goldTalent = 0,
         .goldItemLevel = 0,
         .heroPercent = 20,
         .heroPicks = 3,
         .levelKind = K::One,
         .gold = 350,
         .diamonds = 2,
         .killLine = "+ 100",
         .headLine = "+ 100"},
        // 1.5 × 3 = 4.5 is kept in the line; the total is truncated once
        {.name = "fractions stay until the total",
         .won = true,
         .type = G::Hero,
         .kills = 3,
         .heads = 0,
         .goldTalent = 0,
         .goldItemLevel = 0,
         .heroPercent = 50,
         .heroPicks = 1,
         .levelKind = K::One,
         .gold = 195,
         .diamonds = 2,
         .killLine = "+ 45",
         .headLine = "+ 0"},
    };
    // Add times the item level is again a percentage: 2.0 × 10 gives the factor 1.2, and 165 × 1.2
    // = 198. Set once, since a case without the item leaves the slot at 0.
    EquipRow(18).Add = 2.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelRow(5).Gold = 150;
        LevelRow(5).GameType = c.levelKind;
        // Refilled with zeros in every case, so that a talent or item of the case before cannot
        // raise this total. Index 4 is the gold talent, and the gold item goes into equipment slot
        // 2.
        save().TalentLevelList.assign(6, 0);
        save().TalentLevelList[4] = c.goldTalent;
        save().EquipList.assign(5, 0);
        save().EquipLevelList.assign(5, 0);
        if (c.goldItemLevel) {
            save().EquipList[2] = 18;
            save().EquipLevelList[2] = c.goldItemLevel;
        }
        hero_.percent = c.heroPercent;
        hero_.picks = c.heroPicks;
        Battle b;
        b.won = c.won;
        b.type = c.type;
        b.kills = c.kills;
        b.heads = c.heads;
        UIBalancePanel* panel = Settle(b);
        ASSERT_NE(panel, nullptr);
        ShowFigures();
        EXPECT_EQ(panel->moneynum, c.gold);
        EXPECT_EQ(panel->diamond, c.diamonds);
        EXPECT_EQ(TextOf("Info/Total"), std::to_string(c.gold));
        // The offer doubles the total after truncation: 198 gives 396.
        EXPECT_EQ(TextOf("Buttons/Double/Gold"), std::to_string(2 * c.gold));
        EXPECT_EQ(TextOf("Info/KillMoney"), c.killLine);
        EXPECT_EQ(TextOf("Info/HeadMoney"), c.headLine);
        EXPECT_EQ(TextOf("Info/Kill"), std::to_string(c.kills));
        EXPECT_EQ(TextOf("Info/Head"), std::to_string(c.heads));
        // After a defeat the diamonds are hidden and not shown as zero, so their texts are read
        // for wins only.
        EXPECT_EQ(Shown("Info/WinDiamond"), c.won);
        EXPECT_EQ(Shown("Buttons/Double/Diamonds"), c.won);
        if (c.won) {
            EXPECT_EQ(TextOf("Info/WinDiamond/Count"), "+2");
            EXPECT_EQ(TextOf("Buttons/Double/Diamonds"), "4");
        }
        EXPECT_EQ(Shown("WinPanel"), c.won);
        EXPECT_EQ(Shown("LosePanel"), !c.won);
    }
}

// Collect appears later than the figures, so 0.7 s is too early and 1.7 s more is enough. Three
// claims in one frame, two taps and a direct GetAward(1), must pay 150 gold and 2 diamonds once.
TEST_F(Settlement, CollectingPaysOnceAndReturnsToTheHub) {
    LevelRow(5).Gold = 150;
    LevelRow(5).GameType = ClassEnum::GameNpcType::One;
    const int gold = save().gold, diamonds = save().diamond;
    UIBalancePanel* panel = Settle({});
    EXPECT_FALSE(log_.Contains("names no object"));  // every part of the screen is where the code looks
    ShowFigures();
    EXPECT_TRUE(Shown("Buttons/Double"));
    EXPECT_FALSE(Shown("Buttons/Collect"));  // 1.5 s after the double offer has grown
    StepSeconds(1.7);
    EXPECT_TRUE(Shown("Buttons/Collect"));
    // A Ref turns false once its object is gone, and the payment loads the hub, which takes the
    // panel away with its scene.
    eng::Ref<UIBalancePanel> live(panel);
    During([&] {
        live->OnceGet();
        live->OnceGet();  // a second tap in the same frame pays nothing more
        live->GetAward(1);
    });
    EXPECT_EQ(save().gold, gold + 150);
    EXPECT_EQ(save().diamond, diamonds + 2);
    EXPECT_EQ(gm().balanceMoney, 150);
    EXPECT_EQ(world().activeSceneName(), "StartScene");
}

// What the battle earned cannot depend on the figures coming up, since one case relaunches
// straight after Settle and still ends with 180 more. A collected battle must owe nothing
// afterwards, or it would end at 360.
TEST_F(Settlement, AWindowClosedOnTheResultKeepsWhatTheBattleEarnedOnce) {
    struct Case {
        const char* name;
        bool won;
        bool figuresShown;  // closed after the figures came up, or at once
        bool collected;     // Collect was tapped before the window closed
        int gold, diamonds;
    };
    // 150 for a won level and 10 a kill: three kills make 180 won, 30 lost.
    const Case cases[] = {
        {"won, figures up", true, true, false, 180, 2},
        {"won, closed at once", true, false, false, 180, 2},
        {"won and collected", true, true, true, 180, 2},
        {"lost", false, true, false, 30, 0},
    };
    for (const Case& c : cases) {
        LevelRow(5).Gold = 150;
        LevelRow(5).GameType = ClassEnum::GameNpcType::One;
        // Taken anew in each case, because the gold of the earlier cases stays in the save through
        // Relaunch.
        const int gold = save().gold, diamonds = save().diamond;
        Battle b;
        b.won = c.won;
        b.kills = 3;
        eng::Ref<UIBalancePanel> panel(Settle(b));
        ASSERT_TRUE(panel) << c.name;
        if (c.figuresShown) ShowFigures();
        if (c.collected) {
            // Waits for the Collect button; the tap then pays and leaves for the hub before the
            // window closes.
            StepSeconds(1.7);
            During([&] { panel->OnceGet(); });
        }
        Relaunch();
        EXPECT_EQ(save().gold, gold + c.gold) << c.name;
        EXPECT_EQ(save().diamond, diamonds + c.diamonds) << c.name;
        // Nothing is owed to a second start.
        Relaunch();
        EXPECT_EQ(save().gold, gold + c.gold) << c.name;
    }
}

// Wave 30 moves the paying row to 29 and would bring an interstitial on a plain collect, so its
// absence here comes from the doubling. The offer is 2 × 150 = 300 gold and 2 × 2 = 4 diamonds.
TEST_F(Settlement, TheVideoDoublingPaysTwiceTheShownAmountOnceForOneVideo) {
    LevelRow(5).Gold = 150;
    LevelRow(5).GameType = ClassEnum::GameNpcType::One;
    const int gold = save().gold, diamonds = save().diamond;
    const int interstitials = gm().ShowIntersAdTime;
    save().wave = 30;  // well past the interstitial threshold
    Battle b;
    b.wave = 30;
    LevelRow(29).Gold = 150;
    LevelRow(29).GameType = ClassEnum::GameNpcType::One;
    eng::Ref<UIBalancePanel> panel(Settle(b));
    ShowFigures();
    // Read from the button before the advert, so the payment is held against what the player was
    // offered.
    const int shownDouble = std::stoi(TextOf("Buttons/Double/Gold"));
    panel->ShowBalanceAd();
    EXPECT_EQ(gm().WhitchAds, 1);
    // Game time stands still during the video, but frames still run, so During can deliver the
    // reward.
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
    EXPECT_EQ(sdk().rewardedShown(), 1);
    // The SDK's reward for the video, delivered twice in one frame: one payment.
    During([&] {
        AdNetworkManager::instance->OnRewardedVideoReceivedRewardEvent();
        AdNetworkManager::instance->OnRewardedVideoReceivedRewardEvent();
    });
    EXPECT_EQ(save().gold, gold + shownDouble);
    EXPECT_EQ(shownDouble, 300);
    EXPECT_EQ(save().diamond, diamonds + 4);
    EXPECT_EQ(gm().balanceMoney, 300);
    EXPECT_EQ(gm().ShowIntersAdTime, interstitials);  // no interstitial on the doubled path
    EXPECT_EQ(world().activeSceneName(), "StartScene");
    EXPECT_FALSE(panel);
}

// The payout event alone must not be enough: without ShowBalanceAd before it the panel ignores the
// broadcast and stays on its scene, unpaid. The level row is left alone, as only an unchanged
// balance is checked.
TEST_F(Settlement, APayOutThisScreenDidNotAskForPaysNothing) {
    const int gold = save().gold;
    eng::Ref<UIBalancePanel> panel(Settle({}));
    ShowFigures();
    During([&] { PayOut(); });
    EXPECT_EQ(save().gold, gold);
    EXPECT_FALSE(panel->paid());
    EXPECT_EQ(world().activeSceneName(), "BalanceScene");
}

// An unpaid ending has to put the screen back as it was: time running, nothing paid, the same
// scene. The panel may not count itself paid when the video merely starts, or the later collect
// would give nothing.
TEST_F(Settlement, AVideoClosedWithoutRewardPaysNothingAndCollectStillPaysOnce) {
    eng::Settings::Set("ads.mode", "closed");
    LevelRow(5).Gold = 150;
    LevelRow(5).GameType = ClassEnum::GameNpcType::One;
    const int gold = save().gold;
    eng::Ref<UIBalancePanel> panel(Settle({}));
    ShowFigures();
    panel->ShowBalanceAd();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
    StepSeconds(1.2);  // the advert runs on real time and is closed unpaid
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_EQ(save().gold, gold);
    EXPECT_EQ(world().activeSceneName(), "BalanceScene");
    During([&] { panel->OnceGet(); });
    EXPECT_EQ(save().gold, gold + 150);
    EXPECT_EQ(world().activeSceneName(), "StartScene");
}

// Doubling passes two gates in a fixed order: is there a video (Ad_Hit), then is there a network
// (Tip_CheckNet). Collecting needs the network too, as the last case shows. A refusal must leave
// the time scale at 1, since no video would follow to restore it.
TEST_F(Settlement, WithoutAVideoOrANetworkTheButtonsTellWhyAndTheScreenStays) {
    struct Case {
        const char* mode;
        bool reachable;
        bool doubling;
        STR tip;
    };
    const Case cases[] = {{"unavailable", true, true, STR::Ad_Hit},
                          {"unavailable", false, true, STR::Ad_Hit},  // the video is asked about first
                          {"ready", false, true, STR::Tip_CheckNet},
                          {"ready", false, false, STR::Tip_CheckNet}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.reachable ? " online" : " offline") +
                     (c.doubling ? " double" : " collect"));
        eng::Settings::Set("ads.mode", c.mode);
        eng::Settings::Set("reachable", c.reachable ? "true" : "false");
        const int gold = save().gold, shown = sdk().rewardedShown();
        UIBalancePanel* panel = Settle({});
        ShowFigures();
        if (c.doubling)
            panel->ShowBalanceAd();
        else
            panel->OnceGet();
        EXPECT_EQ(LastTip(), Str(c.tip));
        EXPECT_EQ(sdk().rewardedShown(), shown);
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
        Step();
        EXPECT_EQ(save().gold, gold);
        EXPECT_EQ(world().activeSceneName(), "BalanceScene");
    }
}

// An interstitial is due when the wave is above WaveStartInner: with 8, wave 8 gives none and wave
// 9 gives one. A threshold of 0 acts as 4, so wave 4 gives none and wave 5 does; −2 lets wave 5
// have one as well.
TEST_F(Settlement, TheInterstitialComesAfterTheThresholdLevelOnlyOnAPlainCollectOnceTheHubHasShownItsGold) {
    struct Case {
        int waveStartInner, wave;
        bool interstitial;
    };
    const Case cases[] = {{0, 4, false}, {0, 5, true}, {-2, 5, true}, {8, 8, false}, {8, 9, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("threshold " + std::to_string(c.waveStartInner) + " wave " + std::to_string(c.wave));
        save().WaveStartInner = c.waveStartInner;
        const int before = gm().ShowIntersAdTime;
        Battle b;
        b.wave = c.wave;
        eng::Ref<UIBalancePanel> panel(Settle(b));
        ShowFigures();
        During([&] { panel->OnceGet(); });
        ASSERT_EQ(world().activeSceneName(), "StartScene");
        // The hub flies the battle's gold in first; the advert waits until nothing is left on show.
        StepSeconds(0.3);
        // Without a fly-in on show, the unchanged advert count below would prove nothing about
        // waiting for it.
        ASSERT_TRUE(UiMananger::Get()->PopUpShown()) << "the gold fly-in is up";
        EXPECT_EQ(gm().ShowIntersAdTime, before);
        // At most 600 frames, so a pop-up that never closes fails the next assertion and does not
        // hang the run.
        for (int i = 0; i < 600 && UiMananger::Get()->PopUpShown(); ++i) Step();
        ASSERT_FALSE(UiMananger::Get()->PopUpShown());
        StepSeconds(0.6);
        EXPECT_EQ(gm().ShowIntersAdTime - before, c.interstitial ? 1 : 0);
        eng::Time::SetTimeScale(1);  // the hub gives game time back after an interstitial
    }
}

// The mode names do not match the counters: True raises HardNum, while Hard has no counter of its
// own and shows only in CompleteLevelNum. A defeat raises none of these four.
TEST_F(Settlement, WinsCountTheirModeAndEveryBattleCountsItsHeadshots) {
    struct Case {
        bool won;
        ClassEnum::GameType type;
        int normal, hero, hard, complete;
    };
    using G = ClassEnum::GameType;
    const Case cases[] = {{.won = true, .type = G::Start, .normal = 1, .hero = 0, .hard = 0, .complete = 1},
                          {.won = true, .type = G::Hero, .normal = 0, .hero = 1, .hard = 0, .complete = 1},
                          {.won = true, .type = G::True, .normal = 0, .hero = 0, .hard = 1, .complete = 1},
                          {.won = true, .type = G::Hard, .normal = 0, .hero = 0, .hard = 0, .complete = 1},
                          {.won = false, .type = G::Start, .normal = 0, .hero = 0, .hard = 0, .complete = 0}};
    for (const Case& c : cases) {
        // Mode times ten plus one for a win, so the last digit of a failing trace tells won from
        // lost.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.won);
        // A copy, as a reference would follow the save and make every difference 0.
        const PlayerInfo before = save();
        Battle b;
        b.won = c.won;
        b.type = c.type;
        b.heads = 3;
        b.kills = 7;
        b.wave = 12;  // past level 10: the settlement count rises
        Settle(b);
        EXPECT_EQ(save().NormalNum - before.NormalNum, c.normal);
        EXPECT_EQ(save().HeroNum - before.HeroNum, c.hero);
        EXPECT_EQ(save().HardNum - before.HardNum, c.hard);
        EXPECT_EQ(save().CompleteLevelNum - before.CompleteLevelNum, c.complete);
        EXPECT_EQ(save()._wavecount - before._wavecount, 1);
        EXPECT_EQ(save().HeadShotNum, before.HeadShotNum);  // counted with the figures
        ShowFigures();
        EXPECT_EQ(save().HeadShotNum - before.HeadShotNum, 3);
    }
    // The other side of the limit: wave 10 leaves the count alone, while wave 12 raised it after
    // wins and the defeat alike.
    const int count = save()._wavecount;
    Battle early;
    early.wave = 10;
    Settle(early);
    EXPECT_EQ(save()._wavecount, count);
}

// The two limits work differently. A win adds 0.05 whenever the value is below 1.5, so 1.49 passes
// the limit to 1.54, while 1.5 and 1.6 stay. A defeat takes off 0.1 and then holds the result at
// 0.7 or more, so 0.75 gives 0.7 and 0.5 is lifted to 0.7.
TEST_F(Settlement, TheDifficultyRisesAfterAWinAndFallsAfterADefeatWithinItsLimits) {
    // Row 1: Add 0.05, Reduce 0.1, ALimit 1.5, RLimit 0.7.
    struct Case {
        bool won;
        float before, after;
    };
    const Case cases[] = {{true, 1.0f, 1.05f}, {true, 1.49f, 1.54f}, {true, 1.5f, 1.5f},
                          {true, 1.6f, 1.6f},  {false, 1.0f, 0.9f},  {false, 0.75f, 0.7f},
                          {false, 0.7f, 0.7f}, {false, 0.5f, 0.7f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.won) + " " + std::to_string(c.before));
        gm().InitDiff = c.before;
        Battle b;
        b.won = c.won;
        Settle(b);
        EXPECT_FLOAT_EQ(gm().InitDiff, c.after);
    }
}

// The server's level comes from wave: a win has already moved it on, so 6 is reported as 5 with
// result 3, while a defeat reports 6 with 0. The stage_end event instead takes the level chosen in
// the hub behind a prefix for the mode, and its next stage is 5 + 1 after the win but the same 3
// after the defeat.
TEST_F(Settlement, TheStageIsReportedToTheServerAndAsTheEndOfTheStage) {
    // Comes back as the type of both events.
    save().AB = "B";
    Battle won;
    won.wave = 6;
    won.level = 5;
    Settle(won);
    Battle lost;
    lost.won = false;
    lost.type = ClassEnum::GameType::Hard;
    lost.wave = 6;
    lost.level = 3;
    Settle(lost);
    EXPECT_EQ(server_.stages, (std::vector<std::pair<std::string, int>>{{"关卡5", 3}, {"关卡6", 0}}));
    const auto ends = Events(AttributionEventType::stage_end);
    // Ends the test on a wrong count, since indexing ends below needs both entries.
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0],
              (IAttributionLink::Pairs{
                  {"id", "简单5"}, {"next_stage_id", "6"}, {"time", "75"}, {"result", "3"}, {"type", "B"}}));
    EXPECT_EQ(ends[1],
              (IAttributionLink::Pairs{
                  {"id", "困难3"}, {"next_stage_id", "3"}, {"time", "75"}, {"result", "0"}, {"type", "B"}}));
}

// Without HaveMark each settlement rewrites NeedToShowThanks: true for a win at a multiple of
// seven (14, not 15), otherwise false even if it was true. With HaveMark the flag keeps its value,
// so both starting values are tried.
TEST_F(Settlement, RateUsIsDueAfterAWinOnEverySeventhLevelAndMilestonesFillGunEight) {
    struct Case {
        bool won, haveMark;
        int wave;
        bool before, after;
    };
    const Case cases[] = {{.won = true, .haveMark = false, .wave = 14, .before = false, .after = true},
                          {.won = true, .haveMark = false, .wave = 15, .before = true, .after = false},
                          {.won = true, .haveMark = true, .wave = 14, .before = false, .after = false},
                          {.won = false, .haveMark = false, .wave = 14, .before = true, .after = false},
                          {.won = false, .haveMark = true, .wave = 14, .before = true, .after = true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.won) + std::to_string(c.haveMark) + " " + std::to_string(c.wave));
        save().HaveMark = c.haveMark;
        gm().NeedToShowThanks = c.before;
        Battle b;
        b.won = c.won;
        b.wave = c.wave;
        Settle(b);
        EXPECT_EQ(gm().NeedToShowThanks, c.after);
    }
    // Wave 49 must leave this entry's count at 1 and wave 50 brings it to 5; both are settled in
    // that order on the same entry.
    save().weaponDatas.emplace_back(8, 3, 2);
    save().weaponDatas.back().count = 1;
    for (int wave : {49, 50}) {
        Battle b;
        b.wave = wave;
        Settle(b);
        EXPECT_EQ(save().weaponDatas.back().count, wave == 50 ? 5 : 1) << wave;
    }
}

// A Start battle at wave 4 counts once, won or lost. Wave 3 is too early, and a Hero battle does
// not count even at wave 9.
TEST_F(Settlement, OnlyNormalBattlesPastLevelThreeCountTowardsTheTrialGun) {
    // Fetched once for all cases, so the test relies on this object outliving the scene loads in
    // Settle.
    WeaponDataMnanger* w = WeaponDataMnanger::instance.get();
    ASSERT_NE(w, nullptr);
    struct Case {
        ClassEnum::GameType type;
        bool won;
        int wave, counted;
    };
    using G = ClassEnum::GameType;
    const Case cases[] = {
        {G::Start, true, 4, 1}, {G::Start, false, 4, 1}, {G::Start, true, 3, 0}, {G::Hero, true, 9, 0}};
    for (const Case& c : cases) {
        // Back to 0, so that counted is the rise from this battle alone.
        w->_addUpWave = 0;
        Battle b;
        b.type = c.type;
        b.won = c.won;
        b.wave = c.wave;
        Settle(b);
        EXPECT_EQ(w->_addUpWave, c.counted) << c.wave;
    }
}

// A missing row must mean no level gold and not a stuck screen: two kills at 10 give the 20 that
// is shown and then paid.
TEST_F(Settlement, ALevelWithoutATableRowStillShowsItsFiguresAndLetsThePlayerCollect) {
    auto& rows = Data::SceneData();
    // Takes every row numbered 0 out of the table, so the lookup for wave − 1 = 0 finds none.
    std::erase_if(rows, [](const SceneData& r) { return r.Scene == 0; });
    const int gold = save().gold;
    Battle first;
    first.won = false;
    first.wave = 1;  // a defeat on the first level looks for row 0
    first.kills = 2;
    eng::Ref<UIBalancePanel> panel(Settle(first));
    ShowFigures();
    EXPECT_EQ(TextOf("Info/Total"), "20");
    During([&] { panel->OnceGet(); });
    EXPECT_EQ(save().gold, gold + 20);
    EXPECT_EQ(world().activeSceneName(), "StartScene");
}

}  // namespace
}  // namespace economy_test
