// The enemy's walk along its waypoints, its attack stance and grenade throw,
// and its side-step dodges when hit.
#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/TweenManager.h"
#include "game/battle/body/PlayerMove.h"
#include "game/battle/display/UICon.h"
#include "game/battle/enemy/Npc.h"
#include "game/battle/player/PlayerCon.h"
#include "game/core/Data.h"
#include "game/core/GameMananger.h"

namespace {

using ClassEnum::MoveType;

// Null when the table has no row for this type; GetMoveTime then uses a speed of 3.5.
const AniData* AniRow(MoveType t) {
    for (const AniData& a : Data::SetAniData())
        if (a.Name == t) return &a;
    return nullptr;
}

const char* ClipOf(MoveType t) {
    switch (t) {
        case MoveType::Walk:
            return "Walk";
        case MoveType::Run:
            return "Run";
        case MoveType::Jump:
            return "Jumpxh";
        case MoveType::squat:
            return "squat";
        default:
            return "";
    }
}

// The nlerp factor t − r / t is written that way on purpose: the turn holds
// still while r ≥ t² and ends at t, then the completion snaps to the target.
eng::Tween* TurnTween(eng::Transform& tr, eng::Object* owner, const eng::Quat& target, float t) {
    // Shared between the getter, the setter and the update below, so it outlives this function. It
    // counts down from t to 0.
    auto r = std::make_shared<float>(t);
    eng::Tween* tw = eng::Tweens::To([r] { return *r; }, [r](const float& v) { *r = v; }, 0.0f, t);
    tw->SetTarget(owner);
    eng::Transform* trp = &tr;
    tw->OnUpdate([trp, target, r, t] {
        // For t = 0.3 the factor is 0 until r falls to 0.09, then climbs to 0.3. Each update
        // blends from the current rotation, so the small steps build on one another.
        const float f = std::clamp(t - *r / t, 0.0f, 1.0f);
        eng::Quat from = trp->rotation();
        // q and -q are the same rotation; flipping the sign makes the blend take the shorter way
        // round.
        if (glm::dot(from, target) < 0) from = -from;
        trp->SetRotation(glm::normalize(from * (1 - f) + target * f));
    });
    return tw;
}

}  // namespace

// The player's aim node: the gun's, else the body's view node.
eng::Transform* AimNode() {
    if (PlayerCon* gun = PlayerCon::Instance())
        if (eng::GameObject* t = gun->GetShotTran()) return &t->transform();
    PlayerMove* body = PlayerMove::playerMove.get();
    // Null when there is no gun node and no body; callers then leave out the turn or the throw.
    if (!body) return nullptr;
    if (eng::Transform* r = body->transform().Find("Rotate")) return r;
    return &body->transform();
}

eng::Transform* Npc::LevelRoot() {
    // enemy → wave → the level's wave model → the level root
    eng::Transform* t = &transform();
    // Climbs three parents at most and stops early in a shallower tree. An enemy with no parent
    // gives null instead of itself.
    for (int i = 0; i < 3 && t->parent(); ++i) t = t->parent();
    return t == &transform() ? nullptr : t;
}

// Seconds needed to reach a point. The world flag must match the space the point is in: Active
// passes local waypoints, HitDisplacement world points. Moves other than jumps take half as long
// again: without a usable table row, 7 units take 3 seconds on foot and 2 by jump.
float Npc::GetMoveTime(const eng::Vec3& point, MoveType type, bool world) const {
    const eng::Vec3 from = world ? transform().position() : transform().localPosition();
    const float d = glm::length(point - from);
    if (type == MoveType::Walk || type == MoveType::Run) {
        const AniData* a = AniRow(type);
        return a && a->MoveSpeed * a->Rate > 0 ? d / (a->MoveSpeed * a->Rate) * 1.5f : d / 3.5f * 1.5f;
    }
    if (type == MoveType::Jump) {
        const AniData* a = AniRow(MoveType::Jump);
        return a && a->MoveSpeed * a->Rate > 0 ? d / (a->MoveSpeed * a->Rate) : d / 3.5f;
    }
    return d / 3.5f * 1.5f;
}

