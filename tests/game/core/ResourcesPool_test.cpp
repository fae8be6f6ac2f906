/*
 * Exercises the projectile pool against a small registry of two written models. A test takes
 * projectiles with GetBullet, returns them through AddBulletObj, or recalls them together with
 * SetBulletParent, then compares two kinds of list. The free lists, bulletList and
 * HuoJianBulletList, shrink and grow with use, while bulletDic keeps what was made for each type.
 * The registry object must stand before the first ResourcesPool::Get, so the fixture creates it in
 * its constructor.
 */
#include "game/core/ResourcesPool.h"

#include <algorithm>

#include "engine/core/TweenManager.h"
#include "game/core/Resource.h"
#include "tests/game/core/RegistryContent.h"

namespace {

using ClassEnum::BulletType;
using Refs = std::vector<eng::Ref<eng::GameObject>>;

// Counts by address, so an object listed twice shows as 2 where a plain search would pass.
int CountOf(const Refs& list, const eng::GameObject* obj) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [&](const auto& r) { return r.get() == obj; }));
}

// Flies its projectile forward each frame and hands it back when it arrives,
// as the battle's projectiles do.
struct Flight : eng::Behaviour {
    int frames = 30;
    // Read only when the flight ends, so a test can still set it after AddComponent.
    BulletType type = BulletType::Bullet;
    void OnStart() override { StartRoutine("fly", Fly(this)); }
    static eng::Routine Fly(Flight* self) {
        for (int i = 0; i < self->frames; ++i) {
            self->transform().Translate(eng::Vec3(0, 0, 1), true);
            co_await eng::Wait::NextFrame();
        }
        // No co_await follows, so switching off and handing back happen in the same frame.
        self->gameObject()->SetActive(false);
        ResourcesPool::Get()->AddBulletObj(self->gameObject(), self->type);
    }
};

class ResourcesPoolTest : public registry_test::RegistryContent {
protected:
    ResourcesPoolTest() {
        // The offset position gives the placement check a value other than zero to look for.
        Model("Models/Bullet", "Bullet", R"(, "pos": [1, 2, 3])");
        Model("Models/HuoJian", "HuoJian");
        Write("Resources/AssetsBundle/Registry.json",
              R"({"bulletPrefab": "Models/Bullet", "HuoJianPrefab": "Models/HuoJian"})");
        eng::GameObject::Create("Registry")->AddComponent<Resource>();
    }
    ResourcesPool& pool() { return *ResourcesPool::Get(); }
};

TEST_F(ResourcesPoolTest, GrowsTenAtATimeWhenAShotFindsNoFreeProjectile) {
    ResourcesPool& p = pool();
    EXPECT_EQ(p.gameObject()->name, "ResourcesPool");
    EXPECT_EQ(p.gameObject()->scene(), &world().persistentScene());
    // Moved before the first growth: a copy that took the model's position as local would stand at
    // x = 11, not 1.
    p.transform().SetPosition(eng::Vec3(10, 0, 0));
    EXPECT_TRUE(p.bulletList.empty());

    eng::GameObject* first = p.GetBullet(BulletType::Bullet);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "Bullet");
    // Ten were made and one handed out, which leaves nine free.
    EXPECT_EQ(p.bulletList.size(), 9u);
    EXPECT_EQ(p.bulletDic[BulletType::Bullet].size(), 10u);
    EXPECT_TRUE(p.HuoJianBulletList.empty());  // each type grows on its own
    // Copies keep the model's world placement under the pool, and wait switched off.
    EXPECT_EQ(first->transform().parent(), &p.transform());
    EXPECT_NEAR(first->transform().position().x, 1, 1e-5);
    EXPECT_FALSE(first->activeSelf());

    // Takes the nine left over. bulletDic stays at 10 because it counts projectiles made, not
    // those free.
    for (int i = 1; i < 10; ++i) ASSERT_NE(p.GetBullet(BulletType::Bullet), nullptr);
    EXPECT_TRUE(p.bulletList.empty());
    EXPECT_EQ(p.bulletDic[BulletType::Bullet].size(), 10u);
    ASSERT_NE(p.GetBullet(BulletType::Bullet), nullptr);  // the eleventh
    EXPECT_EQ(p.bulletDic[BulletType::Bullet].size(), 20u);
    EXPECT_EQ(p.bulletList.size(), 9u);

    eng::GameObject* rocket = p.GetBullet(BulletType::HuoJian);
    ASSERT_NE(rocket, nullptr);
    EXPECT_EQ(rocket->name, "HuoJian");
    EXPECT_EQ(p.HuoJianBulletList.size(), 9u);
    // A value with no projectile behind it gives null rather than a projectile of another type.
    EXPECT_EQ(p.GetBullet(static_cast<BulletType>(7)), nullptr);
}

