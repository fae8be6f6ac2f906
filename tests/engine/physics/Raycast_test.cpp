/*
 * Checks what physics raycasts hit, at what distance and with which normal, for box, sphere and
 * capsule colliders. Most tests place shapes at known spots, cast a ray and compare with distances
 * worked out by hand; one casts into a random crowd and compares with a plain loop over every
 * collider. Together they pin down the rules a faster search has to keep: nearest hit first, ties
 * to the collider enabled first, layers and triggers respected, and moves seen without waiting for
 * a frame. Destroy is followed by Step before an object is taken to be gone.
 */
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/WorldFixture.h"

namespace eng::test {
namespace {

class Raycast : public WorldFixture {
protected:
    // Builds an object with one collider of type C at its default size. The world owns both, so
    // the returned pointer is only good while the object lives.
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
    // The far box is made first, so an answer that went by creation order instead of distance
    // would fail. The sphere has radius 0.5, which puts its surface at 10 - 0.5 = 9.5.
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
    // The collider is enabled again first, so that only the inactive object can explain the miss.
    near->gameObject()->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(forward_, hit, 1000, 1 << 8));
    EXPECT_EQ(hit.collider.get(), far);
    far->gameObject()->layer = Physics::kIgnoreRaycastLayer;
    other->gameObject()->layer = 8;
    // With no mask given, the default layers apply, and these leave out the ignore layer. Asking
    // for kAllLayers does include it, which is why the last check still finds the far box.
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
    // The distance and mask are spelled out with their default values only to reach the trigger
    // argument behind them.
    ASSERT_TRUE(Physics::Raycast(forward_, hit, Physics::kInfinity, Physics::kDefaultRaycastLayers,
                                 Physics::Triggers::Ignore));
    EXPECT_EQ(hit.collider.get(), wall);
    // From inside the trigger box the wall is the first surface met.
    const Ray inside(Vec3(0, 0, 5), Vec3(0, 0, 1));
    ASSERT_TRUE(Physics::Raycast(inside, hit));
    EXPECT_EQ(hit.collider.get(), wall);
    // Starting outside both boxes, the ray meets the trigger at 4.5 + 10 = 14.5 and the wall at
    // 29.5 + 10 = 39.5, so both are listed, nearest first.
    const auto all = Physics::RaycastAll(Ray(Vec3(0, 0, -10), Vec3(0, 0, 1)));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_LT(all[0].distance, all[1].distance);
}

// One row of the shape table. The make function sets up the given object and returns the collider
// the ray is expected to meet; distance and normal are compared only when hits is true.
struct ShapeCase {
    const char* what;
    std::function<Collider*(GameObject*)> make;
    Ray ray;
    bool hits;
    float distance;
    Vec3 normal;
};

// The expected numbers rest on the default sizes: a box 1 wide, a sphere of radius 0.5, and an
// upright capsule of radius 0.5 and height 2 with the caps counted in. From y = 10, for example,
// the ray meets the capsule's top at y = 1 after 9 units.
TEST_F(Raycast, ShapesFollowTheirTransforms) {
    const ShapeCase cases[] = {
        {.what = "box scaled 4 wide, from the side",
         .make =
             [](GameObject* g) {
                 // The half width becomes 0.5 * 4 = 2, so the face is at x = -2 and the distance
                 // is 10 - 2 = 8.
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
                 // The ray runs straight into the vertical edge, half a diagonal from the centre:
                 // sqrt(0.5), about 0.707. Two faces meet there, and the row fixes which one
                 // supplies the normal.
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
                 // The centre moves the shape within the object, whose own position stays at the
                 // origin. The ray at y = 3 meets it only if the offset is applied.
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
                 // The radius becomes 0.5 * 3 = 1.5, giving 10 - 1.5 = 8.5. The ray comes along x,
                 // where the scale is 1, so using that axis alone would give 9.5.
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
                 // Direction 2 lays the capsule along z. Its height of 4 includes the caps, so the
                 // end is at z = -2 and the distance is 8; caps added on top would give 7.5.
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
        // A wrong hit or miss ends the test here, before the hit's fields are compared.
        ASSERT_EQ(got, c.hits);
        if (got) {
            EXPECT_EQ(hit.collider.get(), col);
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
            EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0, 1e-4f);
            EXPECT_NEAR(glm::distance(hit.point, c.ray.GetPoint(c.distance)), 0, 1e-4f);
        }
        // The shapes all stand around the origin, so each must be gone before the next row is
        // cast.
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
    // Only the parent moves, after the head's collider was added. The head ends up at (5, 2, 10),
    // and its radius of 0.25 gives 10 - 0.25 = 9.75.
    enemy->transform().SetPosition(Vec3(5, 0, 10));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray(Vec3(5, 2, 0), Vec3(0, 0, 1)), hit));
    EXPECT_EQ(hit.collider->name(), "Head");
    EXPECT_TRUE(hit.collider->CompareTag("Head"));
    EXPECT_NEAR(hit.distance, 9.75f, 1e-4f);
    EXPECT_EQ(hit.transform()->parent()->gameObject(), enemy);
    Destroy(enemy);
    Step();
    // The hit record outlives the collider it names, so it has to answer null instead of keeping a
    // dangling pointer. Destroying the parent took the head with it.
    EXPECT_EQ(hit.collider.get(), nullptr);
    EXPECT_EQ(hit.gameObject(), nullptr);
    EXPECT_FALSE(Physics::Raycast(Ray(Vec3(5, 2, 0), Vec3(0, 0, 1))));
    EXPECT_TRUE(Physics::Colliders().empty());
}

// Every collider tried in turn, nearest first, the one enabled first of equals: what a cast must
// find however it skips colliders.
std::optional<RaycastHit> EveryCollider(const Ray& ray, float reach, int mask) {
    std::optional<RaycastHit> best;
    for (Collider* c : Physics::Colliders()) {
        if (!(mask & (1 << c->layer()))) continue;
        RaycastHit h;
        // The strict comparison keeps the earlier collider when distances are equal. That matches
        // the tie rule only because Physics::Colliders() lists them in the order they were
        // enabled.
        if (c->Raycast(ray, reach, h) && (!best || h.distance < best->distance)) best = h;
    }
    return best;
}

TEST_F(Raycast, CastsIntoACrowdFindWhatTryingEveryColliderFinds) {
    // A crowd of every shape, turned, scaled and nested, some moving between casts: the
    // casts may skip what a ray cannot meet, never what it meets first.
    std::vector<Transform*> movers;
    for (int i = 0; i < 300; ++i) {
        // Every seventh member hangs under a group object. For these, t is the group's transform,
        // so placing and later moving them goes through the parent, while the rotation below is
        // set on the child.
        GameObject* parent = i % 7 == 0 ? GameObject::Create("Group") : nullptr;
        GameObject* g = GameObject::Create("Npc", parent);
        g->layer = i % 5 == 0 ? 3 : 8;
        Transform& t = parent ? parent->transform() : g->transform();
        t.SetPosition(
            Vec3(Random::Range(-20.0f, 20.0f), Random::Range(-4.0f, 8.0f), Random::Range(5.0f, 80.0f)));
        if (parent) parent->transform().SetLocalScale(Vec3(Random::Range(0.5f, 2.0f)));
        g->transform().SetLocalEulerAngles(Vec3(Random::Range(0.0f, 90.0f), Random::Range(0.0f, 360.0f), 0));
        switch (i % 3) {
            case 0:
                g->AddComponent<BoxCollider>()->size = Vec3(1, Random::Range(0.5f, 3.0f), 1);
                break;
            case 1:
                g->AddComponent<SphereCollider>()->radius = Random::Range(0.2f, 1.0f);
                break;
            default:
                g->AddComponent<CapsuleCollider>()->direction = i % 2;
                break;
        }
        // This takes the address of the transform itself, not of the local reference, so it stays
        // valid after the loop. Multiples of 11 below 300 give 28 movers, four of them groups.
        if (i % 11 == 0) movers.push_back(&t);
    }
    int hits = 0;
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 400; ++i) {
            const Ray ray(Vec3(Random::Range(-5.0f, 5.0f), 1.5f, 0),
                          Vec3(Random::Range(-0.4f, 0.4f), Random::Range(-0.15f, 0.2f), 1));
            // One ray in four looks at all layers; the others must skip the fifth of the crowd on
            // layer 3.
            const int mask = i % 4 == 0 ? Physics::kAllLayers : 1 << 8;
            // The slow search runs on the same ray, reach and mask with nothing moved in between,
            // so any difference comes from how the cast searches.
            const std::optional<RaycastHit> want = EveryCollider(ray, 1000, mask);
            RaycastHit got;
            ASSERT_EQ(Physics::Raycast(ray, got, 1000, mask), want.has_value())
                << "round " << round << " ray " << i;
            if (!want) continue;
            ++hits;
            EXPECT_EQ(got.collider.get(), want->collider.get());
            EXPECT_FLOAT_EQ(got.distance, want->distance);
            const std::vector<RaycastHit> all = Physics::RaycastAll(ray, 1000, mask);
            ASSERT_FALSE(all.empty());
            EXPECT_EQ(all.front().collider.get(), want->collider.get());
            // Equal distances are allowed, so only a step backwards fails.
            for (size_t k = 1; k < all.size(); ++k) EXPECT_LE(all[k - 1].distance, all[k].distance);
        }
        // Moved within the frame, and across frames.
        for (Transform* t : movers)
            t->Translate(Vec3(Random::Range(-3.0f, 3.0f), 0, Random::Range(-3.0f, 3.0f)), true);
        // Only odd rounds step. Rounds 1 and 3 therefore cast right after a move in the same
        // frame, and round 2 casts after a move followed by a step.
        if (round % 2) Step();
    }
    // Without this floor the comparison could pass on misses alone; 4 rounds of 400 rays make 1600
    // casts.
    EXPECT_GT(hits, 200);  // the crowd stands where the rays go
}

