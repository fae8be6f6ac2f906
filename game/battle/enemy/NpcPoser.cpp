/*
 * Shows the clip an enemy is playing by bending its skeleton. After each frame's updates the
 * current clip name and time are looked up, turned into a target pose, mixed with a flinch if the
 * enemy was just hurt, and eased into the pose held from the frame before. That held pose is then
 * written to the bones as offsets from the rest pose, which has to be recorded before the first
 * write. The pose builders are pure functions of clip and time; what lasts between frames is the
 * held pose, the last clip seen, the last health and the role already dressed.
 */
#include "game/battle/enemy/NpcPoser.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/enemy/Npc.h"

void NpcPoser::Fields(eng::FieldList<NpcPoser>& f) {
    EW_FIELDS(f, NpcPoser, shieldUniform, rocketUniform, sniperUniform, blend);
}
EW_COMPONENT(NpcPoser);

namespace {

constexpr float kPi = 3.14159265f;
// Standing hips are this high; lying, the hips rest this far above the ground.
constexpr float kHipHeight = 0.92f;
constexpr float kLyingHips = 0.15f;

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}
// Eases in and out: 0.25 gives about 0.16 and 0.5 gives 0.5. Times past either end hold at 0 or 1,
// so callers may pass an unclamped fraction.
float Smooth(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}
// 0 → 1 → 0 over the clip.
float Hump(float t) {
    return std::sin(kPi * Clamp01(t));
}
// Looping clips count past 1, so 2.25 becomes 0.25; floor also keeps a negative time in range,
// -0.25 becoming 0.75.
float Phase(float t) {
    return t - std::floor(t);
}
bool Has(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

// The left thigh and knee angles are equal and cancel out, which leaves that shin upright; the
// right leg folds back under the body.
NpcPose Kneel() {
    NpcPose p;
    p.lift = -0.47f;
    p.thighL = 85;
    p.kneeL = 85;
    p.thighR = -8;
    p.kneeR = 95;
    p.spinePitch = 8;
    return p;
}

// One clip length is one full cycle of two steps. With the run's values, t = 0 has the legs level,
// the left knee at 68 and the hips 0.05 down; t = 0.25 has the left thigh 40 forward, its knee at
// 8 and the hips back up.
NpcPose Stride(float t, float swing, float knee, float lean, float arms, float bob) {
    const float a = 2 * kPi * Phase(t);
    NpcPose p;
    p.thighL = swing * std::sin(a);
    p.thighR = -p.thighL;
    // A knee bends as its leg swings through, and stays a little bent.
    p.kneeL = 8 + knee * std::max(0.0f, std::cos(a));
    p.kneeR = 8 + knee * std::max(0.0f, -std::cos(a));
    p.lift = -bob * std::fabs(std::cos(a));
    p.spinePitch = lean;
    p.armsPitch = arms;
    return p;
}

// One step per clip: the right leg swings out in the first half, the left follows in the second.
// The time is clamped, not wrapped, so an overrunning clip ends with the legs together.
NpcPose SideStep(float t, float dir) {
    NpcPose p;
    const float s = std::sin(2 * kPi * Clamp01(t));
    p.sideR = dir * 16 * std::max(0.0f, s);
    p.sideL = dir * 16 * std::max(0.0f, -s);
    p.kneeL = p.kneeR = 10;
    p.lift = -0.03f * std::fabs(s);
    return p;
}

NpcPose Throw(float t) {
    NpcPose p;
    p.armsPitch = 35;  // the left arm hangs; the rifle is away
    // Wind up until 0.5, fling forward until 0.8, then hold. Both branches give -150 and -10 at
    // 0.5, so the arm does not jump between them.
    if (t < 0.5f) {
        const float w = Smooth(t / 0.5f);
        p.throwArm = -150 * w;
        p.spinePitch = -10 * w;
    } else {
        const float r = Smooth((t - 0.5f) / 0.3f);
        p.throwArm = -150 + 190 * r;
        p.spinePitch = -10 + 22 * r;
    }
    // At the top of the swing this makes -185; Apply adds the 35 back and the right arm ends at
    // -150.
    p.throwArm -= p.armsPitch;  // the throwing arm is not lowered with the other
    return p;
}

// The fall of a death clip: back, forward (knees first) or to a side.
NpcPose Fall(const std::string& clip, float t) {
    NpcPose p;
    // The body is down by 0.65 of the clip and lies still for the rest.
    const float f = Smooth(t / 0.65f);
    const float drop = -(kHipHeight - kLyingHips);
    p.armsPitch = 50 * f;
    if (clip == "Die2" || clip == "Die4" || clip == "dunpaidie") {
        // To the knees over the first part, then face down.
        const float knees = Smooth(t / 0.3f), over = Smooth((t - 0.25f) / 0.45f);
        // The factor (1 - over) fades the kneeling out as the tipping fades in. The two overlap
        // from 0.25 to 0.3, so the figure does not pause on its knees, and the hips go from about
        // -0.4 to the full -0.77.
        p.kneeL = p.kneeR = 90 * knees * (1 - over);
        p.thighL = p.thighR = 10 * knees * (1 - over);
        p.lift = -0.4f * knees * (1 - over) + drop * over;
        p.fallPitch = 90 * over;
        p.armsPitch = 60 * over;
        return p;
    }
    if (clip == "Die3" || clip == "Die5") {
        p.fallRoll = (clip == "Die3" ? 90.0f : -90.0f) * f;
        p.lift = drop * f;
        p.kneeL = 25 * Hump(f);
        return p;
    }
    // Backwards: the headshot throws the head back first; the stroke flings the arms up.
    p.fallPitch = -90 * f;
    p.lift = drop * f;
    p.kneeL = p.kneeR = 35 * Hump(f);
    // The head is fully back by 0.15, well before the body lands at 0.65.
    if (clip == "Baotousiwang") p.headPitch = -35 * Smooth(t / 0.15f);
    if (clip == "Death_From_Stroke_2") p.armsPitch = -70 * f;
    return p;
}

// The escorted figures' states: standing by, treating, lying hurt, defusing.
// They hold a pose for long, so they rest on the ground, not sunk into it.
NpcPose Escort(const std::string& state, float t) {
    const float a = 2 * kPi * Phase(t);
    NpcPose p;
    NpcPose kneel = Kneel();
    kneel.lift = -0.4f;
    if (state == "jiuzhi") {
        // Kneeling over the wounded man, pressing on his wound.
        p = kneel;
        // The sway uses whole multiples of a, so it meets itself when the phase wraps and the loop
        // shows no jerk.
        p.spinePitch = 32 + 4 * std::sin(2 * a);
        p.headPitch = 18;
        p.armsPitch = 42 + 6 * std::sin(2 * a);
        return p;
    }
    if (state == "tangzhe") {
        // On his back, knees up, breathing hard.
        p.fallPitch = -90;
        // Comes to -0.64: the hips stay 0.13 higher than those of a fallen soldier.
        p.lift = -(kHipHeight - kLyingHips) + 0.13f;
        p.thighL = 35;
        p.kneeL = 60;
        p.thighR = 8;
        p.kneeR = 14;
        p.armsPitch = 78;
        p.spinePitch = -2 * std::sin(a);
        p.headPitch = 10 + 4 * std::sin(a);
        return p;
    }
    if (state == "chaibao") {
        // Kneeling at the bomb, hands on its wires.
        p = kneel;
        p.spinePitch = 26;
        p.headPitch = 22;
        p.armsPitch = 30;
        p.throwArm = 4 * std::sin(3 * a);
        return p;
    }
    p.armsPitch = 72;  // standing by, arms at the sides
    p.spinePitch = 1.5f * std::sin(a);
    return p;
}

// Exact names only: "Idle" is an escort state, while the soldiers' "Idel" falls through to the
// aiming stance.
bool IsEscortState(const std::string& s) {
    return s == "Idle" || s == "jiuzhi" || s == "tangzhe" || s == "chaibao";
}

// Matches by substring, so a new clip with "Die" or "die" anywhere in its name is treated as a
// death and gets no flinch.
bool IsDeath(const std::string& c) {
    return Has(c, "Die") || Has(c, "die") || c == "Death_From_Stroke_2" || c == "Baotousiwang";
}

}  // namespace

