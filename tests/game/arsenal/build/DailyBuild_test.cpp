/*
 * Tests the daily gun build in two layers. The roll tests drive BuildGunPool directly, with
 * scripted draws or seeds, and check that an offer holds six distinct guns and that a grade-4 gun
 * comes by the fifth roll at the latest. The panel tests boot the game and tap through the cycle
 * kept in the save: BuildStep goes from -1 to 1 on choosing, to 2 on building and back to -1 on
 * collecting. Choosing and building store an end time at the next 04:00, from which the countdown
 * and the view follow.
 */
#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/arsenal/BuildGunPool.h"
#include "game/arsenal/UIBuildGunPanel.h"
#include "game/core/Data.h"
#include "game/core/GunType.h"
#include "game/core/ResourceMananger.h"
#include "game/core/SaveManangr.h"
#include "tests/game/core/rules/ScriptedRandom.h"
#include "tests/game/economy/daily/DailyFixture.h"

namespace {

using ClassEnum::UIType;
using daily_test::DailyFixture;

// Adds whole hours and minutes to local midnight, so 23:30 is 84600 seconds after it. This matches
// the wall clock on days without a clock change.
std::time_t At(int y, int mo, int d, int h = 0, int mi = 0) {
    return DateText::LocalMidnight(y, mo, d) + h * 3600 + mi * 60;
}

using Scripted = rules_test::ScriptedRandom;

// A small table: grade 1 holds guns 1, 2; grade 2 holds 3, 4; grade 3 holds 5..7; grade 4 holds 8..10.
BuildGunPool SmallPool(std::array<int, 4> weights) {
    BuildGunPool pool;
    pool.byGrade = {std::vector<int>{1, 2}, {3, 4}, {5, 6, 7}, {8, 9, 10}};
    pool.weights = weights;
    return pool;
}
// Grade 1 to 4 of a gun, or 0 when no grade lists it, which is how the seeded test notices a gun
// from outside the pool.
int GradeOf(const BuildGunPool& pool, int id) {
    for (int g = 0; g < 4; ++g)
        if (std::count(pool.byGrade[g].begin(), pool.byGrade[g].end(), id)) return g + 1;
    return 0;
}
bool Distinct(const std::vector<int>& v) {
    return std::set<int>(v.begin(), v.end()).size() == v.size();
}

// Four weights of 10 make a total of 40, so draws 0 to 9 mean grade 1 and 30 to 39 grade 4. The
// last pair, 39 and 2, picks the third gun of grade 4, which is 10.
TEST(BuildGunPoolRoll, AnExhaustedGradePassesTheDrawOnToTheNextGrade) {
    BuildGunPool pool = SmallPool({10, 10, 10, 10});
    Scripted random;
    // Pairs of draws: a grade, then one of its guns not on offer yet. Grade 1
    // twice (guns 1 and 2), then three more on grade 1: it is exhausted, so
    // they take grade 2 (3, 4) and then grade 3 (5); the last falls on grade 4.
    random.ints = {0, 0, 0, 0, 5, 0, 5, 0, 0, 0, 39, 2};
    std::vector<int> offer;
    int rolls = 0;
    pool.Roll(offer, rolls, random);
    EXPECT_EQ(offer, (std::vector<int>{1, 2, 3, 4, 5, 10}));
    EXPECT_EQ(rolls, 0) << "a grade-4 gun starts the count again";
}

TEST(BuildGunPoolRoll, OverManySeedsEveryOfferHoldsSixDistinctGuns) {
    BuildGunPool pool = SmallPool({50, 30, 15, 5});
    // Carried over from seed to seed, so offers with a forced grade-4 gun can come up as well as
    // freely drawn ones.
    int rolls = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        eng::Random::Seed(seed);
        std::vector<int> offer;
        pool.Roll(offer, rolls, GameRandom());
        ASSERT_EQ(offer.size(), 6u);
        ASSERT_TRUE(Distinct(offer)) << "seed " << seed;
        for (int id : offer) ASSERT_GE(GradeOf(pool, id), 1) << id;
    }
}

// Grade 4 has seven guns, one more than an offer needs, so it can't run out. A grade-4 gun in each
// offer also keeps the count at 0.
TEST(BuildGunPoolRoll, OnlyGradeFourWeightedDrawsOnlyGradeFourAndNeverCountsUp) {
    BuildGunPool pool;
    pool.byGrade = {std::vector<int>{1}, {2}, {3}, {4, 5, 6, 7, 8, 9, 10}};
    pool.weights = {0, 0, 0, 1};
    int rolls = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        eng::Random::Seed(seed);
        std::vector<int> offer;
        pool.Roll(offer, rolls, GameRandom());
        for (int id : offer) ASSERT_GE(id, 4);
        ASSERT_EQ(rolls, 0);
    }
}

