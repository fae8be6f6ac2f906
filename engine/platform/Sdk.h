#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The phone SDKs the game talks to, as interfaces. On the desktop each one is
// served by a stand-in (Desktop*.h); tests may install their own. Every
// callback arrives on the main thread between frames, never inside the call
// that caused it.
namespace eng::sdk {

using Params = std::vector<std::pair<std::string, std::string>>;

struct AdError {
    int code = 0;
    std::string description;
};

// The advertising SDK's callbacks; any may be left empty.
struct AdListener {
    std::function<void()> rewardedOpened;
    std::function<void()> rewardedClosed;
    std::function<void(bool)> rewardedAvailabilityChanged;
    std::function<void()> rewardedStarted;
    std::function<void()> rewardedEnded;
    std::function<void()> rewarded;  // the player earned the reward
    std::function<void(const AdError&)> rewardedShowFailed;
    std::function<void()> rewardedClicked;
    std::function<void()> interstitialReady;
    std::function<void(const AdError&)> interstitialLoadFailed;
    std::function<void()> interstitialShowSucceeded;
    std::function<void(const AdError&)> interstitialShowFailed;
    std::function<void()> interstitialClicked;
    std::function<void()> interstitialOpened;
    std::function<void()> interstitialClosed;
};

// How one rewarded video ended; exactly one per show.
enum class AdOutcome { Rewarded, ClosedWithoutReward, Failed };

class Advertising {
public:
    virtual ~Advertising() = default;
    virtual void Init(const std::string& appKey) = 0;
    virtual void SetListener(AdListener listener) = 0;
    virtual bool IsRewardedReady() = 0;
    // The listener hears every step; done (optional) hears the outcome once.
    virtual void ShowRewarded(std::function<void(AdOutcome)> done = {}) = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void OnAppPause(bool paused) = 0;
    // An advert covers the screen.
    virtual bool IsShowing() const = 0;
    virtual double ShowingSecondsLeft() const = 0;
    // The player closes the advert before its end: no reward.
    virtual void CloseShowing() = 0;
};

class Attribution {
public:
    virtual ~Attribution() = default;
    // One event by its token with callback parameters in order.
    virtual void Track(const std::string& token, const Params& params) = 0;
};

class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;
    virtual void Init() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogPurchase(float amount, const std::string& currency,
                             const std::map<std::string, std::string>& params) = 0;
};

class InAppPurchase {
public:
    virtual ~InAppPurchase() = default;
    virtual void SetListener(
        std::function<void(const std::string& productCode)> completed,
        std::function<void(const std::string& productCode, const std::string& reason)> failed) = 0;
    // Starts a purchase: the store's confirm overlay shows until the player answers.
    virtual void Buy(const std::string& productCode) = 0;
    // The product awaiting the player's answer, "" when none.
    virtual std::string PendingProduct() const = 0;
    virtual void Confirm() = 0;
    virtual void Decline() = 0;
    // The game has granted and saved a completed purchase: the store may
    // forget it. A completion not consumed is reported again to the next
    // listener, so a purchase whose grant never ran is not lost.
    virtual void Consume(const std::string& productCode) = 0;
};

class Vibration {
public:
    virtual ~Vibration() = default;
    // Alternating wait/vibrate lengths in milliseconds; repeat -1 plays once.
    virtual void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) = 0;
};

class DeepLinkPlugin {
public:
    virtual ~DeepLinkPlugin() = default;
    // Asks for the link the game was started with. The answer arrives as the
    // message "ReceiveURI" with the link text ("" when none) to the object
    // of that name.
    virtual void Start(const std::string& objectName) = 0;
};

class PushMessaging {
public:
    virtual ~PushMessaging() = default;
    virtual void Register() = 0;
};

class DeviceIdentity {
public:
    virtual ~DeviceIdentity() = default;
    // Answers later with the advertising id, whether tracking is allowed, and an error text.
    virtual void RequestAdvertisingId(
        std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>
            answer) = 0;
};

// The SDKs of the current world: what a test installed, else the stand-ins.
Advertising& Ads();
Attribution& Attributions();
SocialNetwork& Social();
InAppPurchase& Purchases();
Vibration& Vibrator();
DeepLinkPlugin& DeepLinks();
PushMessaging& Push();
DeviceIdentity& Identity();

// Replacements for tests; nullptr goes back to the stand-in. The caller
// keeps the object alive while it is installed.
void Install(Advertising* a);
void Install(Attribution* a);
void Install(SocialNetwork* s);
void Install(InAppPurchase* p);
void Install(Vibration* v);
void Install(DeepLinkPlugin* d);
void Install(PushMessaging* p);
void Install(DeviceIdentity* d);

}  // namespace eng::sdk
