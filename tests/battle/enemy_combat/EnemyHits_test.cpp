/*
 * Drives real enemies of a loaded level through hits, kills, arrivals and dodges, and checks the
 * numbers and states that follow. A test enters a level, gives one enemy a role and weapon, opens
 * it and steps frames until the state it wants is reached. The role and health must be in place
 * before the enemy is opened, and a carried part needs one more frame before it can be hit. Kills
 * are watched in two ways, through the game's own counters and through an IsHead listener that has
 * to be removed again.
 */
#include "game/battle/display/TextMove.h"
#include "game/battle/display/UICon.h"
#include "game/battle/enemy/Weapon.h"
#include "game/core/EventManager.h"
#include "tests/battle/support/EnemyFixture.h"

namespace battle_test {
namespace {

using ClassEnum::NpcType;
using ClassEnum::WeaponType;

class EnemyHits : public EnemyFixture {
protected:
    // Opens an enemy of wave 1 with this weapon and the given health.
    Npc* Opened(WeaponType weapon, float health) {
        Npc* n = EnemyOf(1);
        if (!n) return nullptr;
        Role(n, NpcType::Common, weapon);
        // Both health fields are set after Role and before Open, so a shield or drone sizes itself
        // from this number: 100 here gives a shield of 200.
        n->hp = n->m_hp = health;
        n->gameObject()->SetActive(true);
        n->Open();
        Step();  // the part starts on its first frame
        return n;
    }
    ::Weapon* Part(Npc* n) {
        // The part sits either on the weapon object itself or on a named child of it. Null comes
        // back when neither has one, so callers assert on the result.
        if (!n || !n->weapon) return nullptr;
        if (auto* w = n->weapon->GetComponent<::Weapon>()) return w;
        eng::Transform* t = n->weapon->transform().Find("无人机");
        return t ? t->gameObject()->GetComponent<::Weapon>() : nullptr;
    }
    // Running totals that are not reset between rounds of a loop, so a test that compares them
    // with 1 has to do so in its first killing round.
    int heads_ = 0, kills_ = 0;
    void Listen() {
        // The callback holds this fixture by pointer, so tests that call Listen end with
        // Removemag. A listener left over would also count the next round's kills twice.
        EventManager::AddEvent<bool>(UIButtonEvent::IsHead, nullptr, [this](bool head) {
            ++kills_;
            heads_ += head ? 1 : 0;
        });
    }
};

TEST_F(EnemyHits, HeadShotsDoubleAndAKillIsCountedOnceAndRemovedThreeSecondsLater) {
    struct Case {
        const char* tag;
        float damage;
        bool kills;
        float left;
    };
    // With 60 health, 40 on the head counts as 80 and kills, leaving 0 rather than -20; 40 on the
    // body leaves 20.
    for (const Case c : {Case{"Head", 40, true, 0}, Case{"Enemy", 40, false, 20}}) {
        EnterLevel(0);
        Listen();
        Npc* n = Opened(WeaponType::One, 60);
        ASSERT_NE(n, nullptr);
        const int before = gm().headCount.killCount;
        const int enemiesLeft = WaveMnanger::_instance->_enemyCount;
        n->Damge(c.tag, c.damage, n->transform().position());
        EXPECT_FLOAT_EQ(n->m_hp, c.left) << c.tag;
        EXPECT_EQ(n->isDie, c.kills) << c.tag;
        EXPECT_EQ(gm().headCount.killCount - before, c.kills ? 1 : 0) << c.tag;
        EXPECT_EQ(WaveMnanger::_instance->_enemyCount, enemiesLeft - (c.kills ? 1 : 0)) << c.tag;
        n->Damge(c.tag, c.damage, n->transform().position());  // a dead enemy ignores it
        // One kill in both cases, for different reasons: the head case was dead already, while the
        // body case dies only now, when its remaining 20 meets another 40.
        EXPECT_EQ(gm().headCount.killCount - before, 1) << c.tag;
        if (c.kills) {
            EXPECT_EQ(kills_, 1);
            EXPECT_EQ(heads_, 1);
            // The reference turns false once the object is destroyed. The two steps, 2.9 s and
            // then 3.1 s in all, close in on the removal time from both sides, and n must not be
            // used after them.
            eng::Ref<eng::GameObject> obj(n->gameObject());
            StepSeconds(2.9);
            EXPECT_TRUE(obj) << "gone too early";
            StepSeconds(0.2);
            EXPECT_FALSE(obj) << "still there after 3 s";
        }
        EventManager::Removemag(UIButtonEvent::IsHead);
    }
}

TEST_F(EnemyHits, AShieldTakesTwiceItsOwnersHealthAndNothingPassesToTheOwner) {
    EnterLevel(0);
    Npc* n = Opened(WeaponType::DunPai, 100);
    ::Weapon* shield = Part(n);
    ASSERT_NE(shield, nullptr);
    EXPECT_FLOAT_EQ(shield->hp, 200);
    shield->WeaponHitDamage(150, shield->transform().position());
    EXPECT_FLOAT_EQ(shield->hp, 50);
    EXPECT_TRUE(shield->gameObject()->activeSelf());
    // The hit that reaches 0 or below destroys it, whatever its size.
    shield->WeaponHitDamage(500, shield->transform().position());
    // The hit was 450 more than the 50 left. The surplus is dropped: the shield stops at 0 and the
    // owner keeps its 100.
    EXPECT_FLOAT_EQ(shield->hp, 0);
    EXPECT_FALSE(shield->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(n->m_hp, 100);
    EXPECT_FALSE(n->isDie);  // fights on unshielded
    shield->WeaponHitDamage(10, shield->transform().position());
    EXPECT_FLOAT_EQ(shield->hp, 0);
    EXPECT_EQ(gm().headCount.killCount, 0);
}

TEST_F(EnemyHits, ADroneBobsSpinsAndFallsWithItsOwnerCountingOneKill) {
    EnterLevel(0);
    Listen();
    Npc* n = Opened(WeaponType::UAV, 50);
    ::Weapon* drone = Part(n);
    ASSERT_NE(drone, nullptr);
    EXPECT_TRUE(drone->IsFily);
    ASSERT_TRUE(drone->mesh && drone->Ro1);
    // With a drone up, the owner's body and head boxes are off, so damage has to come through the
    // drone.
    EXPECT_FALSE(n->boxCollider->enabled());
    EXPECT_FALSE(n->HeadBoxCollider->enabled());
    ASSERT_TRUE(drone->get());
    // Twice the 50 the owner was opened with, so the two hits of 60 below go from 100 to 40 and
    // then to the kill.
    EXPECT_FLOAT_EQ(drone->get()->m_hp, 100);
    // Bobbing: up 0.04 over 1.5 s, then down to 0.04 below.
    const float y = drone->Y;
    float top = y, bottom = y;
    for (int i = 0; i < 60 * 3; ++i) {
        Step();
        top = std::max(top, drone->mesh->transform().localPosition().y);
        bottom = std::min(bottom, drone->mesh->transform().localPosition().y);
    }
    EXPECT_NEAR(top, y + 0.04f, 1e-3f);
    EXPECT_NEAR(bottom, y - 0.04f, 2e-3f);
    // The rotors turn a fixed 20 degrees about their own z axis every frame.
    const eng::Quat before = drone->Ro1->transform().localRotation();
    Step();
    const eng::Quat want = before * eng::EulerToQuat(eng::Vec3(0, 0, 20));
    // A quaternion and its negative are the same turn, hence the absolute value. The next check
    // proves that the rotor moved at all: 20 degrees gives a dot of cos 10, about 0.985.
    EXPECT_NEAR(std::fabs(glm::dot(want, drone->Ro1->transform().localRotation())), 1, 1e-5f);
    EXPECT_LT(std::fabs(glm::dot(before, drone->Ro1->transform().localRotation())), 0.999f);
    const int left = WaveMnanger::_instance->_enemyCount;
    drone->WeaponHitDamage(60, drone->transform().position());
    EXPECT_FLOAT_EQ(drone->get()->m_hp, 40);
    // Its damage number starts 1.5 units below the drone (the number's own lift of 1.3 on top).
    const TextMove* number = nullptr;
    for (const auto& t : UICon::Instance()->textMoves)
        if (t && !t->IsOpen) number = t.get();
    ASSERT_NE(number, nullptr) << "the hit showed no number";
    EXPECT_EQ(number->text->text, "- 60");
    const eng::Vec3 expected = drone->transform().position() + eng::Vec3(0, 1.3f - 1.5f, 0);
    EXPECT_NEAR(glm::length(number->_start_pos - expected), 0, 1e-4f);
    EXPECT_FALSE(n->isDie);
    drone->WeaponHitDamage(60, drone->transform().position());
    EXPECT_TRUE(n->isDie);
    EXPECT_FALSE(n->IsAttack);
    EXPECT_EQ(gm().headCount.killCount, 1);
    EXPECT_EQ(WaveMnanger::_instance->_enemyCount, left - 1);
    // The kill counter rose, yet the IsHead event was not raised, so the two must not be taken for
    // one another.
    EXPECT_EQ(kills_, 0);  // no kill feed entry, no kill sound of the enemy
    const auto& targets = WaveMnanger::_instance->targetList;
    EXPECT_EQ(std::count_if(targets.begin(), targets.end(),
                            [n](const auto& r) { return r.get() == n->gameObject(); }),
              0);
    EventManager::Removemag(UIButtonEvent::IsHead);
}

TEST_F(EnemyHits, ASquattingArrivalCrouchesThenFiresAndAGrenadierThrowsBeforeFiring) {
    EnterLevel(0);
    Npc* squatter = EnemyOf(1, 0);
    Npc* grenadier = EnemyOf(1, 1);
    ASSERT_TRUE(squatter && grenadier);
    Role(squatter, NpcType::Common, WeaponType::One);
    Role(grenadier, NpcType::Common, WeaponType::One);
    grenadier->IsfragOut = true;
    // The type of the last waypoint decides the stance on arrival, so it is changed before Open
    // starts the walk.
    squatter->movePosList.back()->movePosData.movetype = ClassEnum::MoveType::squat;
    grenadier->movePosList.back()->movePosData.movetype = ClassEnum::MoveType::Walk;
    for (Npc* n : {squatter, grenadier}) {
        n->gameObject()->SetActive(true);
        n->Open();
    }
    ASSERT_TRUE(StepUntil([squatter] { return squatter->IsMoveOver; }, 30));
    EXPECT_TRUE(squatter->animation->IsPlaying("squat"));
    ASSERT_TRUE(StepUntil([grenadier] { return grenadier->IsMoveOver; }, 30));
    EXPECT_FALSE(grenadier->IsAttack);
    EXPECT_TRUE(grenadier->shoulei->activeSelf());
    EXPECT_TRUE(grenadier->animation->IsPlaying("ShouLei"));
    // Copied before the throw, so the landing point is compared with where the aim node was at
    // that time.
    const eng::Vec3 aim = AimNode()->position();
    ASSERT_TRUE(StepUntil([grenadier] { return grenadier->IsAttack; }, 5));
    StepSeconds(0.5);
    // The grenade flew to the player's aim node, then sank and was hidden.
    EXPECT_FALSE(grenadier->shoulei->activeSelf());
    const eng::Vec3 g = grenadier->shoulei->transform().position();
    EXPECT_NEAR(g.x, aim.x, 1e-3f);
    EXPECT_NEAR(g.z, aim.z, 1e-3f);
    EXPECT_NEAR(g.y, aim.y - 1, 1e-3f);
    EXPECT_TRUE(grenadier->DefaultAK47->activeSelf());
}

TEST_F(EnemyHits, ADodgeOnAHitRunsThreeSideStepsFirstAndTwoAfter) {
    EnterLevel(0);
    Npc* n = EnemyOf(1);
    ASSERT_NE(n, nullptr);
    Role(n, NpcType::Common, WeaponType::One);
    n->gameObject()->SetActive(true);
    n->Open();
    ASSERT_TRUE(StepUntil([n] { return n->IsAttack; }, 30));
    // The side-step points are there by the time the enemy attacks, which is why the test waits
    // for that first.
    ASSERT_EQ(n->FlashVecs.size(), 3u);
    // A walking dodge (roll below 6) steps right, left, right.
    n->Aniindex = 1;
    n->PlayAni();
    EXPECT_TRUE(n->ismove);
    ASSERT_TRUE(StepUntil([n] { return !n->ismove; }, 20));
    // The first dodge uses up one of the three points and ends on the last one left; the later
    // dodge keeps both.
    EXPECT_EQ(n->FlashVecs.size(), 2u);
    EXPECT_NEAR(glm::length(n->transform().position() - n->FlashVecs.back()), 0, 1e-3f);
    n->Aniindex = 9;  // a jumping dodge goes between the two points left
    n->PlayAni();
    ASSERT_TRUE(StepUntil([n] { return !n->ismove; }, 20));
    EXPECT_EQ(n->FlashVecs.size(), 2u);
    EXPECT_EQ(n->moveType, ClassEnum::MoveType::One);
}

}  // namespace
}  // namespace battle_test
