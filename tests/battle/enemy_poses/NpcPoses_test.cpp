// The enemy's clips shown as poses: the pose of each kind of clip, a real
// level's soldier walking, crouching, flinching and falling, dressed for its
// role, and pictures of those poses for a person to look at.
#include <algorithm>
#include <cmath>
#include <ostream>

#include "engine/core/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/enemy/NpcPoser.h"
#include "tests/battle/support/EnemyFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/PictureFixture.h"

namespace battle_test {
namespace {

// ---------------------------------------------------------------- poses by clip

struct PoseCase {
    // Printed by PrintTo, so a failing case shows its name instead of raw bytes.
    const char* name;
    const char* clip;
    // Time as a fraction of the clip, where 1 is its end. Looping clips may go past it: 1.75 is
    // three quarters into the second cycle.
    float t;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    bool (*holds)(const NpcPose&);
    friend void PrintTo(const PoseCase& c, std::ostream* os) { *os << c.name; }
};

// Comes to -0.77, the lift expected of a figure that has come to rest on the ground.
constexpr float kLying = -(0.92f - 0.15f);
// Accepts a fall forward, backward or to either side: pitch or roll must be within half a degree
// of 90, whatever its sign.
bool Lying(const NpcPose& p) {
    return std::fabs(p.lift - kLying) < 0.01f &&
           (std::fabs(std::fabs(p.fallPitch) - 90) < 0.5f || std::fabs(std::fabs(p.fallRoll) - 90) < 0.5f);
}
// Both knees must be bent and the body lowered, so one raised leg in a stride does not pass for a
// crouch.
bool Kneeling(const NpcPose& p) {
    return p.lift < -0.35f && p.kneeL > 60 && p.kneeR > 60;
}
// The pitch of the fall is compared exactly, so even the first degree of a fall is not standing.
// Unknown clips are expected to end up here too.
bool Standing(const NpcPose& p) {
    return std::fabs(p.lift) < 0.01f && std::fabs(p.thighL) < 1 && std::fabs(p.kneeL) < 1 && p.fallPitch == 0;
}

class PoseByClip : public ::testing::TestWithParam<PoseCase> {};

// PoseFor is called without an enemy or a level, so these cases test the pose calculation alone,
// with no blending between clips.
TEST_P(PoseByClip, HoldsItsShape) {
    const PoseCase& c = GetParam();
    EXPECT_TRUE(c.holds(NpcPoser::PoseFor(c.clip, c.t))) << c.clip << " at " << c.t;
}

// Moving clips are sampled where the stride is widest, at a quarter and three quarters, and clips
// that lead from one stance to another at 0 and 1. A new death clip belongs here with a case at
// 1.0, because the body has to end lying.
INSTANTIATE_TEST_SUITE_P(
    Clips, PoseByClip,
    ::testing::Values(
        PoseCase{"AimStands", "Idel", 0.3f, Standing},
        PoseCase{"UnknownClipStands", "NoSuchClip", 0.5f, Standing},
        // A quarter into the walk the left leg is ahead, three quarters in the right.
        PoseCase{"WalkLeftLegAhead", "Walk", 0.25f,
                 [](const NpcPose& p) { return p.thighL > 15 && p.thighR < -15 && p.armsPitch > 10; }},
        PoseCase{"WalkRightLegAheadNextCycle", "Walk", 1.75f,
                 [](const NpcPose& p) { return p.thighR > 15 && p.thighL < -15; }},
        PoseCase{"RunStridesWiderAndLeans", "Run", 0.25f,
                 [](const NpcPose& p) {
                     // Measured against the walk at the same moment rather than a fixed angle, so
                     // the run has to stay the wider stride even if the walk is retuned.
                     return p.thighL > NpcPoser::PoseFor("Walk", 0.25f).thighL + 10 && p.spinePitch > 10;
                 }},
        PoseCase{"CarriersWalkToo", "dunpaiMove", 0.75f, [](const NpcPose& p) { return p.thighR > 15; }},
        PoseCase{"SideStepSwingsALegOut", "Walk_R", 0.25f, [](const NpcPose& p) { return p.sideR > 10; }},
        PoseCase{"SideStepLeft", "Walk_L", 0.25f, [](const NpcPose& p) { return p.sideR < -10; }},
        PoseCase{"JumpLiftsAndTucks", "Jumpxh", 0.5f,
                 [](const NpcPose& p) { return p.lift > 0.3f && p.kneeL > 50; }},
        PoseCase{"CrouchKneels", "squat", 0.4f, Kneeling},
        PoseCase{"GoingDownStartsStanding", "Idelsquat", 0.0f, Standing},
        PoseCase{"GoingDownEndsKneeling", "Idelsquat", 1.0f, Kneeling},
        PoseCase{"StandingUpStartsKneeling", "dunxiazhanqi", 0.0f, Kneeling},
        PoseCase{"StandingUpEndsStanding", "dunxiazhanqi", 1.0f, Standing},
        PoseCase{"HitFlinchesBack", "Hit", 0.5f,
                 [](const NpcPose& p) { return p.spinePitch < -10 && p.headPitch < -10; }},
        PoseCase{"ThrowWindsBackOverTheHead", "ShouLei", 0.45f,
                 [](const NpcPose& p) { return p.throwArm < -120; }},
        PoseCase{"ThrowSwingsThrough", "ShouLei", 0.85f, [](const NpcPose& p) { return p.throwArm > -40; }},
        PoseCase{"FallIsUnderWayHalfThrough", "Die1", 0.3f,
                 [](const NpcPose& p) { return p.fallPitch < -20 && p.fallPitch > -85; }},
        PoseCase{"Die1EndsLying", "Die1", 1.0f, Lying}, PoseCase{"Die2EndsLying", "Die2", 1.0f, Lying},
        PoseCase{"Die2GoesToTheKneesFirst", "Die2", 0.25f, [](const NpcPose& p) { return p.kneeL > 60; }},
        PoseCase{"Die3EndsLying", "Die3", 1.0f, Lying}, PoseCase{"Die4EndsLying", "Die4", 1.0f, Lying},
        PoseCase{"Die5EndsLying", "Die5", 1.0f, Lying},
        PoseCase{"StrokeEndsLying", "Death_From_Stroke_2", 1.0f, Lying},
        PoseCase{"HeadshotEndsLying", "Baotousiwang", 1.0f, Lying},
        PoseCase{"HeadshotSnapsTheHeadBack", "Baotousiwang", 0.2f,
                 [](const NpcPose& p) { return p.headPitch < -30; }},
        PoseCase{"RocketCarrierDeathEndsLying", "huojiandie", 1.0f, Lying},
        PoseCase{"ShieldCarrierDeathEndsLying", "dunpaidie", 1.0f, Lying}),
    eng::test::NameCase());

// ---------------------------------------------------------------- a real level's soldier

eng::Vec3 WorldOf(Npc* n, const char* bone) {
    eng::Transform* t = n->transform().FindDeep(bone);
    // A bone that is not found gives NaN. Ordered comparisons with NaN are false, so a direct
    // EXPECT_LT, EXPECT_GT or EXPECT_NEAR on it fails instead of passing by luck.
    return t ? t->position() : eng::Vec3(NAN);
}

// The base is a parameter so that the same helpers serve both the plain world tests and the ones
// that render pictures. Since that base depends on the parameter, its members are not found by
// bare name; they need the using lines below or this->.
template <class Base>
class PosedEnemyOn : public EnemyFixtureOn<Base> {
protected:
    using EnemyFixtureOn<Base>::EnemyOf;
    using EnemyFixtureOn<Base>::Step;
    // An enemy of wave 1, opened with the role given and standing still in place.
    Npc* OpenHeld(size_t i, ClassEnum::NpcType type, ClassEnum::WeaponType weapon, bool grenade = false) {
        Npc* n = EnemyOf(1, i);
        if (!n) return nullptr;
        this->Role(n, type, weapon);
        // Set before Open, like the role, so the enemy is opened as a grenadier.
        n->IsfragOut = grenade;
        n->gameObject()->SetActive(true);
        n->Open();
        n->Stop();  // held where it stands; the clips are played by the test
        // With no blending a held clip shows its full pose after a single step. Tests about
        // movement between poses set a blend time of their own afterwards.
        poser(n)->blend = 0;
        return n;
    }
    static NpcPoser* poser(Npc* n) { return n->gameObject()->GetComponent<NpcPoser>(); }
    // Holds a clip at a point of its time and lets the poser show it.
    void Hold(Npc* n, const char* clip, float t) {
        // The clip is started first, then frozen and moved to its time. At speed 0 the Step that
        // lets the poser draw it does not carry it past t. The clip has to be one the enemy's
        // animation knows, since its state is used directly.
        n->animation->Play(clip);
        eng::AnimationState* s = n->animation->GetState(clip);
        s->speed = 0;
        s->SetNormalizedTime(t);
        Step();
    }
};

class PosedEnemy : public PosedEnemyOn<eng::test::WorldFixture> {};

TEST_F(PosedEnemy, WalkingMovesTheFeetInTurnAndKeepsTheHeadUp) {
    EnterLevel(0);
    Npc* n = EnemyOf(1);
    ASSERT_NE(n, nullptr);
    Role(n, ClassEnum::NpcType::Common, ClassEnum::WeaponType::One);
    n->gameObject()->SetActive(true);
    n->Open();
    ASSERT_TRUE(n->animation->IsPlaying("Walk") ||
                StepUntil([n] { return n->animation->IsPlaying("Walk"); }, 1));
    // Over one walk cycle each foot is at some time ahead of the other, in the enemy's own frame.
    float leftAhead = 0, rightAhead = 0, lowestHead = 10;
    // At most 90 frames, and fewer if the enemy arrives, because the stance after that would no
    // longer be a walk.
    for (int i = 0; i < 90 && !n->IsMoveOver; ++i) {
        Step();
        // Taken into the enemy's own frame, where z points ahead, so the distance it travels
        // meanwhile drops out and only the stride is left.
        const eng::Vec3 l = n->transform().InverseTransformPoint(WorldOf(n, "Bip001 L Foot"));
        const eng::Vec3 r = n->transform().InverseTransformPoint(WorldOf(n, "Bip001 R Foot"));
        leftAhead = std::max(leftAhead, l.z - r.z);
        rightAhead = std::max(rightAhead, r.z - l.z);
        // Starts at 10, far above a head, so the first frame replaces it and the lowest one stays.
        lowestHead = std::min(lowestHead, n->transform().InverseTransformPoint(WorldOf(n, "Head")).y);
    }
    EXPECT_GT(leftAhead, 0.25f);
    EXPECT_GT(rightAhead, 0.25f);
    EXPECT_GT(lowestHead, 1.45f) << "a walking soldier stays upright";
}

TEST_F(PosedEnemy, CrouchingBringsTheHeadAndItsHitBoxDown) {
    EnterLevel(0);
    Npc* n = OpenHeld(0, ClassEnum::NpcType::Common, ClassEnum::WeaponType::One);
    ASSERT_NE(n, nullptr);
    Hold(n, "Idel", 0);
    // Measured from the enemy's own origin, so the height of the ground it stands on plays no
    // part.
    const float standing = WorldOf(n, "Head").y - n->transform().position().y;
    Hold(n, "squat", 0.5f);
    const float crouched = WorldOf(n, "Head").y - n->transform().position().y;
    EXPECT_NEAR(standing, 1.62f, 0.05f);
    EXPECT_LT(crouched, standing - 0.35f);
    // The head's hit-box is the node that moved: a ray at the standing head misses now.
    eng::RaycastHit hit;
    const eng::Vec3 at = n->transform().position() + eng::Vec3(0, standing, 0);
    // Subtracting forward times -5 puts the start five units in front of the enemy; the ray runs
    // back towards it at the standing head's height.
    const eng::Vec3 from = at - n->transform().forward() * -5.0f;
    // Only layer 8 is tested. The length of 10 reaches the head after 5 units and goes as far
    // again behind it.
    const bool struck = eng::Physics::Raycast(eng::Ray(from, at - from), hit, 10, 1 << 8);
    // Striking something else is allowed; only a collider tagged Head would mean that the hit-box
    // stayed up.
    EXPECT_FALSE(struck && hit.collider->tag() == "Head");
}

TEST_F(PosedEnemy, AHitThatDoesNotKillFlinchesAndTheFigureRecovers) {
    EnterLevel(0);
    Npc* n = OpenHeld(0, ClassEnum::NpcType::Common, ClassEnum::WeaponType::One);
    ASSERT_NE(n, nullptr);
    // Blending is switched back on here, since the test is about the body easing into the flinch
    // and out of it. The 20 steps after the hold let the aiming pose settle before the hit.
    poser(n)->blend = 0.07f;
    Hold(n, "Idel", 0);
    Step(20);
    // A fifth of the health on a tag other than Head leaves the soldier alive, so the hit clip
    // plays and not a death.
    n->Damge("Untagged", n->m_hp * 0.2f, n->transform().position());
    float most = 0;
    for (int i = 0; i < 12; ++i) {
        Step();
        // Backward is negative, so the minimum keeps the strongest jerk of the 12 frames,
        // whichever frame it falls on.
        most = std::min(most, poser(n)->pose().spinePitch);
    }
    // Milder than the -10 asked of the bare clip in HitFlinchesBack, because here the pose is
    // blended.
    EXPECT_LT(most, -4) << "the body jerks back";
    Step(40);
    EXPECT_NEAR(poser(n)->pose().spinePitch, 0, 2) << "and settles";
}

TEST_F(PosedEnemy, AKilledSoldierFallsAndLiesOnTheGround) {
    EnterLevel(0);
    Npc* n = OpenHeld(0, ClassEnum::NpcType::Common, ClassEnum::WeaponType::One);
    ASSERT_NE(n, nullptr);
    poser(n)->blend = 0.07f;
    Step(5);
    n->Damge("Head", n->m_hp * 2, n->transform().position());
    ASSERT_TRUE(n->isDie);
    Step(30);
    const float falling = WorldOf(n, "Bip001 Head").y - n->transform().position().y;
    EXPECT_LT(falling, 1.4f);
    // The lower bound matters as much as the upper one: a figure that dropped flat at once would
    // fail here.
    EXPECT_GT(falling, 0.3f) << "half a second in, still on the way down";
    // The longest death clip runs out before the body goes (3 s after the kill); the figure stays down.
    eng::Ref<Npc> alive = n;
    // With the 30 frames before, this makes 168, or 2.8 s at 60 frames a second, just inside the 3
    // s after which the body goes. A few more steps and n would no longer be valid, which the
    // reference checks first.
    Step(138);
    ASSERT_TRUE(alive);
    // The clip has ended by now, so the low head below shows that the poser keeps the last pose
    // instead of standing the figure up again.
    EXPECT_FALSE(n->animation->isPlaying());
    EXPECT_LT(WorldOf(n, "Bip001 Head").y - n->transform().position().y, 0.35f);
}

TEST_F(PosedEnemy, EachRoleWearsItsGear) {
    struct Case {
        const char* role;
        ClassEnum::NpcType type;
        ClassEnum::WeaponType weapon;
        bool grenade;
        const char* gear;  // shown for this role only
    };
    const Case cases[] = {
        {"grenadier", ClassEnum::NpcType::Common, ClassEnum::WeaponType::One, true, "Kit_Grenades"},
        {"rocket carrier", ClassEnum::NpcType::Elite, ClassEnum::WeaponType::Huojian, false,
         "Kit_RocketPack"},
        {"shield carrier", ClassEnum::NpcType::Common, ClassEnum::WeaponType::DunPai, false, "Visor"},
        {"sniper", ClassEnum::NpcType::Elite, ClassEnum::WeaponType::One, false, "Scope"},
    };
    // Five enemies of wave 1 are needed at once: places 0 to 3 for the cases and 4 for the plain
    // rifleman.
    EnterLevel(60);
    // The gear nodes are present on all these figures and only switched on or off, so a case
    // checks its own piece as well as the three that must stay hidden.
    const char* gear[] = {"Kit_Grenades", "Kit_RocketPack", "Visor", "Scope"};
    Npc* rifleman = OpenHeld(4, ClassEnum::NpcType::Common, ClassEnum::WeaponType::One);
    ASSERT_NE(rifleman, nullptr);
    // The gear is checked only after a frame has run, so that the poser has had its turn to dress
    // the figure.
    Step();
    for (const char* g : gear)
        EXPECT_FALSE(rifleman->transform().FindDeep(g)->gameObject()->activeSelf()) << g;
    // The rifleman's colour is the yardstick for the other roles.
    const eng::Color plain = rifleman->transform()
                                 .FindDeep("UniformTorso")
                                 ->gameObject()
                                 ->GetComponent<eng::MeshRenderer>()
                                 ->color;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        Npc* n = OpenHeld(i, c.type, c.weapon, c.grenade);
        ASSERT_NE(n, nullptr) << c.role;
        Step();
        for (const char* g : gear)
            EXPECT_EQ(n->transform().FindDeep(g)->gameObject()->activeSelf(), std::string(g) == c.gear)
                << c.role << ": " << g;
        const eng::Color uniform =
            n->transform().FindDeep("UniformTorso")->gameObject()->GetComponent<eng::MeshRenderer>()->color;
        // The grenade flag doubles as the expected answer: only the grenadier keeps the rifleman's
        // colour, and the other three must differ from it.
        EXPECT_EQ(uniform == plain, c.grenade)
            << c.role << ": the carriers and snipers wear their own colour";
    }
}

TEST_F(PosedEnemy, CarriedPartsSitOnTheFigure) {
    EnterLevel(60);
    Npc* shield = OpenHeld(0, ClassEnum::NpcType::Common, ClassEnum::WeaponType::DunPai);
    Npc* rocket = OpenHeld(1, ClassEnum::NpcType::Elite, ClassEnum::WeaponType::Huojian);
    ASSERT_TRUE(shield && rocket && shield->weapon && rocket->weapon);
    Hold(shield, "Idel", 0);
    Hold(rocket, "Idel", 0);
    // The shield stands before the chest; the rocket leaves from above the shoulder, ahead of the face.
    auto* panel = shield->weapon->GetComponent<eng::BoxCollider>();
    ASSERT_NE(panel, nullptr);
    // The collider's centre is local to the shield, so it goes to world space first and then into
    // the carrier's frame, where y is height and z is ahead.
    const eng::Vec3 c =
        shield->transform().InverseTransformPoint(shield->weapon->transform().TransformPoint(panel->center));
    EXPECT_NEAR(c.y, 1.08f, 0.05f);
    EXPECT_GT(c.z, 0.3f);
    // Uses the point the rocket starts from, so the check covers the shot's origin and not just
    // the look of the launcher.
    const eng::Vec3 muzzle =
        rocket->transform().InverseTransformPoint(rocket->bulletPos->transform().position());
    EXPECT_GT(muzzle.y, 1.45f);
    EXPECT_GT(muzzle.z, 0.6f);
}

// ---------------------------------------------------------------- pictures

class PosePictures : public PosedEnemyOn<eng::test::PictureFixture> {
protected:
    // A camera of its own beside the soldier, over the battle's own view; no display.
    void Frame(Npc* n, eng::Vec3 from, eng::Vec3 look = eng::Vec3(0, 0.9f, 0)) {
        eng::GameObject* cam = eng::GameObject::Create("PoseCamera");
        auto* c = cam->AddComponent<eng::Camera>();
        // The higher depth draws this camera after the battle's own, and the solid background
        // gives Silhouette an even colour to compare against.
        c->depth = 50;
        c->fieldOfView = 40;
        c->clearFlags = eng::Camera::ClearFlags::SolidColor;
        c->backgroundColor = eng::Color{0.62f, 0.72f, 0.82f, 1};
        // Both points are given in the soldier's frame, so the view is the same whichever way the
        // level has turned it.
        cam->transform().SetPosition(n->transform().TransformPoint(from));
        cam->transform().LookAt(n->transform().TransformPoint(look));
        // The interface would otherwise lie over the picture.
        if (eng::GameObject* canvas = eng::GameObject::Find("Canvas")) canvas->SetActive(false);
        // The level's props could stand between the camera and the soldier.
        if (eng::Transform* props = PathPosMananger::_instance->transform().Find("Scenery"))
            props->gameObject()->SetActive(false);
    }
    // Height and width in pixels of what differs from the same frame without the soldier.
    struct Box {
        // Stays 0 by 0 when the two frames do not differ.
        int w = 0, h = 0;
    };
    // Renders with the soldier, hides it, renders again and boxes the pixels that changed. The
    // soldier must be in a held pose, or the two frames would differ by more than its absence.
    Box Silhouette(Npc* n) {
        Render();
        std::vector<std::array<int, 3>> with(static_cast<size_t>(width() * height()));
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x) with[static_cast<size_t>(y * width() + x)] = At(x, y);
        n->gameObject()->SetActive(false);
        Render();
        // The box starts inside out, so the first differing pixel sets all four edges; x1 still at
        // -1 means that none was found.
        int x0 = width(), x1 = -1, y0 = height(), y1 = -1;
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x) {
                const auto a = with[static_cast<size_t>(y * width() + x)], b = At(x, y);
                // The three channel differences are added up: 9 + 10 + 10 = 29 is ignored as
                // noise, 10 + 10 + 10 = 30 counts.
                if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 30) continue;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        n->gameObject()->SetActive(true);
        // Draws the soldier once more, so that a SaveShot straight after the call has it in the
        // picture.
        Render();
        // Both edges belong to the box, hence the 1: columns 100 to 199 are 100 wide.
        return x1 < 0 ? Box{} : Box{x1 - x0 + 1, y1 - y0 + 1};
    }
};

