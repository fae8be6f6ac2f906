// Fuzz target: the decoders of the game servers' replies (configure, board,
// country). They must never crash or throw; what they accept must be usable
// as it stands, and a decoded board must write out and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/platform/JsonRecord.h"
#include "game/ads/CountryReply.h"
#include "game/core/SaveRecords.h"
#include "game/server/LogServerReplies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (auto c = ReadConfigureReply(text)) {
        // Without a number the wave must read as untouched.
        if (!c->hasCrossPromote && c->data.configure.CrossPromote != 0) std::abort();
    }

    if (auto board = ReadRankReply(text)) {
        const std::string again = eng::WriteRecord(*board);
        ClassEnum::RankData back;
        if (!eng::ReadRecord(again, back)) std::abort();
        if (eng::WriteRecord(back) != again) std::abort();
    }

    if (auto country = ReadIpAndCountry(text)) {
        // Texts are compared as they are: nothing to check but that they exist.
        volatile std::size_t n = country->country.size() + country->ip.size();
        (void)n;
    }
    return 0;
}
