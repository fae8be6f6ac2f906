/*
 * Checks how the game manager changes gold, diamonds, stamina, idle and offline earnings, and the
 * daily counters. The Money tests work on a game that has already started: they set the save and
 * the manager fields, call one method and compare the result. The offline and daily tests instead
 * seed the save before Boot(), because those amounts and resets are worked out at start. The
 * fixture's wall clock supplies the present moment, so time gaps are exact.
 */
#include <memory>

#include "game/core/EventManager.h"
#include "game/core/ResourceMananger.h"
#include "game/core/UiBasic.h"
#include "game/core/UiMananger.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/support/CaseName.h"

// A money fly-in panel that only shows that it was opened.
class FlowMoneyPanel : public UiBasic {};
// The prefab in SetUp refers to this type by its text name, so the spelling there and here must
// agree.
EW_COMPONENT(FlowMoneyPanel);

namespace flow {
namespace {

// Adds a fly-in panel and event listeners to a booted game, so a test can see what a change of
// money shows and broadcasts.
class Money : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        // The listeners are added after this, so broadcasts during the start never reach events_.
        Boot();
        auto spec = std::make_shared<eng::Json>(eng::Json{
            {"name", "UIMoneyPanel"}, {"components", eng::Json::array({{{"type", "FlowMoneyPanel"}}})}});
        ResourceMananger::AddUIPrefab({{ClassEnum::UIType::UIMoneyPanel, eng::Prefab{"UIMoneyPanel", spec}}});
        // Each listener appends a word to one shared list, which records the order of different
        // events as well as their number.
        EventManager::AddEvent<>(UIButtonEvent::FreshMainGold, nullptr,
                                 [this] { events_.push_back("gold"); });
        EventManager::AddEvent<>(UIButtonEvent::FreshMainDiamond, nullptr,
                                 [this] { events_.push_back("diamond"); });
        EventManager::AddEvent<bool>(UIButtonEvent::GoldAndDiamond, nullptr,
                                     [this](bool b) { events_.push_back(b ? "both:true" : "both:false"); });
    }
    // The panel does not exist until the first gain opens it, so null counts as not shown. Later
    // it may exist but be inactive, which counts the same.
    bool FlyInShown() {
        UiBasic* panel = UiMananger::Get()->GetUibasic(ClassEnum::UIType::UIMoneyPanel);
        return panel && panel->gameObject()->activeSelf();
    }
    // Shared by the listeners of a test and emptied before each case.
    std::vector<std::string> events_;
};

