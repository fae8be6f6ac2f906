/*
 * Checks the scene transform tree: lookup by path and index, sibling order, reparenting, world
 * matrices, angle conversion and active state. Each test builds small trees of game objects in the
 * fixture's world, makes a move and reads the result back through the public transform calls. The
 * matrix test compares kept world matrices with a recursive reference calculation that uses local
 * values alone, so a matrix left stale by a move shows up as a difference. That comparison depends
 * on reading the matrices once before the move is made.
 */
#include <cmath>

#include "engine/core/GameObject.h"
#include "tests/support/WorldFixture.h"

namespace eng::test {
namespace {

class Transforms : public WorldFixture {};

// Compares by the length of the difference, so eps bounds the whole distance and not each axis.
bool Near(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    return glm::length(a - b) < eps;
}

TEST_F(Transforms, FindByPathChildByIndexAndSiblingOrder) {
    auto* root = GameObject::Create("Root");
    auto* power = GameObject::Create("Power", root);
    GameObject::Create("Image", power);
    auto* b = GameObject::Create("B", root);
    // The path is relative to the transform it is called on and leaves out that object's own name.
    // GameObject::Find, used at the end of this test, starts with the root's name instead.
    EXPECT_EQ(root->transform().Find("Power/Image")->gameObject()->name, "Image");
    EXPECT_EQ(root->transform().Find("Power/Nope"), nullptr);
    EXPECT_EQ(root->transform().GetChild(1)->gameObject(), b);
    // Root has two children, so index 5 is out of range and yields null instead of failing.
    EXPECT_EQ(root->transform().GetChild(5), nullptr);
    // Moving B to the front shifts Power from index 0 to 1. Setting Power's index to 0 below
    // pushes B back again.
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(root->transform().GetChild(0)->gameObject(), b);
    EXPECT_EQ(power->transform().GetSiblingIndex(), 1);
    power->transform().SetSiblingIndex(0);
    EXPECT_EQ(root->transform().GetChild(0)->gameObject(), power);
    EXPECT_EQ(GameObject::Find("Root/Power/Image"), root->transform().Find("Power/Image")->gameObject());
}

TEST_F(Transforms, SetParentKeepsOrResetsWorldPlacement) {
    auto* a = GameObject::Create("A");
    a->transform().SetLocalPosition(Vec3(10, 0, 0));
    a->transform().SetLocalEulerAngles(Vec3(0, 90, 0));
    a->transform().SetLocalScale(Vec3(2));
    auto* c = GameObject::Create("C");
    c->transform().SetLocalPosition(Vec3(1, 2, 3));

    // With true the world placement is kept and the local values are recomputed. The parent sits
    // at x 10, turned 90 degrees and scaled by 2, so C's local scale has to become 0.5 and its
    // local position (-1.5, 1, -4.5) for it to stay at (1, 2, 3).
    c->transform().SetParent(&a->transform(), true);
    EXPECT_TRUE(Near(c->transform().position(), Vec3(1, 2, 3)));
    EXPECT_TRUE(Near(c->transform().lossyScale(), Vec3(1)));

    auto* d = GameObject::Create("D");
    d->transform().SetLocalPosition(Vec3(1, 0, 0));
    // With false the local values stay as they are and the object jumps in the world to wherever
    // the new parent puts them.
    d->transform().SetParent(&a->transform(), false);
    EXPECT_TRUE(Near(d->transform().localPosition(), Vec3(1, 0, 0)));
    // 90° about Y turns local +X into world -Z, scaled by 2.
    EXPECT_TRUE(Near(d->transform().position(), Vec3(10, 0, -2)));

    // A null parent detaches to the scene root. As world placement is kept, the local position has
    // to take over the full (10, 0, -2).
    d->transform().SetParent(nullptr, true);
    EXPECT_TRUE(Near(d->transform().position(), Vec3(10, 0, -2)));
    EXPECT_EQ(d->transform().parent(), nullptr);
}

// The world matrix worked out from scratch, parent by parent.
Mat4 FromScratch(const Transform& t) {
    // The order matters: scale acts on a point first, then rotation, then translation. Any other
    // order would let the scale or the rotation distort the offset.
    const Mat4 local = glm::translate(Mat4(1), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                       glm::scale(Mat4(1), t.localScale());
    // The parent's matrix goes on the left, and the recursion ends at the object without a parent.
    // Nothing is stored between calls, which is what makes this a fair reference for the kept
    // matrices.
    return t.parent() ? FromScratch(*t.parent()) * local : local;
}

// Compares element by element, with the column as the first index as glm stores it. The tolerance
// is absolute, which suits the small coordinates used here.
bool Near(const Mat4& a, const Mat4& b) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (std::fabs(a[c][r] - b[c][r]) > 1e-4f) return false;
    return true;
}

TEST_F(Transforms, KeptWorldPlacementFollowsEveryMoveAboveAndBelow) {
    // A chain root > mid > leaf, each read once so its matrix is kept, then one move; every
    // link must read as worked out from scratch afterwards.
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing. Each one
        // is handed all four transforms and uses those its move needs.
        void (*move)(Transform& root, Transform& mid, Transform& leaf, Transform& other);
    };
    const Case cases[] = {
        {"root local position",
         [](Transform& r, Transform&, Transform&, Transform&) { r.SetLocalPosition(Vec3(4, 0, 1)); }},
        {"root world position",
         [](Transform& r, Transform&, Transform&, Transform&) { r.SetPosition(Vec3(-2, 3, 0)); }},
        {"root rotation",
         [](Transform& r, Transform&, Transform&, Transform&) { r.SetLocalEulerAngles(Vec3(0, 90, 0)); }},
        {"root world rotation", [](Transform& r, Transform&, Transform&,
                                   Transform&) { r.SetRotation(EulerToQuat(Vec3(30, 0, 0))); }},
        {"root scale",
         [](Transform& r, Transform&, Transform&, Transform&) { r.SetLocalScale(Vec3(2, 1, 3)); }},
        {"mid turned", [](Transform&, Transform& m, Transform&, Transform&) { m.Rotate(Vec3(0, 0, 45)); }},
        {"mid moved",
         [](Transform&, Transform& m, Transform&, Transform&) { m.Translate(Vec3(1, 1, 0), true); }},
        {"mid looks", [](Transform&, Transform& m, Transform&, Transform&) { m.LookAt(Vec3(10, 0, 10)); }},
        {"mid quaternion", [](Transform&, Transform& m, Transform&,
                              Transform&) { m.SetLocalRotation(EulerToQuat(Vec3(0, 0, 10))); }},
        {"mid to another parent, kept",
         [](Transform&, Transform& m, Transform&, Transform& o) { m.SetParent(&o, true); }},
        {"mid to another parent, reset",
         [](Transform&, Transform& m, Transform&, Transform& o) { m.SetParent(&o, false); }},
        {"mid to the scene root",
         [](Transform&, Transform& m, Transform&, Transform&) { m.SetParent(nullptr, false); }},
        {"leaf moved",
         [](Transform&, Transform&, Transform& l, Transform&) { l.SetLocalPosition(Vec3(0, 0, 7)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* root = GameObject::Create("Root");
        auto* mid = GameObject::Create("Mid", root);
        auto* leaf = GameObject::Create("Leaf", mid);
        auto* other = GameObject::Create("Other");
        root->transform().SetLocalPosition(Vec3(1, 2, 3));
        mid->transform().SetLocalPosition(Vec3(0, 1, 0));
        mid->transform().SetLocalScale(Vec3(0.5f));
        leaf->transform().SetLocalEulerAngles(Vec3(0, 45, 0));
        leaf->transform().SetLocalPosition(Vec3(2, 0, 0));
        other->transform().SetLocalPosition(Vec3(0, -5, 0));
        other->transform().SetLocalEulerAngles(Vec3(90, 0, 0));
        // Without this read the first localToWorld call would come after the move and be computed
        // fresh, so a missing invalidation would go unnoticed.
        for (auto* g : {root, mid, leaf, other}) (void)g->transform().localToWorld();

        c.move(root->transform(), mid->transform(), leaf->transform(), other->transform());
        // All four are checked, not just the one that moved: a change to root must reach leaf
        // through mid, and a change to leaf must leave the others right.
        for (auto* g : {root, mid, leaf, other}) {
            SCOPED_TRACE(g->name);
            EXPECT_TRUE(Near(g->transform().localToWorld(), FromScratch(g->transform())));
            // Column 3 of the matrix holds the translation, and the conversion to Vec3 drops its
            // fourth component.
            EXPECT_TRUE(Near(g->transform().position(), Vec3(FromScratch(g->transform())[3])));
        }
        // Each case builds new objects under the same names, so the old roots are destroyed and a
        // frame is run before the next case starts.
        for (auto* g : {root, other}) Destroy(g);
        Step();
    }
}

TEST_F(Transforms, ReparentingUnderItsOwnChildIsRefused) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B", a);
    // Accepting this would close a loop of parents, and a walk up the tree such as FromScratch
    // would not end. The refusal leaves both links as they were and logs a message.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(b->transform().parent(), &a->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_TRUE(log_.Contains("descendant"));
}

TEST_F(Transforms, EulerAnglesReadBackInZeroTo360) {
    const Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {-30, 0, 0}, {0, -90, 0}, {350, 181, 5}, {80, 45, 10}};
    for (const Vec3& e : cases) {
        // Negative input comes back shifted by a full turn, so -30 must read as 330 to pass the
        // range check.
        const Vec3 back = QuatToEuler(EulerToQuat(e));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0);
            EXPECT_LT(back[i], 360);
        }
        const Quat q1 = EulerToQuat(e), q2 = EulerToQuat(back);
        // Different angle triples can describe the same turn, so the rotations are compared and
        // not the angles. A quaternion and its negative are also the same rotation, hence the
        // absolute value of the dot product.
        EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1, 1e-4) << e.x << "," << e.y << "," << e.z;
    }
}

TEST_F(Transforms, ReparentingIntoAnInactiveParentDeactivates) {
    auto* off = GameObject::Create("Off");
    off->SetActive(false);
    auto* g = GameObject::Create("G");
    g->transform().SetParent(&off->transform());
    // Only the effective state follows the parent. The object's own flag stays true, so the two
    // have to be kept apart.
    EXPECT_FALSE(g->activeInHierarchy());
    EXPECT_TRUE(g->activeSelf());
}

TEST_F(Transforms, LookAtFacesTheTarget) {
    auto* g = GameObject::Create("G");
    g->transform().SetPosition(Vec3(0, 0, 0));
    g->transform().LookAt(Vec3(5, 0, 0));
    // Forward must be of unit length: the target is 5 away, yet the expected vector is (1, 0, 0).
    EXPECT_TRUE(Near(g->transform().forward(), Vec3(1, 0, 0)));
}

}  // namespace
}  // namespace eng::test
