#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"

namespace eng {

// The ears of the scene, for sounds placed in the world. The first enabled
// listener is the one heard through.
class AudioListener : public Behaviour {
public:
    // Every sound's loudness; 0 silences everything.
    static float volume();
    static void SetVolume(float v);
    // Pausing the listener pauses every source that does not ignore it.
    static bool pause();
    static void SetPause(bool p);

    void OnEnable() override;
    void OnDisable() override;
    static void Fields(FieldList<AudioListener>&) {}
};

}  // namespace eng
