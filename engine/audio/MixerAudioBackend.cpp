#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <mutex>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

// The build may name another soname; every build without one gets the usual Linux one.
#ifndef EW_SDL2_MIXER_LIBRARY
#define EW_SDL2_MIXER_LIBRARY "libSDL2_mixer-2.0.so.0"
#endif

namespace eng {
namespace {
constexpr int kChannels = 32;

// SDL2_mixer and the dozens of codec libraries it brings are opened when sound is first
// wanted, not when the game starts: the window and the first frame do not wait for them.
struct MixerApi {
    void* library = nullptr;
    int (*OpenAudio)(int, Uint16, int, int) = nullptr;
    void (*CloseAudio)() = nullptr;
    int (*AllocateChannels)(int) = nullptr;
    Mix_Chunk* (*LoadWAV_RW)(SDL_RWops*, int) = nullptr;
    void (*FreeChunk)(Mix_Chunk*) = nullptr;
    int (*PlayChannelTimed)(int, Mix_Chunk*, int, int) = nullptr;
    int (*HaltChannel)(int) = nullptr;
    int (*Volume)(int, int) = nullptr;
    int (*SetPanning)(int, Uint8, Uint8) = nullptr;
    void (*Pause)(int) = nullptr;
    void (*Resume)(int) = nullptr;
    std::string error;  // why it could not be opened; empty when it was
};

template <class F>
bool Bind(MixerApi& api, F& fn, const char* name) {
    fn = reinterpret_cast<F>(SDL_LoadFunction(api.library, name));
    if (!fn && api.error.empty()) api.error = std::string("SDL2_mixer has no ") + name;
    return fn != nullptr;
}

MixerApi LoadApi() {
    MixerApi api;
    api.library = SDL_LoadObject(EW_SDL2_MIXER_LIBRARY);
    if (!api.library) {
        api.error = SDL_GetError();
        return api;
    }
    const bool all = Bind(api, api.OpenAudio, "Mix_OpenAudio") & Bind(api, api.CloseAudio, "Mix_CloseAudio") &
                     Bind(api, api.AllocateChannels, "Mix_AllocateChannels") &
                     Bind(api, api.LoadWAV_RW, "Mix_LoadWAV_RW") & Bind(api, api.FreeChunk, "Mix_FreeChunk") &
                     Bind(api, api.PlayChannelTimed, "Mix_PlayChannelTimed") &
                     Bind(api, api.HaltChannel, "Mix_HaltChannel") & Bind(api, api.Volume, "Mix_Volume") &
                     Bind(api, api.SetPanning, "Mix_SetPanning") & Bind(api, api.Pause, "Mix_Pause") &
                     Bind(api, api.Resume, "Mix_Resume");
    if (!all) {
        SDL_UnloadObject(api.library);
        api.library = nullptr;
    }
    return api;
}

struct Loader {
    std::once_flag started;
    std::shared_future<MixerApi> api;
};
Loader& L() {
    static Loader l;
    return l;
}

// The library, opened on first use unless Preload started it on a worker thread already.
const MixerApi& Api() {
    Loader& l = L();
    std::call_once(l.started, [&] { l.api = std::async(std::launch::deferred, LoadApi).share(); });
    return l.api.get();
}
// Decoded on whichever thread asks; SDL keeps its error text per thread, so it travels along.
MixerAudioBackend::Loaded LoadChunk(const std::string& path) {
    MixerAudioBackend::Loaded l;
    l.chunk = Api().LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
    if (!l.chunk) l.error = SDL_GetError();
    return l;
}
}  // namespace

void MixerAudioBackend::Preload() {
    Loader& l = L();
    std::call_once(l.started, [&] { l.api = std::async(std::launch::async, LoadApi).share(); });
}

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
    const MixerApi& mix = Api();
    if (!mix.library) {
        Log::Info("no sound: SDL2_mixer could not be loaded (" + mix.error + ")");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("no sound: SDL audio did not start (") + SDL_GetError() + ")");
        return nullptr;
    }
    if (mix.OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("no sound: the audio device did not open (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mix.AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend() {
    TakePrepared();
    const MixerApi& mix = Api();
    mix.HaltChannel(-1);
    for (auto& [path, chunk] : chunks_)
        if (chunk) mix.FreeChunk(chunk);
    mix.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::Prepare(const AudioClip& clip) {
    const std::string& path = clip.path;
    if (path.empty() || chunks_.count(path) || preparing_.count(path)) return;
    // One decoding at a time: the mixer's decoders are not made to run side by side.
    TakePrepared();
    preparing_.emplace(path, std::async(std::launch::async, LoadChunk, path));
}

void MixerAudioBackend::TakePrepared() {
    for (auto& [path, job] : preparing_) Keep(path, job.get());
    preparing_.clear();
}

void MixerAudioBackend::Keep(const std::string& path, const Loaded& l) {
    if (!l.chunk) Log::Error("sound file '" + path + "' could not be loaded: " + l.error);
    chunks_[path] = l.chunk;  // a failure is remembered too, so it is reported once
}

Mix_Chunk* MixerAudioBackend::Chunk(const std::string& path) {
    TakePrepared();
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    Keep(path, LoadChunk(path));
    return chunks_[path];
}

int MixerAudioBackend::Channel(VoiceId v) const {
    auto it = channelOf_.find(v);
    if (it == channelOf_.end()) return -1;
    auto owner = voiceOn_.find(it->second);
    return owner != voiceOn_.end() && owner->second == v ? it->second : -1;
}

void MixerAudioBackend::Apply(int channel, float gain, float pan) {
    const MixerApi& mix = Api();
    mix.Volume(channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // Equal loudness at the centre, full on one side at the edges.
    const float p = std::clamp(pan, -1.0f, 1.0f);
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 - p)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 + p)));
    mix.SetPanning(channel, left, right);
}

AudioBackend::VoiceId MixerAudioBackend::Start(const AudioClip& clip, bool loop, float gain, float pan,
                                               float) {
    if (clip.path.empty()) return 0;
    Mix_Chunk* chunk = Chunk(clip.path);
    if (!chunk) return 0;
    const int ch = Api().PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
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
    if (const int ch = Channel(v); ch >= 0) Api().Pause(ch);
}
void MixerAudioBackend::Resume(VoiceId v) {
    if (const int ch = Channel(v); ch >= 0) Api().Resume(ch);
}
void MixerAudioBackend::Stop(VoiceId v) {
    if (const int ch = Channel(v); ch >= 0) {
        Api().HaltChannel(ch);
        voiceOn_.erase(ch);
    }
    channelOf_.erase(v);
}

}  // namespace eng
