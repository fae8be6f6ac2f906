#include "engine/core/GameObject.h"
#include "tests/support/WorldFixture.h"

namespace eng::test {
namespace {

class Transforms : public WorldFixture {};

bool Near(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    return glm::length(a - b) < eps;
}

TEST_F(Transforms, FindByPathChildByIndexAndSiblingOrder) {
    auto* root = GameObject::Create("Root");
    auto* power = GameObject::Create("Power", root);
    GameObject::Create("Image", power);
    auto* b = GameObject::Create("B", root);
    EXPECT_EQ(root->transform().Find("Power/Image")->gameObject()->name, "Image");
    EXPECT_EQ(root->transform().Find("Power/Nope"), nullptr);
    EXPECT_EQ(root->transform().GetChild(1)->gameObject(), b);
    EXPECT_EQ(root->transform().GetChild(5), nullptr);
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

    c->transform().SetParent(&a->transform(), true);
    EXPECT_TRUE(Near(c->transform().position(), Vec3(1, 2, 3)));
    EXPECT_TRUE(Near(c->transform().lossyScale(), Vec3(1)));

    auto* d = GameObject::Create("D");
    d->transform().SetLocalPosition(Vec3(1, 0, 0));
    d->transform().SetParent(&a->transform(), false);
    EXPECT_TRUE(Near(d->transform().localPosition(), Vec3(1, 0, 0)));
    // 90° about Y turns local +X into world -Z, scaled by 2.
    EXPECT_TRUE(Near(d->transform().position(), Vec3(10, 0, -2)));

    d->transform().SetParent(nullptr, true);
    EXPECT_TRUE(Near(d->transform().position(), Vec3(10, 0, -2)));
    EXPECT_EQ(d->transform().parent(), nullptr);
}

TEST_F(Transforms, ReparentingUnderItsOwnChildIsRefused) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B", a);
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(b->transform().parent(), &a->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_TRUE(log_.Contains("descendant"));
}

TEST_F(Transforms, EulerAnglesReadBackInZeroTo360) {
    const Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {-30, 0, 0}, {0, -90, 0}, {350, 181, 5}, {80, 45, 10}};
    for (const Vec3& e : cases) {
        const Vec3 back = QuatToEuler(EulerToQuat(e));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0);
            EXPECT_LT(back[i], 360);
        }
        const Quat q1 = EulerToQuat(e), q2 = EulerToQuat(back);
        EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1, 1e-4) << e.x << "," << e.y << "," << e.z;
    }
}

TEST_F(Transforms, ReparentingIntoAnInactiveParentDeactivates) {
    auto* off = GameObject::Create("Off");
    off->SetActive(false);
    auto* g = GameObject::Create("G");
    g->transform().SetParent(&off->transform());
    EXPECT_FALSE(g->activeInHierarchy());
    EXPECT_TRUE(g->activeSelf());
}

TEST_F(Transforms, LookAtFacesTheTarget) {
    auto* g = GameObject::Create("G");
    g->transform().SetPosition(Vec3(0, 0, 0));
    g->transform().LookAt(Vec3(5, 0, 0));
    EXPECT_TRUE(Near(g->transform().forward(), Vec3(1, 0, 0)));
}

}  // namespace
}  // namespace eng::test