// Starts one leg of the walk, to the waypoint at index. The tween's completion raises index and
// calls this again, so the legs chain until the last one leads to the attack. The waypoint's local
// position is used as the enemy's own local target, so both must share the same parent space.
void Npc::Active() {
    if (isDie || index >= static_cast<int>(movePosList.size())) return;
    NpcTranfrom* w = movePosList[static_cast<size_t>(index)].get();
    if (!w) return;
    m_movePosData = w;
    const MoveType type = w->movePosData.movetype;
    if (type == MoveType::One) return;  // this enemy stays where it is and never attacks
    walkClip_ = ClipOf(type);
    float t = GetMoveTime(w->transform().localPosition(), type, false);
    const eng::Vec3 to = w->transform().localPosition();
    const int last = static_cast<int>(movePosList.size());
    if (type == MoveType::Jump) {
        const float len = ClipLength(walkClip_);
        // The jump lasts at least as long as its clip, and the clip is slowed to fill a longer
        // one: a 1 second clip over a 2 second jump plays at 0.5.
        t = std::max(t, len);
        if (eng::AnimationState* s = animation ? animation->GetState(walkClip_) : nullptr)
            s->speed = t > 0 ? len / t : 1;
        if (animation) animation->Stop();
        PlayClip(walkClip_);
        ContinueRotaet(w, t);
        eng::Tween* tw =
            eng::Tweens::LocalMove(transform(), to, t)->SetEase(eng::Ease::Linear)->SetTarget(this);
        tw->OnComplete([this, last] {
            ++index;
            if (index == last) {
                IsMoveOver = true;
                // Cleared before Attack, which stores its own delayed call in the same handle;
                // clearing it afterwards would lose that call.
                RunWalkTween = nullptr;
                GetPosList();
                Attack();
            } else {
                Active();
            }
        });
        RunWalkTween = tw;
        return;
    }
    ContinueRotaet(w, t);
    if (animation) animation->Stop();
    eng::Tween* tw = eng::Tweens::LocalMove(transform(), to, t)->SetEase(eng::Ease::Linear)->SetTarget(this);
    tw->OnUpdate([this] {
        // The walk clip loops by restarting; a crouching walk does not play one.
        if (!AnyClipPlaying() && walkClip_ != "squat") PlayClip(walkClip_);
    });
    tw->OnComplete([this, last] {
        ++index;
        if (index != last) {
            Active();
            return;
        }
        Arrive(walkClip_);
    });
    RunWalkTween = tw;
}

// Ends the walk. Upright enemies attack at once; crouching ones first play the clip that lowers
// them, and only then attack and become able to dodge.
void Npc::Arrive(const std::string& clip) {
    if (clip != "squat") {
        RunWalkTween = nullptr;
        GetPosList();
        Attack();
        IsMoveOver = true;
        return;
    }
    PlayClip("Idelsquat");
    RunWalkTween = eng::Tweens::DelayedCall(ClipLength("Idelsquat"), [this] {
                       RunWalkTween = nullptr;
                       GetPosList();
                       Attack();
                       IsMoveOver = true;
                       // Must follow Attack, which plays "Idel" and would leave the figure
                       // standing.
                       PlayClip("squat");  // fires crouching
                   })->SetTarget(this);
}

// Ends the walk where the enemy stands and starts the attack, as an arrival does. It only lets go
// of the tween handle, so a walk still running has to be halted by Stop first.
void Npc::Kill() {
    RunWalkTween = nullptr;
    GetPosList();
    Attack();
    IsMoveOver = true;
}

void Npc::ContinueRotaet(NpcTranfrom* w, float t) {
    if (t == 0 || !w) return;
    // The turn takes the first 0.3 seconds of a leg, or the whole leg if that is shorter.
    const float T = std::min(t, 0.3f);
    eng::Vec3 dir = w->transform().position() - transform().position();
    if (glm::length(dir) < 1e-5f) return;
    eng::Quat q = eng::LookRotation(glm::normalize(dir));
    // Only the turn about the vertical is kept, so a higher or lower waypoint does not tilt the
    // enemy.
    q.x = 0;
    q.z = 0;
    if (glm::length(q) < 1e-6f) return;
    q = glm::normalize(q);
    // Two turns at once would both write the rotation and pull against each other.
    if (eng::Tween* old = rotateTween.get()) old->Kill();
    eng::Tween* tw = TurnTween(transform(), this, q, T);
    tw->OnComplete([this, q] {
        transform().SetRotation(q);
        rotateTween = nullptr;
    });
    rotateTween = tw;
}

