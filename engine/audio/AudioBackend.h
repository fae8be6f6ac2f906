#pragma once
#include <string>

namespace eng {

struct AudioClip;

// What makes the sounds. The audio system keeps the state of every voice
// (playing, paused, time) itself, on real time, so the game sees the same
// state whichever backend plays: a backend only starts, adjusts and stops.
class AudioBackend {
public:
    using VoiceId = int;  // 0: no voice
    virtual ~AudioBackend() = default;
    virtual std::string name() const = 0;
    // gain 0..1, pan -1 (left) .. 1 (right); pitch as asked (a backend may ignore it).
    virtual VoiceId Start(const AudioClip& clip, bool loop, float gain, float pan, float pitch) = 0;
    virtual void Set(VoiceId v, float gain, float pan) = 0;
    virtual void Pause(VoiceId v) = 0;
    virtual void Resume(VoiceId v) = 0;
    virtual void Stop(VoiceId v) = 0;
    // A sound that is about to be played: a backend that decodes sounds may start on it now,
    // off the frame, so that its first Start does not wait for the decoding.
    virtual void Prepare(const AudioClip&) {}
};

}  // namespace eng
