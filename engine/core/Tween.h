#pragma once
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

enum class LoopType { Restart, Yoyo, Incremental };

// A value animated over time. Tweens are owned by the world's tween manager;
// keep a Ref<Tween> to reach one later. A tween whose target is destroyed is
// killed silently (no completion callback).
class Tween : public Object {
public:
    ~Tween() override = default;

    Tween* SetEase(Ease e) {
        ease_ = e;
        return this;
    }
    Tween* SetDelay(float seconds) {
        delay_ = seconds;
        return this;
    }
    // loops = -1 repeats for ever.
    Tween* SetLoops(int loops, LoopType type = LoopType::Restart) {
        loops_ = loops;
        loopType_ = type;
        return this;
    }
    // true: runs on unscaled time, so it moves while the game is paused.
    Tween* SetUpdate(bool unscaled) {
        unscaled_ = unscaled;
        return this;
    }
    Tween* SetAutoKill(bool on) {
        autoKill_ = on;
        return this;
    }
    Tween* SetTarget(Object* target);
    Tween* OnStart(std::function<void()> f) {
        onStart_ = std::move(f);
        return this;
    }
    Tween* OnUpdate(std::function<void()> f) {
        onUpdate_ = std::move(f);
        return this;
    }
    Tween* OnComplete(std::function<void()> f) {
        onComplete_ = std::move(f);
        return this;
    }
    Tween* OnKill(std::function<void()> f) {
        onKill_ = std::move(f);
        return this;
    }

    // Kill removes the tween at once; with complete it first jumps to the end
    // and runs the completion callback.
    void Kill(bool complete = false);
    void Complete();
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    void Restart();

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && !paused_ && !completed_; }
    bool IsComplete() const { return completed_; }
    bool unscaled() const { return unscaled_; }
    float duration() const { return duration_; }
    // Delay plus every loop; infinite loops count once.
    float FullDuration() const;
    float elapsed() const { return elapsed_; }
    bool HasTarget() const { return hasTarget_; }
    bool TargetAlive() const { return !hasTarget_ || Object::IsLive(targetSlot_, targetGen_); }
    bool IsTargetOf(const Object* o) const {
        return hasTarget_ && o && o->slot() == targetSlot_ && o->generation() == targetGen_;
    }

    // Moves the tween to a total elapsed time (delay included) and applies it.
    void Goto(float t);
    void Advance(float dt) { Goto(elapsed_ + dt); }

protected:
    explicit Tween(float duration) : duration_(duration) {}
    // Reads the start value when the tween first starts (after its delay).
    virtual void Capture() {}
    // Applies eased progress; loop is the index of the current loop.
    LoopType loopType() const { return loopType_; }
    virtual void Apply(float eased, float raw, int loop) = 0;
    virtual void OnRewind() {}

    Ease ease_ = kDefaultEase;

private:
    friend class TweenManager;
    friend class Sequence;
    float duration_;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool autoKill_ = true;
    bool paused_ = false;
    bool started_ = false;
    bool captured_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool inSequence_ = false;
    bool hasTarget_ = false;
    std::uint32_t targetSlot_ = 0, targetGen_ = 0;
    float elapsed_ = 0;
    std::function<void()> onStart_, onUpdate_, onComplete_, onKill_;
};

// A value tween over any type with a getter and a setter.
template <class T>
class ValueTween final : public Tween {
public:
    ValueTween(std::function<T()> get, std::function<void(const T&)> set, T end, float duration)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}

protected:
    void Capture() override { start_ = get_(); }
    void Apply(float eased, float, int loop) override {
        // Incremental loops carry on from where the last one ended.
        const T change = end_ - start_;
        set_(Lerp(start_, change, eased, loopType() == LoopType::Incremental ? loop : 0));
    }

private:
    static T Lerp(const T& a, const T& change, float e, int loop) {
        if constexpr (std::is_same_v<T, int>) {
            return static_cast<int>(std::nearbyint(
                static_cast<double>(a) + static_cast<double>(change) * (e + static_cast<float>(loop))));
        } else {
            return a + change * (e + static_cast<float>(loop));
        }
    }
    std::function<T()> get_;
    std::function<void(const T&)> set_;
    T start_{};
    T end_;
};

// A tween driven by a function of progress (shakes, punches, jumps).
class FunctionTween final : public Tween {
public:
    using CaptureFn = std::function<void()>;
    using ApplyFn = std::function<void(float eased, float raw)>;
    FunctionTween(float duration, CaptureFn capture, ApplyFn apply)
        : Tween(duration), capture_(std::move(capture)), apply_(std::move(apply)) {}

protected:
    void Capture() override {
        if (capture_) capture_();
    }
    void Apply(float eased, float raw, int) override { apply_(eased, raw); }

private:
    CaptureFn capture_;
    ApplyFn apply_;
};

// Tweens and callbacks placed on one time line.
class Sequence final : public Tween {
public:
    Sequence() : Tween(0) { ease_ = Ease::Linear; }
    Sequence* Append(Tween* t);
    Sequence* Join(Tween* t);
    Sequence* Insert(float atTime, Tween* t);
    Sequence* Prepend(Tween* t);
    Sequence* AppendInterval(float seconds);
    Sequence* AppendCallback(std::function<void()> f);
    Sequence* InsertCallback(float atTime, std::function<void()> f);

protected:
    void Apply(float eased, float raw, int loop) override;
    void OnRewind() override;

private:
    struct Item {
        float at = 0;
        std::unique_ptr<Tween> tween;  // null for a callback
        std::function<void()> callback;
        bool fired = false;
    };
    Sequence* Place(float at, Tween* t);
    std::vector<Item> items_;
    float lastStart_ = 0;
    int lastLoop_ = 0;
};

}  // namespace eng
