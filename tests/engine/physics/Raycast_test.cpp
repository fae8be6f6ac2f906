#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/WorldFixture.h"

namespace eng::test {
namespace {

class Raycast : public WorldFixture {
protected:
    template <class C>
    C* Make(const std::string& name, Vec3 pos, int layer = 0) {
        GameObject* g = GameObject::Create(name);
        g->layer = layer;
        g->transform().SetPosition(pos);
        return g->AddComponent<C>();
    }
    const Ray forward_{Vec3(0, 0, 0), Vec3(0, 0, 1)};
};

TEST_F(Raycast, HitsTheNearestColliderOnAnAllowedLayer) {
    auto* far = Make<BoxCollider>("Far", {0, 0, 20}, 8);
    auto* near = Make<SphereCollider>("Near", {0, 0, 10}, 8);
    auto* other = Make<BoxCollider>("OtherLayer", {0, 0, 5}, 3);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward_, hit, 1000, 1 << 8));
    EXPECT_EQ(hit.collider.get(), near);
    EXPECT_EQ(hit.gameObject(), near->gameObject());
    EXPECT_FLOAT_EQ(hit.distance, 9.5f);
    EXPECT_EQ(hit.point, Vec3(0, 0, 9.5f));
    EXPECT_EQ(hit.normal, Vec3(0, 0, -1));
    // All layers: the one on layer 3 is nearer still.
    ASSERT_TRUE(Physics::Raycast(forward_, hit, 1000, Physics::kAllLayers));
    EXPECT_EQ(hit.collider.get(), other);
    // Out of reach.
    EXPECT_FALSE(Physics::Raycast(forward_, hit, 9, 1 << 8));
    EXPECT_EQ(hit.collider.get(), other);  // a miss leaves the old result alone

    // Disabled, switched off, or on an ignored layer: passed through.
    near->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(forward_, hit, 1000, 1 << 8));
    EXPECT_EQ(hit.collider.get(), far);
    near->SetEnabled(true);
    near->gameObject()->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(forward_, hit, 1000, 1 << 8));
    EXPECT_EQ(hit.collider.get(), far);
    far->gameObject()->layer = Physics::kIgnoreRaycastLayer;
    other->gameObject()->layer = 8;
    ASSERT_TRUE(Physics::Raycast(forward_, hit));
    EXPECT_EQ(hit.collider.get(), other);
    other->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(forward_));  // the far one is on the ignore layer
    EXPECT_EQ(Physics::RaycastAll(forward_, 1000, Physics::kAllLayers).size(), 1u);
}

TEST_F(Raycast, TriggersCanBeLeftOutAndStartingInsideHitsNothingOfThatShape) {
    auto* trigger = Make<BoxCollider>("Zone", {0, 0, 5});
    trigger->isTrigger = true;
    auto* wall = Make<BoxCollider>("Wall", {0, 0, 30});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward_, hit));
    EXPECT_EQ(hit.collider.get(), trigger);
    ASSERT_TRUE(Physics::Raycast(forward_, hit, Physics::kInfinity, Physics::kDefaultRaycastLayers,
                                 Physics::Triggers::Ignore));
    EXPECT_EQ(hit.collider.get(), wall);
    // From inside the trigger box the wall is the first surface met.
    const Ray inside(Vec3(0, 0, 5), Vec3(0, 0, 1));
    ASSERT_TRUE(Physics::Raycast(inside, hit));
    EXPECT_EQ(hit.collider.get(), wall);
    const auto all = Physics::RaycastAll(Ray(Vec3(0, 0, -10), Vec3(0, 0, 1)));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_LT(all[0].distance, all[1].distance);
}

struct ShapeCase {
    const char* what;
    std::function<Collider*(GameObject*)> make;
    Ray ray;
    bool hits;
    float distance;
    Vec3 normal;
};