TEST_F(ResourcesPoolTest, AProjectileHandedBackTwiceIsFreeOnce) {
    ResourcesPool& p = pool();
    eng::GameObject* a = p.GetBullet(BulletType::Bullet);
    eng::GameObject* b = p.GetBullet(BulletType::Bullet);
    // Two taken leave eight free. The first return makes nine; the repeat and the null must add
    // nothing.
    p.AddBulletObj(a, BulletType::Bullet);
    p.AddBulletObj(a, BulletType::Bullet);
    p.AddBulletObj(nullptr, BulletType::Bullet);
    EXPECT_EQ(CountOf(p.bulletList, a), 1);
    EXPECT_EQ(p.bulletList.size(), 9u);
    EXPECT_EQ(p.bulletList.back().get(), a);  // back at the end
    // Two later shots never get the same object.
    std::vector<eng::GameObject*> taken;
    // The nine free ones include a, and the tenth take forces a new batch. b is still out, so it
    // must not turn up.
    for (int i = 0; i < 10; ++i) taken.push_back(p.GetBullet(BulletType::Bullet));
    // Sorting puts equal pointers side by side, which adjacent_find needs to see a duplicate.
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(std::adjacent_find(taken.begin(), taken.end()), taken.end());
    EXPECT_EQ(std::count(taken.begin(), taken.end(), b), 0);
}

TEST_F(ResourcesPoolTest, RecallBringsEveryProjectileHomeAndStopsItsFlight) {
    ResourcesPool& p = pool();
    auto* battle = eng::GameObject::Create("Battle");
    std::vector<eng::GameObject*> flying;
    for (auto [type, n] : {std::pair{BulletType::Bullet, 3}, std::pair{BulletType::HuoJian, 2}}) {
        for (int i = 0; i < n; ++i) {
            eng::GameObject* g = p.GetBullet(type);
            g->transform().SetParent(&battle->transform(), true);
            g->SetActive(true);
            auto* f = g->AddComponent<Flight>();
            f->type = type;
            flying.push_back(g);
        }
    }
    // A tween moves this one besides its routine, so the recall has to stop both.
    eng::Tweens::Move(flying[0]->transform(), eng::Vec3(0, 50, 0), 1.0f);
    eng::GameObject* lost = p.GetBullet(BulletType::Bullet);  // destroyed in flight
    eng::Destroy(lost);
    // Five frames of a 30-frame flight: the projectiles are still on their way when the recall
    // comes.
    Step(5);
    const eng::Vec3 before = flying[0]->transform().position();

    p.SetBulletParent();
    EXPECT_TRUE(p.isRecycle());
    for (BulletType t : {BulletType::Bullet, BulletType::HuoJian}) {
        const Refs& free = t == BulletType::Bullet ? p.bulletList : p.HuoJianBulletList;
        const Refs& other = t == BulletType::Bullet ? p.HuoJianBulletList : p.bulletList;
        for (const auto& r : p.bulletDic[t]) {
            // The projectile destroyed in flight still has its entry here, which now tests false.
            if (!r) continue;
            EXPECT_EQ(r->transform().parent(), &p.transform());
            EXPECT_FALSE(r->activeSelf());
            EXPECT_EQ(CountOf(free, r.get()), 1);
            EXPECT_EQ(CountOf(other, r.get()), 0);
        }
    }
    // Four were out, so six were free; the three survivors bring that to nine.
    EXPECT_EQ(p.bulletList.size(), 9u);  // ten made, one destroyed
    EXPECT_EQ(p.HuoJianBulletList.size(), 10u);

    // The flights that were under way neither move the projectiles nor hand them back again.
    Step(60);
    // Sixty frames outlast both the 25 left of each flight and the one-second tween, so anything
    // still running would show here.
    EXPECT_EQ(flying[0]->transform().position(), before);
    EXPECT_EQ(p.bulletList.size(), 9u);
    EXPECT_EQ(p.HuoJianBulletList.size(), 10u);
    EXPECT_TRUE(battle->transform().childCount() == 0);
}

TEST_F(ResourcesPoolTest, DestroyedEntriesAreSkippedThenDropped) {
    ResourcesPool& p = pool();
    std::vector<eng::GameObject*> all;
    for (int i = 0; i < 10; ++i) all.push_back(p.GetBullet(BulletType::Bullet));
    for (int i = 0; i < 5; ++i) p.AddBulletObj(all[static_cast<size_t>(i)], BulletType::Bullet);
    eng::Destroy(all[0]);
    eng::Destroy(all[3]);
    Step();
    // Destroying an object does not shorten the free list: entries 0 and 3 are dead but still hold
    // their places.
    ASSERT_EQ(p.bulletList.size(), 5u);

    // A take skips the destroyed head without removing it.
    EXPECT_EQ(p.GetBullet(BulletType::Bullet), all[1]);
    // The list is now dead, all[2], dead, all[4].
    ASSERT_EQ(p.bulletList.size(), 4u);
    EXPECT_FALSE(p.bulletList[0]);

    // Drops the two dead entries and keeps the order of the living ones.
    p.RemoveDesBullet();
    ASSERT_EQ(p.bulletList.size(), 2u);
    EXPECT_EQ(p.bulletList[0].get(), all[2]);
    EXPECT_EQ(p.bulletList[1].get(), all[4]);
    p.RemoveDesHuoJianList();
    EXPECT_TRUE(p.HuoJianBulletList.empty());
}

// Creates no Registry object, so the pool starts with nothing to copy from.
class ResourcesPoolAlone : public registry_test::RegistryContent {};

TEST_F(ResourcesPoolAlone, WithoutARegistryItServesNothing) {
    ResourcesPool* p = ResourcesPool::Get();
    EXPECT_TRUE(log_.Contains("ResourcesPool: there is no resource registry"));
    EXPECT_EQ(p->GetBullet(BulletType::Bullet), nullptr);
    p->SetBulletParent();
    EXPECT_TRUE(p->isRecycle());
}

}  // namespace