// Spending and gaining take different paths: a gain also sets what to show, opens the panel and
// plays a sound. A gold loss adds the spent amount to the combat power, so -300 takes it from 50
// to 350. Diamonds do not touch the power, and their balance may fall below zero: 100 - 200 gives
// -100.
TEST_F(Money, MutatorsChangeTheSaveShowGainsAndBroadcast) {
    struct Case {
        const char* what;
        bool diamonds;
        int amount, cards;
        // rewardShow is 1 for gold, 2 for diamonds and 0 when there is nothing to show; shownMoney
        // is the gained amount.
        int goldAfter, diamondAfter, fightingAfter, cardsAfter, rewardShow, shownMoney;
        bool flyIn;
        std::vector<std::string> events;
    };
    // The same balances before each case, so the expected values can be read as simple sums from
    // here.
    const int gold0 = 1000, diamond0 = 100, fighting0 = 50;
    const Case cases[] = {
        {.what = "gold spent raises the combat power",
         .diamonds = false,
         .amount = -300,
         .cards = 0,
         .goldAfter = 700,
         .diamondAfter = 100,
         .fightingAfter = 350,
         .cardsAfter = 0,
         .rewardShow = 0,
         .shownMoney = 0,
         .flyIn = false,
         .events = {"gold", "both:true"}},
        {.what = "no gold, only cards",
         .diamonds = false,
         .amount = 0,
         .cards = 2,
         .goldAfter = 1000,
         .diamondAfter = 100,
         .fightingAfter = 50,
         .cardsAfter = 2,
         .rewardShow = 0,
         .shownMoney = 0,
         .flyIn = false,
         .events = {"gold", "both:true"}},
        {.what = "gold gained flies in",
         .diamonds = false,
         .amount = 500,
         .cards = 1,
         .goldAfter = 1500,
         .diamondAfter = 100,
         .fightingAfter = 50,
         .cardsAfter = 1,
         .rewardShow = 1,
         .shownMoney = 500,
         .flyIn = true,
         .events = {"gold", "both:true"}},
        {.what = "diamonds spent leave the power",
         .diamonds = true,
         .amount = -200,
         .cards = 0,
         .goldAfter = 1000,
         .diamondAfter = -100,
         .fightingAfter = 50,
         .cardsAfter = 0,
         .rewardShow = 0,
         .shownMoney = 0,
         .flyIn = false,
         .events = {"diamond", "both:true"}},
        {.what = "diamonds gained fly in",
         .diamonds = true,
         .amount = 50,
         .cards = 0,
         .goldAfter = 1000,
         .diamondAfter = 150,
         .fightingAfter = 50,
         .cardsAfter = 0,
         .rewardShow = 2,
         .shownMoney = 50,
         .flyIn = true,
         .events = {"diamond", "both:true"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMananger& m = gm();
        // The cases share one running game, so everything a case may have changed is put back
        // first.
        save().gold = gold0;
        save().diamond = diamond0;
        save().fighting = fighting0;
        m.GiveEquipNum = 0;
        m.WhitchRewardShow = m.NeedShowMoney = 0;
        // A gain in an earlier case leaves the panel open; without hiding it, the spending case
        // that follows would seem to have opened it.
        if (UiBasic* p = UiMananger::Get()->GetUibasic(ClassEnum::UIType::UIMoneyPanel))
            p->gameObject()->SetActive(false);
        events_.clear();
        // Sounds of earlier cases may still count as playing, so the check looks at the difference
        // and not at the total.
        const int sounds = Playing(DBMusic::GetMoney);
        if (c.diamonds) {
            m.AddDiamond(c.amount);
        } else {
            // Cards are handed over with gold alone, and an amount of 0 is valid when just cards
            // are given.
            m.AddGold(c.amount, c.cards);
        }
        EXPECT_EQ(save().gold, c.goldAfter);
        EXPECT_EQ(save().diamond, c.diamondAfter);
        EXPECT_EQ(save().fighting, c.fightingAfter);
        EXPECT_EQ(m.GiveEquipNum, c.cardsAfter);
        EXPECT_EQ(m.WhitchRewardShow, c.rewardShow);
        EXPECT_EQ(m.NeedShowMoney, c.shownMoney);
        EXPECT_EQ(FlyInShown(), c.flyIn);
        EXPECT_EQ(Playing(DBMusic::GetMoney), sounds + (c.flyIn ? 1 : 0));
        // Compares the order too: the event of the changed currency comes before the common one.
        EXPECT_EQ(events_, c.events);
    }
}

TEST_F(Money, ClaimingIdleGoldPaysIndexTimesTheWholePot) {
    gm().awaredCount = 123.9f;
    save().gold = 0;
    const int claims = save().GetOnlineAwardTime;
    gm().GetAwared(2);
    EXPECT_EQ(save().gold, 246);  // 2 x 123, not the whole of 247.8
    // The whole pot is emptied, including the 0.9 that was cut off before multiplying.
    EXPECT_FLOAT_EQ(gm().awaredCount, 0);
    EXPECT_EQ(save().GetOnlineAwardTime, claims + 1);
}

// Counts the seconds part of the gap, that is gap modulo 60: 59 gives 59, 60 gives 0 and 61 gives
// 1. Steps are therefore expected more often than once a minute.
TEST_F(Money, IdleStepCountsOnlyTheSecondsOfTheGap) {
    struct Case {
        const char* what;
        float pot;
        long gap;
        float added;  // in seconds' worth
        // The stored time moves on just when something was added. At a gap of 60 nothing is added
        // and the old time stays, so the next second makes it 61 and counts again.
        bool clockMoves;
    };
    const Case cases[] = {
        {.what = "no time", .pot = 0, .gap = 0, .added = 0, .clockMoves = false},
        {.what = "one second", .pot = 0, .gap = 1, .added = 1, .clockMoves = true},
        {.what = "59 seconds", .pot = 0, .gap = 59, .added = 59, .clockMoves = true},
        {.what = "a whole minute counts nothing", .pot = 0, .gap = 60, .added = 0, .clockMoves = false},
        {.what = "61 seconds count one", .pot = 0, .gap = 61, .added = 1, .clockMoves = true},
        {.what = "a pot at the limit grows once more",
         .pot = 99999,
         .gap = 1,
         .added = 1,
         .clockMoves = true},
        {.what = "a pot past the limit stands", .pot = 99999.5f, .gap = 5, .added = 0, .clockMoves = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMananger& m = gm();
        // The rate is per minute: 120 / 60 = 2 gold a second, the factor 2 in the check below.
        m.MinAddMoney = 120;  // 2 gold a second
        m.awaredCount = c.pot;
        const std::time_t start = wallClock_.now;
        m.Thistime = start - c.gap;
        m.AddAwerad();
        // The limit is tested before adding, not after. A pot of exactly 99999 still takes one
        // second's worth and ends at 100001, while 99999.5 is already past it and stays.
        EXPECT_FLOAT_EQ(m.awaredCount, c.pot + 2 * c.added);
        EXPECT_EQ(m.Thistime, c.clockMoves ? start : start - c.gap);
    }
}

TEST_F(Money, SpendingStaminaPushesTheRecoveryFiveMinutesEachTime) {
    const std::time_t now = wallClock_.now;
    save().tili = 10;
    // One hour in the past, so the first spending counts from the present moment: now + 300.
    save().RecoverTime = DateText::Format(now - 3600);
    gm().ReduceTiLi();
    EXPECT_EQ(save().tili, 9);
    EXPECT_EQ(save().RecoverTime, DateText::Format(now + 300));
    // The recovery moment now lies ahead, so the second spending adds its 300 seconds to that
    // moment, not to the present: now + 600.
    gm().ReduceTiLi();
    EXPECT_EQ(save().tili, 8);
    EXPECT_EQ(save().RecoverTime, DateText::Format(now + 600));
    // A recovery moment that does not read counts as past.
    save().RecoverTime = "soon";
    gm().ReduceTiLi();
    EXPECT_EQ(save().RecoverTime, DateText::Format(now + 300));
}

// The absence and the amounts kept in the save, followed by the offline gold and the pot expected
// after the start.
struct OfflineCase {
    const char* what;
    long awaySeconds;  // -1: no quit moment saved
    // Amounts left over from the last session, which the start takes into account before it clears
    // them in the save.
    int keptOffline, keptPot;
    int offline;
    float pot;
    friend void PrintTo(const OfflineCase& c, std::ostream* os) { *os << c.what; }
};
// The fixture is already a GoogleTest test class, so just the parameter interface is added;
// TestWithParam would bring in a second test base.
class OfflineGold : public FlowFixture, public ::testing::WithParamInterface<OfflineCase> {};

TEST_P(OfflineGold, WholeHoursAwayPayUpToTheCapAtStart) {
    const OfflineCase& c = GetParam();
    // Must come before Boot(), which reads the leaving moment and works out the earnings once.
    SeedSave([&](PlayerInfo& p) {
        p.dateTime = p.OffLineDate =
            c.awaySeconds < 0 ? "" : DateText::Format(wallClock_.now - c.awaySeconds);
        p._Offlineearnings = c.keptOffline;
        p.DifGold = c.keptPot;
    });
    Boot(false);
    EXPECT_EQ(gm().Offlineearnings, c.offline);
    EXPECT_FLOAT_EQ(gm().awaredCount, c.pot);
    // Both kept amounts have moved into the manager and are cleared in the save, so the next start
    // cannot pay them a second time.
    EXPECT_EQ(save().DifGold, 0);
    EXPECT_EQ(save()._Offlineearnings, 0);
    // The start stores a moment of its own, even when the save held none.
    EXPECT_FALSE(save().dateTime.empty());
}

// An hour pays 1800 and a started hour pays nothing: 2 h 59 min 59 s gives 2 x 1800 = 3600. The
// cap is 6000, so four hours, worth 7200, are cut to it. Kept gold is added before the cap: 500 +
// 1800 = 2300, but 1500 + 9 x 1800 becomes 6000. The pot has the same cap at start, so a kept 7000
// becomes 6000.
INSTANTIATE_TEST_SUITE_P(Cases, OfflineGold,
                         ::testing::Values(OfflineCase{.what = "2 h 59 min 59 s is 2 whole hours",
                                                       .awaySeconds = 2 * 3600 + 59 * 60 + 59,
                                                       .keptOffline = 0,
                                                       .keptPot = 0,
                                                       .offline = 3600,
                                                       .pot = 0},
                                           OfflineCase{.what = "3 hours",
                                                       .awaySeconds = 3 * 3600,
                                                       .keptOffline = 0,
                                                       .keptPot = 0,
                                                       .offline = 5400,
                                                       .pot = 0},
                                           OfflineCase{.what = "4 hours or more reach the cap",
                                                       .awaySeconds = 4 * 3600,
                                                       .keptOffline = 0,
                                                       .keptPot = 0,
                                                       .offline = 6000,
                                                       .pot = 0},
                                           OfflineCase{.what = "kept gold and a long absence reach the cap",
                                                       .awaySeconds = 9 * 3600,
                                                       .keptOffline = 1500,
                                                       .keptPot = 0,
                                                       .offline = 6000,
                                                       .pot = 0},
                                           OfflineCase{.what = "kept gold adds up",
                                                       .awaySeconds = 3600,
                                                       .keptOffline = 500,
                                                       .keptPot = 0,
                                                       .offline = 2300,
                                                       .pot = 0},
                                           OfflineCase{.what = "less than an hour pays nothing at start",
                                                       .awaySeconds = 59 * 60,
                                                       .keptOffline = 0,
                                                       .keptPot = 7000,
                                                       .offline = 0,
                                                       .pot = 6000},
                                           OfflineCase{.what = "no moment of leaving yet",
                                                       .awaySeconds = -1,
                                                       .keptOffline = 0,
                                                       .keptPot = 10,
                                                       .offline = 0,
                                                       .pot = 10},
                                           // A clock set back gives nothing rather than negative gold.
                                           OfflineCase{.what = "clock set back",
                                                       .awaySeconds = -3 * 3600,
                                                       .keptOffline = 0,
                                                       .keptPot = 0,
                                                       .offline = 0,
                                                       .pot = 0}),
                         eng::test::NameCase());

// The moment the player left is one moment, whichever of the record's two fields
// carried it last: an older save whose fields drifted apart counts from the later.
class LeaveMoment : public FlowFixture {};

TEST_F(LeaveMoment, AnOlderSaveCountsItsAbsenceFromTheLaterOfItsTwoFields) {
    SeedSave([&](PlayerInfo& p) {
        p.OffLineDate = DateText::Format(wallClock_.now - 9 * 3600);  // a minimise long ago
        p.dateTime = DateText::Format(wallClock_.now - 2 * 3600);     // the quit since
    });
    Boot(false);
    // Two hours at 1800 make 3600. Counting from the older field, nine hours would have reached
    // the cap of 6000.
    EXPECT_EQ(gm().Offlineearnings, 3600) << "two hours, not nine";
    // The hub counts whole minutes instead of hours, at 10 gold each: 120 x 10 = 1200.
    EXPECT_EQ(gm().HubOfflineGold(), 1200) << "120 whole minutes at the hub's rate";
}

// The task date and the store date are separate, so a case can make one reset due without the
// other.
struct DailyCase {
    const char* what;
    std::time_t lastFresh, storeDate, now;  // 0 lastFresh: malformed text
    bool tasksReset, bigBoxFree;
    friend void PrintTo(const DailyCase& c, std::ostream* os) { *os << c.what; }
};

// A local time on the given day, noon unless an hour is passed. Noon keeps a date well away from
// the midnight at which the calendar day changes.
std::time_t Day(int y, int m, int d, int h = 12) {
    return DateText::LocalMidnight(y, m, d) + h * 3600;
}

class DailyReset : public FlowFixture, public ::testing::WithParamInterface<DailyCase> {};

TEST_P(DailyReset, TasksResetOnALaterCalendarDay) {
    const DailyCase& c = GetParam();
    // Set before the save is seeded and the game boots, since the start compares the saved dates
    // with this clock.
    wallClock_.now = c.now;
    SeedSave([&](PlayerInfo& p) {
        p.LastFreshMissionTime = c.lastFresh ? DateText::Format(c.lastFresh) : "not a date";
        p._StoreBoxDate = DateText::Format(c.storeDate);
        // Marked as used up, so the chest can be free afterwards only if the start has reset it.
        p.HaveOpenBigBox = true;
        // Twelve counters get the same value other than zero. A counter left out of the reset, or
        // cleared without need, then stands out against the others.
        p.CompleteLevelNum = p.TurnTime = p.HeadShotNum = p.UpgradeTime = p.NormalNum = p.HardNum = 3;
        p.HeroNum = p.GetOnlineAwardTime = p.OpenBoxTime = p.WatchAdTime = p.UpgradeTalent = p.MergeEquip = 3;
        p.MissionComplete.assign(4, 1);
        p.IsTaskBoxReveived = true;
        p.IsCliksStore = true;
    });
    Boot(false);
    Step();
    const PlayerInfo& p = save();
    EXPECT_EQ(p.HaveOpenBigBox, !c.bigBoxFree);
    // All counters move together: after a reset each reads 0, otherwise each still reads 3.
    const int counter = c.tasksReset ? 0 : 3;
    // Reads the counters through the task keys, so the link from key to save field is covered as
    // well. There are twelve keys for the twelve fields set above.
    for (const char* key : {"LEVEL", "TURN", "KILL", "UPGRADE", "NORMAL", "HARD", "HERO", "ONLINE", "OPENBOX",
                            "WATCHAD", "TALENT", "EQUIP"})
        EXPECT_EQ(gm().GetTaskValue(key), counter) << key;
    EXPECT_EQ(p.MissionComplete, std::vector<int>(4, c.tasksReset ? 0 : 1));
    EXPECT_EQ(p.IsTaskBoxReveived, !c.tasksReset);
    EXPECT_EQ(p.IsCliksStore, !c.tasksReset);
    // After a reset the stored date must be the present moment, or the tasks would reset again at
    // the next start on the same day.
    if (c.tasksReset) {
        EXPECT_EQ(p.LastFreshMissionTime, DateText::Format(c.now));
    }
}

// Full dates are compared, not their parts. From 31 January to 1 February the day number falls,
// and from 20 December 2025 to 1 March 2026 day and month both fall, yet both are later days and
// reset. Twelve hours within one day reset nothing. A saved date ahead of the clock resets nothing
// either, even across a year end. A task date that cannot be read counts as due, while the chest
// still follows its own date.
INSTANTIATE_TEST_SUITE_P(
    Cases, DailyReset,
    ::testing::Values(DailyCase{.what = "same day",
                                .lastFresh = Day(2026, 5, 10, 8),
                                .storeDate = Day(2026, 5, 10, 8),
                                .now = Day(2026, 5, 10, 20),
                                .tasksReset = false,
                                .bigBoxFree = false},
                      DailyCase{.what = "next day",
                                .lastFresh = Day(2026, 5, 10),
                                .storeDate = Day(2026, 5, 10),
                                .now = Day(2026, 5, 11),
                                .tasksReset = true,
                                .bigBoxFree = true},
                      // The store chest: a day of the month that is not smaller is still an earlier day.
                      DailyCase{.what = "month change",
                                .lastFresh = Day(2026, 1, 31),
                                .storeDate = Day(2026, 1, 31),
                                .now = Day(2026, 2, 1),
                                .tasksReset = true,
                                .bigBoxFree = true},
                      DailyCase{.what = "year change",
                                .lastFresh = Day(2026, 12, 31),
                                .storeDate = Day(2026, 12, 31),
                                .now = Day(2027, 1, 1),
                                .tasksReset = true,
                                .bigBoxFree = true},
                      DailyCase{.what = "a year ago on a later day",
                                .lastFresh = Day(2025, 12, 20),
                                .storeDate = Day(2026, 3, 1, 6),
                                .now = Day(2026, 3, 1),
                                .tasksReset = true,
                                .bigBoxFree = false},
                      DailyCase{.what = "clock set back a day",
                                .lastFresh = Day(2026, 5, 11),
                                .storeDate = Day(2026, 5, 11),
                                .now = Day(2026, 5, 10),
                                .tasksReset = false,
                                .bigBoxFree = false},
                      DailyCase{.what = "clock set back across a year end",
                                .lastFresh = Day(2027, 1, 5),
                                .storeDate = Day(2027, 1, 5),
                                .now = Day(2026, 12, 20),
                                .tasksReset = false,
                                .bigBoxFree = false},
                      DailyCase{.what = "unreadable reset date",
                                .lastFresh = 0,
                                .storeDate = Day(2026, 5, 10, 1),
                                .now = Day(2026, 5, 10),
                                .tasksReset = true,
                                .bigBoxFree = false}),
    eng::test::NameCase());

}  // namespace
}  // namespace flow
