/*
 * Forwards volume and pause to the one AudioSystem, so they are shared by all listeners and
 * outlast any of them, and registers listeners as they are switched on and off.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Math.h"

namespace eng {

float AudioListener::volume() {
    return AudioSystem::Get().masterVolume;
}
void AudioListener::SetVolume(float v) {
    AudioSystem::Get().masterVolume = Clamp01(v);
}
bool AudioListener::pause() {
    return AudioSystem::Get().listenerPaused;
}
void AudioListener::SetPause(bool p) {
    // Voices already playing follow at the next LateTick.
    AudioSystem::Get().listenerPaused = p;
}

void AudioListener::OnEnable() {
    AudioSystem::Get().AddListener(this);
}
void AudioListener::OnDisable() {
    AudioSystem::Get().RemoveListener(this);
}

EW_COMPONENT(AudioListener);

}  // namespace eng
