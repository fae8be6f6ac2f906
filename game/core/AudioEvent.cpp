/*
 * Plays a given clip through an audio source on this object or on its first child, provided the
 * saved sound setting is on. PlaySound uses the source found in OnStart, so it does nothing before
 * that; the child variants look theirs up at each call.
 */
#include "game/core/AudioEvent.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "game/core/SaveManangr.h"

EW_COMPONENT(AudioEvent);

namespace {
bool SoundOpen() {
    // With no SaveManangr around, sound counts as off.
    SaveManangr* s = SaveManangr::Get();
    return s && s->PlayerInfo().SoundOpen;
}
}  // namespace

void AudioEvent::OnStart() {
    audioSource = gameObject()->GetComponent<eng::AudioSource>();
}

void AudioEvent::PlaySound(std::shared_ptr<eng::AudioClip> clip) {
    eng::AudioSource* s = audioSource.get();
    if (!s || !SoundOpen()) return;
    s->clip = std::move(clip);
    s->Play();
}

void AudioEvent::PlaySoundInChild(std::shared_ptr<eng::AudioClip> clip) {
    PlayInChild(std::move(clip), true);
}
void AudioEvent::PlaySound2(std::shared_ptr<eng::AudioClip> clip) {
    PlayInChild(std::move(clip), false);
}

void AudioEvent::PlayInChild(std::shared_ptr<eng::AudioClip> clip, bool always) {
    // The child count is tested before GetChild(0) is used.
    if (!SoundOpen() || transform().childCount() == 0) return;
    eng::GameObject* child = transform().GetChild(0)->gameObject();
    eng::AudioSource* s = child->GetComponent<eng::AudioSource>();
    if (!s) {
        auto fresh = std::make_unique<eng::AudioSource>();
        fresh->playOnAwake = false;
        s = static_cast<eng::AudioSource*>(child->Attach(std::move(fresh)));
    } else if (always) {
        s->playOnAwake = false;
    }
    // A source found on the child may carry other values, so both are set back to 1.
    s->volume = 1;
    s->pitch = 1;
    s->clip = std::move(clip);
    s->Play();
}
