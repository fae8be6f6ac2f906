#pragma once
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Sdk.h"

namespace eng {

// Attribution stand-in: each tracked event becomes one JSON line of
// attribution.log in the data folder, and is kept in memory for tests.
class DesktopAttribution : public Service, public sdk::Attribution {
public:
    struct Event {
        long long time = 0;  // wall clock, seconds since the epoch
        std::string token;
        sdk::Params params;
    };
    void Track(const std::string& token, const sdk::Params& params) override;
    const std::vector<Event>& events() const { return events_; }
    static std::string LogPath();

private:
    std::vector<Event> events_;
};

}  // namespace eng
