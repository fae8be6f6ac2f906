/*
 * Plays one-shot sounds, loops and background music, each on a game object of its own, using clips
 * from ResourceMananger and the music and sound switches of the save. One-shots are counted by
 * name in AudioDictionary and given back by a timer routine; loops are kept in two lists so that
 * they can be muted by volume. BGMAudioSource remembers the current background music for the BGM
 * calls. GetAudioMananger creates the manager on first use, and it outlives scene changes.
 */
#include "game/core/AudioMananger.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/ResourceMananger.h"
#include "game/core/SaveManangr.h"

EW_COMPONENT(AudioMananger);

namespace {
eng::Ref<AudioMananger> g_instance;

eng::AudioSource* NewSource(eng::GameObject* obj) {
    // Sources start only when asked, not as they are switched on.
    auto s = std::make_unique<eng::AudioSource>();
    s->playOnAwake = false;
    return static_cast<eng::AudioSource*>(obj->Attach(std::move(s)));
}
}  // namespace

AudioMananger* AudioMananger::GetAudioMananger() {
    if (AudioMananger* m = g_instance.get()) return m;
    auto* obj = eng::GameObject::Create("AudioMananger");
    auto* m = obj->AddComponent<AudioMananger>();
    g_instance = m;
    return m;
}

AudioMananger* AudioMananger::Instance() {
    // Unlike GetAudioMananger this creates nothing, so the result can be null.
    return g_instance.get();
}

void AudioMananger::Prepare(DBMusic id) {
    if (auto clip = ResourceMananger::GetAudioClip(id)) eng::AudioSystem::Get().backend().Prepare(*clip);
}

void AudioMananger::OnStart() {
    eng::DontDestroyOnLoad(gameObject());
    // g_instance is set in GetAudioMananger alone, so a manager that came about in another way
    // removes itself here.
    if (g_instance.get() != this) eng::Destroy(gameObject());
}

bool AudioMananger::MusicOpen() {
    SaveManangr* s = SaveManangr::Get();
    return s && s->PlayerInfo().MusicOpen;
}

bool AudioMananger::SoundOpen() {
    SaveManangr* s = SaveManangr::Get();
    return s && s->PlayerInfo().SoundOpen;
}

int AudioMananger::LiveCopies(const std::string& name) const {
    auto it = AudioDictionary.find(name);
    return it == AudioDictionary.end() ? 0 : it->second;
}

void AudioMananger::SoundPlay(int id, float volume, eng::GameObject* parent, float pitch) {
    if (!SoundOpen()) return;
    const std::string name = DBMusicName(static_cast<DBMusic>(id));
    // The limit holds for each sound name separately, so many copies of one sound do not block
    // another.
    if (LiveCopies(name) >= MaxAudioCount) return;
    auto clip = GetAudioClip(name, eResType::CLIP);
    if (!clip) return;
    // Raised only once the clip is found, as a failed lookup starts no timer that would lower it
    // again.
    ++AudioDictionary[name];
    PlayClip(clip, volume, parent, name, pitch);
    // The timer lives on the manager, so the count comes back on time even
    // when the sound's parent goes first.
    const double seconds = pitch > 0 ? clip->length / pitch : clip->length;
    // PlayClip has just stored the new object in lastOneShot_, so this must follow it directly. A
    // 3 second clip at pitch 1.5 ends after 2 seconds; a pitch of 0 or less uses the plain length
    // and avoids the division.
    StartRoutine(EndOneShot(this, name, lastOneShot_, seconds));
}

eng::Routine AudioMananger::EndOneShot(AudioMananger* self, std::string name, eng::Ref<eng::GameObject> obj,
                                       double seconds) {
    co_await eng::Wait::RealSeconds(seconds);
    // The name is looked up afresh after the wait, and the test keeps the count from going below
    // zero.
    if (auto it = self->AudioDictionary.find(name); it != self->AudioDictionary.end() && it->second > 0)
        --it->second;
    // The object may have gone with its parent during the wait; the Ref then gives null.
    if (eng::GameObject* g = obj.get()) eng::Destroy(g);
}

