/*
 * Drives the reward pop-up in the booted game: a test opens the panel, gives it a reward, steps
 * time until the buttons are there, taps one and reads the save. The double reward goes through
 * OnDoubleClick, the video and then the GetDoubleReward event, which PayOut also sends by hand.
 * Throughout, the save has to gain the right amount exactly once, whatever extra taps or pay-outs
 * follow. Button delays run on game time and the video on real time, so the length of each step
 * decides what can be seen.
 */
#include <functional>
#include <string>

#include "engine/platform/Settings.h"
#include "engine/ui/Text.h"
#include "game/core/GunType.h"
#include "game/core/RewardGrant.h"
#include "tests/game/economy/EconomyFixture.h"

namespace economy_test {
namespace {

using ClassEnum::eRewardType;

class RewardPopUp : public EconomyFixture {
protected:
    // Opens the panel through the manager as the game does. The reward is given afterwards, by
    // InitReward or ShowGranted on the returned pointer.
    UIRewardPanel* Open() {
        UiMananger::Get()->OpenUi(ClassEnum::UIType::UIRewardPanel);
        return UiMananger::Get()->GetUibasic<UIRewardPanel>(ClassEnum::UIType::UIRewardPanel);
    }
    eng::GameObject* Part(const std::string& path) {
        eng::GameObject* panel = Find("Canvas/UIRewardPanel");
        eng::Transform* t = panel ? panel->transform().Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // A part that is missing and a part hidden by itself or by a parent both count as not shown.
    bool Shown(const std::string& path) {
        eng::GameObject* o = Part(path);
        return o && o->activeInHierarchy();
    }
    std::string TextOf(const std::string& path) {
        eng::GameObject* o = Part(path);
        auto* t = o ? o->GetComponent<eng::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // Sends the pay-out event directly, so a test can repeat it or send it when no video was asked
    // for.
    void PayOut() { EventManager::Broadcast(UIButtonEvent::GetDoubleReward); }
    // The counter a kind is paid into.
    int& Counter(eRewardType tp) {
        PlayerInfo& p = save();
        switch (tp) {
            case eRewardType::Gold:
                return p.gold;
            case eRewardType::Diamond:
                return p.diamond;
            case eRewardType::Wheel:
                return p.FrizeData.LeftSpinTime;
            case eRewardType::Dice:
                return p.DiceCount;
            case eRewardType::AdTicket:
                return p.AdTicketCount;
            default:
                return p.DiamondTicketCount;
        }
    }
};

// A reward is the pop-up's to grant, or it comes granted already (saved with
// what won it) and the video adds the second share: either way the player ends
// with the amount once, or twice after the video.
TEST_F(RewardPopUp, EachAmountKindIsGrantedOnceAndDoubledWhenTheVideoPays) {
    struct Case {
        eRewardType kind;
        int count;
        // The event row whose Des text must appear as the id of the advert event. Both ticket
        // kinds share one row.
        AttributionEventType row;
    };
    const Case cases[] = {{eRewardType::Gold, 500, AttributionEventType::Ad_GetDoubleReward_Gold},
                          {eRewardType::Diamond, 30, AttributionEventType::Ad_GetDoubleReward_Diamond},
                          {eRewardType::Wheel, 2, AttributionEventType::Ad_GetDoubleReward_wheel},
                          {eRewardType::Dice, 3, AttributionEventType::Ad_GetDoubleReward_dice},
                          {eRewardType::AdTicket, 1, AttributionEventType::Ad_GetDoubleReward_Adticket},
                          {eRewardType::DiamondTicket, 1, AttributionEventType::Ad_GetDoubleReward_Adticket}};
    for (const Case& c : cases)
        for (bool granted : {false, true})
            for (bool doubled : {false, true}) {
                SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + (granted ? " granted before" : "") +
                             (doubled ? " doubled" : " single"));
                // Emptied for each of the 24 rounds, so the advert count below belongs to this
                // round alone.
                attribution_.events.clear();
                int closes = 0;
                // Copied before anything is granted, so the share paid ahead of ShowGranted is
                // part of the difference as well.
                const int before = Counter(c.kind);
                UIRewardPanel* panel = Open();
                ASSERT_NE(panel, nullptr);
                if (granted) {
                    // Pays the first share the way the winning side would. For 500 gold the panel
                    // then adds nothing on a single collect and 500 after the video, which ends at
                    // 500 or 1000 as with InitReward.
                    ASSERT_TRUE(RewardGrant::Amount(save(), c.kind, c.count));
                    panel->ShowGranted(c.kind, c.count, true, [&] { ++closes; });
                } else {
                    panel->InitReward(c.kind, c.count, true, [&] { ++closes; });
                }
                // With doubling offered, the plain collect button comes last, after 2.5 but by
                // 2.65 seconds, so 2.7 finds all buttons in place.
                StepSeconds(2.7);
                ASSERT_TRUE(Shown("Root/Btn_Get"));
                if (doubled) {
                    panel->OnDoubleClick();
                    EXPECT_EQ(gm().WhitchAds, 104);
                    StepSeconds(1.2);  // the video plays on real time and gives game time back
                    PayOut();
                    PayOut();             // a repeated pay-out
                    panel->OnGetClick();  // and a late tap on collect
                } else {
                    // Two taps in a row: the second must neither pay again nor run the callback
                    // again.
                    panel->OnGetClick();
                    panel->OnGetClick();
                    PayOut();  // a pay-out nobody asked for
                }
                StepSeconds(1.0);  // the flight to the counter, where there is one
                EXPECT_EQ(Counter(c.kind) - before, c.count * (doubled ? 2 : 1));
                EXPECT_EQ(closes, 1);
                EXPECT_FALSE(panel->gameObject()->activeSelf());
                const auto ads = Events(AttributionEventType::ad);
                if (doubled) {
                    // One advert event although the pay-out was sent more than once.
                    ASSERT_EQ(ads.size(), 1u);
                    EXPECT_EQ(ads[0], (IAttributionLink::Pairs{{"id", Des(c.row)}, {"type", "1"}}));
                } else {
                    EXPECT_TRUE(ads.empty());
                }
                PayOut();  // once closed, nothing more
                EXPECT_EQ(Counter(c.kind) - before, c.count * (doubled ? 2 : 1));
            }
}

TEST_F(RewardPopUp, DiceMoveTheirFullDateTenMinutesEachAndNoDateStaysNone) {
    // Starting from now makes the expected date easy to follow: 2 dice doubled are 4, at ten
    // minutes each 40 minutes earlier.
    save().FullDiceDate = DateText::Format(wallClock_.now);
    const int dice = save().DiceCount;
    UIRewardPanel* panel = Open();
    panel->InitReward(eRewardType::Dice, 2, true, {});
    StepSeconds(2.7);
    panel->OnDoubleClick();
    StepSeconds(1.2);
    PayOut();
    StepSeconds(1);
    EXPECT_EQ(save().DiceCount, dice + 4);
    EXPECT_EQ(save().FullDiceDate, DateText::Format(wallClock_.now - 40 * 60));

    // Without a date there is nothing to move, so the die is added and the text stays empty. This
    // panel offers no doubling, so its button is there after 0.7 seconds.
    save().FullDiceDate = "";
    panel = Open();
    panel->InitReward(eRewardType::Dice, 1, false, {});
    StepSeconds(0.7);
    panel->OnGetClick();
    StepSeconds(1);
    EXPECT_EQ(save().DiceCount, dice + 5);
    EXPECT_EQ(save().FullDiceDate, "");
}

TEST_F(RewardPopUp, AVideoClosedUnpaidGrantsNothingAndTheSingleCollectStillWorks) {
    eng::Settings::Set("ads.mode", "closed");
    const int gold = save().gold;
    UIRewardPanel* panel = Open();
    panel->InitReward(eRewardType::Gold, 400, true, {});
    StepSeconds(2.7);
    panel->OnDoubleClick();
    StepSeconds(1.2);
    // The video stops game time, and it has to be given back even when no reward was earned.
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_EQ(save().gold, gold);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    // The panel stayed open after the unpaid video, so the normal collect still pays the 400 once,
    // and does so within the tap.
    panel->OnGetClick();
    EXPECT_EQ(save().gold, gold + 400);
}

TEST_F(RewardPopUp, WithoutAVideoOrANetworkTheDoubleButtonTellsWhy) {
    struct Case {
        const char* mode;
        bool reachable;
        STR tip;
    };
    // First no video while the network is up, then a video but no network. Each has its own tip,
    // so the two causes must not be mixed up.
    for (const Case c : {Case{"unavailable", true, STR::Ad_Hit}, Case{"ready", false, STR::Tip_CheckNet}}) {
        SCOPED_TRACE(c.mode);
        eng::Settings::Set("ads.mode", c.mode);
        eng::Settings::Set("reachable", c.reachable ? "true" : "false");
        const int shown = sdk().rewardedShown();
        UIRewardPanel* panel = Open();
        panel->InitReward(eRewardType::Diamond, 10, true, {});
        StepSeconds(2.7);
        panel->OnDoubleClick();
        EXPECT_EQ(LastTip(), Str(c.tip));
        // The count of shown adverts is unchanged, so the tap stopped at the tip and started no
        // video.
        EXPECT_EQ(sdk().rewardedShown(), shown);
        EXPECT_TRUE(panel->gameObject()->activeSelf());
        // Collects and so closes the panel, which lets the next case begin with a fresh opening.
        panel->OnGetClick();
    }
}

// The table brackets each delay by a time before and a time after it. The reward appears between
// 0.2 and 0.45 seconds. Without doubling the single button follows by 0.65. With doubling the
// double button takes that place and the collect button waits until after 2.5, leaving time to
// choose the video first.
TEST_F(RewardPopUp, TheButtonsComeInTheirOrderOnGameTime) {
    struct Case {
        bool canDouble;
        double at;
        bool reward, dbl, get, single;
    };
    const Case cases[] = {
        {.canDouble = false, .at = 0.2, .reward = false, .dbl = false, .get = false, .single = false},
        {.canDouble = false, .at = 0.45, .reward = true, .dbl = false, .get = false, .single = false},
        {.canDouble = false, .at = 0.65, .reward = true, .dbl = false, .get = false, .single = true},
        {.canDouble = true, .at = 0.65, .reward = true, .dbl = true, .get = false, .single = false},
        {.canDouble = true, .at = 2.5, .reward = true, .dbl = true, .get = false, .single = false},
        {.canDouble = true, .at = 2.65, .reward = true, .dbl = true, .get = true, .single = false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.canDouble) + " at " + std::to_string(c.at));
        // Opened anew for each row, so the delays start from zero and the rows do not depend on
        // each other.
        UIRewardPanel* panel = Open();
        panel->InitReward(eRewardType::Gold, 100, c.canDouble, {});
        StepSeconds(c.at);
        EXPECT_EQ(Shown("Root/GoReward"), c.reward);
        EXPECT_EQ(Shown("Root/Btn_Double"), c.dbl);
        EXPECT_EQ(Shown("Root/Btn_Get"), c.get);
        EXPECT_EQ(Shown("Root/Btn_GetSingle"), c.single);
        EXPECT_FALSE(Shown("Root/Btn_Equipped"));
        EXPECT_EQ(TextOf("Root/GoReward/Count"), "+100");
        panel->Close();
    }
    // Game time stands still while a panel pauses the game: so do the buttons.
    UIRewardPanel* panel = Open();
    panel->InitReward(eRewardType::Gold, 100, false, {});
    eng::Time::SetTimeScale(0);
    StepSeconds(1);
    EXPECT_FALSE(Shown("Root/Btn_GetSingle"));
    eng::Time::SetTimeScale(1);
    // The second spent at time scale 0 counted for nothing; 0.65 seconds of game time are needed
    // from here.
    StepSeconds(0.65);
    EXPECT_TRUE(Shown("Root/Btn_GetSingle"));
}

TEST_F(RewardPopUp, AGunIsGrantedWhenShownOnceAndCanBeTakenInHand) {
    const GunData* row = nullptr;
    for (const GunData& g : Data::SetGunData())
        if (g.ID == 5) row = &g;
    ASSERT_NE(row, nullptr);
    // Takes gun 5 out of the save first, so the reward has to add it as new instead of raising its
    // level.
    std::erase_if(save().weaponDatas, [](const ClassEnum::WeaponData& w) { return w.id == 5; });
    int closes = 0;
    // Filled inside the callback, as looking after the tap could not tell what had already
    // happened when the callback ran.
    bool hiddenAtCallback = false;
    int handAtCallback = 0;
    UIRewardPanel* panel = Open();
    // For a gun the number is its ID, not an amount.
    panel->InitReward(eRewardType::Gun, 5, false, [&] {
        ++closes;
        hiddenAtCallback = !panel->gameObject()->activeSelf();
        handAtCallback = save().HandA;
    });
    // Added at once, before any button shows: level 1, its table grade, no fragments.
    ASSERT_FALSE(save().weaponDatas.empty());
    // A copy, so the checks below look at the gun as it was added.
    const ClassEnum::WeaponData added = save().weaponDatas.back();
    EXPECT_EQ(added.id, 5);
    EXPECT_EQ(added.lv, 1);
    EXPECT_EQ(added.grade, row->Grade);
    EXPECT_EQ(added.count, 0);
    StepSeconds(0.65);
    EXPECT_TRUE(Shown("Root/GoGun"));
    EXPECT_TRUE(Shown("Root/Btn_GetSingle"));
    EXPECT_TRUE(Shown("Root/Btn_Equipped"));
    EXPECT_EQ(TextOf("Root/GoGun/Lv"), "Lv:1");
    EXPECT_EQ(TextOf("Root/GoGun/Name"), GunTypeName(row->gunType));

    int redraws = 0;
    eng::GameObject* hub = eng::GameObject::Create("HubStandIn");
    // Listens in place of the main scene, to count how often a redraw of the gun info is asked
    // for.
    EventManager::AddEvent<>(UIButtonEvent::FreshMainSceneGunInfo, hub, [&] { ++redraws; });
    // Puts the gun in hand, asks for one redraw and closes. The panel must be hidden and HandA set
    // before the callback runs, because its receiver may read both.
    panel->OnEquipClick();
    EXPECT_EQ(save().HandA, 5);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(hiddenAtCallback);
    EXPECT_EQ(handAtCallback, 5);
    EXPECT_EQ(save().weaponDatas.back().lv, 1);  // collecting or equipping grants nothing more

    struct Level {
        int before, after;
    };
    // A gun already owned gains one level instead of a second entry, up to 50: 49 becomes 50, 50
    // stays and 7 becomes 8. The level moves when the reward is shown, and the text already shows
    // the new one.
    for (const Level l : {Level{49, 50}, Level{50, 50}, Level{7, 8}}) {
        save().weaponDatas.back().lv = l.before;
        panel = Open();
        panel->InitReward(eRewardType::Gun, 5, false, {});
        EXPECT_EQ(save().weaponDatas.back().lv, l.after);
        EXPECT_EQ(TextOf("Root/GoGun/Lv"), "Lv:" + std::to_string(l.after));
        StepSeconds(0.65);
        panel->OnGetClick();
        StepSeconds(0.1);
        // Collecting closes the panel but does not raise the level a second time.
        EXPECT_EQ(save().weaponDatas.back().lv, l.after);
        EXPECT_FALSE(panel->gameObject()->activeSelf());
    }
}

TEST_F(RewardPopUp, EachRewardRunsItsOwnCallbackAfterTheGrantAndTheRaysTurnOnlyWhileShown) {
    std::vector<std::string> calls;
    int goldAtCallback = 0;
    UIRewardPanel* panel = Open();
    panel->InitReward(eRewardType::Gold, 100, false, [&] {
        calls.push_back("first");
        // Keeps the gold seen inside the callback, which shows whether the grant came first.
        goldAtCallback = save().gold;
    });
    StepSeconds(0.4);
    eng::GameObject* ray = Part("Root/ImageA");
    ASSERT_NE(ray, nullptr);
    // Read while the reward is on screen; after 0.4 seconds the rays must have left their starting
    // angle.
    const float turned = ray->transform().localEulerAngles().z;
    EXPECT_NE(turned, 0.0f);
    const int gold = save().gold;
    StepSeconds(0.3);
    panel->OnGetClick();
    EXPECT_EQ(goldAtCallback, gold + 100);
    // The second reward brings its own callback. The list below would hold "first" twice if the
    // old one were still attached.
    panel = Open();
    panel->InitReward(eRewardType::Diamond, 5, false, [&] { calls.push_back("second"); });
    StepSeconds(0.7);
    panel->OnGetClick();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    // The panel is closed by now, and the same ray object is read again, so two equal angles mean
    // the turning has stopped.
    const float stopped = ray->transform().localEulerAngles().z;
    StepSeconds(0.5);
    EXPECT_EQ(ray->transform().localEulerAngles().z, stopped);  // hidden: the rays stand still
}

}  // namespace
}  // namespace economy_test
