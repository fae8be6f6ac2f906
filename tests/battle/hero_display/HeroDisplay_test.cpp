// A Hero battle in the real game: the stage display and the skill pick that
// holds the battle, the owned-skill row, the revive dialog at every death and
// the exit dialog; and the run carried from one level to the next.
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Settings.h"
#include "game/battle/BattleSeams.h"
#include "game/battle/body/PlayerMove.h"
#include "game/battle/display/UICon.h"
#include "game/battle/hero/HeroBattleDisplay.h"
#include "game/battle/hero/SkillMananger.h"
#include "game/battle/level/LevelJson.h"
#include "game/battle/level/WaveMnanger.h"
#include "game/battle/player/PlayerCon.h"
#include "game/battle/special/SpecificWaveMananger.h"
#include "game/core/MyGame.h"
#include "game/core/ResourceManifest.h"
#include "tests/battle/support/PlayFixture.h"

namespace battle_test {
namespace {

using Skill::SkillMananger;

TEST(HeroStage, PickStagesRepeatEveryElevenLevels) {
    struct Case {
        int level, stage;
        bool pick;
    };
    // Stages run from 1 to 11 and start over: level 12 is stage 1 and level 25 is stage 3. Level
    // 22 is stage 11, where a bare remainder of 11 would give 0.
    const Case cases[] = {{1, 1, true},  {2, 2, false},   {3, 3, true},  {4, 4, false},
                          {5, 5, false}, {6, 6, true},    {9, 9, true},  {11, 11, false},
                          {12, 1, true}, {22, 11, false}, {23, 1, true}, {25, 3, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(HeroBattleDisplay::Stage(c.level), c.stage) << "level " << c.level;
        // PickStage is asked about the stage, not the level, so the wrapped number from the row
        // goes in.
        EXPECT_EQ(HeroBattleDisplay::PickStage(c.stage), c.pick) << "level " << c.level;
    }
}

// A hit-box that records the damage of each hit it takes.
struct DamageRecorder : eng::Behaviour, INpcTarget {
    std::vector<float> hits;
    void Damge(const std::string&, float damage, eng::Vec3) override { hits.push_back(damage); }
    // Health stays at 1 whatever lands, so the target never reports itself dead between hits.
    float GetHp() const override { return 1; }
    eng::GameObject* NpcObject() override { return gameObject(); }
};

class HeroBattle : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // Zero keeps the length of a video from using up the limit that the revive tests give
        // StepUntil.
        eng::Settings::Set("ads.video_seconds", "0");
        SkillMananger::InstallLink();
        // This begins a fresh run before any level is entered. Skills a test adds must come after
        // it, because a new run drops them.
        SkillMananger::OnEnable();
    }
    // The run is reached through static functions and is not owned by the fixture, so it is
    // cleared here or its skills would reach the next test.
    void TearDown() override {
        SkillMananger::Clear();
        PlayFixture::TearDown();
    }
    // Valid only once EnterHero has succeeded, since the instance is dereferenced unchecked.
    HeroBattleDisplay& hero() { return *HeroBattleDisplay::Instance(); }
    UICon& ui() { return *UICon::Instance(); }
    void EnterHero(int level) {
        ASSERT_TRUE(Enter(ClassEnum::GameType::Hero, level));
        ASSERT_NE(HeroBattleDisplay::Instance(), nullptr);
    }
    // The handler is invoked directly, with no pointer or layout involved, so a passing click says
    // nothing about whether the button can be reached on screen.
    void Click(eng::GameObject* b) {
        ASSERT_NE(b, nullptr);
        b->GetComponent<eng::Button>()->onClick.Invoke();
    }
    eng::GameObject* PickButton(int i) { return ui().buttoncon->transform().GetChild(i)->gameObject(); }
    // A missing child gives null, which Click then reports as a failure rather than dereferencing
    // it.
    eng::GameObject* Under(eng::GameObject* panel, const char* name) {
        eng::Transform* t = panel->transform().Find(name);
        return t ? t->gameObject() : nullptr;
    }
    // Enters a pick stage until one of its buttons offers the type; that button's index, or -1.
    int EnterOffering(int level, SkillType type) {
        // The offer can differ from one entry to the next, so the level is entered again, up to 16
        // times, until the wanted type turns up. Nothing is picked on the way, so the run gains no
        // skill.
        for (int tries = 0; tries < 16; ++tries) {
            EnterHero(level);
            // A failed ASSERT inside EnterHero leaves only that helper, so a missing display is
            // caught here before hero() dereferences it.
            if (!HeroBattleDisplay::Instance()) return -1;
            const auto& o = hero().offered;
            for (size_t i = 0; i < o.size(); ++i)
                if (o[i] == type) return static_cast<int>(i);
        }
        return -1;
    }
    // Steps frames (real time goes on while game time is held).
    void Frames(int n) { Step(n); }
    // The cover given after a revive has to be lifted first, or a second death soon after the
    // first would not happen. The 1000 on top of the current health leaves a wide margin.
    void Kill() {
        PlayerMove* body = PlayerMove::playerMove.get();
        body->IsResurrectionCd = false;
        body->damage(body->hp + 1000);
    }
};

TEST_F(HeroBattle, APickStageHoldsTheBattleUntilASkillIsChosenThenStartsIt) {
    EnterHero(1);
    EXPECT_TRUE(hero().picking());
    EXPECT_EQ(ui().heroSliderText->text, "1/11");
    ASSERT_EQ(hero().offered.size(), 3u);
    // The three comparisons cover every pair, so no skill is offered twice in one pick.
    EXPECT_NE(hero().offered[0], hero().offered[1]);
    EXPECT_NE(hero().offered[1], hero().offered[2]);
    EXPECT_NE(hero().offered[0], hero().offered[2]);
    Frames(20);  // the overlay's 0.2 s entry
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0) << "the battle waits for the pick";
    // Copied before the click, so the check below does not depend on what offered holds after the
    // pick.
    const SkillType chosen = hero().offered[1];
    Click(PickButton(1));
    EXPECT_NE(SkillMananger::GetSkillobj(chosen), nullptr);
    EXPECT_EQ(PickButton(1)->transform().Find("Text")->gameObject()->GetComponent<eng::Text>()->text.empty(),
              false);
    // Time is held while the overlay is up, so a few frames pass before the scale and the hidden
    // panel are checked.
    Frames(12);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(ui().skillButonConObj->activeSelf());
    // The body's set-up ran: the run's health, and the run to the first post opens the waves.
    EXPECT_FLOAT_EQ(PlayerMove::playerMove->m_hp, SkillMananger::GetHero()->maxhp);
    EXPECT_TRUE(StepUntil([] { return WaveMnanger::_instance && WaveMnanger::_instance->index > 1; }, 20))
        << "the Hero battle never started";
}

