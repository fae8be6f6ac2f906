#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace eng {

// A label placed in the 3D world (damage numbers over enemies): drawn at its
// object, facing along the object's forward axis, characterSize world units
// per font unit.
class TextMesh : public Behaviour {
public:
    std::string text;
    Color color;
    int fontSize = 14;
    float characterSize = 0.1f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool richText = true;

    const std::vector<TextLine>& lines() const;

    static void Fields(FieldList<TextMesh>& f);

private:
    mutable std::vector<TextLine> lines_;
    mutable std::string parsed_;
    mutable bool parsedRich_ = true;
    mutable bool done_ = false;
};

}  // namespace eng
