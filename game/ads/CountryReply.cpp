/*
 * Turns the reply text into an IpAndCountry, or no value when reading fails.
 */
#include "game/ads/CountryReply.h"

#include "engine/platform/JsonRecord.h"

EW_RECORD(IpAndCountry, ip, country)

std::optional<IpAndCountry> ReadIpAndCountry(std::string_view text) {
    IpAndCountry reply;
    if (!eng::ReadRecord(text, reply)) return std::nullopt;
    return reply;
}
