/*
 * Plays levels through PlayFixture to check how the player's body takes damage, dies and runs from
 * post to post. The damage tests go through EnterWith, which writes the save, enters a level and
 * counts PlayerHit events, so a test can tell a hit that was posted from one that cost health.
 * Where a battle is played to its end, gm().IsFailure reads true after a win and false after a
 * loss, the reverse of its name. BodyRun swaps the level's path for posts of its own and steps
 * time to just before and just after each expected moment.
 */
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "game/battle/body/PlayerAuxiliary.h"
#include "game/battle/display/UiResurgencePanel.h"
#include "game/battle/level/PathPosMananger.h"
#include "game/core/EventManager.h"
#include "game/core/UiMananger.h"
#include "tests/battle/support/PlayFixture.h"

namespace battle_test {
namespace {

class BodyDamage : public PlayFixture {
protected:
    // A level entered with these talents; the body's run is held back.
    // equipLevel: the level of a first-tier health item (4 % a level) worn in the first slot.
    PlayerMove* EnterWith(std::vector<int> talents, int equipLevel = 0,
                          ClassEnum::GameType type = ClassEnum::GameType::Start) {
        // The save has to be written before Enter, since the body takes its health and dodge
        // chance from it on entering. Of the six talents the first is health and the last is
        // dodge.
        save().TalentLevelList = std::move(talents);
        // Item 0 stands for an empty slot, so equipLevel 0 enters with nothing worn.
        save().EquipList = {equipLevel > 0 ? 1 : 0};
        save().EquipLevelList = {equipLevel};
        if (!Enter(type, 0)) return nullptr;
        PlayerMove* body = PlayerMove::playerMove.get();
        if (body) eng::Tweens::Kill(body);
        // A test may enter several levels; without this removal the listener of the previous entry
        // would stay and each hit would count twice.
        EventManager::Removemag(UIButtonEvent::PlayerHit);
        EventManager::AddEvent<>(UIButtonEvent::PlayerHit, nullptr, [this] { ++playerHits_; });
        return body;
    }
    // The listener captures this fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override {
        EventManager::Removemag(UIButtonEvent::PlayerHit);
        PlayFixture::TearDown();
    }
    // PlayerHit events since the last reset. EnterWith does not zero it, so a test that counts in
    // several rounds does so itself.
    int playerHits_ = 0;
};

// The two bonuses multiply. Talent 10 gives 100 + 20 = 120, and the item at level 5 adds 5 * 4 =
// 20 % of that, 144; adding both to the base would give only 140.
TEST_F(BodyDamage, HealthComesFromTheHealthTalentAndTheEquipment) {
    ASSERT_FLOAT_EQ(Data::GetEquipData(1)->Add, 4);
    struct Case {
        int talent;
        int equipLevel;
        float health;
    };
    for (const Case c : {Case{0, 0, 100}, Case{10, 0, 120}, Case{10, 5, 144}}) {
        PlayerMove* body = EnterWith({c.talent, 0, 0, 0, 0, 0}, c.equipLevel);
        ASSERT_NE(body, nullptr);
        EXPECT_FLOAT_EQ(body->m_hp, c.health) << c.talent << " " << c.equipLevel;
        EXPECT_FLOAT_EQ(body->hp, c.health);
    }
}

// The chance is half a percent a talent level, capped at 50: level 30 gives 15, and level 400
// gives no more than level 100. Each hit is compared with the roll left in body->ran, so the check
// is exact; only the share over 400 hits needs a tolerance.
TEST_F(BodyDamage, TheDodgeTalentSkipsAHitExactlyWhenTheRollIsBelowItsChance) {
    struct Case {
        int talent;
        float chance;  // percent
    };
    for (const Case c : {Case{0, 0}, Case{30, 15}, Case{100, 50}, Case{400, 50}}) {
        PlayerMove* body = EnterWith({0, 0, 0, 0, 0, c.talent});
        ASSERT_NE(body, nullptr);
        int dodged = 0;
        for (int i = 0; i < 400; ++i) {
            // Refilled before each hit so the body never nears death. A float still holds 1e6 - 10
            // exactly, so an unchanged value means the hit was dodged.
            body->hp = body->m_hp = 1e6f;
            body->damage(10);
            const bool missed = body->hp == 1e6f;
            EXPECT_EQ(missed, body->ran < c.chance) << "roll " << body->ran << " talent " << c.talent;
            dodged += missed ? 1 : 0;
        }
        EXPECT_NEAR(dodged / 400.0, c.chance / 100.0, 0.08) << c.talent;
        EXPECT_EQ(playerHits_, 400);  // a dodged hit is still a hit on the display
        playerHits_ = 0;
    }
}

// Covers three ways a hit shrinks or vanishes. Equipment of 0.3 turns 10 damage into 7, leaving 93
// of 100. Invincibility keeps the health but still posts PlayerHit, while a hero's dodge posts
// nothing, which is why the last part can measure dodges by counting events.
TEST_F(BodyDamage, EquipmentReducesAndInvincibilityCancelsTheHitAndAHeroDodgesTwoInTen) {
    PlayerMove* body = EnterWith({0, 0, 0, 0, 0, 0});
    ASSERT_NE(body, nullptr);
    gm().dodgeEquipAdd = 0.3f;
    body->damage(10);
    EXPECT_FLOAT_EQ(body->hp, 93);
    gm()._IsInvincible = true;
    body->damage(10);
    EXPECT_FLOAT_EQ(body->hp, 93);
    EXPECT_EQ(playerHits_, 2);
    gm()._IsInvincible = false;
    // Equipment and invincibility are put back so that only the hero's dodge acts in the loop
    // below.
    gm().dodgeEquipAdd = 0;

    ClassEnum::HeroData hero;
    hero.Dodge = 2;
    body->HeroData = &hero;
    playerHits_ = 0;
    const int tries = 2000;
    for (int i = 0; i < tries; ++i) {
        body->hp = 1e6f;
        body->damage(1);
    }
    // An ignored hit posts nothing at all.
    EXPECT_NEAR(1 - playerHits_ / static_cast<double>(tries), 0.2, 0.03);
    // hero lives on this function's stack, so the body must let go of it before the test returns
    // and the level is torn down.
    body->HeroData = nullptr;
}

// Despite its name, isdie marks low health and not death: it is still false at 60 of 100 and true
// at 45, with the body alive. The killing hit stops at 0 instead of going negative, and in this
// game type death is handed over at once, with no revive offer. A later hit posts no event.
TEST_F(BodyDamage, TheLowHealthSoundStartsOnceAndHitsAfterDeathAreIgnored) {
    PlayerMove* body = EnterWith({0, 0, 0, 0, 0, 0}, 0, ClassEnum::GameType::True);
    ASSERT_NE(body, nullptr);
    body->damage(40);
    EXPECT_FALSE(body->isdie);
    body->damage(15);
    EXPECT_TRUE(body->isdie);
    body->damage(100);
    EXPECT_FLOAT_EQ(body->hp, 0);
    EXPECT_TRUE(body->handedToDeath());
    const int hits = playerHits_;
    body->damage(5);
    EXPECT_EQ(playerHits_, hits);
    EXPECT_FLOAT_EQ(body->hp, 0);
}

// Three calls try to end the same battle. After 0.9 s the level scene must still be active, and
// the result must then come once, with no log line about a second end.
TEST_F(BodyDamage, ASecondDeathCallEndsNothingTwice) {
    PlayerMove* body = EnterWith({0, 0, 0, 0, 0, 0}, 0, ClassEnum::GameType::Hard);
    ASSERT_NE(body, nullptr);
    body->damage(1000);  // the body's own death
    body->Exit();        // and an escort failure in the same second
    body->SpecialWaveExit();
    StepSeconds(0.9);
    EXPECT_EQ(world().activeSceneName(), "Desert");
    ASSERT_TRUE(PlayUntilResult(nullptr, 3));
    EXPECT_FALSE(gm().IsFailure);
    EXPECT_FALSE(log_.Contains("after the battle had ended is ignored"));
}

// In the Start type a fatal hit stops time and shows the offer instead of handing the body to
// death. Giving up has to restore the time scale, or the battle would stay paused and the result
// would not arrive.
TEST_F(BodyDamage, ANormalDeathOffersTheReviveAndGivingUpEndsTheBattle) {
    PlayerMove* body = EnterWith({0, 0, 0, 0, 0, 0});
    ASSERT_NE(body, nullptr);
    body->damage(1000);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f) << "paused while the offer shows";
    EXPECT_FALSE(body->handedToDeath());
    auto* offer =
        dynamic_cast<UiResurgencePanel*>(UiMananger::Get()->GetUibasic(ClassEnum::UIType::UiResurgencePanel));
    ASSERT_NE(offer, nullptr);
    Step();
    offer->GiveUp();
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    ASSERT_TRUE(PlayUntilResult(nullptr, 3));
    EXPECT_FALSE(gm().IsFailure);
}