// With weight 0, grade 4 can't be drawn by chance, so the single grade-4 gun in the fifth offer
// must be the forced one. The same offer vector goes into all five rolls, so each has to replace
// what the last one left.
TEST(BuildGunPoolRoll, TheFifthRollWithoutGradeFourForcesOneThatIsNotOnOfferYet) {
    // Six guns a grade below 4, so no roll exhausts one and passes on to grade 4.
    BuildGunPool pool;
    pool.byGrade = {
        std::vector<int>{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {13, 14, 15, 16, 17, 18}, {19, 20}};
    pool.weights = {10, 10, 10, 0};
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        eng::Random::Seed(seed);
        int rolls = 0;
        std::vector<int> offer;
        for (int i = 1; i <= 4; ++i) {
            pool.Roll(offer, rolls, GameRandom());
            ASSERT_EQ(rolls, i);
            ASSERT_TRUE(
                std::none_of(offer.begin(), offer.end(), [&](int id) { return GradeOf(pool, id) == 4; }));
        }
        pool.Roll(offer, rolls, GameRandom());
        EXPECT_EQ(rolls, 0);
        EXPECT_EQ(std::count_if(offer.begin(), offer.end(), [&](int id) { return GradeOf(pool, id) == 4; }),
                  1);
        EXPECT_TRUE(Distinct(offer)) << "seed " << seed;
    }
    // An empty list counts as contained, order does not matter, and one gun outside the pool, here
    // 5, is enough for false.
    EXPECT_TRUE(BuildGunPool::IsGunAllInPool({}, {3, 4}));
    EXPECT_TRUE(BuildGunPool::IsGunAllInPool({3, 4}, {4, 9, 3}));
    EXPECT_FALSE(BuildGunPool::IsGunAllInPool({3, 5}, {4, 9, 3}));
}

// The panel on the real game, tapped through a whole build on a set clock.
class DailyBuild : public DailyFixture {
protected:
    UIBuildGunPanel* OpenBuild() { return Open<UIBuildGunPanel>(UIType::UIBuildGunPanel); }
    // Lists the visible views in a fixed order. Comparing with a single name therefore also proves
    // that the other four are hidden.
    std::vector<std::string> ViewsShown() const {
        std::vector<std::string> out;
        for (const char* v : {"Go_DaySelect", "Go_Prepare", "Go_ToBuild", "Go_Building", "Go_GetGun"})
            if (Shown(v)) out.push_back(v);
        return out;
    }
    static std::string Icon(int id) {
        const ::GunData* row = Data::GetGunRow(id);
        return row ? ResourceMananger::GetWeaponIconSprite(row->gunType) : "";
    }
    PlayerInfo& p() { return save(); }
};

