/*
 * Owns the audio backend and the lists of enabled sources and listeners, and drives them once per
 * LateTick. Sources and listeners add and remove themselves as they are switched on and off; the
 * lists hold Refs, whose null results are skipped. A tick picks the listener, passes on a changed
 * listener pause, then ticks the sources on unscaled time, so slowing the game does not slow the
 * sound's clock.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"

namespace eng {

// Starting silent means backend_ can be used without a null check; SetBackend keeps that true by
// replacing null.
AudioSystem::AudioSystem() : backend_(std::make_unique<SilentAudioBackend>()) {}
AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Get() {
    return World::Get().GetService<AudioSystem>();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<SilentAudioBackend>();
    // Voices of the old backend go quiet; their state carries on.
    for (auto& r : sources_) {
        AudioSource* s = r.get();
        if (!s) continue;
        if (s->main_) {
            backend_->Stop(s->main_->id);
            // Ids belong to the backend that gave them. With 0 the voice keeps its time but stays
            // silent on the new backend until played again.
            s->main_->id = 0;
        }
        for (auto& v : s->oneShots_) {
            backend_->Stop(v.id);
            v.id = 0;
        }
    }
    backend_ = std::move(backend);
}

bool AudioSystem::UseMixerBackend() {
    auto mixer = MixerAudioBackend::Open();
    // On failure the current backend stays in use.
    if (!mixer) return false;
    SetBackend(std::move(mixer));
    return true;
}

void AudioSystem::Add(AudioSource* s) {
    // A source listed twice would be ticked twice and run at double speed.
    for (const auto& r : sources_)
        if (r.get() == s) return;
    sources_.emplace_back(s);
}

void AudioSystem::Remove(AudioSource* s) {
    // Also clears out entries whose source is gone.
    std::erase_if(sources_, [s](const Ref<AudioSource>& r) { return !r || r.get() == s; });
}

std::vector<AudioSource*> AudioSystem::sources() const {
    std::vector<AudioSource*> out;
    for (const auto& r : sources_)
        if (AudioSource* s = r.get()) out.push_back(s);
    return out;
}

void AudioSystem::AddListener(AudioListener* l) {
    for (const auto& r : listeners_)
        if (r.get() == l) return;
    listeners_.emplace_back(l);
}

void AudioSystem::RemoveListener(AudioListener* l) {
    std::erase_if(listeners_, [l](const Ref<AudioListener>& r) { return !r || r.get() == l; });
}

AudioListener* AudioSystem::listener() const {
    // The earliest added wins; if it is inactive, the next active one takes over.
    for (const auto& r : listeners_)
        if (AudioListener* l = r.get(); l && l->isActiveAndEnabled()) return l;
    return nullptr;
}

void AudioSystem::LateTick() {
    const double dt = World::Get().time().unscaledDeltaTime;
    const AudioListener* l = listener();
    const auto list = sources();
    // Compared with the last applied value, so the backend is told just once per change.
    if (listenerPaused != appliedListenerPause_) {
        appliedListenerPause_ = listenerPaused;
        for (AudioSource* s : list) s->SyncHold();
    }
    for (AudioSource* s : list) s->Tick(dt, l);
}

}  // namespace eng
