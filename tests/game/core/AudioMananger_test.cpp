/*
 * Plays the shipped sounds through the audio manager on a backend that makes no noise, then checks
 * the sources, counts and lists it leaves behind. The fixture sets up the game, the registry and
 * the manager, and the tests advance time with Step and StepSeconds. One-shots are counted per
 * sound until their duration is over, loops are kept in two lists for music and sound, and the
 * background music has a single source of its own. The music and sound switches in the save decide
 * what is heard, so several tests set them before playing.
 */
#include "game/core/AudioMananger.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "game/core/AudioEvent.h"
#include "game/core/Data.h"
#include "game/core/MyGame.h"
#include "game/core/Resource.h"
#include "game/core/ResourceMananger.h"
#include "game/core/SaveManangr.h"
#include "game/core/UiBasic.h"
#include "tests/game/core/RegistryContent.h"

namespace {

using eng::AudioSource;

// The shipped sounds through the shipped registry, on the silent backend.
class AudioManangerTest : public registry_test::ShippedContent {
protected:
    // The game and the registry exist before the manager is asked for, and one step passes before
    // a test body begins.
    AudioManangerTest() {
        eng::GameObject::Create("MyGame")->AddComponent<MyGame>();
        eng::GameObject::Create("Registry")->AddComponent<Resource>();
        audio_ = AudioMananger::GetAudioMananger();
        Step();
    }
    // Both are static and would outlive the test, so a switch turned off in one test could
    // otherwise reach the next.
    ~AudioManangerTest() override {
        Data::Reset();
        MyGame::GameDB.reset();
    }
    // Returns a reference, so assigning to MusicOpen or SoundOpen changes the save the manager
    // goes by.
    PlayerInfo& Save() { return SaveManangr::Get()->PlayerInfo(); }
    float Length(DBMusic id) { return ResourceMananger::GetAudioClip(id)->length; }
    // The manager's own count, which is not the same as the number of objects: a copy whose object
    // was destroyed early still counts until its time is up.
    int Copies(DBMusic id) { return audio_->LiveCopies(DBMusicName(id)); }
    // The one-shot objects of a sound under the manager.
    int Objects(const char* name) {
        int n = 0;
        for (int i = 0; i < audio_->transform().childCount(); ++i) {
            eng::GameObject* g = audio_->transform().GetChild(i)->gameObject();
            n += g->name == name && !g->destroyPending();
        }
        return n;
    }
    eng::SilentAudioBackend& Backend() {
        // The cast is unchecked and relies on the silent backend being in use, which
        // EverySoundIdHasItsClip confirms by name.
        return static_cast<eng::SilentAudioBackend&>(eng::AudioSystem::Get().backend());
    }

    AudioMananger* audio_ = nullptr;
};

TEST_F(AudioManangerTest, EverySoundIdHasItsClip) {
    for (int i = 0; i < kDBMusicCount; ++i) {
        // Relies on the ids running without a gap from kDBMusicFirst; a gap would show up here as
        // an id without a clip.
        const auto id = static_cast<DBMusic>(kDBMusicFirst + i);
        SCOPED_TRACE(DBMusicName(id));
        auto clip = ResourceMananger::GetAudioClip(id);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, DBMusicName(id));
        EXPECT_GT(clip->length, 0.02f);
    }
    EXPECT_EQ(eng::AudioSystem::Get().backend().name(), "silent");
}

TEST_F(AudioManangerTest, AtMostTenLiveCopiesOfOneSound) {
    const float len = Length(DBMusic::Victory);
    for (int i = 0; i < 5; ++i) audio_->SoundPlay(DBMusic::Victory);
    // Half a length between the two groups makes them end at different times: the first five at
    // len, the next five at 1.5 len.
    StepSeconds(len / 2);
    for (int i = 0; i < 6; ++i) audio_->SoundPlay(DBMusic::Victory);  // the sixth is the eleventh copy
    EXPECT_EQ(Copies(DBMusic::Victory), 10);
    EXPECT_EQ(Objects("Victory"), 10);
    audio_->SoundPlay(DBMusic::Win);  // another sound is not held back by this one
    EXPECT_EQ(Copies(DBMusic::Win), 1);

    // The time is now len + 0.05. Five of the ten copies are over, so there is room again and the
    // next play makes six. The extra 0.05 keeps the check clear of the exact end.
    StepSeconds(len / 2 + 0.05);  // the first five have ended
    EXPECT_EQ(Copies(DBMusic::Victory), 5);
    audio_->SoundPlay(DBMusic::Victory);
    EXPECT_EQ(Copies(DBMusic::Victory), 6);
    StepSeconds(len + 0.1);
    EXPECT_EQ(Copies(DBMusic::Victory), 0);
    EXPECT_EQ(Objects("Victory"), 0);
}