TEST_F(Raycast, ACastSeesAMoveMadeEarlierInTheSameFrame) {
    // Through the object's own transform, a parent's, and a new parent.
    auto* box = Make<BoxCollider>("Box", Vec3(0, 0, 10));
    ASSERT_TRUE(Physics::Raycast(forward_));
    // No Step is called anywhere in this test, so each cast has to work from the transforms as
    // they stand.
    box->transform().SetPosition(Vec3(5, 0, 10));
    EXPECT_FALSE(Physics::Raycast(forward_));

    GameObject* holder = GameObject::Create("Holder");
    // Passing false keeps the local values instead of the world pose; the box then follows the
    // holder to z = 20, where its face is at 19.5.
    box->transform().SetParent(&holder->transform(), false);
    box->transform().SetLocalPosition(Vec3(0));
    holder->transform().SetPosition(Vec3(0, 0, 20));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward_, hit));
    EXPECT_NEAR(hit.distance, 19.5f, 1e-4f);
    // The parent's scale makes the half depth 0.5 * 4 = 2, so the face comes forward to 18.
    holder->transform().SetLocalScale(Vec3(4));
    ASSERT_TRUE(Physics::Raycast(forward_, hit));
    EXPECT_NEAR(hit.distance, 18.0f, 1e-4f);

    GameObject* far = GameObject::Create("Far");
    far->transform().SetPosition(Vec3(0, 50, 0));
    // The box keeps its local position of zero and so jumps to y = 50, out of the ray's way. Had
    // it kept its world pose, the ray would still hit.
    box->transform().SetParent(&far->transform(), false);
    EXPECT_FALSE(Physics::Raycast(forward_));
}

