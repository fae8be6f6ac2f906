/*
 * Turns each call into bookkeeping on one map: Start files a new entry under the next id, and the
 * other calls look the id up and change its fields, doing nothing for an id that is not there.
 */
#include "engine/audio/SilentAudioBackend.h"

#include "engine/audio/AudioClip.h"

namespace eng {

AudioBackend::VoiceId SilentAudioBackend::Start(const AudioClip& clip, bool loop, float gain, float pan,
                                                float pitch) {
    voices_[++next_] = Voice{clip.name, loop, gain, pan, pitch, false, false};
    return next_;
}

void SilentAudioBackend::Set(VoiceId v, float gain, float pan) {
    if (auto it = voices_.find(v); it != voices_.end()) {
        it->second.gain = gain;
        it->second.pan = pan;
    }
}
void SilentAudioBackend::Pause(VoiceId v) {
    if (auto it = voices_.find(v); it != voices_.end()) it->second.paused = true;
}
void SilentAudioBackend::Resume(VoiceId v) {
    if (auto it = voices_.find(v); it != voices_.end()) it->second.paused = false;
}
void SilentAudioBackend::Stop(VoiceId v) {
    // Only marked, not erased: the entry stays readable through voices() and startCount() still
    // includes it.
    if (auto it = voices_.find(v); it != voices_.end()) it->second.stopped = true;
}

}  // namespace eng
