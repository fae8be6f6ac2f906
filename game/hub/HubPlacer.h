#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// Sits in the hub scene and puts the hub the setting `hub` names on the
// scene's canvas when the scene loads: "UiMainPanel" (the default) or
// "UiMainPanel_Copy". Exactly one hub is built per load.
class HubPlacer : public eng::Behaviour {
public:
    void OnCreate() override;
};
