/*
 * Opens the rate-us panel over a booted hub and follows each answer through its pages to the point
 * where it closes. SetUp leaves the panel open on its first page, and each test presses its
 * buttons through Press, which also steps a frame so the result can be read at once. Links go to a
 * real child process, a shell script that leaves the address in a file, so that outcome arrives
 * outside the game's own stepping and has to be waited for.
 */
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/economy/UIRewardPanel.h"
#include "game/hub/UIThanksPanel.h"
#include "tests/hub/HubFixture.h"

namespace hub {
namespace {

using ClassEnum::UIType;

// Rate-us opened over the hub; the URL opener is a script that writes down
// the address it is given.
class RateUs : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        // The flag starts false and is written before the boot, so finding it true later shows
        // that the game set it.
        SeedSave([](PlayerInfo& p) { p.HaveMark = false; });
        BootToHub();
        const std::string dir = eng::Storage::DataDir();
        opened_ = dir + "/opened.txt";
        const std::string script = dir + "/opener.sh";
        // The script writes a temporary file and then renames it, so the final name appears with
        // the whole address in it. Writing in place would let Opened read a half-written file. The
        // '%s' format adds no newline, which keeps the comparison exact.
        ASSERT_TRUE(eng::Storage::WriteAtomic(script, "#!/bin/sh\nprintf '%s' \"$1\" > '" + opened_ +
                                                          ".tmp'\nmv '" + opened_ + ".tmp' '" + opened_ +
                                                          "'\n"));
        // The opener is run as a program, so the script needs its execute permission.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        eng::Platform::SetUrlOpener(script);
        ui().OpenUi(UIType::UIThanksPanel);
        panel_ = dynamic_cast<UIThanksPanel*>(ui().GetUibasic(UIType::UIThanksPanel));
        ASSERT_NE(panel_, nullptr);
        Step();
    }
    void TearDown() override {
        // The opener is a static setting that would outlast this fixture and point later tests at
        // its script.
        eng::Platform::SetUrlOpener("");
        HubFixture::TearDown();
    }
    // The address the opener was given, waiting a little for the process; "" for none.
    std::string Opened() const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!eng::Storage::Exists(opened_) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return eng::Storage::ReadAll(opened_).value_or("");
    }
    bool Page(int n) const { return Shown("Canvas/UIThanksPanel/Window/Panel" + std::to_string(n)); }
    void Press(const eng::Ref<eng::Button>& b) {
        ASSERT_NE(b.get(), nullptr);
        b->Press();
        Step();
    }
    bool Up() const { return panel_->gameObject()->activeSelf(); }
    UIThanksPanel* panel_ = nullptr;
    std::string opened_;
};

TEST_F(RateUs, FiveStarsPayFiveThousandGoldThenTheStoreLinkOpensTheSetAddress) {
    EXPECT_TRUE(save().HaveMark) << "asked once, whatever the answer";
    ASSERT_TRUE(Page(1));
    const int gold = save().gold;
    ASSERT_TRUE(eng::Settings::Set("store_url", "https://example.org/ember-watch"));
    Press(panel_->btn_5Star);
    auto* reward = dynamic_cast<UIRewardPanel*>(ui().GetUibasic(UIType::UIRewardPanel));
    ASSERT_NE(reward, nullptr);
    ASSERT_TRUE(reward->gameObject()->activeSelf());
    // Page 2 has to stay hidden until the reward is collected by OnGetClick below.
    EXPECT_FALSE(Page(2)) << "the invitation waits for the pay-out";
    StepSeconds(2.7);
    reward->OnGetClick();
    StepSeconds(1);
    EXPECT_EQ(save().gold, gold + UIThanksPanel::kFiveStarGold);
    ASSERT_TRUE(Page(2));
    Press(panel_->btn_Mark);
    EXPECT_FALSE(Up());
    EXPECT_EQ(Opened(), "https://example.org/ember-watch");
}

TEST_F(RateUs, FewerStarsAskForWordsThatGoNowhereAndPayNothing) {
    const int gold = save().gold;
    Press(panel_->btn_14Star);
    ASSERT_TRUE(Page(3));
    EXPECT_FALSE(Page(1));
    panel_->input_Field->SetText("More maps, please");
    Press(panel_->btn_Send);
    EXPECT_TRUE(Page(4)) << "thanks";
    // The two waits bracket the two-second delay: still open after about 1.9 seconds, closed after
    // about 2.1.
    StepSeconds(1.9);
    EXPECT_TRUE(Up());
    StepSeconds(0.2);
    EXPECT_FALSE(Up()) << "closed two seconds after the thanks";
    EXPECT_EQ(save().gold, gold);
    // The file is checked directly because Opened would wait its full five seconds when no address
    // comes.
    EXPECT_FALSE(eng::Storage::Exists(opened_)) << "no page opened";
}

TEST_F(RateUs, SendingAnEmptyBoxOrLaterJustCloses) {
    Press(panel_->btn_14Star);
    // With nothing typed, the panel closes without showing the thanks page.
    Press(panel_->btn_Send);
    EXPECT_FALSE(Up());
    ui().OpenUi(UIType::UIThanksPanel);
    Step();
    EXPECT_TRUE(Page(1)) << "a reopened panel starts at the question";
    Press(panel_->btn_Later);
    EXPECT_FALSE(Up());
}

}  // namespace
}  // namespace hub