// Each joint is mixed on its own. A field added to NpcPose needs a line here too, or it drops to
// its default on the way to the bones.
NpcPose NpcPose::Lerp(const NpcPose& a, const NpcPose& b, float t) {
    auto l = [t](float x, float y) { return x + (y - x) * t; };
    NpcPose p;
    p.lift = l(a.lift, b.lift);
    p.fallPitch = l(a.fallPitch, b.fallPitch);
    p.fallRoll = l(a.fallRoll, b.fallRoll);
    p.spinePitch = l(a.spinePitch, b.spinePitch);
    p.headPitch = l(a.headPitch, b.headPitch);
    p.armsPitch = l(a.armsPitch, b.armsPitch);
    p.throwArm = l(a.throwArm, b.throwArm);
    p.thighL = l(a.thighL, b.thighL);
    p.thighR = l(a.thighR, b.thighR);
    p.kneeL = l(a.kneeL, b.kneeL);
    p.kneeR = l(a.kneeR, b.kneeR);
    p.sideL = l(a.sideL, b.sideL);
    p.sideR = l(a.sideR, b.sideR);
    return p;
}

// Escort states and deaths are tested first; a name that matches nothing gets the breathing aim
// stance, so unknown clips still show a sound figure.
NpcPose NpcPoser::PoseFor(const std::string& clip, float t) {
    if (IsEscortState(clip)) return Escort(clip, t);
    if (IsDeath(clip)) return Fall(clip, t);
    if (clip == "Run") return Stride(t, 40, 60, 14, 35, 0.05f);
    if (clip == "Walk" || clip == "dunpaiMove" || clip == "huojianmove")
        return Stride(t, 24, 32, 4, 25, 0.025f);
    if (clip == "Walk_R") return SideStep(t, 1);
    if (clip == "Walk_L") return SideStep(t, -1);
    if (clip == "Jump" || clip == "Jumpxh") {
        NpcPose p;
        // Zero at both ends and 1 halfway, so the jump leaves from and lands in a straight-legged
        // stance.
        const float h = Hump(t);
        p.lift = 0.35f * h;
        p.thighL = p.thighR = 40 * h;
        p.kneeL = p.kneeR = 70 * h;
        p.armsPitch = 20;
        return p;
    }
    if (clip == "squat") return Kneel();
    if (clip == "Idelsquat") return NpcPose::Lerp(NpcPose{}, Kneel(), Smooth(t));
    // The crouch played the other way: kneeling at 0, standing at 1.
    if (clip == "dunxiazhanqi") return NpcPose::Lerp(Kneel(), NpcPose{}, Smooth(t));
    if (clip == "Hit") return Flinch(Hump(t));
    if (clip == "ShouLei") return Throw(t);
    // Standing and aiming (Idel, Attack and the carriers' stands): a slow breath.
    NpcPose p;
    p.spinePitch = 1.5f * std::sin(2 * kPi * Phase(t));
    return p;
}

