/*
 * Poses a gun's parts on each late update from the name and normalised time of the animator's
 * current state. Dip and Kick turn these into two numbers, and OnLateUpdate turns the numbers into
 * a tilt, a drop and a push back. The result is applied to rest poses captured once, so offsets do
 * not pile up from frame to frame.
 */
#include "game/battle/player/GunPoser.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"

void GunPoser::Fields(eng::FieldList<GunPoser>& f) {
    EW_FIELDS(f, GunPoser, dipDegrees, dipDrop, lowerDrop, kick);
}
EW_COMPONENT(GunPoser);

namespace {
// Up over the first fifth, held, down over the last fifth.
float Hump(float t) {
    // At 0.1 the result is 0.5, at 0.5 it is 1, and at 0.9 it is back to about 0.5.
    t = std::clamp(t, 0.0f, 1.0f);
    if (t < 0.2f) return t / 0.2f;
    if (t > 0.8f) return (1 - t) / 0.2f;
    return 1;
}
}  // namespace

float GunPoser::Dip(const std::string& state, float t) {
    if (state == "Huandan" || state == "HuandanStart" || state == "HuandanEnd") return Hump(t);
    if (state == "Fangxiaqiang") return std::clamp(t, 0.0f, 1.0f) * 2;  // down and out of view
    if (state == "Taiqiqiang") return (1 - std::clamp(t, 0.0f, 1.0f)) * 2;
    return 0;
}

float GunPoser::Kick(const std::string& state, float t) {
    return state == "Kaiqiangdanfa" ? 1 - std::clamp(t, 0.0f, 1.0f) : 0;
}

void GunPoser::OnLateUpdate() {
    auto* anim = gameObject()->GetComponent<eng::Animator>();
    if (!anim) return;
    eng::Transform& root = transform();
    if (!captured_) {
        for (int i = 0; i < root.childCount(); ++i) {
            eng::Transform* c = root.GetChild(i);
            rest_.push_back({c->gameObject(), c->localPosition(), c->localRotation()});
        }
        captured_ = true;
    }
    const eng::Animator::StateInfo info = anim->GetCurrentAnimatorStateInfo();
    const float dip = Dip(info.name, info.normalizedTime);
    const float k = Kick(info.name, info.normalizedTime);
    // Beyond 1 the dip only sinks further (a gun going down or coming up).
    const float tilt = std::min(dip, 1.0f) * dipDegrees;
    // With the default fields a dip of 1.5 gives 0.12 + 0.5 * 0.45 = 0.345.
    const float drop = std::min(dip, 1.0f) * dipDrop + std::max(dip - 1, 0.0f) * lowerDrop;
    const eng::Quat q = eng::EulerToQuat(eng::Vec3(tilt, 0, 0));
    const eng::Vec3 offset(0, -drop, -k * kick);
    for (const Rest& r : rest_)
        if (eng::GameObject* g = r.part.get()) {
            // Turning the position as well as the rotation swings the parts together about the
            // root's origin.
            g->transform().SetLocalPosition(q * r.pos + offset);
            g->transform().SetLocalRotation(q * r.rot);
        }
}
