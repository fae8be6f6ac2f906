/*
 * Builds ready-made tweens for plain values, transforms and delayed calls. Each one is made in the
 * current world's tween manager, which owns it, so a World must exist first. The transform helpers
 * capture a raw Transform pointer, and the target set by OnTransform is what stops their lambdas
 * from running once the object is gone. Start values are read when a tween first starts, not when
 * it is built; function tweens keep them in a shared_ptr that the capture and apply lambdas both
 * hold.
 */
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"

namespace eng::Tweens {
namespace {
TweenManager& M() {
    return World::Get().tweens();
}

template <class T>
Tween* MakeValue(std::function<T()> get, std::function<void(const T&)> set, T end, float duration) {
    return M().Make<ValueTween<T>>(std::move(get), std::move(set), end, duration);
}

// The target is the game object, so Kill and IsTweening find these tweens by the game object.
Tween* OnTransform(Transform& t, Tween* tw) {
    return tw->SetTarget(t.gameObject());
}

// Damped swing that starts and ends at zero; elasticity scales the swings back
// past the start.
float PunchCurve(float raw, int vibrato, float elasticity) {
    // vibrato counts half waves, so a whole number of them ends at zero. With vibrato 2 and
    // elasticity 1, raw 0.25 gives 1 * 0.75 = 0.75 and raw 0.75 gives -1 * 0.25 = -0.25.
    float s = std::sin(raw * 3.14159265f * static_cast<float>(std::max(vibrato, 1)));
    if (s < 0) s *= elasticity;
    return s * (1 - raw);
}

// A shake is a chain of random points, vibrato per second, ending at zero.
struct ShakePath {
    // Evenly spaced over the tween. MakeShake puts a zero at both ends, so the shaken value leaves
    // from its start and comes back to it.
    std::vector<Vec3> points;
    Vec3 At(float raw) const {
        // Also guards the unsigned size() - 2 below, which would wrap round.
        if (points.size() < 2) return Vec3(0);
        const float f = raw * static_cast<float>(points.size() - 1);
        // Clamped so that i + 1 stays in range at raw 1. With 5 points, raw 0.6 gives f 2.4, so
        // 0.4 of the way from point 2 to point 3; raw 1 gives i 3 and u 1, the last point.
        const size_t i = std::min(static_cast<size_t>(f), points.size() - 2);
        const float u = f - static_cast<float>(i);
        return points[i] + (points[i + 1] - points[i]) * u;
    }
};

// The path is drawn once, when the tween is built, so loops and restarts replay the same shake.
std::shared_ptr<ShakePath> MakeShake(float duration, Vec3 strength, int vibrato, float randomness,
                                     bool fadeOut) {
    auto path = std::make_shared<ShakePath>();
    // The number of segments: vibrato 10 over 0.5 seconds gives 5, which makes 4 random points
    // between the two zeros. The minimum of 2 leaves at least one random point even for a very
    // short shake.
    const int n = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    path->points.push_back(Vec3(0));
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 1; i < n; ++i) {
        // With n = 5 the random points are scaled by 0.8, 0.6, 0.4 and 0.2.
        const float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(n) : 1;
        // Each step turns away from the last by about half a turn, give or take randomness.
        angle += 180 + Random::Range(-randomness, randomness);
        const float a = glm::radians(angle);
        // randomness also bounds the lean out of the XY plane. At 0 there is no lean and each step
        // simply reverses the last one.
        const float tilt = glm::radians(Random::Range(-randomness, randomness));
        // A unit vector, scaled per axis by strength below, so an axis with zero strength stays
        // still.
        Vec3 dir(std::cos(a) * std::cos(tilt), std::sin(a) * std::cos(tilt), std::sin(tilt));
        path->points.push_back(dir * strength * fade);
    }
    path->points.push_back(Vec3(0));
    return path;
}

Tween* Shake(Transform& t, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut,
             std::function<Vec3()> get, std::function<void(const Vec3&)> set) {
    auto path = MakeShake(duration, strength, vibrato, randomness, fadeOut);
    // Shared because the two lambdas are stored separately and outlive this call, yet must see the
    // same start value.
    auto start = std::make_shared<Vec3>();
    // The offset is added to the captured start, not to the current value, so offsets do not pile
    // up from frame to frame. Only raw is used, so another ease set by the caller changes nothing.
    Tween* tw = Function(
        duration, [get, start] { *start = get(); },
        [set, start, path](float, float raw) { set(*start + path->At(raw)); });
    tw->SetEase(Ease::Linear);
    return OnTransform(t, tw);
}

// Built like Shake, with a computed curve in place of random points. The factor 1 - raw is zero at
// the end, which puts the value back on its start.
Tween* Punch(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity,
             std::function<Vec3()> get, std::function<void(const Vec3&)> set) {
    auto start = std::make_shared<Vec3>();
    Tween* tw = Function(
        duration, [get, start] { *start = get(); },
        [set, start, punch, vibrato, elasticity](float, float raw) {
            set(*start + punch * PunchCurve(raw, vibrato, elasticity));
        });
    tw->SetEase(Ease::Linear);
    return OnTransform(t, tw);
}

Tween* JumpWith(Transform& t, Vec3 to, float power, int numJumps, float duration, std::function<Vec3()> get,
                std::function<void(const Vec3&)> set) {
    auto start = std::make_shared<Vec3>();
    const int hops = std::max(numJumps, 1);
    Tween* tw = Function(
        duration, [get, start] { *start = get(); },
        [set, start, to, power, hops](float eased, float raw) {
            // Travel follows the ease while the hops follow raw time, so an ease changes the speed
            // along the line but not the rhythm of the hops.
            Vec3 p = *start + (to - *start) * eased;
            const float hop = raw * static_cast<float>(hops);
            // The fraction of hop runs from 0 to 1 within each hop. With 2 hops, raw 0.25 gives
            // hop 0.5 and the full height; raw 0.5 gives hop 1, fraction 0, back on the line.
            p.y += power * std::sin(3.14159265f * (hop - std::floor(hop)));
            // Lands on the exact target, whatever rounding or easing did to p.
            if (raw >= 1) p = to;
            set(p);
        });
    tw->SetEase(Ease::Linear);
    return OnTransform(t, tw);
}
}  // namespace

