#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"

// The pulsing marker of the chosen level: its node swells and settles while its
// spot blinks, over and over, from when it is switched on until it is switched off.
class SeleLevel : public eng::Behaviour {
public:
    eng::Ref<eng::Image> spot;
    eng::Ref<eng::GameObject> Rotate;
    float time = 0;  // not read
    eng::Ref<eng::Tween> Sequence;
    bool iscut = false;

    static void Fields(eng::FieldList<SeleLevel>& f) { EW_FIELDS(f, SeleLevel, spot, Rotate, time); }

    void OnEnable() override;
    void OnDisable() override;
    // Builds one pulse; its blink out ends by building the next, so pulses overlap.
    void Open();
};
