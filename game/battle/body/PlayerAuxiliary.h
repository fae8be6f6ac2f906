#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "game/core/ClassEnum.h"

// The escorted figures of an escort level: a medic treating a wounded man, or
// a sapper at a bomb.
class PlayerAuxiliary : public eng::Behaviour {
public:
    static eng::Ref<PlayerAuxiliary> _instance;

    eng::Ref<eng::GameObject> _player;
    eng::Ref<eng::GameObject> _shangyuanAndZhadan;
    eng::Ref<eng::GameObject> _caidan;
    ClassEnum::Type type = ClassEnum::Type::One;

    static void Fields(eng::FieldList<PlayerAuxiliary>& f) {
        EW_FIELDS(f, PlayerAuxiliary, _player, _shangyuanAndZhadan, _caidan);
    }

    void OnCreate() override;
    // The gun shows the escort scene when it starts; figures that start first
    // show it themselves from the level's row, and only once.
    void OnStart() override;
    void OnDestroy() override;
    // Shows the scene once: a second call (the gun's, after the figures' own) changes nothing.
    void Info(ClassEnum::Type t);
    // Two enemies left in an escort level: nothing happens.
    void Exit() {}

private:
    bool shown_ = false;
};