// Faces the player and opens fire, after the grenade throw if there is one. IsAttack is set only
// when the wait is over, and until then the filled RunWalkTween also keeps HitMove from starting a
// dodge.
void Npc::Attack() {
    PlayClip("Idel");
    if (eng::Transform* aim = AimNode()) {
        const eng::Vec3 p = transform().position();
        const eng::Vec3 a = aim->position();
        // Height is left out so the enemy stays upright.
        const eng::Vec3 dir(a.x - p.x, 0, a.z - p.z);
        // Straight above or below gives no heading: keep the one it has.
        if (glm::length(dir) > 1e-5f) transform().SetRotation(eng::LookRotation(glm::normalize(dir)));
    }
    float wait = 0;
    if (IsfragOut) {
        if (DefaultAK47) DefaultAK47->SetActive(false);
        if (shoulei) shoulei->SetActive(true);
        wait = ClipLength("ShouLei");
        PlayClip("ShouLei");
    }
    RunWalkTween = eng::Tweens::DelayedCall(wait, [this] {
                       if (weaponType == ClassEnum::WeaponType::One && DefaultAK47)
                           DefaultAK47->SetActive(true);
                       IsAttack = true;
                       RunWalkTween = nullptr;
                   })->SetTarget(this);
}

void Npc::ShouLeiMove(float) {
    eng::GameObject* g = shoulei.get();
    eng::Transform* aim = AimNode();
    // The flag makes a repeated call harmless while the grenade is in the air.
    if (!g || !aim || grenadeFlying_) return;
    grenadeFlying_ = true;
    // Moved out to the level so that the enemy's own movement no longer carries the grenade.
    if (eng::Transform* root = LevelRoot()) g->transform().SetParent(root, true);
    g->transform().SetLocalRotation(eng::Quat(1, 0, 0, 0));
    // The aim point is read once, so the grenade lands where the player was at the throw.
    const eng::Vec3 target = aim->position();
    eng::Transform& gt = g->transform();
    eng::Tweens::MoveX(gt, target.x, 0.4f)->SetEase(eng::Ease::Linear)->SetTarget(this);
    eng::Tweens::MoveZ(gt, target.z, 0.4f)->SetEase(eng::Ease::Linear)->SetTarget(this);
    eng::Transform* gtp = &gt;
    // The height goes in two parts, 0.1 seconds to the aim's level and 0.3 down to one unit below
    // it, which together match the 0.4 of the sideways flight.
    eng::Tweens::MoveY(gt, target.y, 0.1f)
        ->SetEase(eng::Ease::Linear)
        ->SetTarget(this)
        ->OnComplete([this, gtp, target] {
            eng::Tweens::MoveY(*gtp, target.y - 1, 0.3f)
                ->SetEase(eng::Ease::Linear)
                ->SetTarget(this)
                ->OnComplete([this] {
                    if (DefaultAK47) DefaultAK47->SetActive(true);
                    if (UICon* d = UICon::Instance()) d->Openflicker();
                    if (shoulei) shoulei->SetActive(false);
                    // An enemy killed meanwhile must not be stood up again over its death clip.
                    if (m_hp > 0) PlayClip("Idel");
                });
        });
}

// Sets the dodge points around the present position, along the last waypoint's right axis. An
// eluderange of 2 gives offsets of +1.3, -1.3 and +1.3. Without waypoints the range is 0 and all
// three points fall on the spot.
void Npc::GetPosList() {
    const eng::Vec3 p = transform().position();
    eng::Vec3 r(1, 0, 0);
    float range = 0;
    if (NpcTranfrom* last = movePosList.empty() ? nullptr : movePosList.back().get()) {
        r = glm::normalize(last->transform().right());
        range = last->movePosData.eluderange;
    }
    const float e = range * 1.3f * 0.5f;
    FlashVecs = {p + r * e, p - r * e, p + r * e};
}

