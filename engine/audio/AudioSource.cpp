/*
 * Keeps the clock of each voice a source plays and mirrors it to the audio backend. Play and
 * PlayOneShot create voices through Begin; Tick, called by AudioSystem::LateTick, moves their time
 * on, refreshes gain and pan, and ends those that have played out. A voice's life is decided by
 * its own time against the clip's length, not by the backend, so a voice with id 0 runs silently
 * but otherwise the same. Held combines the source's own pause with the listener's, and SyncHold
 * passes the result on.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {
namespace {
// Sixty frames of 1/60 fall a hair short of a second.
constexpr double kEps = 1e-5;
}  // namespace

std::vector<AudioSource*> AudioSource::All() {
    return AudioSystem::Get().sources();
}

bool AudioSource::Held() const {
    return paused_ || (AudioSystem::Get().listenerPaused && !ignoreListenerPause);
}

float AudioSource::GainFor(const AudioListener* l) const {
    if (mute) return 0;
    float g = std::max(0.0f, volume) * AudioSystem::Get().masterVolume;
    const float blend = Clamp01(spatialBlend);
    // Without a listener, or with no spatial blend, distance plays no part.
    if (l && blend > 0) {
        const float d = glm::distance(transform().position(), l->transform().position());
        // Keeps 0 < lo <= hi, so neither rolloff divides by zero; with lo equal to hi, the linear
        // one has just its two end cases.
        const float lo = std::max(minDistance, 1e-3f), hi = std::max(maxDistance, lo);
        float att;
        if (rolloffMode == Rolloff::Linear) {
            // With distances 1 to 11, a source at 6 gets 0.5.
            att = d <= lo ? 1 : (d >= hi ? 0 : 1 - (d - lo) / (hi - lo));
        } else {
            // With minDistance 1, a source at 4 gets 0.25. Past maxDistance it stays at lo / hi
            // instead of fading to silence.
            att = lo / std::clamp(d, lo, hi);
        }
        // Moves from full loudness towards att: att 0.5 and blend 0.5 give a factor of 0.75.
        g *= 1 + (att - 1) * blend;
    }
    return Clamp01(g);
}

float AudioSource::PanFor(const AudioListener* l) const {
    const float blend = Clamp01(spatialBlend);
    if (!l || blend <= 0) return 0;
    const Vec3 to = transform().position() - l->transform().position();
    const float len = glm::length(to);
    // At the listener's own position there is no direction to normalise.
    if (len < 1e-4f) return 0;
    // The dot product is the sine of the angle off straight ahead: a source 30 degrees to the
    // right on the level gives 0.5 times blend.
    return blend * std::clamp(glm::dot(to / len, l->transform().right()), -1.0f, 1.0f);
}

// The clip must not be null; Play and PlayOneShot check it first.
AudioSource::Voice AudioSource::Begin(std::shared_ptr<AudioClip> c, bool looped, float volumeScale) {
    AudioSystem& sys = AudioSystem::Get();
    const AudioListener* l = sys.listener();
    Voice v;
    v.clip = std::move(c);
    v.loop = looped;
    v.volumeScale = volumeScale;
    v.startFrame = Time::frameCount();
    v.id = sys.backend().Start(*v.clip, looped, GainFor(l) * volumeScale, PanFor(l), pitch);
    // A voice begun during a pause is started and held at once, so that SyncHold can resume it
    // later.
    if (v.id && Held()) sys.backend().Pause(v.id);
    return v;
}

void AudioSource::End(Voice& v) {
    if (v.id) AudioSystem::Get().backend().Stop(v.id);
    // Clearing the id makes a second End harmless. The caller still has to remove the voice.
    v.id = 0;
}

void AudioSource::Play() {
    if (!clip) {
        Log::Warning("AudioSource on '" + gameObject()->name + "' has no clip to play");
        return;
    }
    // A switched-off source would never be moved on or stopped.
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + gameObject()->name + "' cannot play while switched off");
        return;
    }
    // Dropping a Voice does not stop its sound, so End has to come before the replacement.
    if (main_) End(*main_);
    // Must precede Begin, which reads Held().
    paused_ = false;
    main_ = std::make_unique<Voice>(Begin(clip, loop, 1));
}

void AudioSource::SyncHold() {
    const bool held = Held();
    AudioBackend& b = AudioSystem::Get().backend();
    auto apply = [&](const Voice& v) {
        if (v.id) held ? b.Pause(v.id) : b.Resume(v.id);
    };
    if (main_) apply(*main_);
    for (const auto& v : oneShots_) apply(v);
}

void AudioSource::Pause() {
    if (paused_) return;
    paused_ = true;
    SyncHold();
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    SyncHold();  // stays quiet while the listener holds everything
}

void AudioSource::Stop() {
    if (main_) End(*main_);
    main_.reset();
    for (auto& v : oneShots_) End(v);
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> c, float volumeScale) {
    if (!c) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + gameObject()->name + "' cannot play while switched off");
        return;
    }
    oneShots_.push_back(Begin(std::move(c), false, std::max(0.0f, volumeScale)));
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    // A listener pause does not count here: a held source still reports that it is playing.
    return main_ != nullptr || !oneShots_.empty();
}

float AudioSource::time() const {
    return main_ ? static_cast<float>(main_->time) : 0.0f;
}

void AudioSource::SetTime(float t) {
    if (!main_) return;
    const float len = main_->clip->length;
    // Set to the full length, a clip that does not loop ends at the next Tick that moves it.
    main_->time = std::clamp(static_cast<double>(t), 0.0, static_cast<double>(len));
}

void AudioSource::Tick(double dt, const AudioListener* l) {
    // Time stands still while held, so a sound resumes where it was.
    if (!isActiveAndEnabled() || Held()) return;
    AudioBackend& b = AudioSystem::Get().backend();
    const std::uint64_t frame = Time::frameCount();
    const float gain = GainFor(l), pan = PanFor(l);
    // Moves a voice on; false once it has played out.
    auto advance = [&](Voice& v) {
        if (v.startFrame == frame) return true;  // started this frame: its time starts now
        // A negative pitch still counts forwards; at 0 the time does not move.
        v.time += dt * std::fabs(pitch);
        const double len = v.clip->length;
        if (v.loop) {
            // With a length of 2, 2.5 becomes 0.5. A length of 0 is left out because fmod would
            // give NaN.
            if (len > 0) v.time = std::fmod(v.time, len);
        } else if (v.time + kEps >= len) {
            End(v);
            return false;
        }
        if (v.id) b.Set(v.id, gain * v.volumeScale, pan);
        return true;
    };
    if (main_ && !advance(*main_)) main_.reset();
    std::erase_if(oneShots_, [&](Voice& v) { return !advance(v); });
}

void AudioSource::OnCreate() {
    // A clip already set by code wins over the named resource. This has to run before OnEnable for
    // playOnAwake to find the clip.
    if (!clip && !clipResource_.empty()) clip = AudioClip::LoadResource(clipResource_);
}

void AudioSource::OnEnable() {
    AudioSystem::Get().Add(this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    AudioSystem::Get().Remove(this);
}

void AudioSource::Fields(FieldList<AudioSource>& f) {
    using A = AudioSource;
    // The "clip" field is the resource path, not the loaded clip.
    EW_FIELDS(f, A, volume, pitch, loop, mute, spatialBlend, rolloffMode, minDistance, maxDistance,
              playOnAwake, reverbZoneMix, ignoreListenerPause)
        .Add("clip", &A::clipResource_);
}

EW_COMPONENT(AudioSource);

}  // namespace eng
