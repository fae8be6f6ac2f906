#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"

namespace eng {

// Clips everything below this object to its rect: children outside it are
// neither drawn nor hit. The renderer clips to the screen box of the rect.
class RectMask : public Behaviour {
public:
    void OnCreate() override;
    void OnDestroy() override;
    static void Fields(FieldList<RectMask>&) {}
};

}  // namespace eng