TEST_F(AudioManangerTest, AOneShotLastsItsRealDurationWhileGameTimeStands) {
    // With game time at a standstill, a copy that waited on scaled time would never end.
    eng::Time::SetTimeScale(0);
    const float len = Length(DBMusic::GetMoney);
    // At pitch 0.5 the clip takes len / 0.5 = 2 len. It must therefore still play at 1.5 len and
    // be gone shortly after 2 len.
    audio_->SoundPlay(static_cast<int>(DBMusic::GetMoney), 1, nullptr, 0.5f);  // twice as long
    StepSeconds(len * 1.5);
    EXPECT_EQ(Copies(DBMusic::GetMoney), 1);
    ASSERT_EQ(Objects("GetMoney"), 1);
    EXPECT_TRUE(audio_->LastAudioSource->isPlaying());
    StepSeconds(len * 0.5 + 0.05);
    EXPECT_EQ(Copies(DBMusic::GetMoney), 0);
    EXPECT_EQ(Objects("GetMoney"), 0);
}

TEST_F(AudioManangerTest, ASoundWhoseParentGoesStopsWithItAndIsCountedBackOnTime) {
    auto* enemy = eng::GameObject::Create("Enemy");
    audio_->PalyerEmenySoundPlay(static_cast<int>(DBMusic::HitDie), 1, enemy);
    ASSERT_EQ(enemy->transform().childCount(), 1);
    // The pitch is drawn from a range, so it is read back here while the source exists; the
    // duration below depends on it.
    const float pitch = audio_->LastAudioSource->pitch;
    EXPECT_GE(pitch, 0.78f);
    EXPECT_LE(pitch, 1.11f);
    eng::Destroy(enemy);
    Step();
    // The source was a child of the enemy and went with it, so the reference is empty. The count
    // stays at 1 because it follows the sound's duration and not its object.
    EXPECT_FALSE(audio_->LastAudioSource);
    EXPECT_EQ(Copies(DBMusic::HitDie), 1);
    // A one-second clip at pitch 0.8 would take 1.25 seconds, hence the division.
    StepSeconds(Length(DBMusic::HitDie) / pitch);
    EXPECT_EQ(Copies(DBMusic::HitDie), 0);
}

TEST_F(AudioManangerTest, OneShotSourcesTakeTheirParentPitchVolumeBlendAndRolloff) {
    auto* enemy = eng::GameObject::Create("Enemy");
    struct Row {
        const char* what;
        eng::GameObject* parent;
        float pitch;
        float volume;
        float spatial;
        AudioSource::Rolloff rolloff;
    };
    // The parent decides the kind of sound: without one it hangs under the manager as a flat 2D
    // sound, with one it is fully spatial and fades linearly. Pitch and volume pass through as
    // given.
    const Row rows[] = {
        {.what = "a 2D sound under the manager",
         .parent = nullptr,
         .pitch = 1,
         .volume = 1,
         .spatial = 0,
         .rolloff = AudioSource::Rolloff::Logarithmic},
        {.what = "a placed sound at a shifted pitch",
         .parent = enemy,
         .pitch = 0.9f,
         .volume = 0.8f,
         .spatial = 1,
         .rolloff = AudioSource::Rolloff::Linear},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Earlier rows have already started sounds, so the backend's count is compared with its
        // value before this play; exactly one start must be added.
        const int started = Backend().startCount();
        audio_->SoundPlay(static_cast<int>(DBMusic::Spnie), r.volume, r.parent, r.pitch);
        AudioSource* s = audio_->LastAudioSource.get();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->gameObject()->name, "Spnie");
        EXPECT_EQ(s->transform().parent(), r.parent ? &r.parent->transform() : &audio_->transform());
        EXPECT_FLOAT_EQ(s->spatialBlend, r.spatial);
        EXPECT_EQ(s->rolloffMode, r.rolloff);
        EXPECT_FLOAT_EQ(s->pitch, r.pitch);
        EXPECT_FLOAT_EQ(s->volume, r.volume);
        EXPECT_FLOAT_EQ(s->minDistance, 75);
        EXPECT_FLOAT_EQ(s->maxDistance, 2000);
        EXPECT_FLOAT_EQ(s->reverbZoneMix, 1.1f);
        EXPECT_FALSE(s->loop);
        EXPECT_TRUE(s->isPlaying());
        EXPECT_EQ(Backend().startCount(), started + 1);
    }
}