NpcPose NpcPoser::Flinch(float k) {
    NpcPose p;
    p.spinePitch = -14 * k;
    p.headPitch = -20 * k;
    p.armsPitch = 14 * k;
    p.lift = -0.04f * k;
    p.kneeL = p.kneeR = 12 * k;
    return p;
}

// Records the rest pose, so it must run before any bone is written. One missing bone fails the
// whole capture, and the poser then switches itself off.
bool NpcPoser::Capture() {
    // The order must match BoneId, since the index into this table is also the index into bones_.
    static const char* kNames[kBoneCount] = {
        "Bip001",         "Bip001 Spine",   "Bip001 Head",   "Bip001 R UpperArm", "Bip001 L UpperArm",
        "Bip001 L Thigh", "Bip001 R Thigh", "Bip001 L Calf", "Bip001 R Calf"};
    eng::Transform& root = transform();
    for (int i = 0; i < kBoneCount; ++i) {
        eng::Transform* t = root.FindDeep(kNames[i]);
        if (!t) return false;
        bones_[i] = {t->gameObject(), t->localPosition(), t->localRotation()};
    }
    headBone_ = bones_[kHead].node;
    npc_ = gameObject()->GetComponent<Npc>();
    animation_ = gameObject()->GetComponent<eng::Animation>();
    animator_ = gameObject()->GetComponent<eng::Animator>();
    if (eng::Transform* h = root.Find("Head")) {
        head_ = h->gameObject();
        eng::Transform& hb = headBone_->transform();
        // The separate head's place and turn are stored in the head bone's own space, so
        // FollowHead can rebuild them wherever the bone goes. A figure without that node skips
        // this.
        headOffset_ = hb.InverseTransformPoint(h->position());
        headTurn_ = glm::inverse(hb.rotation()) * h->rotation();
    }
    return true;
}