void AudioMananger::PalyerEmenySoundPlay(int id, float volume, eng::GameObject* parent) {
    // The random pitch also changes how long the copy counts: a 3 second clip lasts from about 2.7
    // seconds at 1.11 to about 3.8 at 0.78.
    SoundPlay(id, volume, parent, eng::Random::Range(0.78f, 1.11f));
}

void AudioMananger::PlayClip(std::shared_ptr<eng::AudioClip> clip, float volume, eng::GameObject* parent,
                             const std::string& name, float pitch) {
    eng::GameObject* obj =
        eng::GameObject::Create(name.empty() ? "SoundClip" : name, parent ? parent : gameObject());
    eng::AudioSource* s = NewSource(obj);
    // A sound without a parent hangs under the manager, which has no meaningful place in the
    // scene, so its blend is 0.
    s->spatialBlend = parent ? 1.0f : 0.0f;
    s->reverbZoneMix = 1.1f;
    if (pitch != 1) s->rolloffMode = eng::AudioSource::Rolloff::Linear;
    s->pitch = pitch;
    s->volume = volume;
    s->minDistance = 75;
    s->maxDistance = 2000;
    obj->transform().SetLocalPosition(eng::Vec3(0));
    s->clip = std::move(clip);
    s->Play();
    LastAudioSource = s;
    lastOneShot_ = obj;
}

// Sets up the loop and returns its source without calling Play. With the setting off the source is
// still made, at volume 0, so that unmuting can bring it up later.
eng::AudioSource* AudioMananger::PlayLoopAudio(int id, eng::GameObject* parent, const std::string&, float) {
    const std::string name = DBMusicName(static_cast<DBMusic>(id));
    auto clip = GetAudioClip(name, eResType::CLIP);
    if (!clip) {
        eng::Log::Error(name + "     暂无此音效");
        return nullptr;
    }
    eng::GameObject* obj = eng::GameObject::Create(name, parent);
    eng::AudioSource* s = NewSource(obj);
    s->clip = std::move(clip);
    s->spatialBlend = 1;
    s->reverbZoneMix = 1.1f;
    s->loop = true;
    s->minDistance = 75;
    s->maxDistance = 1000;
    s->pitch = eng::Random::Range(0.78f, 1.11f);
    obj->transform().SetLocalPosition(eng::Vec3(0));
    // UIBg follows the music setting and goes into LoopAudio; other ids follow the sound setting
    // and go into LoopSound.
    if (static_cast<DBMusic>(id) == DBMusic::UIBg) {
        s->volume = MusicOpen() ? 1.0f : 0.0f;
        LoopAudio.emplace_back(s);
    } else {
        s->volume = SoundOpen() ? 1.0f : 0.0f;
        LoopSound.emplace_back(s);
    }
    return s;
}

