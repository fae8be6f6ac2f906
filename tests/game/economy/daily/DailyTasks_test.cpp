/*
 * Checks the daily task panel on a booted game: how its rows are ordered and drawn, what a claim
 * or a video pays, and how the chest is granted once the tasks are done. Cases write the save's
 * counters first and open the panel afterwards, then drive it with taps, watched videos and
 * stepped time. Rows are found by their title key, because the display order differs from the
 * table order and changes after a claim. The chest cases put a spy in place of the card reveal, so
 * that granting, saving and showing can be told apart.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Slider.h"
#include "game/arsenal/CardPanel.h"
#include "game/core/Data.h"
#include "game/core/ResourceMananger.h"
#include "game/core/services/ChestLinks.h"
#include "game/economy/UITaskPanel.h"
#include "tests/game/economy/daily/DailyFixture.h"
#include "tests/support/CaseName.h"

namespace daily_test {
namespace {

using ClassEnum::UIType;

class DailyTasks : public DailyFixture {
protected:
    UITaskPanel* OpenTasks() { return Open<UITaskPanel>(UIType::UITaskPanel); }
    // Gives the position in the task table, which also indexes MissionComplete, and not the
    // display row. A key that is not in the table gives -1, so cases check the result before they
    // index with it.
    static int RowOf(const std::string& key) {
        const auto& rows = Data::MissionData();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].Title == key) return static_cast<int>(i);
        return -1;
    }
    // The counter keys in display order.
    std::vector<std::string> Shown() const {
        // This overload without arguments hides the fixture's Shown(path) by name; the
        // using-declaration below brings that one back, and the cases need both.
        std::vector<std::string> out;
        for (int i = 0; i < static_cast<int>(Data::MissionData().size()); ++i)
            out.push_back(TextOf("Scroll/Viewport/Content/Task" + std::to_string(i) + "/TitleBg/Title"));
        return out;
    }
    // The display row that shows a task's key.
    std::string RowShowing(const std::string& key) const {
        for (int i = 0; i < static_cast<int>(Data::MissionData().size()); ++i) {
            const std::string row = "Scroll/Viewport/Content/Task" + std::to_string(i);
            if (TextOf(row + "/TitleBg/Title") == key) return row;
        }
        // A key that no row shows comes back as a text naming it, so a failed lookup says which
        // task was missing.
        return "<no row for " + key + ">";
    }
    using DailyFixture::Shown;
    PlayerInfo& p() { return save(); }
    // Brings the counter exactly to the target and leaves the claim flag alone, so the task is
    // finished but unclaimed. The key must be in the table, since the row is used unchecked.
    void Finish(const std::string& key) {
        const int row = RowOf(key);
        *Counter(key) = Data::MissionData()[static_cast<size_t>(row)].Target;
    }
    // Points straight into the live save, so a write takes effect at once. A key that matches none
    // of the names falls through to MergeEquip, so a new task key needs its own line here or it
    // would quietly share that counter.
    int* Counter(const std::string& key) {
        PlayerInfo& s = p();
        if (key == "LEVEL") return &s.CompleteLevelNum;
        if (key == "TURN") return &s.TurnTime;
        if (key == "KILL") return &s.HeadShotNum;
        if (key == "UPGRADE") return &s.UpgradeTime;
        if (key == "NORMAL") return &s.NormalNum;
        if (key == "HARD") return &s.HardNum;
        if (key == "HERO") return &s.HeroNum;
        if (key == "ONLINE") return &s.GetOnlineAwardTime;
        if (key == "OPENBOX") return &s.OpenBoxTime;
        if (key == "WATCHAD") return &s.WatchAdTime;
        if (key == "TALENT") return &s.UpgradeTalent;
        return &s.MergeEquip;
    }
};

TEST_F(DailyTasks, FinishedUnclaimedComeFirstThenUnfinishedThenClaimedEachDrawnItsWay) {
    BootToHub();
    const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const auto& r : Data::MissionData()) k.push_back(r.Title);
        return k;
    }();
    ASSERT_GE(keys.size(), 3u);
    // In table order: the first task claimed, the second unfinished, the third finished.
    p().MissionComplete.assign(keys.size(), 0);
    p().MissionComplete[0] = 1;
    // The claimed task gets a full counter as well, which is why the chest's progress below counts
    // two tasks and not one.
    Finish(keys[0]);
    Finish(keys[2]);
    *Counter(keys[2]) += 2;  // past the target
    OpenTasks();
    // Within each group the table order holds: with five tasks the list reads third, second,
    // fourth, fifth, first.
    std::vector<std::string> expected = {keys[2], keys[1]};
    for (size_t i = 3; i < keys.size(); ++i) expected.push_back(keys[i]);
    expected.push_back(keys[0]);
    EXPECT_EQ(Shown(), expected);

    const auto& rows = Data::MissionData();
    const std::string finished = RowShowing(keys[2]), unfinished = RowShowing(keys[1]),
                      claimed = RowShowing(keys[0]);
    // Finished: its buttons, no bar.
    EXPECT_TRUE(Shown(finished + "/Btns/ReceiveButton"));
    EXPECT_TRUE(Shown(finished + "/Btns/AdButton"));
    EXPECT_FALSE(Shown(finished + "/Slider"));
    // The text is filled in even while the bar is hidden, and the count is not cut off at the
    // target: a target of 10 reads (12/10).
    EXPECT_EQ(TextOf(finished + "/Slider/Progross"),
              "(" + std::to_string(rows[2].Target + 2) + "/" + std::to_string(rows[2].Target) + ")");
    EXPECT_EQ(TextOf(finished + "/Btns/ReceiveButton/Text"), Str(STR::Receive));
    // Unfinished: its bar, no buttons.
    EXPECT_FALSE(Shown(unfinished + "/Btns"));
    EXPECT_TRUE(Shown(unfinished + "/Slider"));
    EXPECT_EQ(TextOf(unfinished + "/Slider/Progross"), "(0/" + std::to_string(rows[1].Target) + ")");
    EXPECT_EQ(TextOf(unfinished + "/Content"), rows[1].English);
    // Claimed: the claimed text, no video, no bar.
    EXPECT_TRUE(Shown(claimed + "/Btns/ReceiveButton"));
    EXPECT_FALSE(Shown(claimed + "/Btns/AdButton"));
    EXPECT_FALSE(Shown(claimed + "/Slider"));
    EXPECT_EQ(TextOf(claimed + "/Btns/ReceiveButton/Text"), Str(STR::Recwived));
    EXPECT_EQ(SpriteOf(finished + "/Gold"),
              rows[2].AwardType == "Gold" ? "UI/Economy/CoinSmall" : "UI/Economy/DiamondSmall");
    // The chest waits for every task.
    EXPECT_FALSE(Shown("BoxArea/BoxBtns"));
    EXPECT_EQ(TextOf("BoxArea/BoxProcess/Progross"), "(2/" + std::to_string(keys.size()) + ")");
    // These flags go by table position: the finished, unclaimed third task sets entry 2 although
    // it is drawn in the first row.
    EXPECT_EQ(gm().miss[2], 1);
    EXPECT_EQ(gm().miss[1], 0);
}

TEST_F(DailyTasks, ATaskPaysOnceAndTheVideoDoublesItOnceThenItMovesToTheEnd) {
    BootToHub();
    const int gold = RowOf("KILL"), diamonds = RowOf("HARD");
    ASSERT_GE(gold, 0);
    ASSERT_GE(diamonds, 0);
    const auto& rows = Data::MissionData();
    Finish("KILL");
    Finish("HARD");
    OpenTasks();
    const int goldBefore = p().gold;
    // The path names a display position, so it fits this task only until the list is sorted again.
    // It stays good through the fade, because the row moves after it.
    const std::string killRow = RowShowing("KILL");
    ASSERT_TRUE(Tap(killRow + "/Btns/ReceiveButton"));
    EXPECT_EQ(p().gold - goldBefore, rows[gold].AwardNum);
    EXPECT_EQ(p().MissionComplete[gold], 1);
    EXPECT_FALSE(Shown(killRow + "/Btns/AdButton"));
    // Far enough in for the claim to have been taken, but still before the row moves, so the
    // second tap hits the same task.
    StepSeconds(0.3);
    Tap(killRow + "/Btns/ReceiveButton");  // a second tap during the fade
    EXPECT_EQ(p().gold - goldBefore, rows[gold].AwardNum);
    StepSeconds(1);
    EXPECT_EQ(Shown().back(), "KILL") << "claimed tasks go last after the fade";

    const int diamondsBefore = p().diamond;
    // Looked up only now, because the move of the first claimed task may have shifted this row.
    const std::string hardRow = RowShowing("HARD");
    ASSERT_TRUE(Tap(hardRow + "/Btns/AdButton"));
    EXPECT_EQ(gm().WhitchAds, UITaskPanel::kTaskDoubleCode);
    WatchVideo();
    // The video pays twice the award in total, not twice on top of the plain claim: an award of 20
    // adds 40.
    EXPECT_EQ(p().diamond - diamondsBefore, 2 * rows[diamonds].AwardNum);
    // Sent with no video behind it. The first pay-out has used up the request, so this one must
    // find nothing to double, even after the fade has had time to finish.
    EventManager::Broadcast(UIButtonEvent::NormalTaskDouble);  // a repeated pay-out
    StepSeconds(1.2);
    EXPECT_EQ(p().diamond - diamondsBefore, 2 * rows[diamonds].AwardNum) << "doubled once, paid once";
    EXPECT_EQ(p().MissionComplete[diamonds], 1);
}

TEST_F(DailyTasks, TheVideoTaskFinishesOnTheVideosThePlayerWatchesAndItsClaimSurvivesAKill) {
    BootToHub();
    const int watch = RowOf("WATCHAD");
    ASSERT_GE(watch, 0);
    const int target = Data::MissionData()[static_cast<size_t>(watch)].Target;
    // Videos paid for anything at all: here, the store's diamonds.
    for (int i = 0; i < target; ++i) {
        gm().ShowRewardAd(10);
        WatchVideo();
    }
    // Each watched video adds one, even though its reward has nothing to do with the tasks.
    EXPECT_EQ(p().WatchAdTime, target);
    OpenTasks();
    const std::string row = RowShowing("WATCHAD");
    ASSERT_TRUE(Shown(row + "/Btns/ReceiveButton")) << "finished";
    // Read after the videos, because they paid diamonds of their own that must not count towards
    // the claim.
    const int diamonds = p().diamond;
    ASSERT_TRUE(Tap(row + "/Btns/ReceiveButton"));
    Step();
    const int paid = Data::MissionData()[static_cast<size_t>(watch)].AwardNum;
    EXPECT_EQ(p().diamond, diamonds + paid);
    // The process dies right after the claim: the claim and its diamonds are kept.
    Kill();
    // The save is fetched again through p() after the kill, so these checks see what came back
    // from storage and not a reference held from before.
    EXPECT_EQ(p().diamond, diamonds + paid);
    EXPECT_EQ(p().MissionComplete[static_cast<size_t>(watch)], 1);
    EXPECT_EQ(p().WatchAdTime, target);
}

TEST_F(DailyTasks, ATaskKeyedToNoCounterStaysAtZero) {
    BootToHub();
    const int watch = RowOf("WATCHAD");
    ASSERT_GE(watch, 0);
    // Renamed before the panel opens, because the rows take their titles and counters from the
    // table at that point.
    Data::MissionData()[static_cast<size_t>(watch)].Title = "NOSUCHKEY";
    OpenTasks();
    const std::string row = RowShowing("NOSUCHKEY");
    EXPECT_FALSE(Shown(row + "/Btns"));
    // Only the start is compared, so the case does not depend on the task's target.
    EXPECT_EQ(TextOf(row + "/Slider/Progross").substr(0, 3), "(0/");
}

TEST_F(DailyTasks, TheChestOffersItselfOnceEveryTaskIsDone) {
    BootToHub();
    // No task is claimed here: full counters are enough to bring up the chest's buttons.
    for (const auto& r : Data::MissionData()) Finish(r.Title);
    OpenTasks();
    EXPECT_TRUE(Shown("BoxArea/BoxBtns/BtnBoxReceive"));
    EXPECT_TRUE(Shown("BoxArea/BoxBtns/BtnBoxAd"));
    EXPECT_FALSE(Shown("BoxArea/BoxProcess"));
    EXPECT_EQ(TextOf("BoxArea/BoxBtns/BtnBoxReceive/Text"), Str(STR::Receive));
}

// A card reveal of the test's own that notes each chest it is handed to show.
class RevealSpy : public UiBasic, public IChestReveal {
public:
    // One entry for each call of ShowGranted, so the size tells how often a chest was shown and
    // the entry tells what was in it.
    std::vector<GrantedChest> shown;
    // The two entry points that take bare numbers fail the case, because the panel must hand over
    // a chest whose cards are already granted.
    void CardInfo(int, int) override { ADD_FAILURE() << "a chest is granted before it reaches the reveal"; }
    void ParadropCardInfo(int) override { ADD_FAILURE() << "no airdrop here"; }
    void ShowGranted(GrantedChest chest) override { shown.push_back(std::move(chest)); }
    bool Revealing() const override { return false; }
};

struct ChestCase {
    const char* name;
    bool video;
    // Each card amount must divide by this. Rate 2 demands even amounts, while rate 1 accepts any
    // amount and leaves the rest of the case to do the checking.
    int rate;
    // GoogleTest finds this by its name and signature and prints the case's name in place of its
    // raw bytes.
    friend void PrintTo(const ChestCase& c, std::ostream* os) { *os << c.name; }
};

// Adds the parameter to the task fixture, so both ways of claiming run through one test body with
// the same helpers.
class DailyTaskChest : public DailyTasks, public ::testing::WithParamInterface<ChestCase> {};

TEST_P(DailyTaskChest, TheFinishedChestIsGrantedAndSavedAtTheClaimThenShownOnceItHasFlown) {
    const ChestCase& c = GetParam();
    BootToHub();
    for (const auto& r : Data::MissionData()) Finish(r.Title);
    eng::GameObject* obj = eng::GameObject::Create("RevealSpy");
    RevealSpy* spy = obj->AddComponent<RevealSpy>();
    // The type can already have a panel registered, so that one is taken out before the spy goes
    // in. This happens before the claim, so that the finished flight finds the spy.
    UiMananger::Get()->RemovePanel(UIType::CardShowPanel);
    UiMananger::Get()->AddPanel(UIType::CardShowPanel, spy);
    UITaskPanel* panel = OpenTasks();
    const int opened = p().OpenBoxTime;
    if (c.video) {
        ASSERT_TRUE(Tap("BoxArea/BoxBtns/BtnBoxAd"));
        EXPECT_EQ(gm().WhitchAds, UITaskPanel::kBoxDoubleCode);
        WatchVideo();
    } else {
        ASSERT_TRUE(Tap("BoxArea/BoxBtns/BtnBoxReceive"));
    }
    Step();
    // Claimed, granted and on disk before the chest has flown.
    EXPECT_TRUE(spy->shown.empty()) << "the chest shows once it has flown to the hub's middle";
    EXPECT_EQ(p().OpenBoxTime, opened + 1);
    // Read from disk and not from the running game, which proves that the claim was written before
    // the chest is shown. A quit during the flight would then lose nothing.
    const PlayerInfo disk = SavedOnDisk();
    EXPECT_TRUE(disk.IsTaskBoxReveived);
    EXPECT_EQ(disk.OpenBoxTime, opened + 1);
    StepSeconds(0.6);
    ASSERT_FALSE(panel->openingBox());
    // A size check that stops the case, because the lines below read the first entry.
    ASSERT_EQ(spy->shown.size(), 1u);
    ASSERT_FALSE(spy->shown[0].empty());
    for (const CardTypeData& card : spy->shown[0].cards)
        EXPECT_EQ(card.count % c.rate, 0) << "rate " << c.rate;
    EXPECT_TRUE(p().IsTaskBoxReveived);
    EXPECT_FALSE(Shown("BoxArea/BoxBtns/BtnBoxAd"));
    EXPECT_EQ(TextOf("BoxArea/BoxBtns/BtnBoxReceive/Text"), Str(STR::Recwived));
    // A repeated pay-out and further taps deal nothing more.
    EventManager::Broadcast(UIButtonEvent::TaskBoxDouble);
    Tap("BoxArea/BoxBtns/BtnBoxReceive");
    StepSeconds(0.6);
    EXPECT_EQ(spy->shown.size(), 1u);
    EXPECT_EQ(p().OpenBoxTime, opened + 1);
    // Takes the spy out of the manager again, naming it so that this very panel is the one
    // removed.
    UiMananger::Get()->RemovePanel(UIType::CardShowPanel, spy);
}

// One case for each branch of the claim: the plain button at single amounts and the video at
// double amounts.
INSTANTIATE_TEST_SUITE_P(Claims, DailyTaskChest,
                         ::testing::Values(ChestCase{.name = "Received", .video = false, .rate = 1},
                                           ChestCase{.name = "DoubledByVideo", .video = true, .rate = 2}),
                         eng::test::NameCase());

TEST_F(DailyTasks, TheDoubledChestOpensTheCardRevealWithEveryAmountDoubled) {
    BootToHub();
    for (const auto& r : Data::MissionData()) Finish(r.Title);
    OpenTasks();
    const int opened = p().OpenBoxTime;
    ASSERT_TRUE(Tap("BoxArea/BoxBtns/BtnBoxAd"));
    WatchVideo();
    StepSeconds(0.6);
    // The real card panel answers here and not the spy, so it is asked for only after the 0.6
    // seconds in which the chest flies.
    auto* reveal = UiMananger::Get()->GetUibasic<CardPanel>(UIType::CardShowPanel);
    ASSERT_NE(reveal, nullptr);
    EXPECT_TRUE(reveal->gameObject()->activeSelf());
    EXPECT_TRUE(reveal->Revealing());
    EXPECT_EQ(p().OpenBoxTime, opened + 1);
    // Without this, an empty chest would pass the loop below unseen. Doubling makes each amount
    // even, as 3 becomes 6.
    ASSERT_FALSE(reveal->data.empty());
    for (const CardTypeData& card : reveal->data) EXPECT_EQ(card.count % 2, 0) << "rate 2";
}

TEST_F(DailyTasks, AChestThatFindsNoRevealIsStillGrantedAndAPayOutNobodyAskedForOpensNothing) {
    BootToHub();
    for (const auto& r : Data::MissionData()) Finish(r.Title);
    // Without its prefab entry the reveal cannot be built, so this must come before anything asks
    // for that panel.
    ResourceMananger::maps().UIPrefabDic.erase(UIType::CardShowPanel);
    UITaskPanel* panel = OpenTasks();
    const int opened = p().OpenBoxTime;
    // The event alone must not open the chest: only a tap on the video button makes the panel
    // expect a pay-out.
    EventManager::Broadcast(UIButtonEvent::TaskBoxDouble);
    EXPECT_FALSE(panel->openingBox());
    EXPECT_EQ(p().OpenBoxTime, opened) << "a pay-out nobody asked for grants nothing";
    ASSERT_TRUE(Tap("BoxArea/BoxBtns/BtnBoxReceive"));
    EXPECT_TRUE(panel->openingBox()) << "the chest flies to the hub's middle";
    EXPECT_TRUE(Shown("BoxArea/Image_FinalBox"));
    // The flight is still under way, so this press must not start a second opening; the count at
    // the end may rise by one only.
    Tap("BoxArea/BoxBtns/BtnBoxReceive");  // pressed again mid-flight
    StepSeconds(0.6);
    EXPECT_FALSE(panel->openingBox());
    EXPECT_FALSE(Shown("BoxArea/Image_FinalBox"));
    // Its cards are in the save although no reveal could show them; the second press took nothing.
    EXPECT_TRUE(p().IsTaskBoxReveived);
    EXPECT_EQ(p().OpenBoxTime, opened + 1);
}

}  // namespace
}  // namespace daily_test
