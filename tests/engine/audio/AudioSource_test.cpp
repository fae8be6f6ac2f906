/*
 * Checks audio sources from two sides: what a source reports about itself, and what it asked of
 * the silent backend, which records voices instead of sounding them. Play and PlayOneShot start
 * voices, and stepping the world at 60 frames a second moves their time on and ends them. Gain and
 * pause changes reach the backend's voices during those steps, so the tests step before reading
 * them. The last test covers where clips come from: resource files, bundle entries, prefab data
 * and damaged WAV files.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <fstream>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Assets.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "tests/engine/audio/ToneWav.h"
#include "tests/support/WorldFixture.h"

namespace eng::test {
namespace {

// Writes a mono 16-bit WAV of a tone.

class AudioTest : public WorldFixture {
protected:
    AudioSource* Source(const std::string& name = "Speaker") {
        GameObject* g = GameObject::Create(name);
        auto* s = g->AddComponent<AudioSource>();
        s->playOnAwake = false;
        return s;
    }
    // The cast is unchecked, so it may be used only while the silent backend is the one installed.
    SilentAudioBackend& Silent() { return static_cast<SilentAudioBackend&>(AudioSystem::Get().backend()); }
};

TEST_F(AudioTest, ASourcePlaysForItsClipsLengthDividedByPitch) {
    // The frame count is length / pitch * 60: a 0.3 s clip at pitch 1.5 lasts 0.2 s, which is 12
    // frames.
    struct Case {
        float length, pitch;
        int frames;  // at 60 frames a second
    } cases[] = {{1, 1, 60}, {1, 2, 30}, {0.5f, 0.5f, 60}, {0.3f, 1.5f, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + " / " + std::to_string(c.pitch));
        AudioSource* s = Source();
        s->clip = AudioClip::Create("Shot", c.length);
        s->pitch = c.pitch;
        s->Play();
        EXPECT_EQ(AudioSystem::Get().backend().name(), "silent");
        // Stops one frame short of the end, so that the next step alone must finish the clip.
        Step(c.frames - 1);
        EXPECT_TRUE(s->isPlaying());
        // Time is a position in the clip, not time elapsed, so pitch scales it: at pitch 2, 29
        // frames give 2 * 29 / 60, about 0.967 s.
        EXPECT_NEAR(s->time(), c.pitch * static_cast<float>(c.frames - 1) / 60, 1e-4f);
        Step();
        EXPECT_FALSE(s->isPlaying());
        EXPECT_FLOAT_EQ(s->time(), 0);
        Destroy(s->gameObject());
        Step();
    }
    // The backend was asked to play each once, and to stop each at its end.
    ASSERT_EQ(Silent().startCount(), 4);
    // Finished voices stay in the backend's map, marked as stopped, which is why they can still be
    // checked here.
    for (const auto& [id, v] : Silent().voices()) EXPECT_TRUE(v.stopped);
}

TEST_F(AudioTest, SoundRunsOnRealTimeThroughAPauseOfTheGame) {
    AudioSource* s = Source();
    s->clip = AudioClip::Create("Click", 0.5f);
    Time::SetTimeScale(0);
    s->Play();
    // 30 frames are the clip's whole 0.5 s. Had the zero time scale held the sound, it would still
    // be playing.
    Step(30);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PauseHoldsLoopWrapsStopRewinds) {
    AudioSource* s = Source();
    s->clip = AudioClip::Create("Music", 1);
    s->loop = true;
    s->Play();
    // 90 frames are 1.5 s, which wraps to 0.5 s in a one-second loop.
    Step(90);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    Step(30);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
    EXPECT_TRUE(Silent().voices().begin()->second.paused);
    s->UnPause();
    // Six frames add 0.1 s to the held 0.5 s; the 30 paused frames count for nothing.
    Step(6);
    EXPECT_NEAR(s->time(), 0.6f, 1e-4f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0);
    // Without a clip nothing plays, and it says why.
    s->clip = nullptr;
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(log_.Contains("has no clip to play"));
}

TEST_F(AudioTest, OneShotsPlayAlongsideAndEndByThemselves) {
    AudioSource* s = Source();
    s->clip = AudioClip::Create("Loop", 10);
    s->loop = true;
    s->Play();
    Step(6);
    s->PlayOneShot(AudioClip::Create("Coin", 0.25f), 0.5f);
    s->PlayOneShot(AudioClip::Create("Coin", 0.25f));
    // The main clip and the two one-shots have a voice each, even though both one-shots have the
    // same name and length.
    EXPECT_EQ(Silent().startCount(), 3);
    // 15 frames are the one-shots' full 0.25 s. The main clip has then run 6 + 15 = 21 frames, or
    // 0.35 s.
    Step(15);
    EXPECT_NEAR(s->time(), 0.35f, 1e-4f);  // the one-shots leave the main clip's time alone
    s->Stop();
    EXPECT_FALSE(s->isPlaying());

    // One-shots alone make a source play, as long as they last.
    AudioSource* q = Source("Quiet");
    q->PlayOneShot(AudioClip::Create("Beep", 0.5f));
    // One frame short of the 30 that 0.5 s takes.
    Step(29);
    EXPECT_TRUE(q->isPlaying());
    Step();
    EXPECT_FALSE(q->isPlaying());
}

TEST_F(AudioTest, ActivationPlaysAndDeactivationStops) {
    GameObject* g = GameObject::Create("Bgm");
    // Off while the clip is assigned, so that activation finds something to play. playOnAwake is
    // left at its default, and the check after switching on relies on that default being true.
    g->SetActive(false);
    auto* s = g->AddComponent<AudioSource>();
    s->clip = AudioClip::Create("Theme", 5);
    g->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    Step(10);
    g->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    g->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    // Switching back on starts the clip afresh; it does not resume at the ten frames already
    // played.
    EXPECT_FLOAT_EQ(s->time(), 0);
    // Going off and on again leaves the source listed once, not twice.
    EXPECT_EQ(AudioSource::All().size(), 1u);
}

TEST_F(AudioTest, PlacedSoundsFadeWithDistanceAndPanToTheirSide) {
    GameObject* ears = GameObject::Create("Ears");
    ears->AddComponent<AudioListener>();
    AudioSource* s = Source();
    s->spatialBlend = 1;
    s->minDistance = 2;
    s->maxDistance = 20;
    // Logarithmic gain is minDistance / distance with the distance kept between the two limits: 1
    // when nearer than 2, 2 / 8 = 0.25 at 8, and 2 / 20 = 0.1 at 100. Linear gain falls from 1 at
    // minDistance to 0 at maxDistance: at 11 it is (20 - 11) / (20 - 2) = 0.5. Pan is 0 straight
    // ahead, 1 to the right and -1 to the left.
    struct Case {
        AudioSource::Rolloff mode;
        Vec3 at;
        float gain, pan;
    } cases[] = {{AudioSource::Rolloff::Logarithmic, {0, 0, 1}, 1, 0},
                 {AudioSource::Rolloff::Logarithmic, {0, 0, 8}, 0.25f, 0},
                 {AudioSource::Rolloff::Logarithmic, {0, 0, 100}, 0.1f, 0},
                 {AudioSource::Rolloff::Linear, {11, 0, 0}, 0.5f, 1},
                 {AudioSource::Rolloff::Linear, {-30, 0, 0}, 0, -1}};
    for (const auto& c : cases) {
        s->rolloffMode = c.mode;
        s->transform().SetPosition(c.at);
        EXPECT_NEAR(s->GainFor(ears->GetComponent<AudioListener>()), c.gain, 1e-5f);
        EXPECT_NEAR(s->PanFor(ears->GetComponent<AudioListener>()), c.pan, 1e-5f);
    }
    // Half placed, half flat: half the fall-off.
    s->rolloffMode = AudioSource::Rolloff::Logarithmic;
    s->transform().SetPosition(Vec3(0, 0, 8));
    // Mixes the flat gain of 1 with the placed gain of 0.25 in equal parts, giving 0.625; the
    // volume of 0.8 then brings it to 0.5.
    s->spatialBlend = 0.5f;
    s->volume = 0.8f;
    EXPECT_NEAR(s->GainFor(ears->GetComponent<AudioListener>()), 0.8f * 0.625f, 1e-5f);
    // What the backend is given follows the source.
    s->clip = AudioClip::Create("Engine", 5);
    s->Play();
    Step(2);
    // The newest voice has the highest id, so it is the last in the map.
    EXPECT_NEAR(Silent().voices().rbegin()->second.gain, 0.5f, 1e-5f);
    // The listener's volume multiplies the source's own gain: 0.5 * 0.5 = 0.25, seen at the
    // backend after the next step.
    AudioListener::SetVolume(0.5f);
    Step();
    EXPECT_NEAR(Silent().voices().rbegin()->second.gain, 0.25f, 1e-5f);
}

TEST_F(AudioTest, PausingTheListenerHoldsAllButTheSourcesThatIgnoreIt) {
    AudioSource* game = Source("Game");
    AudioSource* menu = Source("Menu");
    // Both sources share one clip object, yet keep separate times, since the time belongs to the
    // source.
    game->clip = menu->clip = AudioClip::Create("Long", 5);
    menu->ignoreListenerPause = true;
    game->Play();
    menu->Play();
    Step(6);
    AudioListener::SetPause(true);
    Step(30);
    // Still the 6 frames from before the pause, while the menu source has run 6 + 30 = 36 frames,
    // or 0.6 s.
    EXPECT_NEAR(game->time(), 0.1f, 1e-4f);
    EXPECT_NEAR(menu->time(), 0.6f, 1e-4f);
    // Voice ids count up from 1 in the order of starting, so 1 is the game source and 2 the menu
    // source.
    EXPECT_TRUE(Silent().voices().at(1).paused);
    EXPECT_FALSE(Silent().voices().at(2).paused);
    AudioListener::SetPause(false);
    Step(6);
    EXPECT_NEAR(game->time(), 0.2f, 1e-4f);
    EXPECT_FALSE(Silent().voices().at(1).paused);
}

TEST_F(AudioTest, ClipsKnowTheirLengthFromFilesAndBundles) {
    const auto dir = tempDir() / "Resources/Sound";
    std::filesystem::create_directories(dir);
    WriteToneWav(dir / "Click.wav", 0.25f);
    WriteToneWav(tempDir() / "gun.wav", 1.5f, 44100);
    const std::string oldRoot = Assets::Root();
    // From here resource names resolve under this folder's Resources, without their extension, and
    // a bundle entry's file resolves against the folder itself.
    Assets::SetRoot(tempDir().string());

    auto click = AudioClip::LoadResource("Sound/Click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->name, "Click");
    EXPECT_NEAR(click->length, 0.25f, 1e-4f);
    EXPECT_EQ(click->frequency, 22050);
    // Compares pointers: the second load must return the same clip object.
    EXPECT_EQ(AudioClip::LoadResource("Sound/Click"), click);  // read once

    auto fromBundle =
        AudioClip::FromBundleEntry("100004", Json::parse(R"({"kind": "clip", "file": "gun.wav"})"));
    EXPECT_NEAR(fromBundle->length, 1.5f, 1e-4f);
    auto stated = AudioClip::FromBundleEntry(
        "100005", Json::parse(R"({"kind": "clip", "length": 0.4, "file": "gun.wav"})"));
    // A length stated in the entry wins over the 1.5 s that the file holds.
    EXPECT_FLOAT_EQ(stated->length, 0.4f);
    auto escape =
        AudioClip::FromBundleEntry("x", Json::parse(R"({"kind": "clip", "file": "../../etc/passwd"})"));
    // A bundle entry with a refused path still gives a clip, just without a file, whereas
    // LoadResource below gives null.
    EXPECT_TRUE(escape->path.empty());
    EXPECT_TRUE(log_.Contains("outside the content folder"));
    EXPECT_EQ(AudioClip::LoadResource("../secret"), nullptr);

    // A prefab names its clip by resource path.
    GameObject* g = InstantiateSpec(Json::parse(
        R"({"name": "Ui", "components": [{"type": "AudioSource", "clip": "Sound/Click", "volume": 0.5,
             "pitch": 2, "loop": false, "spatialBlend": 1, "rolloffMode": "Linear", "minDistance": 3,
             "maxDistance": 30, "playOnAwake": true}]})"));
    auto* s = g->GetComponent<AudioSource>();
    ASSERT_NE(s->clip, nullptr);
    EXPECT_EQ(s->rolloffMode, AudioSource::Rolloff::Linear);
    EXPECT_TRUE(s->isPlaying());
    // At pitch 2 the clip lasts 0.125 s, or 7.5 frames, so it ends within the eighth.
    Step(8);
    EXPECT_FALSE(s->isPlaying());  // 0.25 s at pitch 2
    Assets::SetRoot(oldRoot);

    // Files that are not WAV, or are cut short, do not crash the reader.
    std::ofstream(tempDir() / "junk.wav") << "RIFF\x10\0\0\0WAVEdata";
    EXPECT_FALSE(AudioClip::ReadWavInfo((tempDir() / "junk.wav").string()));
    // Keeps the 44-byte header and 44100 bytes of sound: 22050 samples of two bytes, 0.5 s at
    // 44100 Hz. The header still claims 1.5 s, so the reader must go by the bytes that are there.
    std::filesystem::resize_file(tempDir() / "gun.wav", 44 + 44100);
    auto cut = AudioClip::ReadWavInfo((tempDir() / "gun.wav").string());
    ASSERT_TRUE(cut);
    EXPECT_NEAR(cut->length, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace eng::test
