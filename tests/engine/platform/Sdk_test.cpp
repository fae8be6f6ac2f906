/*
 * Drives the desktop versions of the services the game talks to (adverts, attribution, deep links,
 * purchases, vibration, identity) and checks what the game would see from them. Most tests take
 * the same path: put settings in place, call a service through its sdk accessor, then move frames
 * on with Step or StepSeconds and look at what has arrived, because answers come on a later frame
 * and not inside the call. Where the sdk interface does not offer the state a test needs, the
 * desktop service itself is fetched from World. Platform and LogFile are called directly and
 * answer without a frame step.
 */
#include "engine/platform/Sdk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Behaviour.h"
#include "engine/core/JsonTypes.h"
#include "engine/platform/DesktopAdvertising.h"
#include "engine/platform/DesktopAttribution.h"
#include "engine/platform/DesktopDevices.h"
#include "engine/platform/DesktopPurchases.h"
#include "engine/platform/LogFile.h"
#include "engine/platform/Platform.h"
#include "tests/engine/platform/PlatformFixture.h"

namespace eng::test {
namespace {

// Fixture that turns advertising callbacks into short strings in events, so a test can compare a
// whole sequence, order included, with one vector. Nothing empties events by itself: a test clears
// it when earlier callbacks should not count.
class SdkTest : public PlatformFixture {
protected:
    // Records every advertising callback in order.
    sdk::AdListener Recorder() {
        sdk::AdListener l;
        // Builds a callback that holds this and the bare name pointer. Only string literals are
        // passed in, so the pointer is still valid long after Recorder has returned.
        auto add = [this](const char* name) { return [this, name] { events.push_back(name); }; };
        l.rewardedOpened = add("opened");
        l.rewardedStarted = add("started");
        l.rewardedEnded = add("ended");
        l.rewarded = add("rewarded");
        l.rewardedClosed = add("closed");
        // The description goes into the recorded string, so that "no advert available" and "the
        // advert failed to show" can be told apart.
        l.rewardedShowFailed = [this](const sdk::AdError& e) {
            events.push_back("showFailed:" + e.description);
        };
        // Availability is reported after Init without any show being asked for. The interstitial
        // test finds it first in its list, the rewarded tests clear it away.
        l.rewardedAvailabilityChanged = [this](bool on) {
            events.push_back(on ? "available" : "unavailable");
        };
        l.interstitialReady = add("iReady");
        l.interstitialLoadFailed = [this](const sdk::AdError&) { events.push_back("iLoadFailed"); };
        l.interstitialOpened = add("iOpened");
        l.interstitialShowSucceeded = add("iShown");
        l.interstitialShowFailed = [this](const sdk::AdError&) { events.push_back("iShowFailed"); };
        l.interstitialClosed = add("iClosed");
        return l;
    }
    sdk::Advertising& ads() { return sdk::Ads(); }
    std::vector<std::string> events;
};

// Plays one rewarded video for each value of ads.mode and checks the order of callbacks, the
// single outcome and the moment it arrives. Game time stands still during the show, so a video
// that counted scaled time would never end and the outcome would be missing.
TEST_F(SdkTest, RewardedVideoOutcomesFollowTheSettingOnRealTime) {
    struct Case {
        const char* mode;
        bool ready;
        sdk::AdOutcome outcome;
        std::vector<std::string> events;
        double secondsToOutcome;  // of real time, with game time stopped
    };
    // The closed mode breaks off after 1.0 s, half of the 2 s video, so neither ended nor rewarded
    // is expected there. The two failing rows never open a video and give their answer at once.
    const Case cases[] = {
        {.mode = "ready",
         .ready = true,
         .outcome = sdk::AdOutcome::Rewarded,
         .events = {"opened", "started", "ended", "rewarded", "closed"},
         .secondsToOutcome = 2.0},
        {.mode = "closed",
         .ready = true,
         .outcome = sdk::AdOutcome::ClosedWithoutReward,
         .events = {"opened", "started", "closed"},
         .secondsToOutcome = 1.0},
        {.mode = "failing",
         .ready = true,
         .outcome = sdk::AdOutcome::Failed,
         .events = {"showFailed:the advert failed to show"},
         .secondsToOutcome = 0},
        {.mode = "unavailable",
         .ready = false,
         .outcome = sdk::AdOutcome::Failed,
         .events = {"showFailed:no advert available"},
         .secondsToOutcome = 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Settings::Load("", {std::string("ads.mode=") + c.mode, "ads.video_seconds=2"}));
        ads().SetListener(Recorder());
        ads().Init("3f9c2a71");
        Step();
        // Drops what Init reported, so the comparison further down covers the show alone.
        events.clear();
        EXPECT_EQ(ads().IsRewardedReady(), c.ready) << c.mode;
        std::vector<sdk::AdOutcome> outcomes;
        Time::SetTimeScale(0);  // as the game does while a video is up
        // This callback gets only the final result; the stages on the way there go to the
        // listener. The two are checked separately.
        ads().ShowRewarded([&](sdk::AdOutcome o) { outcomes.push_back(o); });
        EXPECT_TRUE(events.empty()) << "callbacks never arrive inside the call";
        // The failing rows have no running video to look at. For them the 0.2 s step after this
        // block is enough to deliver the failure.
        if (c.secondsToOutcome > 0) {
            EXPECT_TRUE(ads().IsShowing());
            // Stops 0.1 s short of the outcome: at 1.9 s for ready and at 0.9 s for closed.
            StepSeconds(c.secondsToOutcome - 0.1);
            EXPECT_TRUE(outcomes.empty()) << c.mode;
            // The time left counts down to the full length of the video, not to the outcome. For
            // closed that is 2 - 0.9 = 1.1 s, for ready 2 - 1.9 = 0.1 s.
            EXPECT_NEAR(ads().ShowingSecondsLeft(), c.mode == std::string("closed") ? 1.1 : 0.1, 0.02);
        }
        // Passes the outcome by 0.1 s, for ready at 1.9 + 0.2 = 2.1 s.
        StepSeconds(0.2);
        ASSERT_EQ(outcomes.size(), 1u) << c.mode;
        EXPECT_EQ(outcomes[0], c.outcome) << c.mode;
        EXPECT_EQ(events, c.events) << c.mode;
        EXPECT_FALSE(ads().IsShowing());
        // Three more seconds go well past the 2 s video, so a closed one that reported again at
        // its natural end would be caught here.
        StepSeconds(3);
        EXPECT_EQ(outcomes.size(), 1u) << "exactly one outcome per show";
        Time::SetTimeScale(1);
    }
}

// Closes a 5 s video after one second. The player must get ClosedWithoutReward, with closed as the
// last event and no rewarded anywhere before it.
TEST_F(SdkTest, ThePlayerClosingAVideoEarlyGetsNoReward) {
    Settings::Load("", {"ads.video_seconds=5"});
    ads().SetListener(Recorder());
    ads().Init("3f9c2a71");
    Step();
    events.clear();
    std::vector<sdk::AdOutcome> outcomes;
    ads().ShowRewarded([&](sdk::AdOutcome o) { outcomes.push_back(o); });
    StepSeconds(1);
    // A second request while one is up fails on its own, the first goes on.
    ads().ShowRewarded([&](sdk::AdOutcome o) { outcomes.push_back(o); });
    Step();
    // The second request is answered first, since the video of the first is still running. Its
    // Failed therefore stands at the front of the list.
    ASSERT_EQ(outcomes, (std::vector<sdk::AdOutcome>{sdk::AdOutcome::Failed}));
    EXPECT_TRUE(ads().IsShowing());
    // Plays the part of the player pressing the close button. As with other outcomes, the result
    // is read after the next Step.
    ads().CloseShowing();
    Step();
    EXPECT_EQ(outcomes.back(), sdk::AdOutcome::ClosedWithoutReward);
    EXPECT_EQ(std::count(events.begin(), events.end(), "rewarded"), 0);
    EXPECT_EQ(events.back(), "closed");
    // Six seconds lead past the natural end of the 5 s video. Two requests must still have given
    // two outcomes, not three.
    StepSeconds(6);
    EXPECT_EQ(outcomes.size(), 2u);
}

// An interstitial has to be loaded before it can be shown, and one load is good for one show. It
// is used up as soon as ShowInterstitial is called, before the advert has run.
TEST_F(SdkTest, InterstitialsLoadShowAndAreUsedUp) {
    Settings::Load("", {"ads.video_seconds=1"});
    ads().SetListener(Recorder());
    ads().Init("3f9c2a71");
    EXPECT_FALSE(ads().IsInterstitialReady());
    ads().LoadInterstitial();
    Step();
    EXPECT_TRUE(ads().IsInterstitialReady());
    ads().ShowInterstitial();
    EXPECT_FALSE(ads().IsInterstitialReady());
    // 1.1 s outlasts the 1 s advert, so iClosed is in the list as well. The list was not cleared
    // after Init, hence the leading "available".
    StepSeconds(1.1);
    EXPECT_EQ(events, (std::vector<std::string>{"available", "iReady", "iOpened", "iShown", "iClosed"}));
    events.clear();
    ads().ShowInterstitial();  // none loaded
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"iShowFailed"}));

    events.clear();
    // A mode changed at run time counts without another Init. With unavailable the load itself
    // fails; with failing the load succeeds and only the show goes wrong.
    Settings::Set("ads.mode", "unavailable");
    ads().LoadInterstitial();
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"iLoadFailed"}));
    events.clear();
    Settings::Set("ads.mode", "failing");
    ads().LoadInterstitial();
    Step();
    ads().ShowInterstitial();
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"iReady", "iShowFailed"}));
    // Three shows were asked for, but the counter leaves out the one with nothing loaded and the
    // one that failed.
    EXPECT_EQ(World::Get().GetService<DesktopAdvertising>().interstitialsShown(), 1);
}

