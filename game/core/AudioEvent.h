#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

// Lets animation events play a clip on an object, when sounds are switched on.
class AudioEvent : public eng::Behaviour {
public:
    eng::Ref<eng::AudioSource> audioSource;

    void OnStart() override;
    // On the object's own source, if it has one.
    void PlaySound(std::shared_ptr<eng::AudioClip> clip);
    // On the first child's source (added when it has none), not playing on activation.
    void PlaySoundInChild(std::shared_ptr<eng::AudioClip> clip);
    // The same, but only a source it adds is kept from playing on activation.
    void PlaySound2(std::shared_ptr<eng::AudioClip> clip);

private:
    void PlayInChild(std::shared_ptr<eng::AudioClip> clip, bool always);
};
