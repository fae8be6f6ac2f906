/*
 * Appends each reported purchase as one JSON line to social.log and keeps a copy in memory; a
 * report made before Init draws a warning but is still recorded.
 */
#include "engine/platform/DesktopSocial.h"

#include "engine/core/JsonTypes.h"
#include "engine/core/Log.h"
#include "engine/platform/JsonRecord.h"
#include "engine/platform/Storage.h"

namespace eng {

void DesktopSocial::LogPurchase(float amount, const std::string& currency,
                                const std::map<std::string, std::string>& params) {
    if (!initialized_) Log::Warning("social network: purchase logged before Init");
    OrderedJson line = OrderedJson::object();
    // Plain widening would write 4.99f as 4.989999771118164; this gives 4.99.
    line["amount"] = record::FloatForJson(amount);
    line["currency"] = currency;
    line["params"] = params;
    Storage::Append(Storage::DataPath("social.log"),
                    line.dump(-1, ' ', false, OrderedJson::error_handler_t::replace) + "\n");
    purchases_.push_back({amount, currency, params});
}

}  // namespace eng
