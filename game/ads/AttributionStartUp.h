#pragma once
#include "engine/core/Behaviour.h"

// The attribution SDK's start-up object of the boot scene: the SDK reports an
// app open each time this object is created.
class AttributionStartUp : public eng::Behaviour {
public:
    void OnCreate() override;
};
