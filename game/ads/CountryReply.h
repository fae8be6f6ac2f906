#pragma once
#include <optional>
#include <string>
#include <string_view>

// The event server's answer to the country lookup.
struct IpAndCountry {
    std::string ip;
    std::string country;
};

// The reply text as a record; no value when it is not a JSON object (missing
// or mistyped members keep their empty defaults).
std::optional<IpAndCountry> ReadIpAndCountry(std::string_view text);
