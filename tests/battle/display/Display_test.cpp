// The battle display: health, ammunition, crosshair states, the enemy bar,
// flashes, the buttons and its wiring across battles.
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "game/core/EventManager.h"
#include "tests/battle/BattleFixture.h"

namespace battle_test {
namespace {

class Display : public BattleFixture {
protected:
    float Scale(const eng::Ref<eng::Image>& img) { return img->transform().localScale().x; }
};

TEST_F(Display, AmmunitionText) {
    const struct {
        int remine, all;
        const char* want;
    } cases[] = {{0, 0, "--/--"}, {0, 30, "0/30"}, {7, 30, "7/30"}, {30, 30, "30/30"}};
    for (const auto& c : cases) EXPECT_EQ(UICon::BulletText(c.remine, c.all), c.want);
    EnterBattle([](PlayerInfo& p) { p.HandA = 1; });
    EXPECT_EQ(AmmoText(), "30/30") << "the gun shows its clip when the battle starts";
}

TEST_F(Display, HealthNumbersShowTheChangeFromTheLastShownHealth) {
    EnterBattle();
    ASSERT_EQ(ui().showHp, 100);
    EXPECT_EQ(ui().HpText->text, "100");
    struct Step_ {
        float hp;
        const char* number;
        bool green;
        const char* shown;
    };
    const Step_ steps[] = {
        {100, "MISS", true, "100"},  // a dodged hit
        {88, "-12", false, "88"},
        {87.5f, "-1", false, "88"},  // shown rounded up; the difference counts whole points
        {37, "-50", false, "37"},
        {87, "50", false, "87"},  // a heal has no sign
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.number);
        EventManager::Broadcast(UIButtonEvent::PlayerHp, s.hp, s.hp / 100);
        eng::Text* latest = nullptr;
        for (auto& t : ui().MoveTexts)
            if (t && t->gameObject()->activeSelf() && t->color.a == 1) latest = t.get();
        ASSERT_NE(latest, nullptr);
        EXPECT_EQ(latest->text, s.number);
        EXPECT_EQ(latest->color.g == 1 && latest->color.r < 0.3f, s.green);
        EXPECT_EQ(ui().HpText->text, s.shown);
        StepSeconds(1.5);  // the number has faded and gone back to the pool
    }
    EXPECT_LE(ui().MoveTexts.size(), 2u) << "numbers are reused once gone";
    EXPECT_NEAR(ui().playerHpSlider->value(), body->GetHpRo(), 1e-4f);
}

TEST_F(Display, CrosshairStates) {
    EnterBattle([](PlayerInfo& p) {
        p.HandA = 5;
        p.HandB = 1;
    });
    // The colours of the crosshair's dot and its four arms.
    auto colours = [this] {
        std::vector<eng::Color> out;
        for (eng::Image* part : ui().sightBeadImage->gameObject()->GetComponentsInChildren<eng::Image>(true))
            out.push_back(part->color);
        return out;
    };
    const eng::Color red{1, 0, 0, 1}, white{1, 1, 1, 1};
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Scale(ui().sightBeadImage), 1.3f) << "resting";
    EXPECT_EQ(colours(), std::vector<eng::Color>(5, red))
        << "red, arms and all, while the centre ray is on an enemy";
    EnemyAt(eng::Vec3(50, 1.6f, 10));
    Step(3);
    EXPECT_EQ(colours(), std::vector<eng::Color>(5, white));
    // Held: 1; lifted: back to 1.3.
    Press(Centre());
    StepSeconds(0.4);
    EXPECT_NEAR(Scale(ui().sightBeadImage), 1.0f, 0.01f);
    EnemyAt(eng::Vec3(0, 1.6f, 10));
    Step(10);
    EXPECT_LT(con().ShowGunbullet, con().Gunbullet) << "fired";
    // A hit pulses the hit marker, which shrinks away after it.
    Release(Centre());
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Scale(ui().sightBeadImage), 1.3f);
    EXPECT_FLOAT_EQ(Scale(ui()._SightHitNpc_image), 0);
    ui().OpenHitNpcSinght();
    EXPECT_FLOAT_EQ(Scale(ui()._SightHitNpc_image), 1);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Scale(ui()._SightHitNpc_image), 0);
    // A shot kicks the crosshair to 1.6, then it settles at 1.3.
    EventManager::Send("sightBeadBig");
    float biggest = 0;
    for (int i = 0; i < 12; ++i) {
        Step();
        biggest = std::max(biggest, Scale(ui().sightBeadImage));
    }
    EXPECT_GT(biggest, 1.5f);
    EXPECT_LE(biggest, 1.6f + 1e-4f);
    EXPECT_FLOAT_EQ(Scale(ui().sightBeadImage), 1.3f);
}

