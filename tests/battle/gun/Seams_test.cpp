// Which enemy a collider stands for, for the aim and hits and for the sniper
// scope's health bar.
#include "engine/physics/BoxCollider.h"
#include "tests/battle/BattleFixture.h"

namespace battle_test {
namespace {

class Seams : public eng::test::WorldFixture {};

TEST_F(Seams, EachHitBoxStandsForItsEnemyAsTheSightAsks) {
    eng::GameObject* e = eng::GameObject::Create("Enemy");
    e->AddComponent<eng::BoxCollider>();
    TestEnemy* enemy = e->AddComponent<TestEnemy>();
    // Each part is a child of the enemy with its own collider and the same owner, so with one
    // sight only the name can account for a different answer.
    auto part = [&](const char* name) {
        eng::GameObject* o = eng::GameObject::Create(name, e);
        o->AddComponent<TestPart>()->owner = enemy;
        return o->AddComponent<eng::BoxCollider>();
    };
    eng::Collider* head = part("Head");
    eng::Collider* drone = part("无人机");
    eng::Collider* cube = part("Cube");
    // The wall has neither a parent nor an owner, which makes it the plain no-enemy case for both
    // sights.
    eng::Collider* wall = eng::GameObject::Create("Wall")->AddComponent<eng::BoxCollider>();
    eng::Collider* body = e->GetComponent<eng::BoxCollider>();
    using Sight = BattleSeams::Sight;
    struct Case {
        const char* name;
        eng::Collider* collider;
        Sight sight;
        INpcTarget* want;
    };
    // The sights agree on the body and disagree on the parts: the aim takes the head but not the
    // cube, the scope takes the cube but not the head. A null collider must give null.
    const Case cases[] = {
        {"AimOnTheBody", body, Sight::Aim, enemy},       {"AimOnTheHead", head, Sight::Aim, enemy},
        {"AimOnTheDrone", drone, Sight::Aim, enemy},     {"AimOnACube", cube, Sight::Aim, nullptr},
        {"AimOnScenery", wall, Sight::Aim, nullptr},     {"ScopeOnTheBody", body, Sight::Scope, enemy},
        {"ScopeOnACube", cube, Sight::Scope, enemy},     {"ScopeOnTheHead", head, Sight::Scope, nullptr},
        {"ScopeOnScenery", wall, Sight::Scope, nullptr}, {"NoCollider", nullptr, Sight::Aim, nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(BattleSeams::EnemyOf(c.collider, c.sight), c.want) << c.name;
}

}  // namespace
}  // namespace battle_test
