/*
 * Finds guide steps by the name in their table row, with id 0 standing for no step.
 */
#include "game/core/GuideSteps.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/Data.h"
#include "game/core/Tag.h"

namespace GuideSteps {

int Id(std::string_view name) {
    // The first row with the name wins, so a duplicate further down is never reached.
    for (const ::NoviceGuideData& row : Data::GetNoviceGuideDatas())
        if (row.NovDes == name) return row.ID;
    eng::Log::Error("GuideSteps: the guide table has no step " + std::string(name));
    return 0;
}

std::string TargetTag(std::string_view name) {
    const int id = Id(name);
    // Id has already logged an unknown name, so 0 just skips the lookup.
    const ::NoviceGuideData* row = id ? Data::GetNoviceGuideData(id) : nullptr;
    return row ? std::string(Tag::Nov) + std::to_string(row->Tag) : "";
}

bool Is(int id, std::string_view name) {
    if (id == 0) return false;
    const ::NoviceGuideData* row = Data::GetNoviceGuideData(id);
    return row && row->NovDes == name;
}

}  // namespace GuideSteps
