#pragma once
#include <future>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace eng {

// Plays through SDL2_mixer, which is opened at run time rather than linked: the game starts
// without its dozens of libraries. Open fails where no sound device opens (a
// machine without sound, a test without a driver); the audio system then
// keeps the silent backend. SDL2_mixer cannot change a sound's pitch, so
// pitch only changes how long a voice lasts, not how it sounds.
class MixerAudioBackend : public AudioBackend {
public:
    ~MixerAudioBackend() override;
    // Null, and the reason logged, when the device (or SDL2_mixer itself) does not open.
    static std::unique_ptr<MixerAudioBackend> Open();
    // Starts opening SDL2_mixer and its codec libraries on a worker thread, so a later Open
    // does not wait for them; the game calls it first thing, before the window opens.
    static void Preload();

    struct Loaded {
        Mix_Chunk* chunk = nullptr;
        std::string error;
    };

    std::string name() const override { return "SDL2_mixer"; }
    VoiceId Start(const AudioClip& clip, bool loop, float gain, float pan, float pitch) override;
    void Set(VoiceId v, float gain, float pan) override;
    void Pause(VoiceId v) override;
    void Resume(VoiceId v) override;
    void Stop(VoiceId v) override;
    // Decodes the clip's file on a worker thread; its first Start takes the result.
    void Prepare(const AudioClip& clip) override;

private:
    MixerAudioBackend() = default;
    Mix_Chunk* Chunk(const std::string& path);
    void Keep(const std::string& path, const Loaded& l);
    // The mixer channel still playing this voice, or -1 once the channel went to another.
    int Channel(VoiceId v) const;
    void Apply(int channel, float gain, float pan);

    // Waits for the sounds being decoded ahead and keeps them.
    void TakePrepared();

    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, std::future<Loaded>> preparing_;
    std::map<VoiceId, int> channelOf_;
    std::map<int, VoiceId> voiceOn_;
    VoiceId next_ = 0;
};

}  // namespace eng
