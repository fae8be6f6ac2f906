/*
 * Turns server reply text into typed values, where an empty optional means the text could not be
 * used.
 */
#include "game/server/LogServerReplies.h"

#include "engine/platform/JsonRecord.h"
#include "game/core/SaveRecords.h"

std::optional<ConfigureReply> ReadConfigureReply(std::string_view text) {
    try {
        // Parsing with exceptions off marks malformed text as discarded, so the check below
        // catches it.
        const eng::OrderedJson j = eng::OrderedJson::parse(text.begin(), text.end(), nullptr, false);
        if (j.is_discarded() || !j.is_object()) return std::nullopt;
        ConfigureReply reply;
        const auto c = j.find("configure");
        // An object without a usable configure section still counts as a reply, with
        // hasCrossPromote left false.
        if (c == j.end() || !c->is_object()) return reply;
        const auto v = c->find("CrossPromote");
        if (v != c->end())
            reply.hasCrossPromote = eng::record::ReadValue(*v, reply.data.configure.CrossPromote);
        return reply;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<ClassEnum::RankData> ReadRankReply(std::string_view text) {
    ClassEnum::RankData data;
    if (!eng::ReadRecord(text, data)) return std::nullopt;
    return data;
}
