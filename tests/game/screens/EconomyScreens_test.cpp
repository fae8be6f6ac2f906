#include <string>

#include "game/arsenal/WeaponDataMnanger.h"
#include "game/core/DateText.h"
#include "game/core/GameMananger.h"
#include "game/core/UiMananger.h"
#include "game/economy/UIBalancePanel.h"
#include "game/economy/UIRewardPanel.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/support/PictureFixture.h"

namespace {

// The real game booted to the hub, rendered to pixels. Set EW_PICTURE_DIR to
// keep the pictures for a person to look at.
class EconomyScreens : public flow::FlowFixtureOn<eng::test::PictureFixture> {
protected:
    void SetUp() override {
        FlowFixtureOn::SetUp();
        Boot();
    }
    void Keep(const std::string& name) { ASSERT_TRUE(SaveShot(name)); }
    void Settle(bool won) {
        gm().playerInfo->wave = 8;
        gm().IsFailure = won;
        gm().headCount = {3, 11};
        gm()._isselectWave = 7;
        world().LoadScene("BalanceScene");
        StepSeconds(2.5);  // title, figures and both buttons
    }
};

// Colours of the pictures' main parts (see tools/gen_economy_screens.py).
constexpr std::array<int, 3> kGoldBanner{236, 178, 62};
constexpr std::array<int, 3> kRedBanner{160, 50, 47};
constexpr std::array<int, 3> kGreenButton{78, 182, 78};
constexpr std::array<int, 3> kBlueButton{68, 128, 215};

TEST_F(EconomyScreens, TheResultOfAWonBattleShowsItsBannerFiguresAndBothButtons) {
    Settle(true);
    Render();
    Keep("result_won");
    EXPECT_TRUE(NotBlank());
    // Banner across the top middle, the double button bottom left, collect bottom right.
    EXPECT_GT(CountNear(440, 60, 400, 90, kGoldBanner, 50), 8000);
    EXPECT_EQ(CountNear(440, 60, 400, 90, kRedBanner, 30), 0);
    EXPECT_GT(CountNear(250, 560, 340, 80, kGreenButton, 50), 6000);
    EXPECT_GT(CountNear(920, 565, 240, 60, kBlueButton, 50), 5000);
}

TEST_F(EconomyScreens, TheResultOfALostBattleShowsTheRedBannerAndNoDiamondLine) {
    // A trial offer was just made, so none covers this result (the offer has its own picture).
    WeaponDataMnanger::Get()->_trialWeaponTime = DateText::NowText();
    Settle(false);
    Render();
    Keep("result_lost");
    EXPECT_TRUE(NotBlank());
    EXPECT_GT(CountNear(440, 60, 400, 90, kRedBanner, 50), 8000);
    EXPECT_EQ(CountNear(440, 60, 400, 90, kGoldBanner, 30), 0);
}

TEST_F(EconomyScreens, TheRewardPopUpShowsAnAmountAndAGun) {
    UiMananger::Get()->OpenUi(ClassEnum::UIType::UIRewardPanel);
    auto* panel = UiMananger::Get()->GetUibasic<UIRewardPanel>(ClassEnum::UIType::UIRewardPanel);
    ASSERT_NE(panel, nullptr);
    panel->InitReward(ClassEnum::eRewardType::Gold, 5000, true, {});
    StepSeconds(2.8);
    Render();
    Keep("reward_gold");
    EXPECT_TRUE(NotBlank());
    EXPECT_GT(CountNear(265, 600, 320, 44, kGreenButton, 50), 6000);  // double
    EXPECT_GT(CountNear(735, 600, 240, 44, kBlueButton, 50), 5000);   // collect
    panel->Close();
    UiMananger::Get()->OpenUi(ClassEnum::UIType::UIRewardPanel);
    panel->InitReward(ClassEnum::eRewardType::Gun, 5, false, {});
    StepSeconds(0.8);
    Render();
    Keep("reward_gun");
    EXPECT_TRUE(NotBlank());
    EXPECT_GT(CountNear(510, 480, 260, 60, kGreenButton, 50), 5000);  // take in hand
}

}  // namespace
