#pragma once
#include "engine/core/Object.h"

namespace eng {

class GameObject;
class Transform;

// A piece of an object. Plain components only hear about creation and
// destruction; Behaviour adds the rest of the life cycle.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;

    virtual void OnCreate() {}
    virtual void OnDestroy() {}

    bool created() const { return created_; }
    bool destroyPending() const { return destroyPending_; }

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    bool created_ = false;
    bool destroyPending_ = false;
};

}  // namespace eng
