/*
 * Opens the store and offer screens over the booted hub, renders them and checks the pictures by
 * colour. Each test brings up a panel, waits for its animation, and calls Shot, which renders and
 * saves a picture. The colour checks then measure the pixels of that last picture inside
 * rectangles taken from the live layout. A test must therefore call Shot again after changing a
 * screen and before measuring it.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Prefab.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/DesktopPurchases.h"
#include "engine/ui/RectLayout.h"
#include "game/economy/PurchaserManager.h"
#include "game/economy/PurchasingShowPanel.h"
#include "game/economy/UIParShopPanel.h"
#include "game/economy/UIStorePanel.h"
#include "game/hub/UIThanksPanel.h"
#include "tests/hub/HubFixture.h"
#include "tests/support/PictureFixture.h"

namespace {

using ClassEnum::UIType;

// Colours of the screens' parts (tools/content/gen_store_screens.py).
constexpr std::array<int, 3> kFrame{34, 48, 74};
constexpr std::array<int, 3> kOrangeButton{208, 138, 46};
constexpr std::array<int, 3> kGreenButton{63, 163, 77};
constexpr std::array<int, 3> kBlueButton{63, 127, 208};
// The colour checks compare with a tolerance, so smoothed edges and light shading still count as a
// match.
constexpr std::array<int, 3> kStar{250, 200, 70};

// The store and offer screens over the first hub, as pictures. With
// EW_PICTURE_DIR set they are also written there.
class StorePictures : public hub::HubFixtureOn<eng::test::PictureFixture> {
protected:
    // The hub has to be up and settled first, because the panels open on its canvas. GetUibasic
    // may give null for a panel that never opened, hence the test before Close.
    void SetUp() override {
        HubFixtureOn::SetUp();
        BootToHub();
        StepSeconds(1);
        // Whatever a fresh hub put up (the money fly-in, a guide) is out of the way.
        for (UIType t : {UIType::UIMoneyPanel, UIType::OfflineEarningsPanel, UIType::UIThanksPanel})
            if (UiBasic* p = ui().GetUibasic(t)) p->Close();
        Step();
    }
    // Must run before any colour check on a screen, since it is what renders the picture. A blank
    // picture fails under its own name.
    void Shot(const std::string& name) {
        Render();
        EXPECT_TRUE(NotBlank()) << name;
        EXPECT_TRUE(SaveShot(name));
    }
    // The layouts are updated first so that the rectangle matches the present state. A path that
    // is not found gives an empty rectangle, which makes the width checks fail instead of
    // crashing.
    eng::Rect OnScreen(const std::string& path) const {
        eng::EventSystem::current().UpdateLayouts();
        eng::GameObject* g = Find(path);
        return g ? eng::RectLayout::ScreenRect(g->transform()) : eng::Rect{};
    }
    // Returns null both when the panel did not open and when it is of another type, so callers
    // assert on the result before they use it.
    template <class T>
    T* Open(UIType t) {
        ui().OpenUi(t);
        StepSeconds(0.6);  // the pop-in
        return dynamic_cast<T*>(ui().GetUibasic(t));
    }
    // The window is drawn in its frame colour and its main button stands out on it.
    void ExpectWindow(const std::string& panel, std::array<int, 3> button, const std::string& buttonPath) {
        // Shares are parts of the rectangle: over a quarter of the window must be near the frame
        // colour and over 0.4 of the button near its own. The rest is left for texts, icons and
        // other parts.
        const eng::Rect win = OnScreen("Canvas/" + panel + "/Window");
        EXPECT_GT(win.width, 200) << panel;
        EXPECT_GT(ShareNear(win, kFrame, 24), 0.25f) << panel << ": the frame";
        EXPECT_GT(ShareNear(OnScreen("Canvas/" + panel + "/Window/" + buttonPath), button, 40), 0.4f)
            << panel << ": " << buttonPath;
    }
};

TEST_F(StorePictures, TheStorePageShowsEveryOfferAndThePackStrip) {
    eng::GameObject* page = eng::Instantiate(eng::Assets::LoadPrefab("Panels/UIStorePanel"),
                                             eng::GameObject::FindWithTag("Canvas"));
    ASSERT_NE(page, nullptr);
    StepSeconds(0.2);
    Shot("store_page");
    for (const char* offer : {"AdDiamonds", "AdBox", "BigBox", "FreeDiamond", "AdGold", "DiamondGold"}) {
        // The path uses the name of the instance and not the name of the prefab, so it holds even
        // if instantiating changes the name.
        const eng::Rect r = OnScreen(std::string("Canvas/") + page->name + "/" + offer);
        EXPECT_GT(r.width, 100) << offer;
        // The two shares are added because an offer may be drawn mainly on the frame colour or
        // mainly with white. Five percent is enough to show that something is there.
        EXPECT_GT(ShareNear(r, kFrame, 40) + ShareNear(r, {255, 255, 255}, 80), 0.05f) << offer;
    }
}

TEST_F(StorePictures, APackPanelWithThePurchaseOverlayOverIt) {
    ASSERT_NE(Open<UiBasic>(UIType::UIPurchasePanel), nullptr);
    Shot("pack_panel");
    ExpectWindow("UIPurchasePanel", kOrangeButton, "Pack1/Buy");
    ExpectWindow("UIPurchasePanel", kGreenButton, "AdDiamonds");
    ASSERT_TRUE(Tap("Canvas/UIPurchasePanel/Window/Pack2/Buy"));
    // The purchase has been started but not answered, and the overlay covers the panel during that
    // time.
    EXPECT_FALSE(world().GetService<eng::DesktopPurchases>().PendingProduct().empty());
    // Taken before the next Shot, so this is still the middle pixel of the picture without the
    // overlay.
    const std::array<int, 3> before = At(width() / 2, height() / 2);
    Shot("pack_panel_overlay");
    EXPECT_NE(At(width() / 2, height() / 2), before) << "the overlay covers the middle";
    // Answers the open purchase, so that the test does not end with one pending.
    world().GetService<eng::DesktopPurchases>().Decline();
    Step(2);
}

TEST_F(StorePictures, TheFlyInShowsItsBurstsInARow) {
    auto* show = Open<PurchasingShowPanel>(UIType::PurchasingShowPanel);
    ASSERT_NE(show, nullptr);
    show->Info("any");
    // The two pictures are taken 0.05 s and 0.35 s after the start, to catch different moments of
    // the animation.
    StepSeconds(0.05);
    Shot("pack_fly_in_a");
    StepSeconds(0.3);
    Shot("pack_fly_in");
    // Counts pixels instead of a share, because thin letters fill little of their rectangle.
    EXPECT_GT(CountNear(OnScreen("Canvas/PurchasingShowPanel/Title"), {255, 212, 96}, 50), 50) << "the title";
}

TEST_F(StorePictures, TheTooltipCardStandsBesideTheFinger) {
    eng::GameObject* page = eng::Instantiate(eng::Assets::LoadPrefab("Panels/UIStorePanel"),
                                             eng::GameObject::FindWithTag("Canvas"));
    ASSERT_NE(page, nullptr);
    Step();
    const std::string root = std::string("Canvas/") + page->name;
    const eng::Vec2 at = OnScreen(root + "/BigBox/BigBox").center();
    // The pointer stays down through the wait and the picture, since the card is looked at while
    // the finger rests on the chest. It is released at the end so that no press is left over.
    eng::Input::PointerDown(0, at);
    StepSeconds(0.3);
    Shot("tooltip");
    const eng::Rect card = OnScreen(root + "/Detail");
    EXPECT_TRUE(Find(root + "/Detail")->activeInHierarchy());
    EXPECT_LE(card.max().y, static_cast<float>(height()) + 0.5f) << "inside the screen";
    // One pixel of slack covers rounding. With the finger at 300, a card starting at 299.5 passes,
    // and one reaching from 250 to 400 fails.
    EXPECT_TRUE(at.x <= card.x + 1 || at.x >= card.max().x - 1) << "beside the finger, not under it";
    EXPECT_GT(ShareNear(card, kFrame, 60) + ShareNear(card, {255, 255, 255}, 60), 0.3f)
        << "the card is drawn";
    eng::Input::PointerUp(0, at);
    Step();
}

TEST_F(StorePictures, TheEffectShopShowsItsListAndTheSelectedEffect) {
    ASSERT_NE(Open<UIParShopPanel>(UIType::UIParShopPanel), nullptr);
    Shot("effect_shop");
    EXPECT_GT(ShareNear(OnScreen("Canvas/UIParShopPanel/Side/Buy"), kOrangeButton, 40), 0.4f);
    // Nothing has been pressed yet, so the first entry must be selected by opening the shop.
    EXPECT_TRUE(Find("Canvas/UIParShopPanel/List/Content/1/Select")->activeInHierarchy());
}

TEST_F(StorePictures, TheOfflineAndIdlePanels) {
    // Set before the panel opens, so that it has earnings to show.
    gm().Offlineearnings = 1230;
    ASSERT_NE(Open<UiBasic>(UIType::OfflineEarningsPanel), nullptr);
    Shot("offline_panel");
    const eng::Rect win = OnScreen("Canvas/OfflineEarningsPanel/Window");
    EXPECT_GT(ShareNear(win, kFrame, 24), 0.25f);
    // The first panel is closed and a step taken before the next one opens, so that the second
    // picture shows one panel.
    ui().GetUibasic(UIType::OfflineEarningsPanel)->Close();
    Step();
    ASSERT_NE(Open<UiBasic>(UIType::UIOffLinePanel), nullptr);
    Shot("idle_panel");
    EXPECT_GT(ShareNear(OnScreen("Canvas/UIOffLinePanel/Window"), kFrame, 24), 0.25f);
}

TEST_F(StorePictures, TheGoldOfferAndTheStaminaRefill) {
    ASSERT_NE(Open<UiBasic>(UIType::UIGetGoldPanel), nullptr);
    Shot("gold_offer");
    EXPECT_GT(ShareNear(OnScreen("Canvas/UIGetGoldPanel/ButtonInfo"), kFrame, 30), 0.2f);
    ui().GetUibasic(UIType::UIGetGoldPanel)->Close();
    Step();
    ASSERT_NE(Open<UiBasic>(UIType::UIAddTiLiPanel), nullptr);
    Shot("stamina_offer");
    EXPECT_GT(ShareNear(OnScreen("Canvas/UIAddTiLiPanel/Window"), kFrame, 24), 0.25f);
}

TEST_F(StorePictures, BothRateUsPagesShowTheirStarsAndButtons) {
    auto* thanks = Open<UIThanksPanel>(UIType::UIThanksPanel);
    ASSERT_NE(thanks, nullptr);
    Shot("rate_us_question");
    EXPECT_GT(CountNear(OnScreen("Canvas/UIThanksPanel/Window/Panel1/Stars/btn_5Star"), kStar, 50), 100)
        << "the fifth star is lit";
    // The pages are switched by direct calls instead of presses, so this test covers how they look
    // and not how the stars are clicked.
    thanks->ShowP2();
    Step();
    Shot("rate_us_invitation");
    ExpectWindow("UIThanksPanel", kGreenButton, "Panel2/btn_Mark");
    thanks->Click14Star();
    Step();
    Shot("rate_us_feedback");
    ExpectWindow("UIThanksPanel", kBlueButton, "Panel3/btn_Send");
}

TEST_F(StorePictures, TheNewLevelBannerCrossesTheHub) {
    hub()->OpenNewWave();
    // The banner moves across the screen, so the picture is taken 0.7 s in, while it can be seen.
    StepSeconds(0.7);
    Shot("new_level_banner");
    const eng::Rect banner = OnScreen("Canvas/UiMainPanel/_OpenNewWaveTran");
    EXPECT_GT(ShareNear(banner, {224, 160, 48}, 40), 0.4f);
}

}  // namespace
