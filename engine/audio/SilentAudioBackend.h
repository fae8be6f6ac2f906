/*
 * Keeps one Voice entry for each Start, which later calls update by id and voices() lets a reader
 * inspect.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

// Plays nothing, and remembers what it was asked to play (tests read it).
class SilentAudioBackend : public AudioBackend {
public:
    struct Voice {
        std::string clip;
        bool loop = false;
        float gain = 0, pan = 0, pitch = 1;
        bool paused = false;
        bool stopped = false;
    };
    std::string name() const override { return "silent"; }
    VoiceId Start(const AudioClip& clip, bool loop, float gain, float pan, float pitch) override;
    void Set(VoiceId v, float gain, float pan) override;
    void Pause(VoiceId v) override;
    void Resume(VoiceId v) override;
    void Stop(VoiceId v) override;

    const std::map<VoiceId, Voice>& voices() const { return voices_; }
    // Equals the number of Start calls because entries are not erased, even by Stop.
    int startCount() const { return static_cast<int>(voices_.size()); }

private:
    std::map<VoiceId, Voice> voices_;
    // Start raises this before using it, so the first id is 1, not 0.
    VoiceId next_ = 0;
};

}  // namespace eng
