/*
 * Makes the column layout a component; its layout work is inherited.
 */
#include "engine/ui/VerticalLayoutGroup.h"

namespace eng {

EW_COMPONENT(VerticalLayoutGroup);

}  // namespace eng
