#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/AttributionEventType.h"

// The advertising layer in use (AdManager.AdPlayer).
class IAdManager {
public:
    virtual ~IAdManager() = default;
    // A rewarded video is available now.
    virtual bool getVideo() = 0;
    // Shows a rewarded video when one is ready, for the request in
    // GameMananger.videoRequest. The layer sets the time scale back to 1 when
    // the video closes, paid or not; when it pays, the reward dispatcher acts
    // on the code that video was asked with.
    virtual void ShowVideo() = 0;
    // Shows an interstitial when one is ready; the time scale is left alone.
    virtual void ShowInterstitial() = 0;
    virtual void LoadVideo() = 0;
    // Asks the SDK to load the next interstitial.
    virtual void LoadInterstitial() {}
};

// The advertising object of the boot scene (AdManager.instance). It publishes
// itself through CoreServices::PublishAdManager when it is created; the core
// treats a missing one as "no advertising at all".
class IAdManagerHost {
public:
    virtual ~IAdManagerHost() = default;
    virtual IAdManager* AdPlayer() = 0;
    // Asks the event server for the player's country and, on an answer, lowers
    // the advert count and reports its value to the social network.
    virtual void synchronousIp() = 0;
    // Tells a requester that a rewarded video asked for with adCode closed or
    // failed without paying, so it can treat the offer as declined. The
    // handler runs for every such video while owner exists; nothing pays.
    virtual void ListenDeclined(int /*adCode*/, const eng::Object* /*owner*/,
                                std::function<void()> /*onDeclined*/) {}
};

// Attribution events and the push component (AttributionEventManager, PushMessaging).
class IAttributionLink {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    virtual ~IAttributionLink() = default;
    // Tracks the event of this id with the pairs as callback parameters, in order.
    virtual void TrackAttributionEvent(AttributionEventType id, const Pairs& pairs) = 0;
    // Adds the (empty) push-messaging component to the object.
    virtual void AddPushMessaging(eng::GameObject& obj) = 0;
};