TEST_F(PosePictures, WalkingCrouchedAndFalling) {
    Resize(480, 480);
    EnterLevel(0);
    Npc* n = OpenHeld(0, ClassEnum::NpcType::Common, ClassEnum::WeaponType::One);
    ASSERT_NE(n, nullptr);
    // Seen from its right, a little ahead, so a stride and a fall show.
    Frame(n, eng::Vec3(4.2f, 1.3f, 1.2f));
    Hold(n, "Idel", 0);
    const Box stand = Silhouette(n);
    // The checks below compare pixel sizes as ratios, which mean little if the figure is tiny or
    // out of view.
    ASSERT_GT(stand.h, 200) << "the soldier fills the frame";
    SaveShot("soldier_aiming");
    Hold(n, "Walk", 0.25f);
    const Box walk = Silhouette(n);
    SaveShot("soldier_walking");
    // Whole-number arithmetic, multiplied before dividing: a standing width of 100 asks for more
    // than 110.
    EXPECT_GT(walk.w, stand.w * 11 / 10) << "the stride opens the legs";
    Hold(n, "squat", 0.5f);
    const Box crouch = Silhouette(n);
    SaveShot("soldier_crouched");
    EXPECT_LT(crouch.h, stand.h * 8 / 10);
    // Partway through the clip, where the figure has to be lower than four fifths of its standing
    // height but need not lie yet.
    Hold(n, "Die1", 0.42f);
    const Box falling = Silhouette(n);
    SaveShot("soldier_falling");
    EXPECT_LT(falling.h, stand.h * 8 / 10) << "half way down";
    Hold(n, "Die1", 1.0f);
    const Box fallen = Silhouette(n);
    SaveShot("soldier_fallen");
    EXPECT_GT(fallen.w, fallen.h * 2) << "lying, the figure is long and low";
}

