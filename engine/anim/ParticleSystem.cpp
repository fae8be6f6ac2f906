/*
 * Runs a cone-shaped particle emitter as a small state machine. Play, Stop, Pause and Clear change
 * the state of one system or its whole tree through ForTree, and OnEnable registers the system for
 * AnimationTick, which does the per-frame work. A tick moves and ages the living particles first,
 * then advances time_ and emits, so a new particle stays at the origin with age 0 until the next
 * tick. time_ counts the start delay too, so code that needs time since emission began subtracts
 * startDelay.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {
namespace {
// Slack in seconds for times summed from frame steps, which can land just short of the value they
// should reach.
constexpr double kEps = 1e-5;
}

// The list from GetComponentsInChildren covers this system as well, so f is not called on it
// separately; IsAlive skips itself in the same list.
template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        if (p.state_ == State::Playing) return;  // already playing: carries on
        // Resumes in place only if it was playing when paused. A system paused while stopped or
        // stopping falls through and starts again from time 0, keeping its living particles.
        if (p.state_ == State::Paused && p.beforePause_ == State::Playing) {
            p.state_ = State::Playing;
            return;
        }
        p.state_ = State::Playing;
        p.time_ = 0;
        p.emitCarry_ = 0;
        // -1 makes cycle 0 count as new, so the first burst fires.
        p.burstCycle_ = -1;
        p.startFrame_ = Time::frameCount();
    });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForTree(withChildren, [behavior](ParticleSystem& p) {
        if (behavior == StopBehavior::StopEmittingAndClear) p.particles_.clear();
        // Also ends a pause: the particles left go on ageing as Stopping, and with none left the
        // system is Stopped at once.
        p.state_ = p.particles_.empty() ? State::Stopped : State::Stopping;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        // A second Pause would overwrite beforePause_ with Paused, and Play could then no longer
        // resume.
        if (p.state_ == State::Paused) return;
        p.beforePause_ = p.state_;
        p.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        p.particles_.clear();
        if (p.state_ == State::Stopping) p.state_ = State::Stopped;
    });
}

bool ParticleSystem::isEmitting() const {
    if (state_ != State::Playing) return false;
    // With startDelay 2 and duration 5, a system that plays once emits while time_ runs from 2 to
    // 7.
    const double t = time_ - startDelay;
    return t >= -kEps && (looping || t < duration - kEps);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (state_ == State::Playing || !particles_.empty()) return true;
    if (!withChildren) return false;
    for (auto* p :
         const_cast<ParticleSystem*>(this)->gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (p != this && p->IsAlive(false)) return true;
    return false;
}

float ParticleSystem::time() const {
    const double t = std::max(0.0, time_ - startDelay);
    // With duration 5, startDelay 1 and time_ 8, looping gives 7 mod 5 = 2; playing once gives 5.
    if (looping && duration > 0) return static_cast<float>(std::fmod(t, duration));
    return static_cast<float>(std::min<double>(t, duration));
}

// rng_ must not be 0, since xorshift would then return 0 for ever; from a non-zero seed it does
// not get there.
float ParticleSystem::NextRandom() {
    // xorshift32
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits over 2^24 fit a float exactly, so the result cannot round up to 1.
    return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

void ParticleSystem::Emit(int count) {
    const Transform& t = transform();
    const Vec3 origin = t.position();
    const Quat rot = t.rotation();
    // Particles beyond maxParticles are dropped, not kept for a later tick.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // A direction inside the cone around forward.
        const float a = glm::radians(coneAngle) * std::sqrt(NextRandom());
        const float spin = 6.2831853f * NextRandom();
        // A unit vector around +z, which rot then turns into world space.
        const Vec3 dir(std::sin(a) * std::cos(spin), std::sin(a) * std::sin(spin), std::cos(a));
        Particle p;
        p.position = origin;
        p.velocity = rot * dir * startSpeed;
        p.lifetime = std::max(startLifetime, 1e-3f);
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(double dt) {
    const float fdt = static_cast<float>(dt);
    for (auto& p : particles_) {
        p.age += fdt;
        p.velocity.y -= 9.81f * gravityModifier * fdt;
        p.position += p.velocity * fdt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age + kEps >= p.lifetime; });
}

void ParticleSystem::AnimationTick(float frameDt) {
    if (state_ == State::Stopped || state_ == State::Paused) return;
    // Time starts on the frame after Play, so the first step does not count time from before it.
    if (state_ == State::Playing && startFrame_ == Time::frameCount()) return;
    const double dt = static_cast<double>(frameDt) * simulationSpeed;
    Simulate(dt);
    if (state_ == State::Stopping) {
        if (particles_.empty()) state_ = State::Stopped;
        return;
    }
    const double before = time_ - startDelay;
    time_ += dt;
    const double now = time_ - startDelay;
    if (now >= -kEps && duration > 0) {
        // Bursts at the start of each cycle, then the steady rate.
        const long cycle = looping ? static_cast<long>(std::floor((now + kEps) / duration)) : 0;
        // A frame that spans several loops gives one burst. The last test lets a system that plays
        // once still burst when a single long frame steps over its whole duration.
        if (cycle > burstCycle_ && (looping || now < duration - kEps || burstCycle_ < 0)) {
            burstCycle_ = cycle;
            Emit(burstCount);
        }
        const double emitEnd = looping ? now : std::min<double>(now, duration);
        // Counts just the part of the frame inside the emission window.
        const double span = std::max(0.0, emitEnd - std::max(0.0, before));
        emitCarry_ += span * rateOverTime;
        // The fraction is carried over: at rate 10 and steps of 0.04 s the carry goes 0.4, 0.8,
        // 1.2, then one particle is emitted and 0.2 stays.
        const int n = static_cast<int>(emitCarry_);
        emitCarry_ -= n;
        Emit(n);
    }
    // Played once: done when emission is over and the last particle has gone.
    if (!looping && now + kEps >= duration && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::OnEnable() {
    World::Get().GetService<AnimationSystem>().Add(this, this);
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    World::Get().GetService<AnimationSystem>().Remove(this);
    // Switched off, a system stops and its particles vanish with it.
    particles_.clear();
    state_ = State::Stopped;
}

void ParticleSystem::Fields(FieldList<ParticleSystem>& f) {
    using P = ParticleSystem;
    EW_FIELDS(f, P, duration, looping, playOnAwake, startDelay, startLifetime, startSpeed, startSize,
              startColor, simulationSpeed, useUnscaledTime, rateOverTime, burstCount, maxParticles, coneAngle,
              gravityModifier);
}

EW_COMPONENT(ParticleSystem);

}  // namespace eng