// Decides how a hit enemy reacts. The dead, those still walking in and those already dodging are
// left alone.
void Npc::HitMove() {
    const int a = eng::Random::Range(0, 10);
    if (m_hp <= 0 || !IsMoveOver || ismove) return;
    GameMananger* gm = GameMananger::_instance.get();
    const int newest = gm && gm->playerInfo ? gm->playerInfo->wave : 0;
    // The leading :: is needed because the member SceneData hides the type of that name. The
    // enemy's own row stands in when the player's wave has none.
    const ::SceneData* row = Data::GetSceneData(newest);
    if (!row) row = SceneData;
    const float elude = row ? row->elude : 0;
    // A dodge needs elude to be at least the roll: with elude 3, a roll of 3 dodges and a 4 only
    // plays the hit clip, and that only if no other clip is running.
    if (elude < static_cast<float>(a)) {
        if (moveType == MoveType::One && !AnyClipPlaying() && animation && animation->enabled())
            PlayClip("Hit");
        return;
    }
    // Busy with the attack wait or a change of stance.
    if (RunWalkTween) return;
    Aniindex = static_cast<float>(eng::Random::Range(1, 10));
    if (CurrMoveType != MoveType::squat) {
        PlayAni();
        return;
    }
    // Already crouching and told to crouch, so there is nothing to do.
    if (Aniindex >= 6 && Aniindex < 8) return;
    if (animation && animation->enabled()) PlayClip("dunxiazhanqi");
    // Stands up first; PlayAni then uses the Aniindex rolled above.
    RunWalkTween =
        eng::Tweens::DelayedCall(ClipLength("dunxiazhanqi"), [this] { PlayAni(); })->SetTarget(this);
}

// Below 6 walks, 6 or 7 crouches, 8 and up jumps. moveType is the action under way and returns to
// One when it is done, while CurrMoveType keeps the stance that HitMove checks on the next hit.
void Npc::PlayAni() {
    moveType = MoveType::One;
    if (Aniindex < 6) {
        moveType = MoveType::Walk;
        m_count = 0;
        CurrMoveType = MoveType::Walk;
        HitDisplacement();
    } else if (Aniindex < 8) {
        moveType = MoveType::squat;
        if (animation && animation->enabled()) PlayClip("Idelsquat");
        RunWalkTween = eng::Tweens::DelayedCall(ClipLength("Idelsquat"), [this] {
                           PlayClip("squat");
                           RunWalkTween = nullptr;
                           // Copied before the reset below, or the crouch would be forgotten.
                           CurrMoveType = moveType;
                           moveType = MoveType::One;
                       })->SetTarget(this);
    } else {
        moveType = MoveType::Jump;
        m_count = 0;
        CurrMoveType = MoveType::Jump;
        HitDisplacement();
    }
}

// Moves to one dodge point and calls itself from the completion until the list is used up. ismove
// stays set for the whole chain, so further hits cannot start a second one.
void Npc::HitDisplacement() {
    if (m_count >= static_cast<int>(FlashVecs.size())) return;
    ismove = true;
    if (animation) animation->Stop();
    const eng::Vec3 target = FlashVecs[static_cast<size_t>(m_count)];
    float t = GetMoveTime(target, moveType, true);
    if (moveType == MoveType::Jump) {
        const float len = ClipLength("Jumpxh");
        t = std::max(t, len);
        if (eng::AnimationState* s = animation ? animation->GetState("Jumpxh") : nullptr)
            s->speed = t > 0 ? len / t : 1;
        if (animation) animation->Stop();
        PlayClip("Jumpxh");
    }
    eng::Tween* tw = eng::Tweens::Move(transform(), target, t)->SetEase(eng::Ease::Linear)->SetTarget(this);
    tw->OnUpdate([this, target] {
        if (moveType != MoveType::Walk || AnyClipPlaying() || !animation || !animation->enabled()) return;
        // The sign of the vertical part tells the side: facing +z with the target along +x gives y
        // above 0 and "Walk_R".
        const eng::Vec3 c = glm::cross(transform().forward(), target - transform().position());
        PlayClip(c.y > 0 ? "Walk_R" : "Walk_L");
    });
    tw->OnComplete([this] {
        ++m_count;
        if (m_count < static_cast<int>(FlashVecs.size())) {
            HitDisplacement();
            return;
        }
        PlayClip("Idel");
        moveType = MoveType::One;
        m_count = 0;
        // Later dodges go between the two points left and right.
        if (FlashVecs.size() == 3) FlashVecs.erase(FlashVecs.begin());
        RunWalkTween = nullptr;
        ismove = false;
    });
    RunWalkTween = tw;
}

// Halts the walk, turn, stance change or attack wait held in the two handles. The grenade's tweens
// are not kept in either, so this does not stop one in flight.
void Npc::Stop() {
    if (eng::Tween* t = RunWalkTween.get()) t->Kill();
    if (eng::Tween* t = rotateTween.get()) t->Kill();
    RunWalkTween = nullptr;
    rotateTween = nullptr;
}