// The body falls first and the wave check comes second. IsExitGame still reports that the battle
// is over, but battleWon must stay false.
TEST_F(BodyDamage, AWaveClearedAfterThePlayerFellWinsNothing) {
    PlayerMove* body = EnterWith({0, 0, 0, 0, 0, 0}, 0, ClassEnum::GameType::Hard);
    ASSERT_NE(body, nullptr);
    WaveMnanger* wm = WaveMnanger::_instance.get();
    // index is the number of the next wave to open, counted from 1, so with three waves a value of
    // 4 means none is left.
    wm->index = static_cast<int>(wm->waves.size()) + 1;  // every wave opened
    body->damage(1000);
    EXPECT_TRUE(wm->IsExitGame());
    EXPECT_FALSE(wm->battleWon());
    ASSERT_TRUE(PlayUntilResult(nullptr, 3));
    EXPECT_FALSE(gm().IsFailure);
}

// OpenNextWave with no wave left already ends the battle, and IsExitGame then reaches the same end
// again. The win must stand and the second call must leave no log line.
TEST_F(BodyDamage, TheLastWaveEndsTheBattleOnceThoughTwoRoutesReachTheEnd) {
    PlayerMove* body = EnterWith({0, 0, 0, 0, 0, 0});
    ASSERT_NE(body, nullptr);
    WaveMnanger* wm = WaveMnanger::_instance.get();
    wm->index = static_cast<int>(wm->waves.size()) + 1;
    wm->OpenNextWave();             // the run past the last flagged post
    EXPECT_TRUE(wm->IsExitGame());  // and the end of the last wave
    EXPECT_TRUE(wm->battleWon());
    ASSERT_TRUE(PlayUntilResult(nullptr, 3));
    EXPECT_TRUE(gm().IsFailure);
    EXPECT_FALSE(log_.Contains("after the battle had ended is ignored"));
}

