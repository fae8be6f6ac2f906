#include "engine/render/MeshRenderer.h"

namespace eng {
EW_COMPONENT(MeshRenderer);
}  // namespace eng
