/*
 * Checks the two jobs of the arsenal manager: rating a gun and offering one on trial. M_GetGunData
 * works out the clip first, spreads the damage of one clip cycle over it, adds the level's share
 * and applies the power factors; the equipment totals it used stay in the manager's fields. The
 * trial offer depends on _addUpWave, the battles counted, and _trialWeaponTime, the moment of the
 * last offer. TrialWeapon reads both and resets them when an offer is made, while GetWepaonId
 * picks a gun by the grade of the one in hand.
 */
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/arsenal/EquipItem.h"
#include "game/core/DateText.h"
#include "game/core/GameMananger.h"
#include "game/core/UiMananger.h"
#include "game/core/services/CoreServices.h"
#include "tests/game/arsenal/ArsenalFixture.h"

namespace arsenal_test {
namespace {

class GunStatistics : public ArsenalFixture {};

struct Worn {
    int id, level;
    float add;
};
struct GunCase {
    const char* name;
    int owned;  // level of the owned gun 1, 0 for not owned
    bool tryOut;
    int clipLevel, clipTalent, powerTalent;
    std::vector<Worn> worn;
    int effectPower;  // Power of the equipped gun effect, 0 for none
    int clip;
    float damage;  // single precision, the factors multiplied in the game's order
};

// Gun 1: BulletCount 30, BulletAdd 1.5, Interval 0.1, ReloadTime 2, Dps 100, DamageAdd 2.
TEST_F(GunStatistics, ClipAndBulletDamageFollowTalentsEquipmentEffectAndLevel) {
    // Damage per bullet is (Interval × clip + ReloadTime) × Dps / clip + level × DamageAdd, times
    // the power factors. A clip of 30 at level 1 gives (3 + 2) × 100 / 30 + 2 = 18.67. Level 50,
    // used for a gun not owned or held on trial, gives 16.67 + 100 = 116.67.
    const GunCase cases[] = {
        {.name = "owned at level 1, nothing else",
         .owned = 1,
         .tryOut = false,
         .clipLevel = 0,
         .clipTalent = 0,
         .powerTalent = 0,
         .worn = {},
         .effectPower = 0,
         .clip = 30,
         .damage = 18.666666f},
        {.name = "not owned: rated at level 50",
         .owned = 0,
         .tryOut = false,
         .clipLevel = 0,
         .clipTalent = 0,
         .powerTalent = 0,
         .worn = {},
         .effectPower = 0,
         .clip = 30,
         .damage = 116.666664f},
        {.name = "owned but held as a trial gun",
         .owned = 1,
         .tryOut = true,
         .clipLevel = 0,
         .clipTalent = 0,
         .powerTalent = 0,
         .worn = {},
         .effectPower = 0,
         .clip = 30,
         .damage = 116.666664f},
        {.name = "owned at level 10",
         .owned = 10,
         .tryOut = false,
         .clipLevel = 0,
         .clipTalent = 0,
         .powerTalent = 0,
         .worn = {},
         .effectPower = 0,
         .clip = 30,
         .damage = 36.666664f},
        // extra trunc(1.5 × 3) = 4, then trunc(1.25 × (1.1 × 34)) = 46; the
        // cycle damage is spread over the bigger clip.
        {.name = "clip level, clip talent and a clip item",
         .owned = 1,
         .tryOut = false,
         .clipLevel = 3,
         .clipTalent = 10,
         .powerTalent = 0,
         .worn = {{14, 50, 0.5f}},
         .effectPower = 0,
         .clip = 46,
         .damage = 16.347826f},
        {.name = "power talent alone",
         .owned = 1,
         .tryOut = false,
         .clipLevel = 0,
         .clipTalent = 0,
         .powerTalent = 20,
         .worn = {},
         .effectPower = 0,
         .clip = 30,
         .damage = 22.4f},
        // 1.2 × (1.1 × ((500/30 + 2) × 1.2))
        {.name = "power item, effect and power talent",
         .owned = 1,
         .tryOut = false,
         .clipLevel = 0,
         .clipTalent = 0,
         .powerTalent = 20,
         .worn = {{6, 40, 0.5f}},
         .effectPower = 10,
         .clip = 30,
         .damage = 29.568001f},
        // health, gold and dodge items and a level beside an empty slot change nothing here
        {.name = "items of other kinds",
         .owned = 1,
         .tryOut = false,
         .clipLevel = 0,
         .clipTalent = 0,
         .powerTalent = 0,
         .worn = {{1, 90, 1}, {17, 90, 1}, {24, 90, 1}, {0, 90, 0}},
         .effectPower = 0,
         .clip = 30,
         .damage = 18.666666f},
    };
    for (const GunCase& c : cases) {
        SCOPED_TRACE(c.name);
        p->weaponDatas.clear();
        if (c.owned) p->weaponDatas.emplace_back(1, c.owned, 2);
        p->WeaponLevelBulletList[0] = c.clipLevel;
        p->TalentLevelList[2] = c.clipTalent;
        p->TalentLevelList[3] = c.powerTalent;
        // Wear writes only the slots a case names, so the others must be emptied or items of the
        // case before would still count.
        p->EquipList.assign(5, 0);
        p->EquipLevelList.assign(5, 0);
        for (size_t i = 0; i < c.worn.size(); ++i) Wear(i, c.worn[i].id, c.worn[i].level, c.worn[i].add);
        p->ParticleIndex = 0;
        if (c.effectPower) {
            // ParticleIndex counts from 1, with 0 for no effect, while the table counts from 0.
            // The assertion below confirms that the row written is the one selected. A Power of 10
            // becomes a factor of 1.1.
            p->ParticleIndex = 3;
            Data::ParticleData()[2].Power = c.effectPower;
            ASSERT_EQ(Data::ParticleData()[2].ID, 3);
        }
        const auto got = w->M_GetGunData(1, c.tryOut);
        EXPECT_EQ(got.bulletcount, c.clip);
        EXPECT_FLOAT_EQ(got.damage, c.damage);
        // The core asks through its link and gets the same figures.
        const auto linked = CoreServices::Arsenal().M_GetGunData(1, c.tryOut);
        EXPECT_EQ(linked.bulletcount, got.bulletcount);
        EXPECT_EQ(linked.damage, got.damage);
    }
}

TEST_F(GunStatistics, TheBonusTotalsAreRecomputedFromTheEquippedSlotsOnEveryRequest) {
    p->weaponDatas.emplace_back(1, 1, 2);
    Wear(0, 6, 40, 0.5f);   // power: 0.5 × 40 / 100
    Wear(1, 10, 20, 1.0f);  // crit
    Wear(2, 11, 10, 1.0f);  // a second crit item adds up
    Wear(3, 13, 8, 2.5f);   // clip
    Wear(4, 2, 50, 3.0f);   // health: not this class's
    const auto worn = w->M_GetGunData(1, false);
    EXPECT_FLOAT_EQ(w->damageEquipAdd, 0.2f);
    EXPECT_FLOAT_EQ(w->critEquipAdd, 0.3f);
    EXPECT_FLOAT_EQ(w->bulletEquipAdd, 0.2f);
    EXPECT_FLOAT_EQ(worn.critEquipAdd, 0.3f) << "handed out with the statistics";
    EXPECT_FLOAT_EQ(CoreServices::Arsenal().M_GetGunData(1, false).critEquipAdd, 0.3f);
    // Taking the items off shows at the next request, not before.
    p->EquipList.assign(5, 0);
    // The field keeps the total of the last request, so it is current only right after
    // M_GetGunData.
    EXPECT_FLOAT_EQ(w->critEquipAdd, 0.3f);
    const auto bare = w->M_GetGunData(1, false);
    EXPECT_EQ(w->damageEquipAdd, 0.0f);
    EXPECT_EQ(w->critEquipAdd, 0.0f);
    EXPECT_EQ(w->bulletEquipAdd, 0.0f);
    EXPECT_EQ(bare.critEquipAdd, 0.0f);
}

TEST_F(GunStatistics, AnUnknownGunReadsZeroAndAnEmptyClipStillDoesItsDamage) {
    const auto none = w->M_GetGunData(99, false);
    EXPECT_EQ(none.bulletcount, 0);
    EXPECT_EQ(none.damage, 0.0f);
    EXPECT_TRUE(log_.Contains("no gun row 99"));
    // A row that gives no bullets would divide by zero: it counts as a clip of one.
    Gun(1).BulletCount = 0;
    Gun(1).BulletAdd = 0;
    p->weaponDatas.emplace_back(1, 1, 2);
    const auto empty = w->M_GetGunData(1, false);
    // The clip of one serves the division only; the count handed out stays 0.
    EXPECT_EQ(empty.bulletcount, 0);
    EXPECT_TRUE(std::isfinite(empty.damage));
    EXPECT_FLOAT_EQ(empty.damage, 212.0f);  // (0.1 × 1 + 2) × 100 / 1 + 1 × 2
}

TEST_F(GunStatistics, TheManagerIsOnePersistentObjectNamedAfterItself) {
    EXPECT_EQ(WeaponDataMnanger::Get(), w);
    EXPECT_EQ(w->gameObject()->name, "WeaponDataMnanger");
    world().LoadScene("StartScene");
    Step();
    // The instance is read first because Get makes a manager when there is none; the pointer
    // compared next shows that it is still the same one.
    ASSERT_TRUE(WeaponDataMnanger::instance);
    EXPECT_EQ(WeaponDataMnanger::Get(), w);
    eng::Destroy(w->gameObject());
    Step();
    // Once its object is destroyed the instance reads false, which lets Get build a new manager.
    // The pointer w must not be used from here on.
    EXPECT_FALSE(WeaponDataMnanger::instance);
    WeaponDataMnanger* again = WeaponDataMnanger::Get();
    EXPECT_NE(again, nullptr);
    EXPECT_TRUE(WeaponDataMnanger::instance);
}

// ---- the trial-gun offer ----

class TrialOffer : public ArsenalFixture {
protected:
    // Moments are kept as text and compared whole. Both sides come from the fixture's clock, so
    // Ago(0) after a call equals the stamp that call wrote.
    std::string Ago(int seconds) const { return DateText::Format(wallClock_.now - seconds); }
};

TEST_F(TrialOffer, BattlesCountOnlyOutsideTwoMinutesOfAnOfferAndStopAtFive) {
    EXPECT_EQ(w->_trialWeaponTime, Ago(24 * 3600));  // a day back at the start
    // With the stamp a day back, all seven calls fall outside the two minutes, so only the cap
    // holds the count at five.
    for (int i = 0; i < 7; ++i) w->AddUpWave();
    EXPECT_EQ(w->_addUpWave, 5);
    struct Case {
        int secondsSinceOffer;
        int expect;
    };
    // The limit itself still blocks: 120 seconds adds nothing, 121 takes the count from 2 to 3.
    for (const Case c : {Case{90, 2}, Case{120, 2}, Case{121, 3}}) {
        SCOPED_TRACE(c.secondsSinceOffer);
        w->_addUpWave = 2;
        w->_trialWeaponTime = Ago(c.secondsSinceOffer);
        w->AddUpWave();
        EXPECT_EQ(w->_addUpWave, c.expect);
    }
}

TEST_F(TrialOffer, MinutesBetweenTwoMomentsKeepFractionsAndSign) {
    // The result is the first moment minus the second, so 90 seconds gives 1.5 when the first is
    // the later one.
    EXPECT_FLOAT_EQ(w->GetDateTime(Ago(0), Ago(90)), 1.5f);
    EXPECT_FLOAT_EQ(w->GetDateTime(Ago(90), Ago(0)), -1.5f);
    EXPECT_FLOAT_EQ(w->GetDateTime(Ago(0), Ago(3 * 3600)), 180.0f);
}

// A panel standing in for the offer panel, so the offer has something to open.
struct OfferPanel : UiBasic {};

TEST_F(TrialOffer, AWinNeedsFiveBattlesALossOnlyTheGapAndAnOfferStopsTheGame) {
    eng::GameObject* canvas = eng::GameObject::Create("Canvas");
    canvas->tag = "Canvas";
    auto* offer = eng::GameObject::Create("UiWeaponTryOut", canvas)->AddComponent<OfferPanel>();
    UiMananger* ui = UiMananger::Get();
    ui->onStart();
    ui->AddPanel(ClassEnum::UIType::UiWeaponTryOut, offer);
    p->HandA = 13;

    // Four battles with the gap met: the win is refused for the count alone, and the loss below
    // passes with the same four.
    w->_addUpWave = 4;
    w->_trialWeaponTime = Ago(180);
    w->TrialWeapon(true);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_EQ(w->_trialWeaponTime, Ago(180));

    w->TrialWeapon(false);  // a loss three minutes after the last offer
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
    EXPECT_EQ(w->_trialWeaponTime, Ago(0));
    EXPECT_EQ(w->_addUpWave, 0);
    EXPECT_NE(w->_trialWeaponId, 0);
    EXPECT_NE(w->_trialWeaponId, 13);

    // Nothing in this case closes the panel, so game time is restarted by hand; left at 0, it
    // would make a refused offer look like a made one.
    eng::Time::SetTimeScale(1);
    w->_addUpWave = 5;
    w->TrialWeapon(false);  // within two minutes of that offer
    w->TrialWeapon(true);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    // One second past the limit. The two refused calls left the count at 5, or this win would be
    // refused as well.
    w->_trialWeaponTime = Ago(121);
    w->TrialWeapon(true);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
}

TEST_F(TrialOffer, WithoutAnOfferPanelTheGameIsNotLeftStopped) {
    eng::GameObject* canvas = eng::GameObject::Create("Canvas");
    canvas->tag = "Canvas";
    UiMananger::Get()->onStart();
    p->HandA = 13;
    // The offer is due, with a stamp a day old and a loss that needs no count, so only the missing
    // panel stops it.
    w->TrialWeapon(false);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_EQ(w->_trialWeaponTime, Ago(24 * 3600));  // no offer was made
}

TEST_F(TrialOffer, TheOfferedGunHasTheGradeTheGunInHandMapsToAndIsNeverTheStartingGun) {
    const std::pair<int, int> mapping[] = {{1, 2}, {2, 1}, {3, 2}, {4, 3}};
    for (const auto& m : mapping) {
        SCOPED_TRACE("grade in hand " + std::to_string(m.first));
        int inHand = 0;
        for (const GunData& g : Data::SetGunData())
            if (g.Grade == m.first) inHand = g.ID;
        ASSERT_NE(inHand, 0);
        p->HandA = inHand;
        std::set<int> offered;
        // The set drops repeats, so its size can be held against the number of candidates. Many
        // draws are needed to see them all: with five equally likely guns, a given one is missed
        // in 60 draws with a chance of 0.8^60, about 1 in 650,000.
        for (int i = 0; i < 60; ++i) offered.insert(w->GetWepaonId());
        for (int id : offered) {
            EXPECT_NE(id, 13);
            EXPECT_EQ(Gun(id).Grade, m.second) << "gun " << id;
        }
        // Every candidate of the grade can come up.
        size_t candidates = 0;
        // Gun 13 is left out here as it is in the pick, or the sizes would differ for its grade.
        for (const GunData& g : Data::SetGunData()) candidates += g.Grade == m.second && g.ID != 13;
        EXPECT_EQ(offered.size(), candidates);
    }
    // A grade outside the table has nothing to offer.
    Gun(13).Grade = 7;
    p->HandA = 13;
    // The pick answers 0 when no gun fits, so the result has to be checked before it is used as a
    // gun id.
    EXPECT_EQ(w->GetWepaonId(), 0);
}

}  // namespace
}  // namespace arsenal_test
