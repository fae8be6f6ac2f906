/*
 * Boots the hub, opens the tutorial panel and taps through its page buttons, checking the active
 * pages, the guide_step reports and the save flag after each step. Open() has to run first in a
 * test, since it sets the panel pointer and hooks the CutTooggle event. That event's handler
 * records whether the panel was still shown and how many reports had gone out, which lets a test
 * check the order of post, report and close after the tap has returned.
 */
#include "game/hub/UITutorialPanel.h"

#include "game/core/EventManager.h"
#include "tests/hub/HubFixture.h"

namespace hub {
namespace {

class TutorialPages : public HubFixture {
protected:
    static constexpr const char* kPanel = "Canvas/UITutorialPanel/";
    // A failed ASSERT in here returns only from Open(), so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to keep a test from going on with a null panel.
    void Open() {
        BootToHub();
        ui().OpenUi(ClassEnum::UIType::UITutorialPanel);
        Step(2);
        panel = ui().GetUibasic<UITutorialPanel>(ClassEnum::UIType::UITutorialPanel);
        ASSERT_NE(panel, nullptr);
        EventManager::AddEvent<>(UIButtonEvent::CutTooggle, nullptr, [this] {
            ++armourTab;
            // The post comes before the panel closes and before its report.
            closedAtPost = !Shown("Canvas/UITutorialPanel");
            reportsAtPost = static_cast<int>(attribution_.events.size());
        });
    }
    std::vector<bool> Pages() const {
        std::vector<bool> out;
        // Reads each page's own flag, so the result does not depend on whether the panel above it
        // is active.
        for (const auto& p : panel->StepPanelList) out.push_back(p->activeSelf());
        return out;
    }
    // Joins the two values of the last report, as in "7/点开装备引导". An event of another kind or size
    // gives "?", which fails the comparison without indexing into missing pairs.
    std::string LastReport() const {
        if (attribution_.events.empty()) return "";
        const auto& e = attribution_.events.back();
        if (e.id != AttributionEventType::guide_step || e.pairs.size() != 2) return "?";
        return e.pairs[0].second + "/" + e.pairs[1].second;
    }

    UITutorialPanel* panel = nullptr;
    int armourTab = 0;
    // These start at the values the test rejects: if no post came, true and -1 would fail both
    // checks.
    bool closedAtPost = true;
    int reportsAtPost = -1;
};

TEST_F(TutorialPages, TheButtonsStepThroughThePagesReportAndTheLastPostsTheArmourTabAndCloses) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(panel->StepPanelList.size(), 4u);
    EXPECT_EQ(Pages(), (std::vector<bool>{true, true, false, false})) << "page 1 shows over page 0";
    const size_t before = attribution_.events.size();
    // The panel dims the hub around page 1's card: a tap beside the card, here on
    // the hub's settings button, neither lifts the dimming nor reaches the hub.
    ASSERT_TRUE(TapHub("setting"));
    EXPECT_EQ(Pages(), (std::vector<bool>{true, true, false, false}));
    const auto* dim = panel->gameObject()->GetComponent<eng::Image>();
    ASSERT_NE(dim, nullptr);
    EXPECT_GT(dim->color.a, 0.5f);
    EXPECT_EQ(ui().GetUibasic(ClassEnum::UIType::UISettingPanel), nullptr);
    EXPECT_EQ(attribution_.events.size(), before);
    // Page 0 is an empty place holder that stays; the backdrop is the panel itself.
    ASSERT_TRUE(Tap(std::string(kPanel) + "Page1/Card/btn_Step2"));
    EXPECT_EQ(Pages(), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(LastReport(), "7/点开装备引导");
    ASSERT_TRUE(Tap(std::string(kPanel) + "Page2/Card/btn_Step3"));
    EXPECT_EQ(Pages(), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(LastReport(), "8/天赋升级引导");
    EXPECT_FALSE(save().FirstFailTutorail);
    ASSERT_TRUE(Tap(std::string(kPanel) + "Page3/Card/btn_Step4"));
    EXPECT_EQ(Pages(), (std::vector<bool>{true, false, false, false})) << "there is no page 4";
    EXPECT_EQ(armourTab, 1);
    EXPECT_FALSE(closedAtPost);
    // The reports of steps 2 and 3 are out at the time of the post; the third, checked below as
    // "9/...", follows it.
    EXPECT_EQ(reportsAtPost, static_cast<int>(before) + 2);
    EXPECT_TRUE(save().FirstFailTutorail);
    EXPECT_FALSE(Shown("Canvas/UITutorialPanel"));
    EXPECT_EQ(LastReport(), "9/点开装备引导");
    EXPECT_FALSE(gm()._IsStopGameActivity) << "closing lets the hub start battles again";
}

TEST_F(TutorialPages, StepOneOnItsPageOnlyHidesPageZeroAndOpenStepStaysInRange) {
    ASSERT_NO_FATAL_FAILURE(Open());
    panel->OpenStep(1);
    panel->OpenStep(1);
    EXPECT_EQ(Pages(), (std::vector<bool>{false, true, false, false}));
    // Step 9 lies past the last index, 3. After it and step 0 the pages are as they were on
    // opening.
    panel->OpenStep(9);
    panel->OpenStep(0);
    EXPECT_EQ(Pages(), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(armourTab, 0);
}

}  // namespace
}  // namespace hub