TEST_F(HeroBattle, PickingTheDamageSkillRaisesTheGunInHandForItsNextShot) {
    save().TalentLevelList.assign(6, 0);  // no critical hits
    const int button = EnterOffering(1, SkillType::AddDamage);
    ASSERT_GE(button, 0) << "no pick offered the damage skill";
    PlayerCon& gun = *PlayerCon::Instance();
    // Read while the pick still holds the battle, so this is the gun's damage without the skill.
    const float before = gun.GetDamage();
    ASSERT_GT(before, 0);
    Frames(20);
    Click(PickButton(button));
    const ::SkillBasic* skill = SkillMananger::GetSkillobj(SkillType::AddDamage);
    ASSERT_NE(skill, nullptr);
    ASSERT_FALSE(skill->GetaddData().empty());
    // The first entry is a percentage of the base: an entry of 20 would turn 10 into 12. The cast
    // matters, because whole-number division by 100 would make such an entry 0.
    const float raised = before + before * (static_cast<float>(skill->GetaddData()[0]) / 100);
    EXPECT_GT(raised, before);
    EXPECT_FLOAT_EQ(gun.GetDamage(), raised);
    Frames(12);
    // The pick makes the gun take its guns again, and a count above 2 would mean the old ones
    // stayed in the pool.
    EXPECT_EQ(gun.GunPool.size(), 2u) << "the gun in hand and the swap gun, taken again";
    // A hit-box held in front of the view takes the next shot.
    eng::GameObject* box = eng::GameObject::Create("Target", gun.camera->gameObject());
    box->layer = 8;
    // The box is a child of the camera, so this local position keeps it 2 units ahead wherever the
    // view turns.
    box->transform().SetLocalPosition(eng::Vec3(0, 0, 2));
    box->AddComponent<eng::BoxCollider>()->size = eng::Vec3(3, 3, 0.2f);
    DamageRecorder* target = box->AddComponent<DamageRecorder>();
    eng::Input::PointerDown(0, eng::Vec2(eng::Screen::width() / 2.0f, eng::Screen::height() / 2.0f));
    // This must be an ASSERT, because the next line reads hits[0], which does not exist until a
    // shot lands.
    ASSERT_TRUE(StepUntil([target] { return !target->hits.empty(); }, 5)) << "the shot never landed";
    EXPECT_FLOAT_EQ(target->hits[0], raised);
}

