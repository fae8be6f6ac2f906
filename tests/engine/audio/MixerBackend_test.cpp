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

class MixerBackend : public WorldFixture {};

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

TEST_F(MixerBackend, ASoundReallyReachesTheDevice) {
    const auto out = tempDir() / "mix.raw";
    EnvVar driver("SDL_AUDIODRIVER", "disk");
    EnvVar file("SDL_DISKAUDIOFILE", out.string());
    WriteToneWav(tempDir() / "tone.wav", 0.3f, 44100, 16000);
    ASSERT_TRUE(AudioSystem::Get().UseMixerBackend()) << "the disk driver should always open";
    EXPECT_EQ(AudioSystem::Get().backend().name(), "SDL2_mixer");
    auto* s = GameObject::Create("S")->AddComponent<AudioSource>();
    s->clip = AudioClip::LoadFile((tempDir() / "tone.wav").string());
    ASSERT_NE(s->clip, nullptr);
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
    ASSERT_GT(bytes.size(), 1000u);
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.data());
    int loud = 0;
    for (size_t i = 0; i < bytes.size() / 2; ++i)
        if (std::abs(samples[i]) > 4000) ++loud;
    EXPECT_GT(loud, 1000);  // the tone is in the mix
}

}  // namespace
}  // namespace eng::test