// Goes once round the whole cycle. Chosen at 23:30, the first step ends at 04:00, 4.5 hours later.
// The build counts from the tap at 10:00, not from the end of the first step, so it ends at 04:00
// the next day and the countdown reads 18:00:00.
TEST_F(DailyBuild, ChooseThenPrepareThenBuildThenCollectOnTheClock) {
    SetNow(At(2026, 6, 10, 23, 30));
    BootToHub();
    ASSERT_NE(OpenBuild(), nullptr);
    EXPECT_EQ(ViewsShown(), std::vector<std::string>{"Go_DaySelect"});
    // Each entry shows its gun's icon on its grade's background.
    for (int i = 0; i < 6; ++i) {
        const std::string entry = "Go_DaySelect/GunListRoot/Gun" + std::to_string(i);
        const int id = p().PrizePool[i];
        EXPECT_EQ(SpriteOf(entry + "/GunIcon"), Icon(id)) << entry;
        EXPECT_EQ(SpriteOf(entry), "UI/Daily/Grade" + std::to_string(Data::GetGunRow(id)->Grade)) << entry;
        EXPECT_FALSE(Shown(entry + "/Quality"));
    }
    // Choosing with nothing picked does nothing.
    ASSERT_TRUE(Tap("Go_DaySelect/Btn_SetPrize"));
    EXPECT_EQ(p().SelectedPrize, -1);

    const int chosen = p().PrizePool[2];
    ASSERT_TRUE(Tap("Go_DaySelect/GunListRoot/Gun2"));
    EXPECT_TRUE(Shown("Go_DaySelect/GunListRoot/Gun2/Quality"));
    ASSERT_TRUE(Tap("Go_DaySelect/Btn_SetPrize"));
    EXPECT_EQ(p().SelectedPrize, chosen);
    EXPECT_EQ(p().BuildStep, 1);
    EXPECT_EQ(p().NextSetpDate, DateText::Format(At(2026, 6, 11, 4)));
    EXPECT_EQ(ViewsShown(), std::vector<std::string>{"Go_Prepare"});
    EXPECT_EQ(TextOf("Go_Prepare/CountDown/Left"), "04:30:00");
    StepSeconds(1.4);  // the build effect hides the icon a moment
    EXPECT_EQ(SpriteOf("Go_Prepare/GunIcon"), Icon(chosen));
    EXPECT_EQ(TextOf("Go_Prepare/GunName"), Data::GetGunRow(chosen)->HeroesName);

    SetNow(At(2026, 6, 11, 1, 0));
    // Just over a second, so that the open panel has refreshed its countdown before it is read.
    StepSeconds(1.1);
    EXPECT_EQ(TextOf("Go_Prepare/CountDown/Left"), "03:00:00");
    // The step's end passes while the panel is open: the next view within a second.
    SetNow(At(2026, 6, 11, 4, 0));
    StepSeconds(1.1);
    EXPECT_EQ(ViewsShown(), std::vector<std::string>{"Go_ToBuild"});

    SetNow(At(2026, 6, 11, 10, 0));
    ASSERT_TRUE(Tap("Go_ToBuild/Btn_Build"));
    EXPECT_EQ(p().BuildStep, 2);
    EXPECT_EQ(p().NextSetpDate, DateText::Format(At(2026, 6, 12, 4)));
    EXPECT_EQ(ViewsShown(), std::vector<std::string>{"Go_Building"});
    EXPECT_EQ(TextOf("Go_Building/CountDown/Left"), "18:00:00");
    EXPECT_FALSE(Tap("Go_GetGun/Btn_GetPrize")) << "nothing to collect while it builds";

    // Closed and reopened after the end: the collect view at once.
    ASSERT_TRUE(Tap("btn_Close"));
    SetNow(At(2026, 6, 12, 9, 0));
    OpenBuild();
    EXPECT_EQ(ViewsShown(), std::vector<std::string>{"Go_GetGun"});
    const std::vector<int> oldPool = p().PrizePool;
    const int rolls = p().RefreshTime;
    const bool owned = std::any_of(p().weaponDatas.begin(), p().weaponDatas.end(),
                                   [&](const ClassEnum::WeaponData& w) { return w.id == chosen; });
    ASSERT_TRUE(Tap("Go_GetGun/Btn_GetPrize"));
    // These checks come before CollectReward because the tap itself resets the step and rolls the
    // new offer, without waiting for the pop-up to close.
    EXPECT_EQ(p().SelectedPrize, -1);
    EXPECT_EQ(p().BuildStep, -1);
    EXPECT_EQ(p().RefreshTime, rolls + 1) << "collecting counts as a roll";
    EXPECT_EQ(p().PrizePool.size(), 6u);
    EXPECT_TRUE(Distinct(p().PrizePool));
    EXPECT_NE(p().PrizePool, oldPool);
    CollectReward();
    const auto gun = std::find_if(p().weaponDatas.begin(), p().weaponDatas.end(),
                                  [&](const ClassEnum::WeaponData& w) { return w.id == chosen; });
    ASSERT_NE(gun, p().weaponDatas.end()) << "the built gun is the player's";
    // A gun owned before may have another level, so level 1 is required of a new one only.
    if (!owned) {
        EXPECT_EQ(gun->lv, 1);
    }
    // The pop-up's close shows the new offer.
    EXPECT_EQ(ViewsShown(), std::vector<std::string>{"Go_DaySelect"});
    EXPECT_EQ(SpriteOf("Go_DaySelect/GunListRoot/Gun0/GunIcon"), Icon(p().PrizePool[0]));
}

