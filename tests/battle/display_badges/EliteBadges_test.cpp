// Real elites of a level driving the cooldown badges through their own fire
// cycle: the countdown follows the enemy's charge timer, the right badge
// shows for each kind, a death hides both, and a level without a display
// fights on.
#include <algorithm>
#include <ostream>
#include <string>

#include "engine/ui/RectLayout.h"
#include "game/battle/display/CdTime.h"
#include "game/battle/display/UICon.h"
#include "game/core/Resource.h"
#include "tests/battle/support/EnemyFixture.h"
#include "tests/support/CaseName.h"

namespace battle_test {
namespace {

using ClassEnum::BulletType;
using ClassEnum::NpcType;
using ClassEnum::State;
using ClassEnum::WeaponType;

struct EliteCase {
    const char* what;
    WeaponType weapon;
    BulletType bullet;
    bool rocket;  // which badge it drives
    friend void PrintTo(const EliteCase& c, std::ostream* os) { *os << c.what; }
};

class EliteBadges : public EnemyFixture, public ::testing::WithParamInterface<EliteCase> {
protected:
    // An elite of the first wave, opened and charging.
    Npc* ChargingElite(WeaponType weapon, BulletType bullet) {
        EnterLevel(0);
        Npc* n = EnemyOf(1);
        if (!n) return nullptr;
        Role(n, NpcType::Elite, weapon, bullet);
        n->gameObject()->SetActive(true);
        n->Open();
        if (!StepUntil([n] { return n->IsAttack; }, 30)) return nullptr;
        return n;
    }
};

TEST_P(EliteBadges, TheEliteCycleCountsItsBadgeDownOverItsHeadAndItsDeathHidesBoth) {
    const EliteCase& c = GetParam();
    Npc* n = ChargingElite(c.weapon, c.bullet);
    ASSERT_NE(n, nullptr) << "the elite never took its stance";
    UICon* ui = UICon::Instance();
    ASSERT_NE(ui, nullptr);
    CdTime& mine = c.rocket ? *ui->HuoJianTime : *ui->SpinCdTime;
    CdTime& other = c.rocket ? *ui->SpinCdTime : *ui->HuoJianTime;
    const std::string start = Resource::Get()->spnieStart, exit = Resource::Get()->spnieExit;
    ASSERT_FLOAT_EQ(n->cd, mine.cd) << "the enemy charges as long as its badge counts";

    // Charging: each frame the badge shows the time the enemy has left.
    Step(2);
    ASSERT_EQ(mine.SpnieState, State::Start);
    bool sawShot = false, sawShrink = false;
    float lastScale = 1;
    const int frames = static_cast<int>((n->cd + 1.5f) * 60);
    for (int i = 0; i < frames; ++i) {
        // The call that shows the badge again does not count yet: compare
        // only calls made in the counting state.
        const State before = mine.SpnieState;
        Step();
        SCOPED_TRACE(testing::Message() << "charge timer " << n->firingRate);
        if (before == State::Start && mine.SpnieState == State::Start) {
            EXPECT_EQ(mine.cdText->text, CdTime::CdText(n->cd - n->firingRate));
            EXPECT_NEAR(mine.cdImage->fillAmount(), (n->cd - n->firingRate) / 5, 1e-5f);
            EXPECT_FLOAT_EQ(mine.transform().localScale().x, 1);
            EXPECT_EQ(mine.spnieImage->sprite, start);
            // Over the enemy's head: 2 units above where it stands.
            const eng::Vec3 want =
                eng::Camera::main()->WorldToScreenPoint(n->transform().position() + eng::Vec3(0, 2, 0));
            const eng::Rect r = eng::RectLayout::ScreenRect(mine.transform());
            EXPECT_NEAR(r.center().x, want.x, 0.5f);
            EXPECT_NEAR(r.y, want.y, 0.5f) << "the badge stands on the point";
        }
        if (!body_->hits.empty()) sawShot = true;
        if (mine.SpnieState == State::Update && mine.spnieImage->sprite == exit) {
            const float s = mine.transform().localScale().x;
            EXPECT_LT(s, lastScale) << "shrinks every frame after the shot";
            lastScale = s;
            sawShrink = true;
        }
        EXPECT_FLOAT_EQ(other.transform().localScale().x, 0) << "the other kind's badge stays hidden";
    }
    EXPECT_TRUE(sawShot) << c.what;
    EXPECT_TRUE(sawShrink) << c.what;
    // The next charge shows the badge again at full size.
    EXPECT_EQ(mine.SpnieState, State::Start);
    EXPECT_FLOAT_EQ(mine.transform().localScale().x, 1);
    EXPECT_EQ(mine.spnieImage->sprite, start);

    // Shot dead mid-charge: both badges go and stay gone.
    n->Damge("Head", n->m_hp * 10, n->transform().position());
    EXPECT_TRUE(n->isDie);
    Step(30);
    EXPECT_FLOAT_EQ(ui->SpinCdTime->transform().localScale().x, 0);
    EXPECT_FLOAT_EQ(ui->HuoJianTime->transform().localScale().x, 0);
    EXPECT_EQ(mine.SpnieState, State::One);
}

INSTANTIATE_TEST_SUITE_P(Cases, EliteBadges,
                         ::testing::Values(EliteCase{"sniper", WeaponType::One, BulletType::Bullet, false},
                                           EliteCase{"rocket carrier", WeaponType::Huojian,
                                                     BulletType::HuoJian, true}),
                         eng::test::NameCase());

class EliteWithoutDisplay : public EnemyFixture {};

TEST_F(EliteWithoutDisplay, AnEliteChargesFiresAndDiesWithNoDisplayInTheScene) {
    EnterLevel(0);
    Npc* n = EnemyOf(1);
    ASSERT_NE(n, nullptr);
    ASSERT_NE(UICon::Instance(), nullptr);
    eng::Destroy(UICon::Instance()->gameObject());
    Step();
    ASSERT_EQ(UICon::Instance(), nullptr);
    Role(n, NpcType::Elite, WeaponType::Huojian, BulletType::HuoJian);
    n->gameObject()->SetActive(true);
    n->Open();
    ASSERT_TRUE(StepUntil([n] { return n->IsAttack; }, 30));
    StepSeconds(n->cd + 0.5);
    EXPECT_EQ(body_->hits.size(), 1u) << "the shot still lands";
    n->Damge("Head", n->m_hp * 10, n->transform().position());
    EXPECT_TRUE(n->isDie);
    Step(10);
}

}  // namespace
}  // namespace battle_test
