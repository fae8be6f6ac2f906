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
    // The gun's set-up does not show the escort scene, so the figures show it
    // themselves on their first frame in an escort level, from the level's row.
    void OnStart() override;
    void OnDestroy() override;
    void Info(ClassEnum::Type t);
    // Two enemies left in an escort level: nothing happens.
    void Exit() {}

private:
    bool shown_ = false;
};