Tween* To(std::function<float()> g, std::function<void(const float&)> s, float e, float d) {
    return MakeValue<float>(g, s, e, d);
}
Tween* To(std::function<int()> g, std::function<void(const int&)> s, int e, float d) {
    return MakeValue<int>(g, s, e, d);
}
Tween* To(std::function<Vec2()> g, std::function<void(const Vec2&)> s, Vec2 e, float d) {
    return MakeValue<Vec2>(g, s, e, d);
}
Tween* To(std::function<Vec3()> g, std::function<void(const Vec3&)> s, Vec3 e, float d) {
    return MakeValue<Vec3>(g, s, e, d);
}
Tween* To(std::function<Vec4()> g, std::function<void(const Vec4&)> s, Vec4 e, float d) {
    return MakeValue<Vec4>(g, s, e, d);
}

// Runs as a Vec4 tween, so the four channels, alpha included, are interpolated separately. get is
// called once, at the first start; set is called on each update.
Tween* ToColor(std::function<Color()> get, std::function<void(const Color&)> set, Color end, float duration) {
    return MakeValue<Vec4>(
        [get] {
            Color c = get();
            return Vec4(c.r, c.g, c.b, c.a);
        },
        [set](const Vec4& v) {
            set(Color{v.x, v.y, v.z, v.w});
        },
        Vec4(end.r, end.g, end.b, end.a), duration);
}

// capture may be null, as FunctionTween tests it first. apply is called without a test, so it must
// hold a function.
Tween* Function(float duration, FunctionTween::CaptureFn capture, FunctionTween::ApplyFn apply) {
    return M().Make<FunctionTween>(duration, std::move(capture), std::move(apply));
}

Sequence* NewSequence() {
    return M().Make<Sequence>();
}