class BodyRun : public BodyDamage {
protected:
    // Replaces the level's path with posts at these local points.
    PathRedact* AddPost(const char* name, eng::Vec3 at, bool flagged, float yaw = 0,
                        ClassEnum::PlayerRunType run = ClassEnum::PlayerRunType::Walk) {
        // Posts are children of the path holder, so their positions are local to it, and they are
        // visited in the order they are added.
        PathPosMananger* holder = PathPosMananger::_instance.get();
        eng::GameObject* g = eng::GameObject::Create(name, holder->gameObject());
        g->transform().SetLocalPosition(at);
        g->transform().SetLocalEulerAngles(eng::Vec3(0, yaw, 0));
        auto* post = g->AddComponent<PathRedact>();
        post->ActiveWave = flagged;
        post->PlayerRunType = run;
        holder->pathRedacts.push_back(post);
        return post;
    }
    // Enters a level, then empties its path and puts the body at the local origin, unturned and at
    // rest, so the posts a test adds are the whole run and distances can be read straight from
    // their coordinates.
    PlayerMove* Ready() {
        PlayerMove* body = EnterWith({0, 0, 0, 0, 0, 0});
        if (!body) return nullptr;
        PathPosMananger* holder = PathPosMananger::_instance.get();
        holder->pathRedacts.clear();
        holder->index = 0;
        // True while a run is under way: OnActive sets it and arrival clears it.
        body->isopen = false;
        body->transform().SetLocalPosition(eng::Vec3(0));
        body->transform().SetLocalRotation(eng::Quat(1, 0, 0, 0));
        return body;
    }
};

