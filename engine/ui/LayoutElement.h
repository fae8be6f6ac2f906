#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"

namespace eng {

// A child's wishes to the layout group above it. Negative sizes are unset:
// the group then uses the child's own rect size.
class LayoutElement : public Behaviour {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1;
    float preferredHeight = -1;

    static void Fields(FieldList<LayoutElement>& f) {
        EW_FIELDS(f, LayoutElement, ignoreLayout, preferredWidth, preferredHeight);
    }
};

}  // namespace eng
