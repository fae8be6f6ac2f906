#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerAudioBackend.h"
#include "tests/engine/audio/ToneWav.h"
#include "tests/support/WorldFixture.h"

namespace eng::test {
namespace {

// Sets an environment variable for one test and puts the old value back.
class EnvVar {
public:
    EnvVar(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~EnvVar() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

class MixerBackend : public WorldFixture {
protected:
    // Loud samples in what reached the device after a tone played, decoded ahead of its play or at it.
    int LoudSamplesOfATone(bool decodedAhead);
};

TEST_F(MixerBackend, WithoutADeviceTheSilentBackendStaysAndSoundStateStillWorks) {
    EnvVar driver("SDL_AUDIODRIVER", "no-such-driver");
    EXPECT_FALSE(AudioSystem::Get().UseMixerBackend());
    EXPECT_EQ(AudioSystem::Get().backend().name(), "silent");
    EXPECT_TRUE(log_.Contains("no sound"));
    auto* s = GameObject::Create("S")->AddComponent<AudioSource>();
    s->clip = AudioClip::Create("Click", 0.1f);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    Step(6);
    EXPECT_FALSE(s->isPlaying());
}

int MixerBackend::LoudSamplesOfATone(bool decodedAhead) {
    const auto dir = tempDir();
    const auto out = dir / "mix.raw";
    EnvVar driver("SDL_AUDIODRIVER", "disk");
    EnvVar file("SDL_DISKAUDIOFILE", out.string());
    WriteToneWav(dir / "tone.wav", 0.3f, 44100, 16000);
    EXPECT_TRUE(AudioSystem::Get().UseMixerBackend()) << "the disk driver should always open";
    EXPECT_EQ(AudioSystem::Get().backend().name(), "SDL2_mixer");
    auto* s = GameObject::Create("S")->AddComponent<AudioSource>();
    s->clip = AudioClip::LoadFile((dir / "tone.wav").string());
    if (!s->clip) return 0;
    if (decodedAhead) AudioSystem::Get().backend().Prepare(*s->clip);
    s->Play();
    // A clip without a file, or with a broken one, is skipped by the device but keeps its state.
    s->PlayOneShot(AudioClip::Create("NoFile", 0.2f));
    EXPECT_TRUE(s->isPlaying());
    // The disk driver mixes in real time.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    Step(30);
    AudioSystem::Get().SetBackend(nullptr);  // closes the device, flushing the file
    std::ifstream in(out, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.data());
    int loud = 0;
    for (size_t i = 0; i < bytes.size() / 2; ++i)
        if (std::abs(samples[i]) > 4000) ++loud;
    return loud;
}

TEST_F(MixerBackend, ASoundReallyReachesTheDevice) {
    EXPECT_GT(LoudSamplesOfATone(false), 1000);  // the tone is in the mix
}

TEST_F(MixerBackend, ASoundDecodedAheadPlaysTheSame) {
    EXPECT_GT(LoudSamplesOfATone(true), 1000);
}

TEST_F(MixerBackend, ABrokenFileDecodedAheadIsReportedOnceAndPlaysNothing) {
    EnvVar driver("SDL_AUDIODRIVER", "dummy");
    std::ofstream(tempDir() / "broken.wav") << "RIFF but not really a sound";
    ASSERT_TRUE(AudioSystem::Get().UseMixerBackend());
    auto clip = AudioClip::Create("Broken", 0.2f, (tempDir() / "broken.wav").string());
    AudioBackend& mixer = AudioSystem::Get().backend();
    mixer.Prepare(*clip);
    mixer.Prepare(*clip);
    EXPECT_EQ(mixer.Start(*clip, false, 1, 0, 1), 0);
    EXPECT_EQ(mixer.Start(*clip, false, 1, 0, 1), 0);
    EXPECT_EQ(log_.Count("could not be loaded"), 1);
    AudioSystem::Get().SetBackend(nullptr);
}

}  // namespace
}  // namespace eng::test
