#pragma once
#include <memory>
#include <vector>

#include "engine/core/Tween.h"

namespace eng {

// Owns and steps every live tween (update-method pattern over a flat list).
class TweenManager {
public:
    template <class T, class... Args>
    T* Make(Args&&... args) {
        auto t = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = t.get();
        list_.push_back(std::move(t));
        return raw;
    }
    // Takes a tween out of the top-level list (it joins a sequence).
    std::unique_ptr<Tween> Adopt(Tween* t);
    void Step(float scaledDt, float unscaledDt);
    // Kills the tweens whose target is this object; returns how many.
    int KillTarget(const Object* target, bool complete = false);
    bool IsTweening(const Object* target) const;
    void KillAll();
    int count() const;

private:
    void Compact();
    std::vector<std::unique_ptr<Tween>> list_;
    int stepping_ = 0;
};

// Shortcuts for the common tweens. Each returns the new tween for chaining.
class Transform;
namespace Tweens {
Tween* To(std::function<float()> get, std::function<void(const float&)> set, float end, float duration);
Tween* To(std::function<int()> get, std::function<void(const int&)> set, int end, float duration);
Tween* To(std::function<Vec2()> get, std::function<void(const Vec2&)> set, Vec2 end, float duration);
Tween* To(std::function<Vec3()> get, std::function<void(const Vec3&)> set, Vec3 end, float duration);
Tween* To(std::function<Vec4()> get, std::function<void(const Vec4&)> set, Vec4 end, float duration);
Tween* ToColor(std::function<Color()> get, std::function<void(const Color&)> set, Color end, float duration);
Tween* Function(float duration, FunctionTween::CaptureFn capture, FunctionTween::ApplyFn apply);
Sequence* NewSequence();
// Runs f after a delay in game seconds (or real ones with SetUpdate(true)).
Tween* DelayedCall(float delay, std::function<void()> f);

Tween* Move(Transform& t, Vec3 to, float duration);
Tween* MoveX(Transform& t, float to, float duration);
Tween* MoveY(Transform& t, float to, float duration);
Tween* MoveZ(Transform& t, float to, float duration);
Tween* LocalMove(Transform& t, Vec3 to, float duration);
Tween* LocalMoveX(Transform& t, float to, float duration);
Tween* LocalMoveY(Transform& t, float to, float duration);
Tween* LocalMoveZ(Transform& t, float to, float duration);
Tween* Scale(Transform& t, Vec3 to, float duration);
Tween* Scale(Transform& t, float to, float duration);
Tween* ScaleX(Transform& t, float to, float duration);
Tween* ScaleY(Transform& t, float to, float duration);
// Shortest-path rotations to Euler angles.
Tween* Rotate(Transform& t, Vec3 toEuler, float duration);
Tween* LocalRotate(Transform& t, Vec3 toEuler, float duration);
// Adds Euler degrees to the local rotation (spins past 360, loops incrementally).
Tween* LocalRotateBy(Transform& t, Vec3 byEuler, float duration);
// Moves away from the start and springs back; vibrato is the number of swings.
Tween* PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween* PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween* PunchRotation(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
// Random offsets around the start, vibrato per second, fading out if asked.
Tween* ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                     bool fadeOut = true);
Tween* ShakeRotation(Transform& t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                     bool fadeOut = true);
Tween* ShakeScale(Transform& t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                  bool fadeOut = true);
// Moves to a world point in numJumps hops of the given height.
Tween* Jump(Transform& t, Vec3 to, float power, int numJumps, float duration);
Tween* LocalJump(Transform& t, Vec3 to, float power, int numJumps, float duration);

int Kill(const Object* target, bool complete = false);
bool IsTweening(const Object* target);
}  // namespace Tweens

}  // namespace eng
