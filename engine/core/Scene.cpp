/*
 * Defines the destructor where GameObject is a complete type, so the roots can be deleted.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace eng {

Scene::~Scene() = default;

}  // namespace eng