TEST_F(AudioManangerTest, TheSoundSwitchSilencesOneShotsAndLoopsTheMusicSwitchTheHubMusic) {
    struct Row {
        bool music, sound;
        float hubVolume, runVolume;
        int oneShots;
    };
    // The hub volume follows only the music switch; the run volume and the one-shots follow only
    // the sound switch. The 0.3 and the name passed to PlayLoopAudio have no effect, as the loops
    // come out at 1 or 0.
    const Row rows[] = {{.music = true, .sound = true, .hubVolume = 1, .runVolume = 1, .oneShots = 1},
                        {.music = false, .sound = true, .hubVolume = 0, .runVolume = 1, .oneShots = 1},
                        {.music = true, .sound = false, .hubVolume = 1, .runVolume = 0, .oneShots = 0},
                        {.music = false, .sound = false, .hubVolume = 0, .runVolume = 0, .oneShots = 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.music) + std::to_string(r.sound));
        Save().MusicOpen = r.music;
        Save().SoundOpen = r.sound;
        audio_->SoundPlay(DBMusic::Clik);
        EXPECT_EQ(Copies(DBMusic::Clik), r.oneShots);
        AudioSource* hub = audio_->PlayLoopAudio(static_cast<int>(DBMusic::UIBg), nullptr, "ignored", 0.3f);
        AudioSource* run = audio_->PlayLoopAudio(static_cast<int>(DBMusic::Run), nullptr, "ignored", 0.3f);
        ASSERT_TRUE(hub && run);
        EXPECT_FLOAT_EQ(hub->volume, r.hubVolume);
        EXPECT_FLOAT_EQ(run->volume, r.runVolume);
        // Switching on later makes them heard.
        audio_->UnMuteLoopAudio();
        audio_->UnMuteLoopSound();
        EXPECT_FLOAT_EQ(hub->volume, 1);
        EXPECT_FLOAT_EQ(run->volume, 1);
        // Muting the sound loops must leave the hub music at 1, which shows that the two groups
        // are handled apart.
        audio_->MuteLoopSound();
        EXPECT_FLOAT_EQ(run->volume, 0);
        EXPECT_FLOAT_EQ(hub->volume, 1);
        // Lets this row's click run out. Otherwise the second row would count two copies where it
        // expects one.
        StepSeconds(0.1);
    }
}

