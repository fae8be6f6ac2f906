/*
 * Plays through the rules of the hub's chest slots, the won chest, the timed reward boxes and the
 * airdrop crate in a booted game without looking at pixels. Chest and reward countdowns follow
 * wallClock_, which the tests move by hand, while flights, adverts and the airdrop run on stepped
 * time. Moving the clock therefore needs a Step before its effect can be read. A chest's state
 * lives both in its slot and in the save's boxDatas, and several tests compare the two, or the
 * save on disk. Videos are asked for first and pay out through WatchVideo.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "engine/core/Time.h"
#include "game/arsenal/CardPanel.h"
#include "game/core/EventManager.h"
#include "game/economy/BoxObj.h"
#include "game/economy/BoxShow.h"
#include "game/economy/BoxSlotRow.h"
#include "game/economy/MainBoxMananger.h"
#include "game/economy/UiParachute.h"
#include "tests/game/economy/chests/ChestLayout.h"
#include "tests/support/CaseName.h"

namespace {

class ChestSlots : public chests_test::ChestLayoutOn<eng::test::WorldFixture> {
protected:
    // The advert length is set before the boot, so the game starts with it. WatchVideo relies on
    // it: its 1.3 s leave room for the one second and the pay-out after it.
    void SetUp() override {
        ChestLayoutOn::SetUp();
        eng::Settings::Set("ads.video_seconds", "1");
        BootToHub();
    }
    // A video that pays after its real second.
    void WatchVideo() { StepSeconds(1.3); }
};

// Every part a piece's code or texts name is there to be found.
TEST_F(ChestSlots, EachHubPiecePlacesWithoutAnError) {
    for (const char* piece : {"ChestSlotRow", "MainBoxRow", "Parachute"}) {
        SCOPED_TRACE(piece);
        // The log is cleared for each piece, so that an error is reported against the piece that
        // caused it.
        log_.Clear();
        Place(piece);
        EXPECT_EQ(log_.ErrorCount(), 0);
    }
    log_.Clear();
    Row();
    EXPECT_EQ(log_.ErrorCount(), 0);
    EXPECT_NE(Slot(0)->Slider->fillRect.get(), nullptr);
}

TEST_F(ChestSlots, AChestCountsDownTheVideoShortensItDiamondsOpenItAtItsPrice) {
    gm().boxID = 2;  // 120 minutes, a video takes 30 off, 50 diamonds in full
    Row()->ShowBox();
    BoxObj* s = Slot(0);
    ASSERT_EQ(s->ID, 2);
    // The row takes the waiting chest out of boxID when it puts it in a slot. Left standing, the
    // same chest could be placed again by the next ShowBox.
    EXPECT_EQ(gm().boxID, 0);
    EXPECT_EQ(save().boxDatas[0].Id, 2);
    EXPECT_EQ(save().boxDatas[0].index, 1);
    // The countdown starts at 120 minutes and 0 seconds. The first tick borrows a minute, leaving
    // 119 minutes and 60 seconds, which still reads 120:00; the second leaves 119 and 59.
    wallClock_.now += 1;
    Step();
    EXPECT_EQ(s->TimeText(), "120:00");  // a borrowed minute is carried back into the text
    wallClock_.now += 1;
    Step();
    EXPECT_EQ(s->TimeText(), "119:59");
    EXPECT_EQ(s->diam, 49);

    s->OnAdButton();
    EXPECT_EQ(gm().WhitchAds, 100);
    WatchVideo();
    // The video takes 30 from 119 minutes. The seconds stay at 59 because wallClock_ was not moved
    // while it played.
    EXPECT_FLOAT_EQ(s->Min, 89);
    EXPECT_FLOAT_EQ(s->secondsTime, 59);
    // The pay-out counts only after OnAdButton has asked for it, and only once. Were it taken
    // here, the slot would drop to 59 minutes.
    EventManager::Broadcast(UIButtonEvent::OpenBox1);  // a pay-out nobody asked for
    EXPECT_FLOAT_EQ(s->Min, 89);

    struct Price {
        float minutes;
        int diamonds;
    };
    // The price is the full 50 diamonds times the share of the 120 minutes left, rounded down and
    // held between 5 and 50. 89 minutes give 37.08, so 37; 1 minute gives 0.4, raised to 5; 200
    // minutes give 83, cut to 50.
    for (const Price p : {Price{89, 37}, Price{1, 5}, Price{200, 50}}) {
        s->Min = p.minutes;
        s->SetDiam();
        EXPECT_EQ(s->diam, p.diamonds) << p.minutes;
    }
    // The loop above left the slot at 200 minutes, so the price is set back to 37. 36 diamonds are
    // then one too few, and 40 leave 3.
    s->Min = 89;
    s->SetDiam();
    save().diamond = 36;
    s->OnDiamondButton();
    EXPECT_EQ(s->ID, 2) << "too few diamonds";
    EXPECT_EQ(LastTip(), MyGame::GetStrLanguage(STR::TiP_DiamondNotEnough));
    save().diamond = 40;
    s->OnDiamondButton();
    EXPECT_EQ(save().diamond, 3);
    StepSeconds(1.6);  // the flight to the middle, then the reveal
    EXPECT_EQ(s->ID, 0);
    EXPECT_EQ(save().boxDatas[0].Id, 0);
    CardPanel* reveal = Reveal();
    ASSERT_NE(reveal, nullptr);
    EXPECT_TRUE(reveal->Revealing());
}

TEST_F(ChestSlots, ADoneChestOpensForFreeOnceAndTheLockHoldsTheOthers) {
    gm().boxID = 1;
    Row()->ShowBox();
    gm().boxID = 1;
    Row()->ShowBox();
    // The tick needs a whole second beyond the minutes, and the next frame shows it ready.
    wallClock_.now += 31 * 60 + 1;
    Step(2);
    BoxObj* a = Slot(0);
    EXPECT_TRUE(a->Isbuy);
    EXPECT_TRUE(a->openButton->activeSelf());
    // Opening sets _isOpenBox, and it stays set until the reveal starts. The second slot's chest
    // is ready too, yet it must still be there afterwards, and the lock must be free again or no
    // other chest could be opened.
    a->OnOpenButton();
    EXPECT_TRUE(gm()._isOpenBox);
    Slot(1)->OnOpenButton();  // held by the lock until the reveal starts
    StepSeconds(1.6);
    EXPECT_EQ(a->ID, 0);
    EXPECT_EQ(Slot(1)->ID, 1);
    EXPECT_FALSE(gm()._isOpenBox);
}

// How a slot's chest is opened: for free once its time is up, for diamonds, or by a video.
enum class Opening { Free, Diamonds, Video };
// PrintTo lets a failing case show its sentence; without it GoogleTest would print the bytes of
// the struct.
struct KillCase {
    const char* what;
    Opening opening;
    friend void PrintTo(const KillCase& c, std::ostream* os) { *os << c.what; }
};
class ChestKill : public ChestSlots, public ::testing::WithParamInterface<KillCase> {};

TEST_P(ChestKill, AKillDuringTheFlightOrTheRevealKeepsTheChestsCardsAndWhatPaidForThem) {
    gm().boxID = 1;  // 30 minutes; a video takes 10 off
    Row()->ShowBox();
    BoxObj* s = Slot(0);
    save().diamond = 100;
    // The count is taken before opening, since the save may already hold opened chests.
    const int opened = save().OpenBoxTime;
    switch (GetParam().opening) {
        case Opening::Free:
            wallClock_.now += 31 * 60 + 1;
            Step(2);
            s->OnOpenButton();
            break;
        case Opening::Diamonds:
            s->OnDiamondButton();
            break;
        case Opening::Video:
            // 5 minutes are fewer than the 10 a video takes off, so this one video finishes the
            // chest and opens it.
            s->Min = 5;  // the video takes the rest
            s->OnAdButton();
            WatchVideo();
            break;
    }
    // One frame after the opening the save is read from disk, long before the reveal shows.
    // Emptied slot, payment and cards must be written together: a kill between them would lose the
    // chest or let it be opened twice.
    Step();
    // The chest is gone from its slot's record and its cards are in, on disk already.
    const PlayerInfo disk = SavedOnDisk();
    EXPECT_EQ(disk.boxDatas[0].Id, 0);
    EXPECT_EQ(disk.OpenBoxTime, opened + 1);
    StepSeconds(1.6);  // the flight, then the reveal with its cards still face down
    CardPanel* reveal = Reveal();
    ASSERT_NE(reveal, nullptr);
    ASSERT_TRUE(reveal->Revealing());
    // The reveal's cards tell what the draw was, so the amounts on disk can be checked without
    // fixing the draw. A bought chest that holds 5 diamonds must leave 100 - 20 + 5 = 85.
    int gold = 0, diamonds = 0;
    for (const CardTypeData& c : reveal->data) {
        if (c.awaredType == ClassEnum::AwaredType::Gold) gold += c.count;
        if (c.awaredType == ClassEnum::AwaredType::Diamond) diamonds += c.count;
    }
    const int price = GetParam().opening == Opening::Diamonds ? 20 : 0;  // a full chest of level 1
    EXPECT_EQ(disk.diamond, 100 - price + diamonds);
    // From here save() is what the game has after the kill, compared with the copy read during the
    // flight. Nobody has turned a card, so the rewards cannot depend on the player finishing the
    // reveal.
    Kill();
    EXPECT_EQ(save().boxDatas[0].Id, 0) << "the chest does not come back to be opened again";
    EXPECT_EQ(save().gold, disk.gold);
    EXPECT_EQ(save().diamond, 100 - price + diamonds);
    EXPECT_EQ(save().OpenBoxTime, disk.OpenBoxTime);
    EXPECT_EQ(save().GridList, disk.GridList);
    EXPECT_EQ(save().weaponDatas.size(), disk.weaponDatas.size());
    // Only a lower bound, because the player may have had gold before the chest.
    EXPECT_GE(save().gold, gold) << "its gold cards are in";
}

// A further way of opening needs a row here and a case in the switch of the test above.
INSTANTIATE_TEST_SUITE_P(Table, ChestKill,
                         ::testing::Values(KillCase{"a ready chest opened for free", Opening::Free},
                                           KillCase{"a chest bought with diamonds", Opening::Diamonds},
                                           KillCase{"a chest a video finished", Opening::Video}),
                         eng::test::NameCase());

TEST_F(ChestSlots, AChestRecordOfAHugeTimeIsReadAsTheChestsWholeOpeningTime) {
    // A huge number, infinity and NaN each have to be caught. NaN is false in every ordered
    // comparison, so a plain check for too many minutes would let it through, and none of the
    // three can be turned into an int.
    for (const float saved : {1e30f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        SCOPED_TRACE(saved);
        BoxObj* s = Slot(0);
        s->Inatance(2, saved, 1, 1e30f);
        EXPECT_FLOAT_EQ(s->Min, 120) << "chest 2 opens in 120 minutes";
        EXPECT_EQ(s->TimeText(), "120:00");
        EXPECT_EQ(s->diam, 50) << "its full diamond price";
    }
}

TEST_F(ChestSlots, AQuitAndARestartHalfAnHourLaterResumeHalfAnHourOnAndABackwardClockTakesNothing) {
    gm().boxID = 2;
    Row()->ShowBox();
    // Five seconds pass but only one frame is stepped, and a frame takes one tick at most, so the
    // record holds 119 minutes and 60 seconds.
    wallClock_.now += 5;
    Step();
    world().AppQuit();  // the slots write back before the save is written
    const PlayerInfo disk = SavedOnDisk();
    EXPECT_EQ(disk.boxDatas[0].Id, 2);
    EXPECT_FLOAT_EQ(disk.boxDatas[0].Min, 119);
    EXPECT_FLOAT_EQ(disk.boxDatas[0].SecondsTime, 60);  // one tick five seconds on borrows a minute

    struct Case {
        const char* name;
        int seconds;  // from the time of writing to the restart
        float min, sec;
    };
    // The time away is taken off the record's 119 minutes and 60 seconds. Half an hour leaves 89
    // and 60; a clock set back takes nothing and adds nothing; three hours are more than was left,
    // so the slot stops at 0 and does not go below.
    for (const Case c : {Case{"30 minutes on", 30 * 60, 89, 60}, Case{"clock set back", -3600, 119, 60},
                         Case{"three hours on", 3 * 3600, 0, 0}}) {
        SCOPED_TRACE(c.name);
        // A fresh row stands in for the restarted hub, so nothing the old slot remembers can help;
        // the slot has only the record to go by.
        eng::GameObject* o =
            eng::Instantiate(eng::Assets::LoadPrefab("Hub/ChestSlotRow"), Find("Canvas/UiMainPanel"));
        BoxObj* s = o->GetComponent<BoxSlotRow>()->Slot(0);
        s->Info(hub());
        // The time away is counted from the record's own time of writing, so each case is exact
        // wherever the test's clock stands.
        const std::time_t written = *DateText::Parse(disk.boxDatas[0].nowTime);
        wallClock_.now = written + c.seconds;
        s->Inatance(disk.boxDatas[0].Id, disk.boxDatas[0].Min, 1, disk.boxDatas[0].SecondsTime,
                    disk.boxDatas[0].nowTime);
        EXPECT_FLOAT_EQ(s->Min, c.min);
        EXPECT_FLOAT_EQ(s->secondsTime, c.sec);
        // The row is removed and a frame passes before the next case places its own.
        eng::Destroy(o);
        Step();
    }
}

TEST_F(ChestSlots, TheWonChestGoesToTheFirstFreeSlotAndWithAllTakenToTheVideoOffer) {
    gm().boxID = 3;
    Row()->ShowBox();  // slot 1 taken
    gm().IsGameOverExit = true;
    EventManager::Broadcast(UIButtonEvent::UnfoldBox);  // the money fly-in's end after a won battle
    auto* show = ui().GetUibasic<BoxShow>(ClassEnum::UIType::Box);
    ASSERT_NE(show, nullptr);
    StepSeconds(1.2);
    EXPECT_FALSE(show->gameObject()->activeSelf());
    EXPECT_NE(Slot(1)->ID, 0) << "the second slot took it";
    // The won chest is drawn at random, so the slot is compared with what the show drew and not
    // with a fixed number. The record's index counts from 1, so boxDatas[1] holds 2.
    EXPECT_EQ(Slot(1)->ID, show->ThisId);
    EXPECT_EQ(save().boxDatas[1].index, 2);
    EXPECT_EQ(gm().boxID, 0);

    gm().boxID = 1;
    Row()->ShowBox();  // all three taken
    gm().IsGameOverExit = true;
    EventManager::Broadcast(UIButtonEvent::UnfoldBox);
    StepSeconds(1.2);
    ASSERT_TRUE(show->openboxPanel->activeSelf());
    EXPECT_TRUE(show->AD->gameObject()->activeSelf());
    // Kept before the video, as the show may change once it has paid out.
    const int drawn = show->ThisId;
    show->OnYes();
    EXPECT_EQ(gm().WhitchAds, 14);
    WatchVideo();
    EXPECT_FALSE(show->gameObject()->activeSelf());
    EXPECT_EQ(gm().boxID, 0) << "the chest opened by video waits for no slot";
    CardPanel* reveal = Reveal();
    ASSERT_NE(reveal, nullptr);
    EXPECT_TRUE(reveal->Revealing());
    EXPECT_GT(drawn, 0);
}

TEST_F(ChestSlots, ThePlainCollectsAdvertWaitsUntilTheWonChestHasFlownToItsSlot) {
    Row();
    const int shown = gm().ShowIntersAdTime;
    // The advert is asked for before the chest is shown and has to wait for it. At 0.6 s the chest
    // is still on show and the count unchanged; at 1.4 s it lies in its slot; by 2.0 s the advert
    // has come, exactly once.
    gm().ShowIntersAdInHub();  // the result screen's plain collect, past the advert level
    gm().IsGameOverExit = true;
    EventManager::Broadcast(UIButtonEvent::UnfoldBox);
    auto* show = ui().GetUibasic<BoxShow>(ClassEnum::UIType::Box);
    ASSERT_NE(show, nullptr);
    StepSeconds(0.6);
    ASSERT_TRUE(show->gameObject()->activeSelf()) << "the chest is still on show";
    EXPECT_EQ(gm().ShowIntersAdTime, shown) << "no advert over it";
    StepSeconds(0.8);
    ASSERT_FALSE(show->gameObject()->activeSelf());
    EXPECT_NE(Slot(0)->ID, 0) << "the chest is in its slot";
    StepSeconds(0.6);
    EXPECT_EQ(gm().ShowIntersAdTime, shown + 1) << "then the advert";
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1) << "the hub plays on beneath it";
}

TEST_F(ChestSlots, TheVideoOfferUnderAnInterstitialWaitsForTheTapsThatComeAfterIt) {
    for (int taken = 0; taken < 3; ++taken) {
        gm().boxID = 1;
        Row()->ShowBox();
    }
    gm().IsGameOverExit = true;
    EventManager::Broadcast(UIButtonEvent::UnfoldBox);
    StepSeconds(1.2);
    auto* show = ui().GetUibasic<BoxShow>(ClassEnum::UIType::Box);
    ASSERT_NE(show, nullptr);
    ASSERT_TRUE(show->openboxPanel->activeSelf());
    // The interstitial is loaded first and given a frame to arrive, since it must be there before
    // it can be shown.
    eng::sdk::Ads().LoadInterstitial();
    Step();
    eng::sdk::Ads().ShowInterstitial();
    ASSERT_TRUE(eng::sdk::Ads().IsShowing());
    const int asked = gm().WhitchAds;
    // The player taps where the offer's buttons are, under the advert.
    for (eng::GameObject* button : {show->Yes.get(), show->No.get()}) ASSERT_TRUE(Tap(button));
    EXPECT_TRUE(show->openboxPanel->activeSelf()) << "still offered";
    EXPECT_EQ(gm().WhitchAds, asked) << "no video asked for";
    StepSeconds(1.3);
    ASSERT_FALSE(eng::sdk::Ads().IsShowing());
    ASSERT_TRUE(show->gameObject()->activeSelf()) << "the offer is there once the advert has gone";
    // The same button answers now, which shows that the earlier taps failed because of the advert
    // and not because they missed.
    ASSERT_TRUE(Tap(show->No.get()));
    EXPECT_FALSE(show->gameObject()->activeSelf());
}

// ---------------------------------------------------------------- timed rewards

TEST_F(ChestSlots, TimedRewardsAreRefusedUntilReadyAndPayDiamondsAChestAndGrowingGold) {
    // The starting time is kept because the waits are measured from it: the first box needs 120 s
    // and the chest box 180 s, so 121 s make only the first of these ready.
    const std::time_t now = wallClock_.now;
    for (auto& d : save().mianBoxDates) d.exitTime = DateText::Format(now);
    auto* boxes = Place("MainBoxRow", eng::Vec3(0, 200, 0))->GetComponent<MainBoxMananger>();
    boxes->MStart();
    boxes->MStart();  // a second start adds nothing
    EXPECT_EQ(EventManager::HandlerCount(UIButtonEvent::MainBoxAwaredAd), 1);
    EXPECT_EQ(boxes->dataDic[0]._time_text->text, "02:00");
    boxes->GetAward(0);
    EXPECT_NE(gm().WhitchAds, 16) << "no video for a box that is not ready";

    wallClock_.now = now + 121;
    Step(2);
    EXPECT_TRUE(boxes->dataDic[0]._Button_con->activeSelf());
    EXPECT_FALSE(boxes->dataDic[1]._Button_con->activeSelf()) << "the chest box waits 180 s";
    const int diamonds = save().diamond;
    boxes->GetAward(0);
    EXPECT_EQ(gm().WhitchAds, 16);
    WatchVideo();
    EXPECT_EQ(save().diamond, diamonds + 30);

    // The gold grows with the videos already watched: 600, then 700, then 800. Moving the clock by
    // 200 s makes the gold box ready again for each round, and by the end the chest box has long
    // been ready as well.
    for (int taken : {0, 1, 2}) {
        wallClock_.now += 200;
        Step(2);
        save().AdGoldTime = taken;
        const int gold = save().gold;
        boxes->GetAward(2);
        WatchVideo();
        EXPECT_EQ(save().gold, gold + 600 + 100 * taken);
        EXPECT_EQ(save().AdGoldTime, taken + 1);
    }
    boxes->GetAward(1);
    WatchVideo();
    CardPanel* reveal = Reveal();
    ASSERT_NE(reveal, nullptr);
    EXPECT_TRUE(reveal->Revealing());
}

// ---------------------------------------------------------------- airdrops

TEST_F(ChestSlots, AnAirdropDriftsPausesOnATapDriftsOnWhenDeclinedAndComesBackAfterAnOpenedCrate) {
    auto* crate = Place("Parachute")->GetComponent<UiParachute>();
    Step();
    ASSERT_EQ(UiParachute::_instance.get(), crate);
    crate->Info();
    ASSERT_TRUE(crate->Isopen);
    // The crate may start on the left or the right, so the signed start is kept and the end of the
    // first leg is its mirror image.
    const float startX = crate->_con->transform().localPosition().x;
    EXPECT_FLOAT_EQ(std::fabs(startX), 667);
    EXPECT_FLOAT_EQ(crate->_con->transform().localPosition().y, 604);
    crate->Info();  // a flight under way stays as it is
    StepSeconds(20);
    // A crate lives 60 s, so 20 s of flight leave 40. The 5 s under the offer take nothing, and 10
    // s more after declining leave 30.
    EXPECT_NEAR(crate->_Time, 40, 0.1);
    EXPECT_NEAR(crate->_con->transform().localPosition().x, -startX, 2) << "the first leg crosses over";

    crate->Get();
    auto* offer = ui().GetUibasic(ClassEnum::UIType::UiParadropPanel);
    ASSERT_NE(offer, nullptr);
    StepSeconds(5);
    EXPECT_NEAR(crate->_Time, 40, 0.1) << "paused under the offer";
    ASSERT_TRUE(Tap(Find("Canvas/UiParadropPanel/Window/Close")));
    EXPECT_FALSE(offer->gameObject()->activeSelf());
    StepSeconds(10);
    EXPECT_NEAR(crate->_Time, 30, 0.1);

    crate->Get();
    StepSeconds(0.2);  // the offer's pop-in
    ASSERT_TRUE(Tap(Find("Canvas/UiParadropPanel/Window/Get")));
    EXPECT_EQ(gm().WhitchAds, 22);
    WatchVideo();
    EXPECT_FALSE(crate->Isopen);
    EXPECT_FALSE(crate->_con->activeSelf());
    CardPanel* reveal = Reveal();
    ASSERT_NE(reveal, nullptr);
    EXPECT_TRUE(reveal->Revealing());
    for (const CardTypeData& c : reveal->data) EXPECT_EQ(c.awaredType, ClassEnum::AwaredType::Equip);
    // The two waits lie on either side of the 10 s after which an opened crate is followed by the
    // next. Part of WatchVideo's time already counts towards them, hence the wide margin on the
    // new crate's 60 s.
    StepSeconds(9.5);
    EXPECT_FALSE(crate->Isopen);
    StepSeconds(0.6);
    EXPECT_TRUE(crate->Isopen) << "the next crate comes 10 s later";
    EXPECT_NEAR(crate->_Time, 60, 0.6);
    // 61 s outlast the crate's life untouched. The 15 s after that are longer than the 10 s gap,
    // so a crate wrongly scheduled by the lapse would be seen.
    StepSeconds(61);
    EXPECT_FALSE(crate->Isopen) << "a lifetime's end schedules nothing";
    StepSeconds(15);
    EXPECT_FALSE(crate->Isopen);
}

}  // namespace