void AudioMananger::SetLoopVolume(std::vector<eng::Ref<eng::AudioSource>>& list, float volume) {
    // Runs from the back so that erasing a dead entry does not shift those still to come: three
    // entries are visited as 2, 1, 0. An empty list fails the test at once.
    for (size_t i = list.size(); i-- > 0;) {
        if (eng::AudioSource* s = list[i].get()) {
            s->volume = volume;
        } else {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void AudioMananger::MuteLoopAudio() {
    SetLoopVolume(LoopAudio, 0);
}
void AudioMananger::UnMuteLoopAudio() {
    SetLoopVolume(LoopAudio, 1);
}
void AudioMananger::MuteLoopSound() {
    SetLoopVolume(LoopSound, 0);
}
void AudioMananger::UnMuteLoopSound() {
    SetLoopVolume(LoopSound, 1);
}

void AudioMananger::CutLoopAudio(int id, eng::AudioSource* source) {
    if (!source) return;
    const std::string name = DBMusicName(static_cast<DBMusic>(id));
    source->gameObject()->name = name;
    // Swaps the clip on the existing source and leaves volume, loop and pitch as they were.
    source->clip = GetAudioClip(name, eResType::CLIP);
}

void AudioMananger::PlayBGMAudioClip(std::shared_ptr<eng::AudioClip> clip, float volume, bool,
                                     const std::string& name) {
    if (!MusicOpen() || !clip) return;
    eng::GameObject* obj = eng::GameObject::Create(name, gameObject());
    eng::AudioSource* s = NewSource(obj);
    s->clip = std::move(clip);
    // Background music plays at half the given volume: 0.8 becomes 0.4.
    s->volume = volume * 0.5f;
    s->loop = true;  // whatever isloop says
    s->pitch = 1;
    s->Play();
    // One source is remembered at a time, which is why BGMPlay calls BGMStop before it starts
    // another.
    BGMAudioSource = s;
}

void AudioMananger::PlayLoopBGMAudioClip(std::shared_ptr<eng::AudioClip> clip, float volume,
                                         const std::string& name) {
    PlayBGMAudioClip(std::move(clip), volume, false, name.empty() ? "LoopSound" : name);
}

void AudioMananger::PlayOnceBGMAudioClip(std::shared_ptr<eng::AudioClip> clip, float volume,
                                         const std::string& name) {
    PlayBGMAudioClip(std::move(clip), volume, false, name.empty() ? "BGMSound" : name);
}

void AudioMananger::BGMPlay(const std::string& name, float volume) {
    // Comes before the name test, so an empty name simply stops the music.
    BGMStop();
    if (name.empty()) return;
    if (auto clip = GetAudioClip(name, eResType::CLIP)) PlayLoopBGMAudioClip(clip, volume);
}

void AudioMananger::BGMStop() {
    if (eng::AudioSource* s = BGMAudioSource.get()) eng::Destroy(s->gameObject());
    BGMAudioSource = nullptr;
}

void AudioMananger::BGMSetVolume(float volume) {
    if (eng::AudioSource* s = BGMAudioSource.get()) s->volume = volume;
}

void AudioMananger::BGMPause() {
    if (eng::AudioSource* s = BGMAudioSource.get()) s->Pause();
    MuteLoopAudio();
}

void AudioMananger::BGMReplay() {
    if (eng::AudioSource* s = BGMAudioSource.get()) {
        s->UnPause();
        // UnPause may leave a source silent, for instance one that was not paused; it is then
        // started with Play.
        if (!s->isPlaying()) s->Play();
    }
    UnMuteLoopAudio();
}

std::shared_ptr<eng::AudioClip> AudioMananger::GetAudioClip(const std::string& name, eResType type) {
    return type == eResType::CLIP ? GetResAudioClip(name) : nullptr;
}

std::shared_ptr<eng::AudioClip> AudioMananger::GetResAudioClip(const std::string& name) {
    const auto id = DBMusicFromName(name);
    // An unknown name is looked up as id 0, and the result goes through the same null test.
    auto clip = ResourceMananger::GetAudioClip(id ? *id : static_cast<DBMusic>(0));
    if (!clip) eng::Log::Error("没有这个音效=>>>>");
    return clip;
}

void AudioMananger::SoundPause(const std::string&) {
    // Pauses the latest one-shot, whatever name is passed.
    if (eng::AudioSource* s = LastAudioSource.get()) s->Pause();
}

void AudioMananger::SoundAllPause() {
    // Reaches all the sources the engine lists, including those this manager did not make.
    for (eng::AudioSource* s : eng::AudioSource::All()) s->Pause();
}

void AudioMananger::SoundStop(const std::string& name) {
    // Searches from the manager's own transform, so sounds played under another parent are not
    // looked for there. The timer of a stopped one-shot runs on and lowers its count at the usual
    // time.
    if (eng::Transform* t = transform().Find(name)) eng::Destroy(t->gameObject());
}

eng::Routine AudioMananger::GetAbAudioClip(const std::string&) {
    co_await eng::Wait::NextFrame();
}