// A tween of zero length finishes on the first update after its delay, and the completion callback
// is the call itself. Killing it earlier drops the call, while Kill(true) makes it at once.
Tween* DelayedCall(float delay, std::function<void()> f) {
    return Function(0, nullptr, [](float, float) {})->SetDelay(delay)->OnComplete(std::move(f));
}

Tween* Move(Transform& t, Vec3 to, float d) {
    Transform* p = &t;
    return OnTransform(t,
                       To([p] { return p->position(); }, [p](const Vec3& v) { p->SetPosition(v); }, to, d));
}
Tween* LocalMove(Transform& t, Vec3 to, float d) {
    Transform* p = &t;
    return OnTransform(
        t, To([p] { return p->localPosition(); }, [p](const Vec3& v) { p->SetLocalPosition(v); }, to, d));
}

namespace {
Tween* Axis(Transform& t, int axis, float to, float d, bool local) {
    Transform* p = &t;
    return OnTransform(t, To([p, axis, local] { return (local ? p->localPosition() : p->position())[axis]; },
                             [p, axis, local](const float& v) {
                                 // Reads the whole vector back on each update and replaces one
                                 // component, so MoveX and MoveY can run together on one transform
                                 // without undoing each other.
                                 Vec3 q = local ? p->localPosition() : p->position();
                                 q[axis] = v;
                                 local ? p->SetLocalPosition(q) : p->SetPosition(q);
                             },
                             to, d));
}
Tween* ScaleAxis(Transform& t, int axis, float to, float d) {
    Transform* p = &t;
    return OnTransform(t, To([p, axis] { return p->localScale()[axis]; },
                             [p, axis](const float& v) {
                                 // Read afresh for the same reason as in Axis: ScaleX and ScaleY
                                 // may overlap.
                                 Vec3 q = p->localScale();
                                 q[axis] = v;
                                 p->SetLocalScale(q);
                             },
                             to, d));
}
Tween* Slerp(Transform& t, Vec3 toEuler, float d, bool local) {
    Transform* p = &t;
    auto from = std::make_shared<Quat>();
    // The end rotation is fixed when the tween is built; the start is read when it first runs.
    const Quat to = EulerToQuat(toEuler);
    Tween* tw = Function(
        d, [p, from, local] { *from = local ? p->localRotation() : p->rotation(); },
        [p, from, to, local](float eased, float) {
            // glm::slerp takes the shorter arc, so a target 270 degrees away about one axis is
            // reached by turning 90 degrees the other way.
            const Quat q = glm::slerp(*from, to, eased);
            local ? p->SetLocalRotation(q) : p->SetRotation(q);
        });
    return OnTransform(t, tw);
}
}  // namespace

Tween* MoveX(Transform& t, float to, float d) {
    return Axis(t, 0, to, d, false);
}
Tween* MoveY(Transform& t, float to, float d) {
    return Axis(t, 1, to, d, false);
}
Tween* MoveZ(Transform& t, float to, float d) {
    return Axis(t, 2, to, d, false);
}
Tween* LocalMoveX(Transform& t, float to, float d) {
    return Axis(t, 0, to, d, true);
}
Tween* LocalMoveY(Transform& t, float to, float d) {
    return Axis(t, 1, to, d, true);
}
Tween* LocalMoveZ(Transform& t, float to, float d) {
    return Axis(t, 2, to, d, true);
}

Tween* Scale(Transform& t, Vec3 to, float d) {
    Transform* p = &t;
    return OnTransform(
        t, To([p] { return p->localScale(); }, [p](const Vec3& v) { p->SetLocalScale(v); }, to, d));
}
Tween* Scale(Transform& t, float to, float d) {
    return Scale(t, Vec3(to), d);
}
Tween* ScaleX(Transform& t, float to, float d) {
    return ScaleAxis(t, 0, to, d);
}
Tween* ScaleY(Transform& t, float to, float d) {
    return ScaleAxis(t, 1, to, d);
}