std::string NpcPoser::PlayingClip(float& t) {
    if (eng::Animation* anim = animation_.get()) {
        // The heaviest enabled state wins, the first one on a tie. The Animator is asked only when
        // the Animation has nothing enabled.
        const eng::AnimationState* best = nullptr;
        for (const auto& s : anim->states())
            if (s->enabled() && (!best || s->weight > best->weight)) best = s.get();
        if (best) {
            lastClip_ = best->name();
            lastTime_ = best->normalizedTime();
            lastLoops_ = best->wrapMode == eng::WrapMode::Loop || best->wrapMode == eng::WrapMode::PingPong;
            t = lastTime_;
            return lastClip_;
        }
    }
    if (eng::Animator* a = animator_.get()) {
        const eng::Animator::StateInfo s = a->GetCurrentAnimatorStateInfo();
        if (!s.name.empty()) {
            lastClip_ = s.name;
            lastTime_ = s.normalizedTime;
            lastLoops_ = s.loop;
            t = lastTime_;
            return lastClip_;
        }
    }
    // Between clips the last one holds: a clip that ran out holds its end.
    t = lastLoops_ ? lastTime_ : 1.0f;
    return lastClip_;
}

void NpcPoser::Dress(Npc& npc) {
    using ClassEnum::WeaponType;
    const bool shield = npc.weaponType == WeaponType::DunPai;
    const bool rocket = npc.weaponType == WeaponType::Huojian;
    const bool sniper = npc.NpcType == ClassEnum::NpcType::Elite && !rocket;
    // One bit per feature, so any change shows up as a new number: a shield bearer with a grenade
    // is 1 + 8 = 9. The starting value -1 matches no role, so the first call always dresses.
    const int role = (shield ? 1 : 0) | (rocket ? 2 : 0) | (sniper ? 4 : 0) | (npc.IsfragOut ? 8 : 0);
    if (role == dressedAs_) return;
    dressedAs_ = role;
    eng::Transform& root = transform();
    auto show = [&root](const char* name, bool on) {
        if (eng::Transform* t = root.FindDeep(name)) t->gameObject()->SetActive(on);
    };
    show("Kit_Grenades", npc.IsfragOut);
    show("Kit_RocketPack", rocket);
    show("Visor", shield);
    show("Scope", sniper);
    if (!shield && !rocket && !sniper) return;
    // The shield colour wins over the others, so an elite with a shield shows both visor and scope
    // but wears the shield uniform.
    const eng::Color c = shield ? shieldUniform : (rocket ? rocketUniform : sniperUniform);
    for (eng::MeshRenderer* m : gameObject()->GetComponentsInChildren<eng::MeshRenderer>(true))
        if (m->gameObject()->name.rfind("Uniform", 0) == 0) m->color = c;
}

