#include "game/ads/AttributionEventManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Sdk.h"
#include "game/ads/PushMessaging.h"
#include "game/core/Data.h"
#include "game/core/services/CoreServices.h"

void AttributionEventManager::TrackAttributionEvent(AttributionEventType id, const Pairs& pairs) {
    if (const EventData* row = Data::GetEventData(id)) {
        eng::sdk::Attributions().Track(row->ToKen, pairs);
        return;
    }
    // A missing row is a content error; the caller's own work goes on.
    eng::Log::Error("未包含此事件 " + std::to_string(static_cast<int>(id)));
}

namespace {
// The core's view of attribution: the events above and the push component.
class AttributionLink final : public IAttributionLink {
public:
    void TrackAttributionEvent(AttributionEventType id, const Pairs& pairs) override {
        AttributionEventManager::TrackAttributionEvent(id, pairs);
    }
    void AddPushMessaging(eng::GameObject& obj) override {
        if (!obj.GetComponent<PushMessaging>()) obj.AddComponent<PushMessaging>();
    }
};

AttributionLink& Link() {
    static AttributionLink link;
    return link;
}

// The core's own table default, taken before anything is installed.
IAttributionLink* CoreDefault() {
    static IAttributionLink* const d = &CoreServices::Attribution();
    return d;
}

[[maybe_unused]] const bool kInstalled = [] {
    CoreDefault();
    AttributionEventManager::InstallLink();
    return true;
}();
}  // namespace

void AttributionEventManager::InstallLink() {
    // Something other than the core's default (a test's recorder) keeps its place.
    if (&CoreServices::Attribution() == CoreDefault()) CoreServices::Install(&Link());
}
