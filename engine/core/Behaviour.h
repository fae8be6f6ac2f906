#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {

// A component with the whole life cycle. Stages run in this order:
// OnCreate, OnEnable (both before an add or scene load returns), OnStart
// (before its first frame), then each frame OnFixedUpdate / OnUpdate /
// OnLateUpdate, OnDisable when it or its object is switched off, OnDestroy.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}
    // A message sent to the object by name; true when this behaviour took it.
    virtual bool OnMessage(std::string_view /*name*/, const std::string& /*arg*/) { return false; }

    // Routines run until they finish, are stopped, or the object is switched
    // off or destroyed. The routine runs at once up to its first wait.
    RoutineId StartRoutine(Routine routine) { return StartRoutine("", std::move(routine)); }
    RoutineId StartRoutine(std::string name, Routine routine);
    void StopRoutine(std::string_view name);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    bool started() const { return started_; }

private:
    friend class World;
    friend class GameObject;
    bool enabled_ = true;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    int updateIndex_ = -1;  // place in the world's update list
};

}  // namespace eng