// Track has written its line by the time it returns, since the log is read here without a Step.
// The params are stored as an array of name and value pairs, which keeps them in the order given.
TEST_F(SdkTest, AttributionWritesOneJsonLinePerEventWithParamsInOrder) {
    auto& attribution = sdk::Attributions();
    attribution.Track("tok_ad", {{"id", "插屏"}, {"type", "0"}});
    // Values that could spoil the format: a quote, a line break and a backslash must be escaped
    // for the event to stay on one line, and the single byte 0xFF is not valid UTF-8.
    attribution.Track("tok_link", {{"link", "a\"b\nc\\d"}, {"bad", "\xff"}});
    attribution.Track("tok_open", {});
    auto text = Storage::ReadAll(DesktopAttribution::LogPath());
    ASSERT_TRUE(text);
    std::vector<OrderedJson> lines;
    size_t start = 0;
    // Parses the text in front of each line break. A last line without its break would be skipped,
    // so the count of 3 below also shows that every event is terminated.
    for (size_t nl; (nl = text->find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(OrderedJson::parse(text->substr(start, nl - start)));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["token"], "tok_ad");
    EXPECT_EQ(lines[0]["params"].dump(), R"([["id","插屏"],["type","0"]])");
    // The stamp comes from the fixture's clock, which makes an exact comparison possible.
    EXPECT_EQ(lines[0]["time"], wallClock_.now);
    EXPECT_EQ(lines[1]["params"][0][1], "a\"b\nc\\d");
    // EF BF BD is U+FFFD, the replacement character, in UTF-8: the invalid byte is replaced and
    // the event is still written.
    EXPECT_EQ(lines[1]["params"][1][1], "\xEF\xBF\xBD");
    EXPECT_EQ(lines[2]["params"].size(), 0u);
    EXPECT_EQ(World::Get().GetService<DesktopAttribution>().events().size(), 3u);
}

// Keeps the argument of each ReceiveURI message in order of arrival and returns false for messages
// of other names.
class LinkCatcher : public Behaviour {
public:
    std::vector<std::string> links;
    bool OnMessage(std::string_view name, const std::string& arg) override {
        if (name != "ReceiveURI") return false;
        links.push_back(arg);
        return true;
    }
};

// Start is given the name of the receiving object, so that string has to match the created object
// letter for letter. The link then arrives there as a message on the next frame.
TEST_F(SdkTest, DeepLinkArrivesAsReceiveUriOnTheNextFrame) {
    auto* catcher = GameObject::Create("GameMananger")->AddComponent<LinkCatcher>();
    sdk::DeepLinks().Start("GameMananger");
    EXPECT_TRUE(catcher->links.empty());
    Step();
    EXPECT_EQ(catcher->links, (std::vector<std::string>{""}));  // no link given
    // The override is split at its first '=' only, so the link keeps its own id=7 and x=1.
    ASSERT_TRUE(Settings::Load("", {"deeplink=ember://promo?id=7&x=1"}));
    sdk::DeepLinks().Start("GameMananger");
    Step();
    EXPECT_EQ(catcher->links.back(), "ember://promo?id=7&x=1");
    // A receiver that does not exist ends in a log message that names it.
    sdk::DeepLinks().Start("Nobody");
    Step();
    EXPECT_TRUE(log_.Contains("no object named 'Nobody'"));
}

// Buy only raises the question. Confirm or Decline answers it, and the listener hears of that on
// the following Step. One purchase at most can be waiting.
TEST_F(SdkTest, PurchasesWaitForThePlayersAnswer) {
    std::vector<std::string> done, failed;
    auto& iap = sdk::Purchases();
    iap.SetListener([&](const std::string& c) { done.push_back(c); },
                    [&](const std::string& c, const std::string& why) { failed.push_back(c + ":" + why); });
    iap.Buy("pack_small");
    EXPECT_EQ(iap.PendingProduct(), "pack_small");
    // Refused without disturbing the purchase that is waiting: the failure names pack_big, and
    // Confirm below still completes pack_small.
    iap.Buy("pack_big");
    Step();
    EXPECT_EQ(failed, (std::vector<std::string>{"pack_big:another purchase is waiting for an answer"}));
    iap.Confirm();
    EXPECT_TRUE(done.empty());
    Step();
    EXPECT_EQ(done, (std::vector<std::string>{"pack_small"}));
    EXPECT_EQ(iap.PendingProduct(), "");
    iap.Buy("pack_big");
    iap.Decline();
    Step();
    EXPECT_EQ(failed.back(), "pack_big:cancelled by the player");
    iap.Confirm();  // nothing pending: nothing happens
    Step();
    EXPECT_EQ(done.size(), 1u);
}

// A confirmed purchase stays on record until Consume is called for it, and a new listener is told
// of what is still unconsumed on the next Step. The game can therefore hear of one purchase more
// than once, and must call Consume only when it has handed the goods over.
TEST_F(SdkTest, AnUnconsumedPurchaseIsReportedAgainToTheNextListener) {
    std::vector<std::string> first, second;
    auto& iap = sdk::Purchases();
    iap.SetListener([&](const std::string& c) { first.push_back(c); }, {});
    iap.Buy("pack_small");
    iap.Confirm();
    Step();
    ASSERT_EQ(first, (std::vector<std::string>{"pack_small"}));
    // The first listener went away before granting: the next one hears it again.
    iap.SetListener([&](const std::string& c) { second.push_back(c); }, {});
    Step();
    EXPECT_EQ(second, (std::vector<std::string>{"pack_small"}));
    iap.Consume("pack_small");
    iap.Consume("pack_small");  // consumed once only
    auto& desk = World::Get().GetService<DesktopPurchases>();
    EXPECT_TRUE(desk.Unconsumed().empty());
    EXPECT_EQ(desk.Consumed(), (std::vector<std::string>{"pack_small"}));
    // The list second still holds its one entry from before; a repeated report would make it 2.
    iap.SetListener([&](const std::string& c) { second.push_back(c); }, {});
    Step();
    EXPECT_EQ(second.size(), 1u) << "a consumed purchase is never reported again";
}

TEST_F(SdkTest, DeviceStandInsAndInstalledReplacements) {
    sdk::Vibrator().Vibrate({0, 100, 0, 0}, -1);
    auto& devices = World::Get().GetService<DesktopDevices>();
    EXPECT_EQ(devices.vibrations(), 1);
    EXPECT_EQ(devices.lastPattern(), (std::vector<std::int64_t>{0, 100, 0, 0}));
    std::string id;
    // The answer comes a frame later, so id is still empty right after the call. The checks inside
    // the callback count only if it runs, which the comparison of id after the Step proves.
    sdk::Identity().RequestAdvertisingId([&](const std::string& a, bool tracking, const std::string& err) {
        id = a;
        EXPECT_TRUE(tracking);
        EXPECT_EQ(err, "");
    });
    EXPECT_EQ(id, "");
    Step();
    EXPECT_EQ(id, Platform::AdvertisingId());

    // Install takes the address of this local object, so it has to be taken out again before the
    // test ends.
    struct FakeVibration : sdk::Vibration {
        int calls = 0;
        void Vibrate(const std::vector<std::int64_t>&, int) override { ++calls; }
    } fake;
    sdk::Install(&fake);
    sdk::Vibrator().Vibrate({0, 20}, -1);
    // A bare nullptr does not say which interface is meant; the cast does. Null brings the desktop
    // version back.
    sdk::Install(static_cast<sdk::Vibration*>(nullptr));
    sdk::Vibrator().Vibrate({0, 20}, -1);
    // Of the three vibrations the fake got the middle one, the desktop service the first and the
    // last.
    EXPECT_EQ(fake.calls, 1);
    EXPECT_EQ(devices.vibrations(), 2);
}

TEST_F(SdkTest, IdentityAndLanguageComeFromSettingsOrTheMachine) {
    // A suffix after '.' or '@' does not change the result. For Chinese the region or script
    // decides: CN is simplified, TW, HK and Hant are traditional, and zh alone stays plain
    // Chinese. C and POSIX count as English.
    const std::pair<const char*, const char*> locales[] = {
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh_HK", "ChineseTraditional"},
        {"zh-Hant", "ChineseTraditional"},
        {"zh", "Chinese"},
        {"en_US.UTF-8", "English"},
        {"C.UTF-8", "English"},
        {"POSIX", "English"},
        {"fr_FR@euro", "French"},
        {"de", "German"},
        {"xx_YY", "Unknown"},
        {"", "Unknown"},
    };
    for (auto [locale, name] : locales) EXPECT_EQ(Platform::LanguageFromLocale(locale), name) << locale;
    ASSERT_TRUE(Settings::Set("language", "ChineseSimplified"));
    EXPECT_EQ(Platform::SystemLanguage(), "ChineseSimplified");

    const std::string device = Platform::DeviceId();
    EXPECT_EQ(device.size(), 32u);
    EXPECT_EQ(device, Platform::DeviceId());
    // The device id must not contain the start of the machine's own id, so the raw value is not
    // handed out. On a machine without this file the check is skipped.
    if (auto raw = Storage::ReadAll("/etc/machine-id"); raw && raw->size() > 8) {
        EXPECT_EQ(device.find(raw->substr(0, 8)), std::string::npos);
    }
    const std::string ad = Platform::AdvertisingId();
    // 36 characters with dashes at 8 and 23 fit the usual 8-4-4-4-12 layout of a UUID. The length
    // is asserted first because the indexing below relies on it.
    ASSERT_EQ(ad.size(), 36u);
    EXPECT_EQ(ad[8], '-');
    EXPECT_EQ(ad[23], '-');
    // Ids given as settings are returned as they are, without the length or layout of the
    // generated ones.
    ASSERT_TRUE(Settings::Load("", {"device_id=dev-1", "advertising_id=ad-1", "app_version=2.3.4"}));
    EXPECT_EQ(Platform::DeviceId(), "dev-1");
    EXPECT_EQ(Platform::AdvertisingId(), "ad-1");
    EXPECT_EQ(Platform::AppVersion(), "2.3.4");
}

// The opener is a small script that writes down how many arguments it got and what the first one
// was. A count of 1 and an unchanged address prove that nothing split or interpreted it on the
// way.
TEST_F(SdkTest, OpenUrlPassesTheAddressAsOneArgumentAndNeverToAShell) {
    const std::string out = Path("opener.out");
    const std::string script = Path("opener.sh");
    // The script writes under a .tmp name and then renames, so out is complete from the moment it
    // exists and the loop below cannot read half of it.
    ASSERT_TRUE(Storage::WriteAtomic(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + out +
                                                 ".tmp'\nmv '" + out + ".tmp' '" + out + "'\n"));
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    Platform::SetUrlOpener(script);
    // A file that touch would create if a shell ever expanded the address. In the address $IFS
    // takes the place of the space between command and argument, as an address with a real space
    // is refused.
    const std::string canary = Path("canary");
    // Quite enough to run a command if it ever reached a shell.
    const std::string url =
        "https://example.org/rate?a=1;touch$IFS" + canary + ";&b=$(touch$IFS" + canary + ")&c='x'";
    EXPECT_TRUE(Platform::OpenUrl(url));
    // The opener may still be at work when OpenUrl returns, so the test looks for its file for up
    // to 5 s and goes on as soon as it is there.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!Storage::Exists(out) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(Storage::ReadAll(out), "1\n" + url + "\n");
    EXPECT_FALSE(Storage::Exists(canary));

    // Covers other schemes, a text the opener could take for an option, a space, a user name
    // before the host, and backquotes.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "-version", "http://a b", "ftp://x",
                            "https://user@example.org/", "https://example.org/`id`", ""}) {
        EXPECT_FALSE(Platform::OpenUrl(bad)) << bad;
    }
    // Even a good address gives false when the opener cannot be started.
    Platform::SetUrlOpener(Path("no-such-program"));
    EXPECT_FALSE(Platform::OpenUrl("https://example.org/"));
    Platform::SetUrlOpener("");
}

// Switching Log off does not keep messages out of the file; closing the file does. An invalid byte
// is written as U+FFFD, so the file remains valid UTF-8.
TEST_F(SdkTest, LogFileKeepsEveryMessage) {
    const std::string path = Path("game.log");
    ASSERT_TRUE(Settings::Set("log_file", path));
    ASSERT_TRUE(LogFile::OpenFromSettings());
    Log::SetEnabled(false);
    Log::Warning("first");
    Log::Error("second \xff");
    Log::SetEnabled(true);
    LogFile::Close();
    Log::Info("after close");
    EXPECT_EQ(Storage::ReadAll(path), "[warning] first\n[error] second \xEF\xBF\xBD\n");
}

}  // namespace
}  // namespace eng::test
