/*
 * Reads a collider's layer, tag and name through from its object, and keeps the PhysicsWorld list
 * in step with enabling and disabling.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace eng {

int Collider::layer() const {
    return gameObject()->layer;
}
const std::string& Collider::tag() const {
    return gameObject()->tag;
}
const std::string& Collider::name() const {
    return gameObject()->name;
}

void Collider::OnEnable() {
    World::Get().GetService<PhysicsWorld>().Add(this);
}
void Collider::OnDisable() {
    World::Get().GetService<PhysicsWorld>().Remove(this);
}

// Null when the hit's collider reference is empty; transform() depends on this check.
GameObject* RaycastHit::gameObject() const {
    Collider* c = collider.get();
    return c ? c->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
    GameObject* g = gameObject();
    return g ? &g->transform() : nullptr;
}

}  // namespace eng
