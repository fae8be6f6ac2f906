// The display of a Normal gold-level battle as a picture: enemy counter, gold
// counter, floating damage and gold numbers, the kill feed and a medal; then
// the revive offer over the paused battle. EW_PICTURE_DIR keeps the pictures.

#include "engine/input/EventSystem.h"
#include "engine/ui/RectLayout.h"
#include "game/battle/display/TextMove.h"
#include "game/core/UiMananger.h"
#include "tests/battle/BattlePictureFixture.h"
#include "tests/battle/support/ConfirmDescription.h"

namespace battle_test {
namespace {

class DisplayPicture : public BattlePictureFixture {};

TEST_F(DisplayPicture, ANormalGoldLevelWithCountersNumbersAndTheReviveOffer) {
    Resize(1280, 720);
    gm().SceneIndex = 8;  // a gold level
    gm().gameType = ClassEnum::GameType::Start;
    EnterBattle([](PlayerInfo& p) { p.HandA = 1; });
    Dress();
    EnemyAt(eng::Vec3(3, 1.6f, 12));
    EventManager::Broadcast(UIButtonEvent::EnemyCountUiShow, 12, 7);
    const eng::Vec3 at = enemy->transform().position();
    ui().HpMove(35, at, false, true);
    ui().HpMove(18, at, false, false);
    EventManager::Broadcast(UIButtonEvent::IsHead, true);
    EventManager::Broadcast(UIButtonEvent::IsHead, false);
    ui().HpMove(60, at + eng::Vec3(-2, 0, 0), true, false);
    ui().ShowGoldWaveAwared(60);
    StepSeconds(1.1);
    ui().HpMove(22, at, false, false);
    StepSeconds(0.3);
    Shot("display_normal_gold");
    EXPECT_TRUE(NotBlank());
    EXPECT_EQ(ui()._enemyCountText->text, "7/12");
    EXPECT_EQ(ui()._GoldWaveText->text, "60");
    // Gold: the counter at the top left and the "+60" beside the enemy.
    EXPECT_GT(CountNear(0, 0, width() / 3, height() / 3, {238, 185, 0}, 40), 30);
    EXPECT_GT(CountNear(width() / 4, height() / 6, width() / 2, height() / 2, {238, 185, 0}, 40), 20);
    // Both coins are the coin picture, with its darker rim, not flat yellow squares.
    eng::EventSystem::current().UpdateLayouts();
    auto rimIn = [this](eng::Transform* t) {
        if (!t) return 0;
        const eng::Rect r = eng::RectLayout::ScreenRect(*t);
        return CountNear(static_cast<int>(r.x), height() - static_cast<int>(r.y + r.height),
                         static_cast<int>(r.width), static_cast<int>(r.height), {214, 142, 28}, 15);
    };
    EXPECT_GT(rimIn(ui()._GoldWaveTran->transform().Find("Coin")), 20) << "the gold counter's coin";
    int payout = 0;
    for (const auto& m : ui().textMoves)
        if (m && m->gameObject()->activeInHierarchy()) payout += rimIn(m->transform().Find("_Gold/Coin"));
    EXPECT_GT(payout, 20) << "the coin beside the pay-out";
    // The kill feed lines at the top right: the player's name in blue.
    EXPECT_GT(CountNear(width() * 2 / 3, 0, width() / 3, height() / 2, {0x60, 0xC0, 0xFF}, 40), 20);

    eng::Time::SetTimeScale(0);
    UiMananger::Get()->OpenUi(ClassEnum::UIType::UiResurgencePanel);
    StepSeconds(2.5);
    Shot("display_revive_offer");
    // The revive button (green) sits in the middle of the screen.
    EXPECT_GT(CountNear(width() / 2 - 130, height() / 2 + 70, 260, 80, {0x2E, 0x9A, 0x48}, 20), 2000);
}

// The banner a gold or drone level opens with: its picture under the level's
// text, slid in to the middle of the display, then out of view past its
// right edge, nothing of it left over the kill feed.
class BannerPictures : public BattlePictureFixture, public ::testing::WithParamInterface<int> {};

TEST_P(BannerPictures, TheGoldAndDroneLevelBannersComeAndGo) {
    struct Banner {
        const char* name;
        int level;
        std::array<int, 3> colour;  // a colour of the banner's own picture
    };
    const Banner banners[] = {{"banner_gold", 8, {250, 200, 40}}, {"banner_drone", 13, {240, 190, 30}}};
    const int wide = GetParam();
    Resize(wide, 720);
    for (const Banner& b : banners) {
        SCOPED_TRACE(b.name);
        const std::string name = std::string(b.name) + "_" + std::to_string(wide);
        gm().SceneIndex = b.level;
        gm().gameType = ClassEnum::GameType::Start;
        EnterBattle([](PlayerInfo& p) { p.HandA = 1; });
        Dress();
        ConfirmDescription();
        StepSeconds(1.5);
        Shot(name);
        ASSERT_TRUE(ui()._waveHit_Tran->activeSelf());
        eng::EventSystem::current().UpdateLayouts();
        const eng::Rect r = eng::RectLayout::ScreenRect(ui()._waveHit_Tran->transform());
        const int x = static_cast<int>(r.x), y = height() - static_cast<int>(r.y + r.height);
        const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
        EXPECT_NEAR(r.center().x, width() / 2.0f, 2) << "slid in to the middle";
        EXPECT_GT(CountNear(x, y, w, h, b.colour, 30), 300) << "the banner's picture does not show";
        EXPECT_GT(CountNear(x, y, w, h, {255, 255, 255}, 40), 200) << "the banner's text does not show";
        // Gone 2 s later: past the right edge, nothing of it over the kill feed.
        StepSeconds(2.7);
        Shot(name + "_gone");
        eng::EventSystem::current().UpdateLayouts();
        EXPECT_GE(eng::RectLayout::ScreenRect(ui()._waveHit_Tran->transform()).x, width() - 0.5f);
        EXPECT_EQ(CountNear(width() - 200, y, 200, h, b.colour, 30), 0) << "the banner stays on screen";
    }
}

// The usual window, and a narrower one.
INSTANTIATE_TEST_SUITE_P(Widths, BannerPictures, ::testing::Values(1280, 1024));

}  // namespace
}  // namespace battle_test