TEST_F(AudioManangerTest, LoopsAreSetUpUnstartedAndLeaveTheListsOnceGone) {
    world().RegisterScene("Hub", [] { eng::GameObject::Create("HubRoot"); });
    world().RegisterScene("Battle", [] {});
    world().LoadScene("Hub");
    Step();
    auto* player = eng::GameObject::Create("Player");
    // Without a parent the loop does not go under the lasting manager, so it can disappear with
    // the Hub scene.
    AudioSource* hub = audio_->PlayLoopAudio(static_cast<int>(DBMusic::UIBg), nullptr, "", 1);
    AudioSource* hp = audio_->PlayLoopAudio(static_cast<int>(DBMusic::Hp), player, "", 1);
    ASSERT_TRUE(hub && hp);
    EXPECT_EQ(hub->gameObject()->name, "UIBg");
    EXPECT_EQ(hp->transform().parent(), &player->transform());
    for (AudioSource* s : {hub, hp}) {
        EXPECT_TRUE(s->loop);
        EXPECT_FLOAT_EQ(s->spatialBlend, 1);
        EXPECT_FLOAT_EQ(s->minDistance, 75);
        EXPECT_FLOAT_EQ(s->maxDistance, 1000);
        EXPECT_GE(s->pitch, 0.78f);
        EXPECT_LE(s->pitch, 1.11f);
        EXPECT_FALSE(s->isPlaying());  // the caller starts it
    }
    // The two ids land in different lists, UIBg with the music and Hp with the sounds, and the
    // mute calls work on one list each.
    EXPECT_EQ(audio_->LoopAudio.size(), 1u);
    EXPECT_EQ(audio_->LoopSound.size(), 1u);
    // The hub music is built again with a new pitch.
    AudioSource* again = audio_->PlayLoopAudio(static_cast<int>(DBMusic::UIBg), nullptr, "", 1);
    EXPECT_NE(again->pitch, hub->pitch);

    world().LoadScene("Battle");
    Step();
    // Both sources went with the Hub scene. One call for each list has to cope with the dead
    // entries, and afterwards both lists must be empty.
    audio_->MuteLoopAudio();
    audio_->UnMuteLoopSound();
    EXPECT_TRUE(audio_->LoopAudio.empty());
    EXPECT_TRUE(audio_->LoopSound.empty());

    // Id 99 belongs to no sound. The log is cleared first so that both messages must come from
    // this call, and the child count shows that the failed call left no object behind.
    log_.Clear();
    const int children = audio_->transform().childCount();
    EXPECT_EQ(audio_->PlayLoopAudio(99, nullptr, "", 1), nullptr);
    EXPECT_TRUE(log_.Contains("     暂无此音效"));
    EXPECT_TRUE(log_.Contains("没有这个音效=>>>>"));
    EXPECT_EQ(eng::GameObject::Find("UIBg"), nullptr);
    EXPECT_EQ(audio_->transform().childCount(), children);
}

TEST_F(AudioManangerTest, BackgroundMusic) {
    auto clip = ResourceMananger::GetAudioClip(DBMusic::VZBg);
    Save().MusicOpen = false;
    audio_->PlayLoopBGMAudioClip(clip, 1);
    // With the music switch off no source is made at all, unlike the loops above, which are
    // created at volume 0.
    EXPECT_FALSE(audio_->BGMAudioSource);
    Save().MusicOpen = true;
    audio_->PlayLoopBGMAudioClip(clip, 0.8f);
    AudioSource* bgm = audio_->BGMAudioSource.get();
    ASSERT_NE(bgm, nullptr);
    // Kept to see the source disappear once other music replaces it; the raw pointer could not
    // tell.
    const eng::Ref<AudioSource> first = bgm;
    EXPECT_EQ(bgm->gameObject()->name, "LoopSound");
    EXPECT_EQ(bgm->transform().parent(), &audio_->transform());
    // The looped background music plays at half the volume asked for: 0.8 becomes 0.4.
    EXPECT_FLOAT_EQ(bgm->volume, 0.4f);
    EXPECT_TRUE(bgm->loop);
    EXPECT_TRUE(bgm->isPlaying());

    AudioSource* hub = audio_->PlayLoopAudio(static_cast<int>(DBMusic::UIBg), nullptr, "", 1);
    // Pausing also mutes the hub loop, and replaying brings both back. The loop is silenced
    // through its volume, while the background source really stops playing.
    audio_->BGMPause();
    EXPECT_FALSE(bgm->isPlaying());
    EXPECT_FLOAT_EQ(hub->volume, 0);
    audio_->BGMReplay();
    EXPECT_TRUE(bgm->isPlaying());
    EXPECT_FLOAT_EQ(hub->volume, 1);

    audio_->BGMPlay("UIBg", 1);  // replaces the music
    // The replaced source is gone only after a step, so the old reference is checked after it.
    Step();
    EXPECT_FALSE(first);
    ASSERT_TRUE(audio_->BGMAudioSource);
    EXPECT_EQ(audio_->BGMAudioSource->clip->name, "UIBg");
    audio_->PlayOnceBGMAudioClip(clip, 1);
    EXPECT_EQ(audio_->BGMAudioSource->gameObject()->name, "BGMSound");
    audio_->BGMSetVolume(0.25f);
    // BGMSetVolume takes the value as it is, without the halving seen above.
    EXPECT_FLOAT_EQ(audio_->BGMAudioSource->volume, 0.25f);
    audio_->BGMStop();
    // The reference is empty right after the stop, with no step in between.
    EXPECT_FALSE(audio_->BGMAudioSource);
}