Tween* Rotate(Transform& t, Vec3 e, float d) {
    return Slerp(t, e, d, false);
}
Tween* LocalRotate(Transform& t, Vec3 e, float d) {
    return Slerp(t, e, d, true);
}

// Scales the Euler angles before turning them into a quaternion, which is what allows more than a
// full turn: 720 degrees at eased 0.25 is a rotation of 180. Slerp between two end rotations could
// not tell 720 from 0.
Tween* LocalRotateBy(Transform& t, Vec3 by, float d) {
    Transform* p = &t;
    auto from = std::make_shared<Quat>();
    Tween* tw = Function(
        d, [p, from] { *from = p->localRotation(); },
        [p, from, by](float eased, float) { p->SetLocalRotation(*from * EulerToQuat(by * eased)); });
    return OnTransform(t, tw);
}

Tween* PunchPosition(Transform& t, Vec3 punch, float d, int vib, float el) {
    Transform* p = &t;
    return Punch(
        t, punch, d, vib, el, [p] { return p->localPosition(); },
        [p](const Vec3& v) { p->SetLocalPosition(v); });
}
// The punch is added to the scale, not multiplied by it. With scale 1, punch 0.2 and vibrato 10,
// raw 0.05 gives 1 + 0.2 * 0.95 = 1.19.
Tween* PunchScale(Transform& t, Vec3 punch, float d, int vib, float el) {
    Transform* p = &t;
    return Punch(
        t, punch, d, vib, el, [p] { return p->localScale(); }, [p](const Vec3& v) { p->SetLocalScale(v); });
}
Tween* PunchRotation(Transform& t, Vec3 punch, float d, int vib, float el) {
    Transform* p = &t;
    // Holds the real starting rotation. The getter stores it here and reports zero, so Punch works
    // on a pure Euler offset around zero, and the setter applies that offset on top of the stored
    // rotation.
    auto base = std::make_shared<Quat>();
    return Punch(
        t, punch, d, vib, el,
        [p, base] {
            *base = p->localRotation();
            return Vec3(0);
        },
        [p, base](const Vec3& v) { p->SetLocalRotation(*base * EulerToQuat(v)); });
}

Tween* ShakePosition(Transform& t, float d, Vec3 s, int vib, float rnd, bool fade) {
    Transform* p = &t;
    return Shake(
        t, d, s, vib, rnd, fade, [p] { return p->localPosition(); },
        [p](const Vec3& v) { p->SetLocalPosition(v); });
}
Tween* ShakeScale(Transform& t, float d, Vec3 s, int vib, float rnd, bool fade) {
    Transform* p = &t;
    return Shake(
        t, d, s, vib, rnd, fade, [p] { return p->localScale(); },
        [p](const Vec3& v) { p->SetLocalScale(v); });
}
Tween* ShakeRotation(Transform& t, float d, Vec3 s, int vib, float rnd, bool fade) {
    Transform* p = &t;
    // The same arrangement as in PunchRotation: the shake moves an Euler offset around zero, and
    // the last point, zero, restores the stored rotation.
    auto base = std::make_shared<Quat>();
    return Shake(
        t, d, s, vib, rnd, fade,
        [p, base] {
            *base = p->localRotation();
            return Vec3(0);
        },
        [p, base](const Vec3& v) { p->SetLocalRotation(*base * EulerToQuat(v)); });
}

Tween* Jump(Transform& t, Vec3 to, float power, int n, float d) {
    Transform* p = &t;
    return JumpWith(
        t, to, power, n, d, [p] { return p->position(); }, [p](const Vec3& v) { p->SetPosition(v); });
}
Tween* LocalJump(Transform& t, Vec3 to, float power, int n, float d) {
    Transform* p = &t;
    return JumpWith(
        t, to, power, n, d, [p] { return p->localPosition(); },
        [p](const Vec3& v) { p->SetLocalPosition(v); });
}

// A null target matches nothing and gives 0.
int Kill(const Object* target, bool complete) {
    return M().KillTarget(target, complete);
}
bool IsTweening(const Object* target) {
    return M().IsTweening(target);
}

}  // namespace eng::Tweens
