#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Math.h"

class Npc;
namespace eng {
class Animation;
class Animator;
}  // namespace eng

// Joint angles in degrees and offsets in metres, all relative to the model's
// rest pose, which is the aiming stance (rifle shouldered).
struct NpcPose {
    float lift = 0;                // the hips rise (+) or sink (-)
    float fallPitch = 0;           // the whole figure tips forward (+) or back (-) about the hips
    float fallRoll = 0;            // or over to its right (+) or left (-)
    float spinePitch = 0;          // leans forward (+) or back (-)
    float headPitch = 0;           // nods forward (+) or snaps back (-)
    float armsPitch = 0;           // both arms lowered (+) or raised (-) from the aim
    float throwArm = 0;            // the right arm alone: raised back over the head (-) or swung down (+)
    float thighL = 0, thighR = 0;  // a leg swung forward (+) or back (-)
    float kneeL = 0, kneeR = 0;    // a knee bent (+)
    float sideL = 0, sideR = 0;    // a leg swung out to the right (+) or left (-)

    static NpcPose Lerp(const NpcPose& a, const NpcPose& b, float t);
};

// Shows an enemy's clip as a pose. The clip player here keeps names and times
// only, so this bends the soldier's bones by the clip that plays: legs that
// walk or run, a crouch, a jump, a grenade throw, a flinch on every hit and a
// fall on death. It also dresses the figure for the role its wave gave it.
// The escorted figures share the soldier's skeleton and are posed the same
// way by the state their Animator is in (treating, lying hurt, defusing).
// It moves the bones below the model's root, never the root, which the walk
// and dodge tweens move.
class NpcPoser : public eng::Behaviour {
public:
    // Uniform colours by role, so a carrier reads at a glance.
    eng::Color shieldUniform{0.17f, 0.2f, 0.27f, 1};
    eng::Color rocketUniform{0.55f, 0.47f, 0.32f, 1};
    eng::Color sniperUniform{0.36f, 0.31f, 0.25f, 1};
    // How quickly the figure follows a change of pose (seconds to close most of the gap).
    float blend = 0.07f;

    void OnLateUpdate() override;
    static void Fields(eng::FieldList<NpcPoser>& f);

    // The pose of a clip at a time counted in clip lengths (looping clips go past 1).
    static NpcPose PoseFor(const std::string& clip, float normalizedTime);
    // The short flinch added on every hit, 0 < k ≤ 1 as it fades.
    static NpcPose Flinch(float k);

    const NpcPose& pose() const { return current_; }

private:
    struct Bone {
        eng::Ref<eng::GameObject> node;
        eng::Vec3 pos;
        eng::Quat rot;
    };
    enum BoneId { kHips, kSpine, kHead, kUpperR, kUpperL, kThighL, kThighR, kCalfL, kCalfR, kBoneCount };
    bool Capture();
    void Dress(Npc& npc);
    std::string PlayingClip(float& normalizedTime);
    void Apply(const NpcPose& p);
    void SetBone(BoneId id, const eng::Quat& delta, eng::Vec3 offset = eng::Vec3(0));
    void FollowHead();

    Bone bones_[kBoneCount];
    eng::Ref<Npc> npc_;
    eng::Ref<eng::Animation> animation_;
    eng::Ref<eng::Animator> animator_;
    eng::Ref<eng::GameObject> headBone_, head_;
    eng::Vec3 headOffset_{0};
    eng::Quat headTurn_{1, 0, 0, 0};
    bool captured_ = false;
    NpcPose current_;
    bool posed_ = false;
    std::string lastClip_;
    float lastTime_ = 0;
    bool lastLoops_ = true;
    float lastHp_ = -1;
    float flinch_ = 0;
    int dressedAs_ = -1;
};
