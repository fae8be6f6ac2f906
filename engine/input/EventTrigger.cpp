#include "engine/input/EventTrigger.h"

namespace eng {

EW_COMPONENT(EventTrigger);

}  // namespace eng