// A second tap on an entry has to unmark it, and closing the panel during the build effect has to
// leave the icon visible on reopening.
TEST_F(DailyBuild, AnEntryTappedOffIsNotBuiltAndAnEffectCutShortLeavesNoIconHidden) {
    SetNow(At(2026, 6, 10, 12, 0));
    BootToHub();
    OpenBuild();
    ASSERT_TRUE(Tap("Go_DaySelect/GunListRoot/Gun3"));
    ASSERT_TRUE(Tap("Go_DaySelect/GunListRoot/Gun3"));
    EXPECT_FALSE(Shown("Go_DaySelect/GunListRoot/Gun3/Quality"));
    ASSERT_TRUE(Tap("Go_DaySelect/Btn_SetPrize"));
    EXPECT_EQ(p().SelectedPrize, -1) << "nothing marked, nothing built";
    EXPECT_EQ(ViewsShown(), std::vector<std::string>{"Go_DaySelect"});

    ASSERT_TRUE(Tap("Go_DaySelect/GunListRoot/Gun1"));
    ASSERT_TRUE(Tap("Go_DaySelect/Btn_SetPrize"));
    ASSERT_EQ(ViewsShown(), std::vector<std::string>{"Go_Prepare"});
    // Makes sure the close really cuts into the effect; with the icon already back, the last check
    // would prove nothing.
    ASSERT_FALSE(Shown("Go_Prepare/GunIcon")) << "the build effect is on";
    ASSERT_TRUE(Tap("btn_Close"));
    StepSeconds(2);
    OpenBuild();
    EXPECT_TRUE(Shown("Go_Prepare/GunIcon"));
}

// The gun has to reach the disk with the tap, while the pop-up is still open. A quit at that point
// then neither loses the gun nor pays it twice, since the saved SelectedPrize is already -1.
TEST_F(DailyBuild, ACollectedGunIsSavedBeforeItsPopUpShows) {
    SetNow(At(2026, 6, 12, 9, 0));
    // Starts with the build finished five hours ago and gun 13 alone owned, so gun 8 is new and
    // must appear at level 1.
    BootWith([&](PlayerInfo& s) {
        s.SelectedPrize = 8;
        s.BuildStep = 2;
        s.NextSetpDate = DateText::Format(At(2026, 6, 12, 4));
        s.weaponDatas = {{13, 1, 1}};
    });
    OpenBuild();
    ASSERT_EQ(ViewsShown(), std::vector<std::string>{"Go_GetGun"});
    ASSERT_TRUE(Tap("Go_GetGun/Btn_GetPrize"));
    const PlayerInfo disk = SavedOnDisk();
    EXPECT_EQ(disk.SelectedPrize, -1);
    EXPECT_EQ(disk.BuildStep, -1);
    EXPECT_EQ(disk.PrizePool, p().PrizePool);
    const auto gun = std::find_if(disk.weaponDatas.begin(), disk.weaponDatas.end(),
                                  [](const ClassEnum::WeaponData& w) { return w.id == 8; });
    ASSERT_NE(gun, disk.weaponDatas.end());
    EXPECT_EQ(gun->lv, 1);
    Relaunch();
    EXPECT_EQ(std::count_if(p().weaponDatas.begin(), p().weaponDatas.end(),
                            [](const ClassEnum::WeaponData& w) { return w.id == 8; }),
              1);
}

// Tries both sides of the boundary. At exactly 04:00 the end is the next day's, so a step can't
// end at the moment it begins.
TEST_F(DailyBuild, EachStepEndsAtTheNextFourOClock) {
    struct Case {
        const char* what;
        std::time_t now, end;
    };
    const Case cases[] = {
        {"choosing at 02:00 ends today", At(2026, 6, 10, 2, 0), At(2026, 6, 10, 4)},
        {"choosing at 03:59 ends today", At(2026, 6, 10, 3, 59), At(2026, 6, 10, 4)},
        {"choosing at 04:00 ends tomorrow", At(2026, 6, 10, 4, 0), At(2026, 6, 11, 4)},
    };
    BootToHub();
    for (const Case& c : cases) {
        SetNow(c.now);
        // Back to nothing chosen, so the selection view opens again for the next case.
        p().SelectedPrize = p().BuildStep = -1;
        OpenBuild();
        ASSERT_TRUE(Tap("Go_DaySelect/GunListRoot/Gun0")) << c.what;
        Tap("Go_DaySelect/GunListRoot/Gun1");  // a second pick replaces the first
        ASSERT_TRUE(Tap("Go_DaySelect/Btn_SetPrize"));
        EXPECT_EQ(p().SelectedPrize, p().PrizePool[1]) << c.what;
        EXPECT_EQ(p().NextSetpDate, DateText::Format(c.end)) << c.what;
        Tap("btn_Close");
    }
}

