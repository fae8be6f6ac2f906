#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
constexpr int kChannels = 32;
}

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("no sound: SDL audio did not start (") + SDL_GetError() + ")");
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("no sound: the audio device did not open (") + Mix_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::Chunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    if (!c) Log::Error("sound file '" + path + "' could not be loaded: " + Mix_GetError());
    chunks_[path] = c;  // a failure is remembered too, so it is reported once
    return c;
}

int MixerAudioBackend::Channel(VoiceId v) const {
    auto it = channelOf_.find(v);
    if (it == channelOf_.end()) return -1;
    auto owner = voiceOn_.find(it->second);
    return owner != voiceOn_.end() && owner->second == v ? it->second : -1;
}

void MixerAudioBackend::Apply(int channel, float gain, float pan) {
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // Equal loudness at the centre, full on one side at the edges.
    const float p = std::clamp(pan, -1.0f, 1.0f);
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 - p)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 + p)));
    Mix_SetPanning(channel, left, right);
}

AudioBackend::VoiceId MixerAudioBackend::Start(const AudioClip& clip, bool loop, float gain, float pan,
                                               float) {
    if (clip.path.empty()) return 0;
    Mix_Chunk* chunk = Chunk(clip.path);
    if (!chunk) return 0;
    const int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0) return 0;  // every channel busy: this sound is dropped
    Apply(ch, gain, pan);
    const VoiceId v = ++next_;
    if (auto old = voiceOn_.find(ch); old != voiceOn_.end()) channelOf_.erase(old->second);
    channelOf_[v] = ch;
    voiceOn_[ch] = v;
    return v;
}

void MixerAudioBackend::Set(VoiceId v, float gain, float pan) {
    if (const int ch = Channel(v); ch >= 0) Apply(ch, gain, pan);
}
void MixerAudioBackend::Pause(VoiceId v) {
    if (const int ch = Channel(v); ch >= 0) Mix_Pause(ch);
}
void MixerAudioBackend::Resume(VoiceId v) {
    if (const int ch = Channel(v); ch >= 0) Mix_Resume(ch);
}
void MixerAudioBackend::Stop(VoiceId v) {
    if (const int ch = Channel(v); ch >= 0) {
        Mix_HaltChannel(ch);
        voiceOn_.erase(ch);
    }
    channelOf_.erase(v);
}

}  // namespace eng