// Walking covers 3 units a second, so 12 units take 4 s and the halfway point falls at 2 s. Each
// moment is checked two sixtieths of a second before and after it, which is why the steps carry 2
// / 60 and 4 / 60.
TEST_F(BodyRun, ARunOfTwelveUnitsTakesFourSecondsAndOpensItsWaveHalfway) {
    PlayerMove* body = Ready();
    ASSERT_NE(body, nullptr);
    AddPost("B", eng::Vec3(0, 0, 12), true, 90);
    WaveMnanger* wm = WaveMnanger::_instance.get();
    body->OnActive();
    EXPECT_TRUE(body->isopen);
    StepSeconds(0.7 + 2 / 60.0);
    // The turn is done after 0.7 s and ends on the post's rotation.
    EXPECT_NEAR(std::fabs(glm::dot(body->transform().rotation(), eng::EulerToQuat(eng::Vec3(0, 90, 0)))), 1,
                1e-4f);
    StepSeconds(1.3 - 4 / 60.0);
    EXPECT_EQ(wm->index, 1);
    StepSeconds(4 / 60.0);
    EXPECT_EQ(wm->index, 2);  // wave 1 opened at 2 s
    StepSeconds(2 - 4 / 60.0);
    EXPECT_TRUE(body->isopen);
    StepSeconds(4 / 60.0);
    EXPECT_FALSE(body->isopen);
    EXPECT_NEAR(body->transform().localPosition().z, 12, 1e-4f);
}

// The run goes through A, which is not flagged, and stops at B. B lies at height 2 and the body
// ends at 3, its centre one unit above the post. With the path used up, another OnActive leaves
// the body without a post and where it stands.
TEST_F(BodyRun, UnflaggedPostsArePassedAJumpPostLiftsAndTheLastPostHoldsThePlayer) {
    PlayerMove* body = Ready();
    ASSERT_NE(body, nullptr);
    AddPost("A", eng::Vec3(0, 0, 3), false);
    PathRedact* b = AddPost("B", eng::Vec3(0, 2, 6), true, 0, ClassEnum::PlayerRunType::Jump);
    body->OnActive();
    StepSeconds(3);
    EXPECT_EQ(body->PathRedact.get(), b);
    EXPECT_FALSE(body->isopen);
    EXPECT_NEAR(body->transform().localPosition().y, 3, 1e-4f);  // half its height above it
    body->OnActive();                                            // no post is left
    EXPECT_EQ(body->PathRedact.get(), nullptr);
    EXPECT_EQ(PathPosMananger::_instance->GetPath(), nullptr);
    StepSeconds(1);
    EXPECT_NEAR(body->transform().localPosition().z, 6, 1e-4f);
}

}  // namespace
}  // namespace battle_test

namespace battle_test {
namespace {

// Level 5 shows only the sapper; level 11 shows the medic with the wounded figure, and there the
// medic is the one whose animation is checked. The table's type is asserted first, so a changed
// level row fails there and not in the figure checks.
TEST_F(BodyDamage, EscortLevelsShowTheirFiguresForTheRowsKind) {
    struct Case {
        int level;
        ClassEnum::Type type;
        bool medic, wounded, sapper;
        const char* state;  // of the figure that acts
    };
    for (const Case c : {Case{.level = 5,
                        .type = ClassEnum::Type::ChaiDan,
                        .medic = false,
                        .wounded = false,
                        .sapper = true,
                        .state = "chaibao"},
                         Case{.level = 11,
                         .type = ClassEnum::Type::ZhiLiao,
                         .medic = true,
                         .wounded = true,
                         .sapper = false,
                         .state = "jiuzhi"}}) {
        ASSERT_EQ(Data::GetSceneData(c.level)->Type, c.type);
        ASSERT_TRUE(Enter(ClassEnum::GameType::Start, c.level));
        Step(2);
        PlayerAuxiliary* aux = PlayerAuxiliary::_instance.get();
        ASSERT_NE(aux, nullptr) << c.level;
        EXPECT_EQ(aux->type, c.type);
        EXPECT_EQ(aux->_player->activeSelf(), c.medic);
        EXPECT_EQ(aux->_shangyuanAndZhadan->activeSelf(), c.wounded);
        EXPECT_EQ(aux->_caidan->activeSelf(), c.sapper);
        eng::GameObject* actor = c.sapper ? aux->_caidan.get() : aux->_player.get();
        auto* anim = actor->GetComponent<eng::Animator>();
        ASSERT_NE(anim, nullptr);
        EXPECT_EQ(anim->currentStateName(), c.state) << c.level;
    }
    // A plain level has no figures.
    ASSERT_TRUE(Enter(ClassEnum::GameType::Start, 0));
    // Entered after an escort level, so this also shows that the instance does not outlive its
    // level.
    EXPECT_EQ(PlayerAuxiliary::_instance.get(), nullptr);
}

}  // namespace
}  // namespace battle_test