// Four earlier rolls make the paid one the fifth, so a count of 0 afterwards shows that it
// happened. The repeated broadcast comes after the reward was paid and must not roll a second
// time.
TEST_F(DailyBuild, ARerollVideoRollsOnceAndWithoutAVideoOrNetworkATipSaysWhy) {
    BootToHub();
    OpenBuild();
    // Four rolls in a row without a grade-4 gun: this fifth brings one, drawn or forced.
    p().RefreshTime = 4;
    const std::vector<int> before = p().PrizePool;
    ASSERT_TRUE(Tap("Go_DaySelect/Btn_Refresh"));
    EXPECT_EQ(gm().WhitchAds, UIBuildGunPanel::kRerollCode);
    WatchVideo();
    EXPECT_EQ(p().RefreshTime, 0);
    EXPECT_NE(p().PrizePool, before);
    EXPECT_EQ(p().PrizePool.size(), 6u);
    EXPECT_TRUE(Distinct(p().PrizePool));
    EXPECT_TRUE(std::any_of(p().PrizePool.begin(), p().PrizePool.end(),
                            [](int id) { return Data::GetGunRow(id)->Grade == 4; }));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(SpriteOf("Go_DaySelect/GunListRoot/Gun" + std::to_string(i) + "/GunIcon"),
                  Icon(p().PrizePool[i]))
            << "the new offer is drawn";
    const std::vector<int> rolled = p().PrizePool;
    EventManager::Broadcast(UIButtonEvent::FreshPrizePool, true);  // a repeated pay-out
    EXPECT_EQ(p().PrizePool, rolled);
    EXPECT_EQ(p().RefreshTime, 0);

    eng::Settings::Set("reachable", "false");
    ASSERT_TRUE(Tap("Go_DaySelect/Btn_Refresh"));
    EXPECT_EQ(LastTip(), Str(STR::Tip_CheckNet));
    // The network is restored first, so the next refusal can come from the missing video alone.
    eng::Settings::Set("reachable", "true");
    eng::Settings::Set("ads.mode", "unavailable");
    StepSeconds(1.2);
    ASSERT_TRUE(Tap("Go_DaySelect/Btn_Refresh"));
    EXPECT_EQ(LastTip(), Str(STR::Ad_Hit));
    EXPECT_EQ(p().PrizePool, rolled);
}

// The save keeps the end time, not the seconds left, so time passes while the game is closed: 8
// hours remain at 20:00 and 4:45 at 23:15. After the end the next view shows at once.
TEST_F(DailyBuild, AQuitMidCountdownComesBackWithTheTimePassed) {
    SetNow(At(2026, 6, 10, 20, 0));
    BootToHub();
    OpenBuild();
    ASSERT_TRUE(Tap("Go_DaySelect/GunListRoot/Gun4"));
    ASSERT_TRUE(Tap("Go_DaySelect/Btn_SetPrize"));
    const int chosen = p().SelectedPrize;
    ASSERT_EQ(TextOf("Go_Prepare/CountDown/Left"), "08:00:00");

    SetNow(At(2026, 6, 10, 23, 15));
    Relaunch();
    Step(2);
    OpenBuild();
    EXPECT_EQ(p().SelectedPrize, chosen);
    EXPECT_EQ(ViewsShown(), std::vector<std::string>{"Go_Prepare"});
    EXPECT_EQ(TextOf("Go_Prepare/CountDown/Left"), "04:45:00");

    SetNow(At(2026, 6, 11, 5, 0));
    Relaunch();
    Step(2);
    OpenBuild();
    EXPECT_EQ(ViewsShown(), std::vector<std::string>{"Go_ToBuild"});
}

// With the clock at noon on the 10th, the stored end on the 14th would mean waiting 88 hours.
// Opening the panel pulls it in to 04:00 on the 11th and stores that, leaving 16 hours.
TEST_F(DailyBuild, AStepEndingDaysAheadOfAClockSetBackWaitsOnlyToTheNextFourOClock) {
    SetNow(At(2026, 6, 10, 12, 0));
    BootWith([&](PlayerInfo& s) {
        s.SelectedPrize = 8;
        s.BuildStep = 2;
        s.NextSetpDate = DateText::Format(At(2026, 6, 14, 4));
    });
    OpenBuild();
    EXPECT_EQ(ViewsShown(), std::vector<std::string>{"Go_Building"});
    EXPECT_EQ(p().NextSetpDate, DateText::Format(At(2026, 6, 11, 4)));
    EXPECT_EQ(TextOf("Go_Building/CountDown/Left"), "16:00:00");
}

}  // namespace
