#pragma once
#include "engine/core/Behaviour.h"

// Measures the frame rate over each second of real time (nothing shows it).
class exampleFPS : public eng::Behaviour {
public:
    void OnStart() override;
    void OnUpdate() override;

    float _updateRateTime = 1;
    int _FPS = 60;
    float _lastUpdateShowTime = 0;
    int _frameCount = 0;
    float _finalFPS = 0;
};
