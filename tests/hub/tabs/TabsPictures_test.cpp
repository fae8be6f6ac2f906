// The second hub's tab piece drawn on the hub: the gun pane and the talent
// pane, checked by their colours.
#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/core/Prefab.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/RectLayout.h"
#include "tests/hub/HubFixture.h"
#include "tests/support/PictureFixture.h"

namespace hub {
namespace {

// Colours are red, green and blue from 0 to 255. They have to match what the prefab draws, so
// recolouring a part there means changing its constant here.
constexpr std::array<int, 3> kTabOn{224, 160, 48};         // the tab that is on
constexpr std::array<int, 3> kItem{42, 58, 88};            // a gun item and a talent row
constexpr std::array<int, 3> kPriceButton{240, 138, 36};   // the talent level-up buttons
constexpr std::array<int, 3> kUpgradeButton{76, 168, 92};  // clip, damage and armour buttons

class TabsPictures : public HubFixtureOn<eng::test::PictureFixture> {
protected:
    void SetUp() override {
        // The hub has to be up before the piece is made, because the piece is hung under one of
        // its parts. The closing step runs a frame with the piece in place before a test draws it.
        HubFixtureOn::SetUp();
        BootToHub();
        piece_ = eng::Instantiate(eng::Assets::LoadPrefab("Hub/Hub2Tabs"), HubPart(""));
        ASSERT_NE(piece_, nullptr);
        Step();
    }
    // Layouts are brought up to date first, so the rectangle reflects the current positions. An
    // unknown path yields an empty rectangle, not a failure of its own.
    eng::Rect OnScreen(const std::string& path) const {
        eng::Transform* t = piece_->transform().Find(path);
        eng::EventSystem::current().UpdateLayouts();
        return t ? eng::RectLayout::ScreenRect(*t) : eng::Rect{};
    }
    // Neither check is fatal, so a blank picture is still saved and can be looked at.
    void Shot(const std::string& name) {
        Render();
        EXPECT_TRUE(NotBlank()) << name;
        EXPECT_TRUE(SaveShot(name));
    }
    eng::GameObject* piece_ = nullptr;
};

TEST_F(TabsPictures, TheGunPaneShowsTheOnTabTheItemAndTheUpgradeButtons) {
    Shot("hub2_tabs_guns");
    EXPECT_GT(ShareNear(OnScreen("Bar/ToggleweaponA"), kTabOn, 30), 0.5f);
    // Paired with the line above, this shows that the highlight marks one tab and is not simply
    // the colour of the bar.
    EXPECT_LT(ShareNear(OnScreen("Bar/ToggleweaponB"), kTabOn, 30), 0.1f);
    EXPECT_GT(ShareNear(OnScreen("WeaponCon/GunList/Viewport/Origin/scrollbar/Item"), kItem, 20), 0.3f);
    EXPECT_GT(ShareNear(OnScreen("WeaponCon/Stats/damagebutton"), kUpgradeButton, 30), 0.3f);
    EXPECT_GT(ShareNear(OnScreen("WeaponCon/Stats/sizebutton"), kUpgradeButton, 30), 0.3f);
}

TEST_F(TabsPictures, TheTalentPaneShowsSixRowsAndTheArmourRows) {
    // The panes are switched directly, without tapping a tab, so this checks the drawing and not
    // the switching.
    piece_->transform().Find("WeaponCon")->gameObject()->SetActive(false);
    piece_->transform().Find("TalentCon")->gameObject()->SetActive(true);
    Step();
    Shot("hub2_tabs_talents");
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(ShareNear(OnScreen("TalentCon/TalentPool/" + std::to_string(i) + "/LevelUpButton"),
                            kPriceButton, 30),
                  0.3f);
    }
    // These buttons share the green of the gun upgrades, unlike the orange ones in the talent
    // rows.
    for (const char* armour : {"HelmetDataObj", "ArmorDataObj"})
        EXPECT_GT(
            ShareNear(OnScreen(std::string("TalentCon/") + armour + "/StrongButton"), kUpgradeButton, 30),
            0.3f)
            << armour;
}

}  // namespace
}  // namespace hub