TEST_F(Display, EnemyBarScaleAndPlacement) {
    const std::pair<float, float> scales[] = {{0, 1}, {4.5f, 1}, {9, 1}, {12, 0.75f}, {18, 0.5f}, {40, 0.5f}};
    for (auto [d, s] : scales) EXPECT_FLOAT_EQ(UICon::BarScale(d), s) << d;
    EnterBattle();
    enemy->ratio = 0.4f;
    // Aim-over with the bar hidden: shown at once with the enemy's ratio, then hidden by its timer.
    ui().HpShow(enemy.get(), 12, false, true);
    EXPECT_FLOAT_EQ(ui().HpCanvasGroup->alpha, 1);
    EXPECT_FLOAT_EQ(ui().HpSlider->value(), 0.4f);
    EXPECT_FLOAT_EQ(ui().GrayHpSlider->value(), 0.4f);
    EXPECT_FLOAT_EQ(ui().HpCanvasGroup->transform().localScale().x, 0.75f);
    const eng::Vec3 above = ui().HpCanvasGroup->transform().localPosition();
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(ui().HpCanvasGroup->alpha, 0);
    // A hit: the grey trail follows the red bar, then the bar hides.
    ui().GrayHpSlider->SetValue(1);
    enemy->ratio = 0.25f;
    ui().HpShow(enemy.get(), 0, false, false);
    EXPECT_FLOAT_EQ(ui().HpSlider->value(), 0.25f);
    StepSeconds(0.1);
    EXPECT_GT(ui().GrayHpSlider->value(), 0.25f);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(ui().GrayHpSlider->value(), 0.25f);
    EXPECT_FLOAT_EQ(ui().HpCanvasGroup->alpha, 0);
    // The lower form sits half as high over the enemy.
    ui().HpShow(enemy.get(), 12, true, false);
    const eng::Vec3 lower = ui().HpCanvasGroup->transform().localPosition();
    EXPECT_LT(lower.y, above.y);
    EXPECT_NEAR(lower.x, above.x, 1.0f);
}

TEST_F(Display, FlashesAndTheScope) {
    EnterBattle();
    // While the countdown warning runs, neither flash starts again.
    ui().HitSpnieShow2();
    StepSeconds(0.25);
    const float mid = ui().hitSpnie->color.a;
    ui().HitSpnieShow();
    ui().HitSpnieShow2();
    Step();
    EXPECT_GT(ui().hitSpnie->color.a, mid) << "the warning carries on rising, nothing restarted it";
    StepSeconds(1);
    EXPECT_FALSE(ui().HitSpnieTween2);
    ui().HitSpnieShow();
    StepSeconds(0.2);
    EXPECT_NEAR(ui().hitSpnie->color.a, 1, 0.05f);
    // The player's red hit flash comes and goes.
    EventManager::Broadcast(UIButtonEvent::PlayerHit);
    StepSeconds(0.2);
    EXPECT_NEAR(ui().playerHitImage->color.a, 1, 0.05f);
    StepSeconds(0.6);
    EXPECT_NEAR(ui().playerHitImage->color.a, 0, 0.05f);
    ui().ShowHpTip(0.6f);
    EXPECT_EQ(ui()._HpzTip_image->color, (eng::Color{1, 1, 1, 0.6f}));
    EventManager::Broadcast(UIButtonEvent::ShowSniperImage, true);
    EXPECT_FLOAT_EQ(ui().image_Sniper->color.a, 1);
    EventManager::Broadcast(UIButtonEvent::ShowSniperImage, false);
    EXPECT_FLOAT_EQ(ui().image_Sniper->color.a, 0);
}

TEST_F(Display, ReloadButtonPostsUnlessHeldBack) {
    EnterBattle([](PlayerInfo& p) { p.HandA = 1; });
    EXPECT_FALSE(ui().btn_SwappedGuns->activeSelf()) << "the swap button starts hidden";
    con().ShowGunbullet = 10;
    ui()._isClickHuanDan = true;
    eng::GameObject* button = ui().btn_Huandan.get();
    const eng::Rect r = eng::RectLayout::ScreenRect(button->transform());
    const eng::Vec2 p(r.x + r.width / 2, r.y + r.height / 2);
    eng::Input::PointerDown(0, p);
    Step(2);
    eng::Input::PointerUp(0, p);
    Step(2);
    EXPECT_FALSE(con().isHuanDan) << "held back: nothing posted";
    ui()._isClickHuanDan = false;
    eng::Input::PointerDown(0, p);
    Step(2);
    EXPECT_TRUE(con().isHuanDan);
    eng::Input::PointerUp(0, p);
    Step(2);
}

TEST_F(Display, TwoBattlesInARowLeaveOneHandlerPerKey) {
    EnterBattle();
    world().LoadScene("TestBattle");
    Step(2);
    for (UIButtonEvent k :
         {UIButtonEvent::PlayerHit, UIButtonEvent::PlayerHp, UIButtonEvent::ShowSniperImage,
          UIButtonEvent::ShowMoveDamage, UIButtonEvent::TryOutNewWeapons, UIButtonEvent::Isresurgence})
        EXPECT_EQ(EventManager::HandlerCount(k), 1) << UIButtonEventName(k);
    // The new display counts the next hit once.
    EventManager::Broadcast(UIButtonEvent::PlayerHp, 90.0f, 0.9f);
    EXPECT_EQ(ui().HpText->text, "90");
    int shown = 0;
    for (auto& t : ui().MoveTexts)
        if (t && t->gameObject()->activeSelf()) ++shown;
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace battle_test
