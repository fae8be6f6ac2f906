/*
 * Reaches the transform through the owner, which must already be set.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace eng {

Transform& Component::transform() const {
    return owner_->transform();
}

}  // namespace eng
