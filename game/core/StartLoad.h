#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "game/core/PlayerInfo.h"

// The bootstrap object of every battle scene: when it is created it places
// the level's models from the bundles, "Wave" and "Player" followed by the
// level index, as its children.
class StartLoad : public eng::Behaviour {
public:
    ::PlayerInfo* PlayerInfo = nullptr;
    float Y = 0;  // height of the wave model

    static void Fields(eng::FieldList<StartLoad>& f) { EW_FIELDS(f, StartLoad, Y); }

    void OnCreate() override;
    void LoadWave();
};
