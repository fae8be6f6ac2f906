#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"

namespace eng {

class AudioListener;

// Plays clips at its object. The main clip is played, paused and stopped;
// one-shots play alongside it and end by themselves. Prefabs name the clip by
// resource path ("Sound/Click"); a clip set by code is not carried into copies.
class AudioSource : public Behaviour {
public:
    enum class Rolloff { Logarithmic, Linear };

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;  // 0 holds the sound
    bool loop = false;
    bool mute = false;
    float spatialBlend = 0;  // 0 heard the same everywhere, 1 placed in the world
    Rolloff rolloffMode = Rolloff::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    bool playOnAwake = true;  // plays each time it is switched on
    float reverbZoneMix = 1;  // kept for the data; there is no reverb
    bool ignoreListenerPause = false;

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    void PlayOneShot(std::shared_ptr<AudioClip> c, float volumeScale = 1);

    // The main clip or a one-shot is sounding (not while paused).
    bool isPlaying() const;
    // Seconds into the main clip.
    float time() const;
    void SetTime(float t);

    // What a listener at this place hears of it: loudness 0..1 and pan -1..1.
    float GainFor(const AudioListener* listener) const;
    float PanFor(const AudioListener* listener) const;

    static std::vector<AudioSource*> All();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Fields(FieldList<AudioSource>& f);

private:
    friend class AudioSystem;
    struct Voice {
        AudioBackend::VoiceId id = 0;
        std::shared_ptr<AudioClip> clip;
        double time = 0;
        bool loop = false;
        float volumeScale = 1;
        std::uint64_t startFrame = 0;
    };
    void Tick(double realDt, const AudioListener* listener);
    Voice Begin(std::shared_ptr<AudioClip> c, bool loop, float volumeScale);
    void End(Voice& v);
    bool Held() const;
    // Pauses or resumes the backend's voices to match Held().
    void SyncHold();

    std::string clipResource_;
    std::unique_ptr<Voice> main_;
    std::vector<Voice> oneShots_;
    bool paused_ = false;
};

NLOHMANN_JSON_SERIALIZE_ENUM(AudioSource::Rolloff, {{AudioSource::Rolloff::Logarithmic, "Logarithmic"},
                                                    {AudioSource::Rolloff::Linear, "Linear"}})

}  // namespace eng
