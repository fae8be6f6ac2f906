#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/ui/Text.h"

// The number that drops from the escort's bar when the escort is hurt: one
// copy per hit, which sinks, fades and then removes itself.
class TextMoveSpacal : public eng::Behaviour {
public:
    eng::Ref<eng::Text> _Text;

    static void Fields(eng::FieldList<TextMoveSpacal>& f) { EW_FIELDS(f, TextMoveSpacal, _Text); }

    void Info(float damage);

    // "- 12.5", or "MISS" for a hit that did no harm.
    static std::string DamageText(float damage);

    static constexpr float kSinkTo = -52.7f;
    static constexpr float kSinkTime = 1.0f;
    static constexpr float kFadeTime = 0.5f;
};
