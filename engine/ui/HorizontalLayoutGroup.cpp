/*
 * Holds just the component macro, as the base class does the layout.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace eng {

EW_COMPONENT(HorizontalLayoutGroup);

}  // namespace eng