TEST_F(Raycast, EqualDistancesGoToTheColliderEnabledFirst) {
    // Two spheres in the same place: the first enabled wins, as it did when every collider
    // was tried in order, whatever order the casts look at them in.
    auto* first = Make<SphereCollider>("First", Vec3(0, 0, 10));
    auto* second = Make<SphereCollider>("Second", Vec3(0, 0, 10));
    // These stand at x = 5, 8 and so on up to 122, clear of the ray. They only fill the scene, so
    // that the tie is settled among many colliders.
    for (int i = 0; i < 40; ++i) Make<SphereCollider>("Other", Vec3(static_cast<float>(i) * 3 + 5, 0, 10));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward_, hit));
    EXPECT_EQ(hit.collider.get(), first);
    const auto all = Physics::RaycastAll(forward_);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider.get(), first);
    EXPECT_EQ(all[1].collider.get(), second);
    // Switched off and on again it comes after the other.
    first->SetEnabled(false);
    first->SetEnabled(true);
    // The tie goes by when a collider was last enabled, not by when it was made, so the second
    // sphere now comes first.
    ASSERT_TRUE(Physics::Raycast(forward_, hit));
    EXPECT_EQ(hit.collider.get(), second);
}

TEST_F(Raycast, AShapeGrownBetweenFramesIsMetAtItsNewSize) {
    auto* sphere = Make<SphereCollider>("Ball", Vec3(3, 0, 10));
    sphere->radius = 0.5f;
    // The ball's centre is 3 to the side, so a radius of 0.5 falls short of the ray. This cast
    // also comes before the growth, so nothing kept from it may hide the new size.
    EXPECT_FALSE(Physics::Raycast(forward_));
    sphere->radius = 4;
    // The radius is a plain field, and this test asks for the new size only after a step, unlike
    // transform moves, which count at once.
    Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward_, hit));
    // With radius 4 and the centre 3 off the ray, half the chord is sqrt(16 - 9) = sqrt(7), about
    // 2.65, so the ray enters at about 7.35.
    EXPECT_NEAR(hit.distance, 10 - std::sqrt(7.0f), 1e-4f);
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
    // Each of the three children registers its own collider when the prefab is built, without a
    // Step.
    EXPECT_EQ(Physics::Colliders().size(), 3u);
}

}  // namespace
}  // namespace eng::test
