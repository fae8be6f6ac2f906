#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Sdk.h"

namespace eng {

// The small device SDKs of the desktop: vibration (recorded, nothing
// shakes), push (nothing to register) and the advertising id (answered on
// the next frame from the settings or the machine).
class DesktopDevices : public Service,
                       public sdk::Vibration,
                       public sdk::PushMessaging,
                       public sdk::DeviceIdentity {
public:
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override;
    void Register() override { registered_ = true; }
    void RequestAdvertisingId(
        std::function<void(const std::string&, bool, const std::string&)> answer) override;

    int vibrations() const { return vibrations_; }
    const std::vector<std::int64_t>& lastPattern() const { return lastPattern_; }
    bool registered() const { return registered_; }

private:
    int vibrations_ = 0;
    std::vector<std::int64_t> lastPattern_;
    bool registered_ = false;
};

}  // namespace eng