void NpcPoser::OnLateUpdate() {
    if (!captured_ && !(captured_ = Capture())) {
        SetEnabled(false);  // not a figure this poser knows
        return;
    }
    if (Npc* npc = npc_.get()) {
        // A drone carrier is not drawn: its drone flies alone.
        if (npc->weaponType == ClassEnum::WeaponType::UAV) return;
        Dress(*npc);
        // A negative lastHp_ means no health has been seen yet, so the first frame only records
        // it. A killing blow starts no flinch, as the fall takes over.
        if (lastHp_ >= 0 && npc->m_hp < lastHp_ && npc->m_hp > 0) flinch_ = 1;
        lastHp_ = npc->m_hp;
    }
    float t = 0;
    const std::string clip = PlayingClip(t);
    NpcPose target = PoseFor(clip, t);
    const float dt = eng::Time::deltaTime();
    if (flinch_ > 0 && !IsDeath(clip)) {
        // flinch_ runs from 1 to 0 in 0.3 seconds, so the hump peaks after 0.15.
        const NpcPose f = Flinch(Hump(1 - flinch_));
        // Mixed half and half, so a walking enemy keeps half its stride while it recoils.
        target = NpcPose::Lerp(target, f, 0.5f);
        flinch_ = std::max(0.0f, flinch_ - dt / 0.3f);
    }
    // The exponential makes the easing independent of frame rate: after 0.07 seconds at the
    // default blend about 63% of the gap is closed. The first pose, or a blend of 0, is taken at
    // once.
    const float k = posed_ && blend > 0 ? 1 - std::exp(-dt / blend) : 1;
    current_ = NpcPose::Lerp(current_, target, k);
    posed_ = true;
    Apply(current_);
}

void NpcPoser::SetBone(BoneId id, const eng::Quat& delta, eng::Vec3 offset) {
    Bone& b = bones_[id];
    if (eng::GameObject* g = b.node.get()) {
        // Always built from the recorded rest values, never from the current ones, so turns do not
        // add up over frames. With delta on the left, the turn is about the parent's axes, not the
        // bone's own.
        g->transform().SetLocalRotation(delta * b.rot);
        g->transform().SetLocalPosition(b.pos + offset);
    }
}

void NpcPoser::Apply(const NpcPose& p) {
    using eng::EulerToQuat;
    using eng::Vec3;
    // Legs: forward is a negative turn about X; out to the right a positive turn about Z.
    SetBone(kHips, EulerToQuat(Vec3(p.fallPitch, 0, -p.fallRoll)), Vec3(0, p.lift, 0));
    SetBone(kSpine, EulerToQuat(Vec3(p.spinePitch, 0, 0)));
    SetBone(kHead, EulerToQuat(Vec3(p.headPitch, 0, 0)));
    SetBone(kUpperR, EulerToQuat(Vec3(p.armsPitch + p.throwArm, 0, 0)));
    SetBone(kUpperL, EulerToQuat(Vec3(p.armsPitch, 0, 0)));
    SetBone(kThighL, EulerToQuat(Vec3(-p.thighL, 0, p.sideL)));
    SetBone(kThighR, EulerToQuat(Vec3(-p.thighR, 0, p.sideR)));
    SetBone(kCalfL, EulerToQuat(Vec3(p.kneeL, 0, 0)));
    SetBone(kCalfR, EulerToQuat(Vec3(p.kneeR, 0, 0)));
    // Has to come last, because it reads where the head bone ended up.
    FollowHead();
}

void NpcPoser::FollowHead() {
    eng::GameObject* hb = headBone_.get();
    eng::GameObject* h = head_.get();
    if (!hb || !h) return;
    h->transform().SetPosition(hb->transform().TransformPoint(headOffset_));
    h->transform().SetRotation(hb->transform().rotation() * headTurn_);
}
