#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/core/DBMusic.h"

// All of the game's sound: one-shots (at most ten live copies of one sound),
// looping sources tied to an object, and one background-music channel. The
// save's MusicOpen and SoundOpen switch music and sounds off.
//
// A one-shot lives for its clip's real duration (length / pitch) on real time,
// so a click in a screen that has stopped game time is heard whole.
class AudioMananger : public eng::Behaviour {
public:
    enum class eResType { AB = 0, CLIP = 1 };
    static constexpr int MaxAudioCount = 10;
    static constexpr const char* ResourcePath = "Audio/";
    static constexpr const char* StreamingAssetsPath = "";

    // The single manager, made on an object "AudioMananger" on first use.
    static AudioMananger* GetAudioMananger();
    static AudioMananger* Instance();
    // Has a sound's file decoded ahead of its first play, off the frame where the device allows.
    static void Prepare(DBMusic id);

    void OnStart() override;

    // ---- one-shots ----
    void SoundPlay(int id, float volume, eng::GameObject* parent, float pitch);
    void SoundPlay(DBMusic id, float volume = 1, eng::GameObject* parent = nullptr, float pitch = 1) {
        SoundPlay(static_cast<int>(id), volume, parent, pitch);
    }
    // An enemy's sound, at a random pitch between 0.78 and 1.11.
    void PalyerEmenySoundPlay(int id, float volume, eng::GameObject* parent);

    // ---- loops ----
    // A looping source on an object of the id's name under parent (the scene
    // root for none), not started; null when there is no clip. Its volume
    // follows the music switch for the hub music and the sound switch for the rest.
    eng::AudioSource* PlayLoopAudio(int id, eng::GameObject* parent, const std::string& name, float volume);
    void MuteLoopAudio();
    void UnMuteLoopAudio();
    void MuteLoopSound();
    void UnMuteLoopSound();
    void CutLoopAudio(int id, eng::AudioSource* source);

    // ---- background music ----
    void BGMPause();
    void BGMReplay();
    void BGMPlay(const std::string& name, float volume);
    void BGMStop();
    void PlayLoopBGMAudioClip(std::shared_ptr<eng::AudioClip> clip, float volume,
                              const std::string& name = "");
    void PlayOnceBGMAudioClip(std::shared_ptr<eng::AudioClip> clip, float volume,
                              const std::string& name = "");
    void PlayBGMAudioClip(std::shared_ptr<eng::AudioClip> clip, float volume, bool isloop,
                          const std::string& name);
    void BGMSetVolume(float volume);

    // ---- the rest ----
    std::shared_ptr<eng::AudioClip> GetAudioClip(const std::string& name, eResType type);
    std::shared_ptr<eng::AudioClip> GetResAudioClip(const std::string& name);
    void PlayClip(std::shared_ptr<eng::AudioClip> clip, float volume, eng::GameObject* parent,
                  const std::string& name, float pitch);
    void SoundPause(const std::string& name);
    void SoundAllPause();
    void SoundStop(const std::string& name);
    eng::Routine GetAbAudioClip(const std::string& name);

    // Live copies of a one-shot sound.
    int LiveCopies(const std::string& name) const;

    std::map<std::string, int> AudioDictionary;
    std::map<std::string, eng::Ref<eng::GameObject>> AudioLoopDictionary;  // not used
    eng::Ref<eng::AudioSource> BGMAudioSource;
    eng::Ref<eng::AudioSource> LastAudioSource;
    std::vector<eng::Ref<eng::AudioSource>> LoopAudio;
    std::vector<eng::Ref<eng::AudioSource>> LoopSound;

private:
    static bool MusicOpen();
    static bool SoundOpen();
    static void SetLoopVolume(std::vector<eng::Ref<eng::AudioSource>>& list, float volume);
    static eng::Routine EndOneShot(AudioMananger* self, std::string name, eng::Ref<eng::GameObject> obj,
                                   double seconds);
    eng::Ref<eng::GameObject> lastOneShot_;
};