TEST_F(PosePictures, TheRolesSideBySide) {
    Resize(960, 480);
    EnterLevel(60);
    struct Role {
        ClassEnum::NpcType type;
        ClassEnum::WeaponType weapon;
        bool grenade;
    };
    const Role roles[] = {{ClassEnum::NpcType::Common, ClassEnum::WeaponType::One, false},
                          {ClassEnum::NpcType::Common, ClassEnum::WeaponType::One, true},
                          {ClassEnum::NpcType::Elite, ClassEnum::WeaponType::One, false},
                          {ClassEnum::NpcType::Common, ClassEnum::WeaponType::DunPai, false},
                          {ClassEnum::NpcType::Elite, ClassEnum::WeaponType::Huojian, false}};
    Npc* first = nullptr;
    for (size_t i = 0; i < std::size(roles); ++i) {
        Npc* n = OpenHeld(i, roles[i].type, roles[i].weapon, roles[i].grenade);
        ASSERT_NE(n, nullptr);
        // The first soldier anchors the row and later the camera, so the others are placed
        // relative to it.
        if (!first) first = n;
        // In a row, facing the camera three quarters on.
        n->transform().SetPosition(first->transform().position() +
                                   first->transform().right() * (1.1f * static_cast<float>(i)));
        n->transform().SetRotation(first->transform().rotation() * eng::EulerToQuat(eng::Vec3(0, 25, 0)));
        Hold(n, "Idel", 0);
    }
    // The soldiers stand 1.1 apart, so the fifth is at 4.4 and the camera at 2.2 looks at the
    // middle of the row.
    Frame(first, eng::Vec3(2.2f, 1.5f, 6.0f), eng::Vec3(2.2f, 0.9f, 0));
    Render();
    // Only an empty picture fails here; whether the roles can be told apart is left to the person
    // who looks at the saved shot.
    EXPECT_TRUE(NotBlank());
    SaveShot("soldier_roles");
}

}  // namespace
}  // namespace battle_test