TEST_F(AudioManangerTest, LookupsAndTheSmallerOperations) {
    eng::Assets::SetRoot(eng::Assets::Root());  // forgets what earlier tests reported missing
    log_.Clear();
    EXPECT_EQ(audio_->GetAudioClip("Nope", AudioMananger::eResType::CLIP), nullptr);
    EXPECT_TRUE(log_.Contains("missing content: the sound"));
    EXPECT_TRUE(log_.Contains("没有这个音效=>>>>"));
    // The same name gives a clip when asked for as CLIP and nothing when asked for as AB.
    EXPECT_EQ(audio_->GetAudioClip("Clik", AudioMananger::eResType::AB), nullptr);
    EXPECT_NE(audio_->GetAudioClip("Clik", AudioMananger::eResType::CLIP), nullptr);

    audio_->SoundPlay(DBMusic::BoxOpen);
    // The name plays no part in pausing: the last source stops although no sound is called this.
    // SoundStop below is given the real name.
    audio_->SoundPause("any name");
    EXPECT_FALSE(audio_->LastAudioSource->isPlaying());
    audio_->SoundStop("BoxOpen");
    Step();
    EXPECT_EQ(Objects("BoxOpen"), 0);

    AudioSource* run = audio_->PlayLoopAudio(static_cast<int>(DBMusic::Run), nullptr, "", 1);
    // Changes the clip of an existing loop in place and renames its object to match, so the
    // caller's pointer stays good.
    audio_->CutLoopAudio(static_cast<int>(DBMusic::Hp), run);
    EXPECT_EQ(run->gameObject()->name, "Hp");
    EXPECT_EQ(run->clip->name, "Hp");
    // Loops are handed over unstarted, so without this call the pause check below would pass
    // without proving anything.
    run->Play();
    audio_->SoundAllPause();
    EXPECT_FALSE(run->isPlaying());
}

TEST_F(AudioManangerTest, OneManagerSurvivesSceneLoads) {
    EXPECT_EQ(audio_->gameObject()->name, "AudioMananger");
    EXPECT_EQ(audio_->gameObject()->scene(), &world().persistentScene());
    // A second manager has to remove itself within two steps, and the lookup must go on returning
    // the first one.
    auto* extra = eng::GameObject::Create("Extra")->AddComponent<AudioMananger>();
    eng::Ref<AudioMananger> ref(extra);
    Step(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(AudioMananger::GetAudioMananger(), audio_);
}

// Added by its type and never named in JSON, so it needs no component registration.
struct ClickingPanel : UiBasic {};

TEST_F(AudioManangerTest, APanelsClickIsTheClickSound) {
    auto* p = eng::GameObject::Create("Panel")->AddComponent<ClickingPanel>();
    p->PlayClik();
    EXPECT_EQ(Copies(DBMusic::Clik), 1);
    EXPECT_FLOAT_EQ(audio_->LastAudioSource->volume, 1);
    EXPECT_FLOAT_EQ(audio_->LastAudioSource->pitch, 1);
}

TEST_F(AudioManangerTest, AnimationEventsPlayOnTheObjectOrItsFirstChild) {
    auto clip = ResourceMananger::GetAudioClip(DBMusic::OpenCard);
    auto* card = eng::GameObject::Create("Card");
    auto* own = card->AddComponent<AudioSource>();
    auto* child = eng::GameObject::Create("Face", card);
    auto* ev = card->AddComponent<AudioEvent>();
    Step();
    ev->PlaySound(clip);
    EXPECT_TRUE(own->isPlaying());
    // Face has no source of its own, so the event adds one to it. playOnAwake must be off there,
    // so that the sound starts only through the event.
    ev->PlaySoundInChild(clip);
    auto* added = child->GetComponent<AudioSource>();
    ASSERT_NE(added, nullptr);
    EXPECT_FALSE(added->playOnAwake);
    EXPECT_TRUE(added->isPlaying());

    // Both sources are stopped before the switch goes off; a sound still running from above would
    // hide whether the events were held back.
    own->Stop();
    added->Stop();
    Save().SoundOpen = false;
    ev->PlaySound(clip);
    ev->PlaySound2(clip);
    EXPECT_FALSE(own->isPlaying());
    EXPECT_FALSE(added->isPlaying());
}

}  // namespace
