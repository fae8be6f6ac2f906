#pragma once
#include <cstdint>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Math.h"

namespace eng {

// A particle effect: its play state and time are exact; the particles it
// simulates (points thrown out in a cone along the object's forward axis) are
// for the renderer to draw as it can.
//
// Playing, a system emits for `duration` seconds (for ever when looping),
// after startDelay. A system that plays once stops by itself when its last
// particle has died. Stop ends emission and lets living particles finish,
// unless asked to clear them too.
class ParticleSystem : public Behaviour, public AnimationSystem::Client {
public:
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };
    struct Particle {
        Vec3 position{0};
        Vec3 velocity{0};
        float age = 0;
        float lifetime = 1;
        float size = 1;
        Color color;
    };

    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;  // plays each time it is switched on
    float startDelay = 0;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    float rateOverTime = 10;  // particles a second while emitting
    int burstCount = 0;       // particles at the start of each cycle
    int maxParticles = 1000;
    float coneAngle = 25;  // degrees off the forward axis
    float gravityModifier = 0;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    // Fully stopped: not playing and no particle left.
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const;
    bool IsAlive(bool withChildren = true) const;
    // Seconds since Play, wrapping at duration while looping.
    float time() const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    void OnEnable() override;
    void OnDisable() override;
    void AnimationTick(float dt) override;
    bool usesUnscaledTime() const override { return useUnscaledTime; }
    static void Fields(FieldList<ParticleSystem>& f);

private:
    enum class State { Stopped, Playing, Stopping, Paused };
    template <class F>
    void ForTree(bool withChildren, F&& f);
    void Simulate(double dt);
    float NextRandom();  // [0, 1), the system's own sequence: effects never shift the game's random numbers

    State state_ = State::Stopped;
    State beforePause_ = State::Stopped;
    double time_ = 0;  // since Play, delay included
    double emitCarry_ = 0;
    long burstCycle_ = -1;
    std::uint64_t startFrame_ = 0;
    std::uint32_t rng_ = 0x9E3779B9u;
    std::vector<Particle> particles_;
};

}  // namespace eng