TEST_F(HeroBattle, DialogsAndPickButtonsComeFromThePrefabWithCaptionsFromTheStringTable) {
    const eng::Prefab prefab = ResourceManifest::ModelAt("UI/UICon");
    ASSERT_TRUE(prefab.valid());
    EnterHero(1);
    struct Caption {
        const char* path;  // below the display's root
        STR key;
    };
    const Caption captions[] = {
        {"ResurrectionPanel/Title", STR::Hero_ReviveTitle},
        {"ResurrectionPanel/Resurrection/Text", STR::Resurgence},
        {"ResurrectionPanel/ButtonExit/Text", STR::GiveUp},
        {"HeroExitPanel/Title", STR::Hero_ExitTitle},
        {"HeroExitPanel/ButtonExit/Text", STR::Hero_Leave},
        {"HeroExitPanel/ButtonCancel/Text", STR::Cancel},
    };
    for (const Caption& c : captions) {
        SCOPED_TRACE(c.path);
        // The node has to be in the prefab's own data. One created at run time would satisfy the
        // lookup on the live display below but not this one.
        EXPECT_NE(level_json::At(*prefab.spec, c.path), nullptr) << "not in the display's prefab";
        eng::Transform* t = ui().transform().Find(c.path);
        ASSERT_NE(t, nullptr);
        const std::string want = MyGame::GetStrLanguage(c.key);
        // Without this, a string missing from the table would match an empty caption and pass.
        EXPECT_FALSE(want.empty());
        EXPECT_EQ(t->gameObject()->GetComponent<eng::Text>()->text, want);
    }
    for (const char* button : {"ResurrectionPanel/Resurrection", "ResurrectionPanel/ButtonExit",
                               "HeroExitPanel/ButtonExit", "HeroExitPanel/ButtonCancel"}) {
        const eng::Json* node = level_json::At(*prefab.spec, button);
        ASSERT_NE(node, nullptr) << button;
        EXPECT_NE(level_json::Component(*node, "Button"), nullptr) << button;
    }
    // The three pick buttons carry the offered skills' names from the string table.
    const std::map<SkillType, STR> names = {{SkillType::Hp, STR::Skill_Hp},
                                            {SkillType::AddHp, STR::Skill_AddHp},
                                            {SkillType::AddDamage, STR::Skill_AddDamage},
                                            {SkillType::Gold, STR::Skill_Gold},
                                            {SkillType::Bullet, STR::Skill_Bullet},
                                            {SkillType::Dodge, STR::Skill_Dodge},
                                            {SkillType::Seckill, STR::Skill_Seckill}};
    // The loop indexes offered up to 2, so a shorter list has to stop the test here.
    ASSERT_EQ(hero().offered.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const std::string path = "skillButonConObj/buttoncon/Skill" + std::to_string(i);
        SCOPED_TRACE(path);
        const eng::Json* node = level_json::At(*prefab.spec, path);
        ASSERT_NE(node, nullptr);
        EXPECT_NE(level_json::Component(*node, "Button"), nullptr);
        EXPECT_EQ(PickButton(i)->name, "Skill" + std::to_string(i));
        // at() throws for a type that is not in the map, so an offered skill without a listed name
        // fails the test instead of passing unnoticed.
        const std::string want = MyGame::GetStrLanguage(names.at(hero().offered[static_cast<size_t>(i)]));
        EXPECT_FALSE(want.empty());
        EXPECT_EQ(PickButton(i)->transform().Find("Text")->gameObject()->GetComponent<eng::Text>()->text,
                  want);
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(level_json::At(*prefab.spec, "skillConObj/skillIconCon/Icon" + std::to_string(i)), nullptr)
            << i;
}

TEST_F(HeroBattle, ANonPickStageStartsAtOnceWithItsSegments) {
    EnterHero(2);
    EXPECT_FALSE(hero().picking());
    // No frame has been stepped yet, so time was not held even briefly on this stage.
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_EQ(ui().heroSliderText->text, "2/11");
    ASSERT_GE(ui().HeroSlider.size(), 3u);
    // Segments fill up to and including the current stage: at stage 2 the first two are full and
    // the third is empty.
    EXPECT_FLOAT_EQ(ui().HeroSlider[0]->value(), 1);
    EXPECT_FLOAT_EQ(ui().HeroSlider[1]->value(), 1);
    EXPECT_FLOAT_EQ(ui().HeroSlider[2]->value(), 0);
    EXPECT_TRUE(StepUntil([] { return WaveMnanger::_instance && WaveMnanger::_instance->index > 1; }, 20))
        << "the body's run never opened a wave";
}

TEST_F(HeroBattle, AnEscortLevelsBarIsSizedByTheRunsHealthOnceTheBodyIsSetUp) {
    // Level 20 is stage 9, as 20 - 11 = 9, and stage 9 is a pick stage.
    EnterHero(20);  // a bomb level on a pick stage: the body is set up only after the pick
    ConfirmDescription();
    ASSERT_TRUE(hero().picking());
    Frames(20);
    Click(PickButton(0));
    Frames(12);
    SpecificWaveMananger* bar = SpecificWaveMananger::_instance.get();
    ASSERT_NE(bar, nullptr);
    // The bar must take its size from the run's health, which it can do only after the pick has
    // let the body be set up.
    EXPECT_FLOAT_EQ(bar->_Maxhp, SkillMananger::GetHero()->maxhp);
    PlayerMove* body = PlayerMove::playerMove.get();
    const float hp = body->hp;
    // Any cover on the body is lifted so that the 10 damage counts. It must come off the escort's
    // bar and leave the body's own health as it was.
    body->IsResurrectionCd = false;
    body->damage(10);
    EXPECT_FLOAT_EQ(bar->_hp, bar->_Maxhp - 10) << "the hit lands on the escort";
    EXPECT_FLOAT_EQ(body->hp, hp);
}

TEST_F(HeroBattle, OwnedGoldIsNeverOfferedAgain) {
    // The skill is added before the level is entered, because the offer is drawn on entry.
    SkillMananger::AddState(SkillType::Gold);
    EnterHero(3);
    // Draw the whole list this display can still offer.
    std::vector<SkillType> drawn = hero().offered;
    // Three offered and three more draws make six, which is the seven types of the caption test
    // without Gold. A Gold still in the list would therefore come up.
    for (int i = 0; i < 3; ++i) drawn.push_back(hero().GetSKillType());
    for (SkillType t : drawn) EXPECT_NE(t, SkillType::Gold);
}

TEST_F(HeroBattle, OwnedRowSkipsBulletAndMagazinesShowTheirCount) {
    // Bullet sits between the other two on purpose: Dodge must then move up to the second slot,
    // with no gap left for the skipped skill.
    for (SkillType t : {SkillType::Hp, SkillType::Bullet, SkillType::Dodge}) SkillMananger::AddState(t);
    EnterHero(2);
    eng::Transform& row = ui().skillIconCon->transform();
    ASSERT_GE(row.childCount(), 4);
    EXPECT_TRUE(row.GetChild(0)->gameObject()->activeSelf());
    EXPECT_EQ(row.GetChild(0)->gameObject()->name, "Hp");
    EXPECT_TRUE(row.GetChild(1)->gameObject()->activeSelf());
    EXPECT_EQ(row.GetChild(1)->gameObject()->name, "Dodge");
    EXPECT_FALSE(row.GetChild(3)->gameObject()->activeSelf());
    // 3 at the start + 4 from the pick, less the gun's first clip of the battle.
    EXPECT_EQ(ui().bulletcount->text, "x" + std::to_string(SkillMananger::GetHero()->bulletcount));
    // The fixed number guards the line above, which compares the text with the same counter and
    // would pass for any value: 3 + 4 - 1 = 6.
    EXPECT_EQ(SkillMananger::GetHero()->bulletcount, 6);
}

TEST_F(HeroBattle, EveryDeathOffersTheDialogAndEachPaidVideoRevivesOnce) {
    EnterHero(2);
    // The second round shows that one revive does not use up the offer.
    for (int death = 0; death < 2; ++death) {
        SCOPED_TRACE(death);
        Kill();
        EXPECT_TRUE(hero().reviveOpen());
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
        hero().PressRevive();
        PlayerMove& body = *PlayerMove::playerMove;
        // A closed dialog is not enough, since it also closes when a video goes unpaid. Health
        // above 0 tells a revive from a lost run.
        ASSERT_TRUE(StepUntil([this, &body] { return !hero().reviveOpen() && body.hp > 0; }, 5))
            << "the paid video never revived";
        Frames(2);
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
        EXPECT_FLOAT_EQ(body.hp, body.m_hp);
        EXPECT_TRUE(body.IsResurrectionCd) << "a few seconds of cover after the revive";
        Frames(2);
        // The result scene must not load, which it would if the death had still been counted as
        // the end of the battle.
        EXPECT_NE(world().activeSceneName(), "BalanceScene");
    }
    EXPECT_FALSE(gm().battleOver());
}

TEST_F(HeroBattle, ARevivedBodyAtFullHealthShowsNoLowHealthWarning) {
    EnterHero(2);
    PlayerMove& body = *PlayerMove::playerMove;
    body.IsResurrectionCd = false;
    // This takes 70 percent, so a body with 100 health is left with 30 and the next hit finds it
    // below half.
    body.damage(body.m_hp * 0.7f);
    body.damage(1);  // hit again while below half: the warning shows
    // The warning has to be visible here, or the zero alpha at the end would prove nothing.
    ASSERT_GT(ui()._HpzTip_image->color.a, 0);
    Kill();
    ASSERT_TRUE(hero().reviveOpen());
    hero().PressRevive();
    ASSERT_TRUE(StepUntil([this, &body] { return !hero().reviveOpen() && body.hp > 0; }, 5));
    Frames(2);
    EXPECT_FLOAT_EQ(body.hp, body.m_hp);
    EXPECT_FLOAT_EQ(ui()._HpzTip_image->color.a, 0);
}

TEST_F(HeroBattle, TheGoldCounterShowsTheAwardTheBattlePays) {
    struct Case {
        const char* what;
        bool goldSkill;
        int heads, kills;
        const char* shown;
    };
    // The figures fit 10 gold for each head or kill and 30 percent more with the skill: 9 x 10 =
    // 90, 90 x 1.3 = 117, and (3 + 4) x 10 x 1.3 = 91.
    const Case cases[] = {
        {"nine kills", false, 0, 9, "90"},
        {"nine kills with the gold skill", true, 0, 9, "117"},
        {"three heads and four kills with the gold skill", true, 3, 4, "91"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts a new run, so the gold skill of one case cannot raise the sum of the
        // next.
        SkillMananger::Clear();
        SkillMananger::OnEnable();
        if (c.goldSkill) SkillMananger::AddState(SkillType::Gold);
        EnterHero(2);
        gm().headCount.headCount = c.heads;
        gm().headCount.killCount = c.kills;
        // The counts were written straight into the battle state, so the display is told to
        // refresh before its text is read.
        hero().SkillInfoReset();
        EXPECT_EQ(ui().gorldCountText->text, c.shown);
        EXPECT_EQ(std::to_string(UICon::AwardSum(gm().headCount, c.goldSkill)), c.shown);
    }
}

TEST_F(HeroBattle, GivingUpRestoresTimeAndLosesTheBattle) {
    EnterHero(2);
    Kill();
    ASSERT_TRUE(hero().reviveOpen());
    Click(Under(ui().ResurrectionPanel.get(), "ButtonExit"));
    Frames(8);
    // The open dialog held time at 0, and the death sequence needs it running again to reach a
    // result.
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1) << "before the death sequence runs";
    ASSERT_TRUE(PlayUntilResult(nullptr, 10));
    EXPECT_FALSE(gm().IsGameOverExit);
}

TEST_F(HeroBattle, AVideoClosedUnpaidEndsTheRunInsteadOfHanging) {
    eng::Settings::Set("ads.mode", "closed");
    EnterHero(2);
    Kill();
    ASSERT_TRUE(hero().reviveOpen());
    hero().PressRevive();
    // Only the closing is awaited here, not health above 0, because an unpaid video revives nobody
    // and the run goes on to its loss.
    ASSERT_TRUE(StepUntil([this] { return !hero().reviveOpen(); }, 5))
        << "the dialog hung after the unpaid close";
    ASSERT_TRUE(PlayUntilResult(nullptr, 10));
    EXPECT_FALSE(gm().IsGameOverExit);
}

TEST_F(HeroBattle, NoVideoReadyKeepsTheDialogOpen) {
    eng::Settings::Set("ads.mode", "unavailable");
    EnterHero(2);
    Kill();
    hero().PressRevive();
    // The frames give a late close the chance to show. The dialog must stay up with time held, so
    // that the player can still choose.
    Frames(30);
    EXPECT_TRUE(hero().reviveOpen());
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
}

TEST_F(HeroBattle, ExitDialogLeavesOnlyWhenConfirmed) {
    EnterHero(2);
    int left = 0;
    // The flag and the stopped time set up a paused battle, and cancelling has to undo both.
    gm().IsSetting = true;
    eng::Time::SetTimeScale(0);
    hero().OpenHeroExitHitPanel([&left] { ++left; });
    eng::GameObject* panel = ui().HeroExitPanel.get();
    EXPECT_TRUE(panel->activeSelf());
    Click(Under(panel, "ButtonCancel"));
    Frames(10);
    EXPECT_EQ(left, 0);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(gm().IsSetting);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    // The dialog is opened a second time to show that an earlier cancel does not stop it from
    // working, and that the cancelled callback is not run as well: the count ends at 1, not 2.
    hero().OpenHeroExitHitPanel([&left] { ++left; });
    Click(Under(panel, "ButtonExit"));
    EXPECT_EQ(left, 1);
}

TEST_F(HeroBattle, TheRunCarriesToTheNextLevelAndANewRunReplacesIt) {
    SkillMananger::AddState(SkillType::Dodge);
    EnterHero(2);
    // 40 is set directly so that the carried value is easy to tell from full health.
    PlayerMove::playerMove->hp = 40;
    gm().GameOver(true);
    // Both conditions are needed: the level number alone does not show that the next level's
    // display exists, and the click below needs that display.
    ASSERT_TRUE(StepUntil([this] { return gm().SceneIndex == 3 && HeroBattleDisplay::Instance(); }, 20))
        << "the won Hero level did not lead to the next";
    EXPECT_FLOAT_EQ(SkillMananger::GetHero()->CurrentHp, 40);
    EXPECT_NE(SkillMananger::GetSkillobj(SkillType::Dodge), nullptr) << "skills stay with the run";
    // Level 3 is a pick stage, so the body gets the run's health only after a skill is chosen.
    Click(PickButton(0));
    EXPECT_FLOAT_EQ(PlayerMove::playerMove->hp, 40) << "the next level starts at the carried health";
    // Starting a new run in the middle of a level drops the skills and fills the stored health
    // again, so nothing of the 40 remains in the run.
    SkillMananger::OnEnable();
    EXPECT_EQ(SkillMananger::GetSkillobj(SkillType::Dodge), nullptr);
    EXPECT_FLOAT_EQ(SkillMananger::GetHero()->CurrentHp, SkillMananger::GetHero()->maxhp);
}

}  // namespace
}  // namespace battle_test
