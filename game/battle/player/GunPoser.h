#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"

// Shows a gun model's animator state as a pose: the animator here keeps
// states and times only, so this turns "reloading", "putting down" and
// "raising" into the gun dipping out of view and coming back, and a shot into
// a small kick. It moves the model's parts, never the model's root, which the
// gun controller springs back after each shot.
class GunPoser : public eng::Behaviour {
public:
    float dipDegrees = 35;    // how far the gun tips down while reloading
    float dipDrop = 0.12f;    // and how far it sinks
    float lowerDrop = 0.45f;  // a gun put down sinks out of view
    float kick = 0.03f;       // a shot pushes the gun back this far

    void OnLateUpdate() override;
    static void Fields(eng::FieldList<GunPoser>& f);

    // The dip for a state at a normalised time: 0 at rest, 1 tipped down for a
    // reload, 2 out of view; and the shot's kick, 1 at the shot fading to 0.
    static float Dip(const std::string& state, float normalizedTime);
    static float Kick(const std::string& state, float normalizedTime);

private:
    struct Rest {
        eng::Ref<eng::GameObject> part;
        eng::Vec3 pos;
        eng::Quat rot;
    };
    std::vector<Rest> rest_;
    bool captured_ = false;
};