TEST_F(Raycast, ShapesFollowTheirTransforms) {
    const ShapeCase cases[] = {
        {.what = "box scaled 4 wide, from the side",
         .make =
             [](GameObject* g) {
                 g->transform().SetLocalScale(Vec3(4, 1, 1));
                 return g->AddComponent<BoxCollider>();
             },
         .ray = Ray(Vec3(-10, 0, 0), Vec3(1, 0, 0)),
         .hits = true,
         .distance = 8,
         .normal = Vec3(-1, 0, 0)},
        {.what = "box turned 45 degrees, met on an edge-on face",
         .make =
             [](GameObject* g) {
                 g->transform().SetLocalEulerAngles(Vec3(0, 45, 0));
                 return g->AddComponent<BoxCollider>();
             },
         .ray = Ray(Vec3(-10, 0, 0), Vec3(1, 0, 0)),
         .hits = true,
         .distance = 10 - std::sqrt(0.5f),
         .normal = glm::normalize(Vec3(-1, 0, -1))},
        {.what = "box with an offset centre",
         .make =
             [](GameObject* g) {
                 auto* b = g->AddComponent<BoxCollider>();
                 b->center = Vec3(0, 3, 0);
                 return b;
             },
         .ray = Ray(Vec3(0, 3, -10), Vec3(0, 0, 1)),
         .hits = true,
         .distance = 9.5f,
         .normal = Vec3(0, 0, -1)},
        {.what = "box missed above",
         .make = [](GameObject* g) { return g->AddComponent<BoxCollider>(); },
         .ray = Ray(Vec3(0, 0.6f, -10), Vec3(0, 0, 1)),
         .hits = false,
         .distance = 0,
         .normal = Vec3(0)},
        {.what = "sphere scaled takes the largest axis",
         .make =
             [](GameObject* g) {
                 g->transform().SetLocalScale(Vec3(1, 3, 1));
                 return g->AddComponent<SphereCollider>();
             },
         .ray = Ray(Vec3(-10, 0, 0), Vec3(1, 0, 0)),
         .hits = true,
         .distance = 8.5f,
         .normal = Vec3(-1, 0, 0)},
        {.what = "sphere pointing away",
         .make = [](GameObject* g) { return g->AddComponent<SphereCollider>(); },
         .ray = Ray(Vec3(0, 0, -10), Vec3(0, 0, -1)),
         .hits = false,
         .distance = 0,
         .normal = Vec3(0)},
        {.what = "capsule side",
         .make = [](GameObject* g) { return g->AddComponent<CapsuleCollider>(); },
         .ray = Ray(Vec3(-10, 0.5f, 0), Vec3(1, 0, 0)),
         .hits = true,
         .distance = 9.5f,
         .normal = Vec3(-1, 0, 0)},
        {.what = "capsule cap from above",
         .make = [](GameObject* g) { return g->AddComponent<CapsuleCollider>(); },
         .ray = Ray(Vec3(0, 10, 0), Vec3(0, -1, 0)),
         .hits = true,
         .distance = 9,
         .normal = Vec3(0, 1, 0)},
        {.what = "capsule lying along z, hit on its end",
         .make =
             [](GameObject* g) {
                 auto* c = g->AddComponent<CapsuleCollider>();
                 c->direction = 2;
                 c->height = 4;
                 return c;
             },
         .ray = Ray(Vec3(0, 0, -10), Vec3(0, 0, 1)),
         .hits = true,
         .distance = 8,
         .normal = Vec3(0, 0, -1)},
        {.what = "capsule passed beside",
         .make = [](GameObject* g) { return g->AddComponent<CapsuleCollider>(); },
         .ray = Ray(Vec3(-10, 0, 0.6f), Vec3(1, 0, 0)),
         .hits = false,
         .distance = 0,
         .normal = Vec3(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* g = GameObject::Create(c.what);
        Collider* col = c.make(g);
        RaycastHit hit;
        const bool got = Physics::Raycast(c.ray, hit);
        ASSERT_EQ(got, c.hits);
        if (got) {
            EXPECT_EQ(hit.collider.get(), col);
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
            EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0, 1e-4f);
            EXPECT_NEAR(glm::distance(hit.point, c.ray.GetPoint(c.distance)), 0, 1e-4f);
        }
        Destroy(g);
        Step();
    }
}

TEST_F(Raycast, HitBoxesMoveWithTheirParentsAndHitsForgetDeadColliders) {
    GameObject* enemy = GameObject::Create("Enemy");
    GameObject* head = GameObject::Create("Head", enemy);
    head->tag = "Head";
    head->transform().SetLocalPosition(Vec3(0, 2, 0));
    head->AddComponent<SphereCollider>()->radius = 0.25f;
    enemy->transform().SetPosition(Vec3(5, 0, 10));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray(Vec3(5, 2, 0), Vec3(0, 0, 1)), hit));
    EXPECT_EQ(hit.collider->name(), "Head");
    EXPECT_TRUE(hit.collider->CompareTag("Head"));
    EXPECT_NEAR(hit.distance, 9.75f, 1e-4f);
    EXPECT_EQ(hit.transform()->parent()->gameObject(), enemy);
    Destroy(enemy);
    Step();
    EXPECT_EQ(hit.collider.get(), nullptr);
    EXPECT_EQ(hit.gameObject(), nullptr);
    EXPECT_FALSE(Physics::Raycast(Ray(Vec3(5, 2, 0), Vec3(0, 0, 1))));
    EXPECT_TRUE(Physics::Colliders().empty());
}

TEST_F(Raycast, CollidersComeFromPrefabJson) {
    GameObject* g = InstantiateSpec(Json::parse(R"({"name": "Npc", "layer": 8, "children": [
        {"name": "Body", "components": [{"type": "BoxCollider", "size": [1, 2, 1], "center": [0, 1, 0], "isTrigger": true}]},
        {"name": "Head", "components": [{"type": "SphereCollider", "radius": 0.3}]},
        {"name": "Legs", "components": [{"type": "CapsuleCollider", "radius": 0.2, "height": 1, "direction": 1}]}]})"));
    auto* body = g->transform().Find("Body")->gameObject()->GetComponent<BoxCollider>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->size, Vec3(1, 2, 1));
    EXPECT_EQ(body->center, Vec3(0, 1, 0));
    EXPECT_TRUE(body->isTrigger);
    EXPECT_FLOAT_EQ(g->transform().Find("Head")->gameObject()->GetComponent<SphereCollider>()->radius, 0.3f);
    EXPECT_FLOAT_EQ(g->transform().Find("Legs")->gameObject()->GetComponent<CapsuleCollider>()->height, 1);
    EXPECT_EQ(Physics::Colliders().size(), 3u);
}

}  // namespace
}  // namespace eng::test
