#include "engine/platform/DesktopAttribution.h"

#include "engine/core/JsonTypes.h"
#include "engine/core/Time.h"
#include "engine/platform/Storage.h"

namespace eng {

std::string DesktopAttribution::LogPath() {
    return Storage::DataPath("attribution.log");
}

void DesktopAttribution::Track(const std::string& token, const sdk::Params& params) {
    Event e{static_cast<long long>(Time::Now()), token, params};
    OrderedJson line = OrderedJson::object();
    line["time"] = e.time;
    line["token"] = token;
    OrderedJson p = OrderedJson::array();
    for (const auto& [k, v] : params) p.push_back(OrderedJson::array({k, v}));
    line["params"] = std::move(p);
    // Parameters may hold player text: the JSON writer escapes it, and bad
    // UTF-8 is replaced rather than failing the event.
    Storage::Append(LogPath(), line.dump(-1, ' ', false, OrderedJson::error_handler_t::replace) + "\n");
    events_.push_back(std::move(e));
}

}  // namespace eng
