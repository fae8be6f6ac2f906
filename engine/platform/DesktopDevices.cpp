/*
 * Records vibration requests and answers advertising-id requests through the main-thread queue.
 */
#include "engine/platform/DesktopDevices.h"

#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/Platform.h"

namespace eng {

void DesktopDevices::Vibrate(const std::vector<std::int64_t>& pattern, int /*repeat*/) {
    // Only the latest pattern is kept, and the repeat argument is ignored.
    ++vibrations_;
    lastPattern_ = pattern;
}

void DesktopDevices::RequestAdvertisingId(
    std::function<void(const std::string&, bool, const std::string&)> answer) {
    // Calling an empty std::function would throw.
    if (!answer) return;
    World::Get().GetService<MainThreadQueue>().Post(
        [answer] { answer(Platform::AdvertisingId(), true, ""); });
}

}  // namespace eng
