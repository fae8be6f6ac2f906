#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/World.h"

namespace eng {

class AudioSource;
class AudioListener;

// Owns the audio backend and moves every source's voices once a frame, on
// real time: sounds go on while the game is paused by time scale, as clicks in
// a paused screen must. A voice lasts its clip's length divided by its pitch.
//
// The backend is the silent one until the application asks for the device
// (UseMixerBackend); where no device opens it stays silent.
class AudioSystem : public Service {
public:
    AudioSystem();
    ~AudioSystem() override;
    static AudioSystem& Get();

    AudioBackend& backend() { return *backend_; }
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    // True when the SDL2_mixer backend opened; false keeps the silent one.
    bool UseMixerBackend();

    float masterVolume = 1;       // AudioListener::volume
    bool listenerPaused = false;  // AudioListener::pause

    void Add(AudioSource* s);
    void Remove(AudioSource* s);
    std::vector<AudioSource*> sources() const;
    void AddListener(AudioListener* l);
    void RemoveListener(AudioListener* l);
    AudioListener* listener() const;

    void LateTick() override;

private:
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Ref<AudioSource>> sources_;
    std::vector<Ref<AudioListener>> listeners_;
    bool appliedListenerPause_ = false;
};

}  // namespace eng
