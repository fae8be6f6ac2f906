#include "engine/ui/RectMask.h"

#include "engine/core/GameObject.h"

namespace eng {

void RectMask::OnCreate() {
    transform().EnsureRect();
}

EW_COMPONENT(RectMask);

}  // namespace eng
