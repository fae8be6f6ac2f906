#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>

#include "engine/core/Random.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/RectLayout.h"
#include "game/arsenal/UiNewEquip.h"
#include "game/arsenal/UiWeaponTryOut.h"
#include "game/arsenal/WeaponDataMnanger.h"
#include "game/core/EventManager.h"
#include "game/economy/BoxShow.h"
#include "game/economy/UiParachute.h"
#include "tests/game/economy/chests/ChestLayout.h"
#include "tests/support/PictureFixture.h"

namespace {

// Colours of the screens' main parts (tools/content/gen_chest_screens.py and
// tools/gen_economy_screens.py).
constexpr std::array<int, 3> kCardBack{60, 86, 146};
constexpr std::array<int, 3> kGreenButton{78, 182, 78};
constexpr std::array<int, 3> kBlueButton{68, 128, 215};
constexpr std::array<int, 3> kRibbon{240, 170, 70};
constexpr std::array<int, 3> kLight{240, 190, 80};
constexpr std::array<int, 3> kCrateWood{170, 110, 60};
constexpr std::array<int, 3> kCanopyRed{225, 70, 60};

// The chest and card screens as pictures, on the hub's test layout. With
// EW_PICTURE_DIR set the pictures are also written there.
class ChestPictures : public chests_test::ChestLayoutOn<eng::test::PictureFixture> {
protected:
    void SetUp() override {
        ChestLayoutOn::SetUp();
        WeaponDataMnanger::InstallLink();
        BootToHub();
        eng::Random::Seed(5);
    }
    void Shot(const std::string& name) {
        Render();
        EXPECT_TRUE(NotBlank()) << name;
        EXPECT_TRUE(SaveShot(name));
    }
    static eng::Rect OnScreen(eng::GameObject* g) {
        eng::EventSystem::current().UpdateLayouts();
        return g ? eng::RectLayout::ScreenRect(g->transform()) : eng::Rect{};
    }
    template <class T>
    static eng::Rect OnScreen(const eng::Ref<T>& r) {
        T* c = r.get();
        if constexpr (std::is_same_v<T, eng::GameObject>)
            return OnScreen(c);
        else
            return OnScreen(c ? c->gameObject() : nullptr);
    }
};

TEST_F(ChestPictures, ARevealShowsItsBacksWhileDealingAndItsFacesWhenAllAreTurned) {
    ASSERT_TRUE(IChestReveal::OpenParadrop(2));  // 6 to 8 cards: two rows
    CardPanel* p = Reveal();
    const size_t n = p->data.size();
    StepSeconds(0.35);  // the first cards are down, the last not yet
    Shot("reveal_dealing");
    EXPECT_GT(ShareNear(OnScreen(p->cardDatas[0].obj), kCardBack, 30), 0.4f)
        << "the first card lies face down";
    EXPECT_EQ(p->cardDatas[n - 1].obj->transform().localScale().x, 0) << "the last card is still to come";

    StepSeconds(0.1 * static_cast<double>(n) + 0.3);
    for (size_t k = 0; k < n; ++k) {
        ASSERT_TRUE(Tap(p->cardDatas[k].bg->gameObject()));
        StepSeconds(0.25);
    }
    Shot("reveal_turned");
    for (size_t k = 0; k < n; ++k) {
        SCOPED_TRACE("card " + std::to_string(k));
        const eng::Rect r = OnScreen(p->cardDatas[k].obj);
        EXPECT_LT(ShareNear(r, kCardBack, 30), 0.1f) << "still face down";
        // Four to a row: the fifth card starts the second row under the first.
        if (k == 4) {
            const eng::Rect first = OnScreen(p->cardDatas[0].obj);
            EXPECT_NEAR(r.x, first.x, 1);
            EXPECT_LT(r.y + r.height, first.y);
        }
    }
    EXPECT_GT(ShareNear(OnScreen(p->CloseBtn), kBlueButton, 50), 0.5f) << "the collect button";
}

TEST_F(ChestPictures, TheNewGunAwardShowsItsCaptionGunAndEquipButton) {
    ASSERT_TRUE(INewItemPanel::Show(9, ClassEnum::TxAwaredType::Gun));
    auto* panel = ui().GetUibasic<UiNewEquip>(ClassEnum::UIType::UiNewEquip);
    StepSeconds(0.8);
    Shot("new_gun");
    EXPECT_EQ(panel->_caption->text, MyGame::GetStrLanguage(STR::new_Weapon));
    EXPECT_GT(ShareNear(OnScreen(panel->_des), kRibbon, 45), 0.3f) << "the caption ribbon";
    const eng::Rect icon = OnScreen(panel->_icon);
    EXPECT_GT(icon.width, 300) << "the gun has grown in";
    EXPECT_GT(ShareNear(OnScreen(panel->_getbutton), kGreenButton, 50), 0.5f);
}

TEST_F(ChestPictures, TheTrialOfferStandsOverTheResultOfALostBattle) {
    WeaponDataMnanger::Get()->_trialWeaponTime = "";
    save().wave = 6;
    gm().IsFailure = false;
    gm().gameType = ClassEnum::GameType::Start;
    gm()._isselectWave = 5;
    world().LoadScene("BalanceScene");
    Step();
    StepSeconds(2.6);
    Shot("trial_offer");
    UiWeaponTryOut* o = ui().GetUibasic<UiWeaponTryOut>(ClassEnum::UIType::UiWeaponTryOut);
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->gameObject()->activeInHierarchy());
    EXPECT_GT(ShareNear(OnScreen(o->_getBtton), kGreenButton, 50), 0.5f) << "the video button";
    EXPECT_GT(ShareNear(OnScreen(o->_CloseBtton), {200, 60, 55}, 50), 0.3f) << "the close button";
    EXPECT_GT(ShareNear(OnScreen(o->_icon), {34, 48, 74}, 20), 0.0f);
    EXPECT_LT(ShareNear(OnScreen(o->_icon), {64, 84, 116}, 14), 0.9f) << "the gun picture is missing";
}

TEST_F(ChestPictures, ASlotRowWithOneCountingAndOneReadyChest) {
    gm().boxID = 2;
    Row()->ShowBox();
    Slot(1)->Inatance(1, 0, 2, 0, "");
    wallClock_.now += 1;
    Step(2);
    Shot("chest_slots");
    BoxObj* counting = Slot(0);
    BoxObj* ready = Slot(1);
    EXPECT_EQ(counting->TimeText(), "120:00");
    EXPECT_GT(ShareNear(OnScreen(ready->openButton), kGreenButton, 50), 0.5f) << "the ready chest opens";
    EXPECT_LT(ShareNear(OnScreen(counting->Slider), {120, 230, 110}, 50), 0.1f) << "nothing counted yet";
    EXPECT_FALSE(counting->openButton->activeInHierarchy());

    ASSERT_TRUE(Tap(counting->bg->gameObject()));
    StepSeconds(4);  // the diamond price fades in after 3 s
    Shot("chest_slots_selected");
    EXPECT_GT(ShareNear(OnScreen(counting->adbutton), kGreenButton, 50), 0.4f);
    EXPECT_GT(ShareNear(OnScreen(counting->diamondButton), kBlueButton, 50), 0.4f);
}

TEST_F(ChestPictures, TheWonChestGrowsInItsLightAndWithAllSlotsTakenOffersAVideo) {
    Row();
    gm().IsGameOverExit = true;
    EventManager::Broadcast(UIButtonEvent::UnfoldBox);
    auto* show = ui().GetUibasic<BoxShow>(ClassEnum::UIType::Box);
    ASSERT_NE(show, nullptr);
    StepSeconds(0.5);
    Shot("won_chest");
    const eng::Rect chest = OnScreen(show->box);
    EXPECT_GT(chest.width, 250) << "the chest has grown";
    // The light reaches past the screen's edges: its rays are counted over the screen.
    const eng::Rect screen{0, 0, static_cast<float>(width()), static_cast<float>(height())};
    EXPECT_GT(ShareNear(screen, kLight, 50), 0.03f) << "the light behind it";

    StepSeconds(0.7);
    for (int i = 0; i < 3; ++i) {
        gm().boxID = 1;
        Row()->ShowBox();
    }
    gm().IsGameOverExit = true;
    EventManager::Broadcast(UIButtonEvent::UnfoldBox);
    StepSeconds(1.2);
    Shot("won_chest_offer");
    ASSERT_TRUE(show->openboxPanel->activeInHierarchy());
    EXPECT_GT(ShareNear(OnScreen(show->Yes), kGreenButton, 50), 0.5f);
    EXPECT_GT(ShareNear(OnScreen(show->No), kBlueButton, 50), 0.5f);
}

TEST_F(ChestPictures, AnAirdropCrateDriftsAcrossTheTopOfTheHub) {
    auto* crate = Place("Parachute")->GetComponent<UiParachute>();
    Step();
    crate->Info();
    StepSeconds(6);
    Shot("airdrop");
    const eng::Rect at = OnScreen(crate->_con);
    EXPECT_GT(at.x, 0);
    EXPECT_LT(at.x + at.width, 1280);
    EXPECT_GT(at.y, 720 / 2) << "high on the screen";
    EXPECT_GT(ShareNear(at, kCrateWood, 45), 0.05f) << "the crate";
    EXPECT_GT(ShareNear(at, kCanopyRed, 45), 0.05f) << "its parachute";
    StepSeconds(4);
    Render();
    const eng::Rect later = OnScreen(crate->_con);
    EXPECT_GT(std::fabs(later.x - at.x), 200) << "it drifts sideways";
    EXPECT_LT(later.y, at.y) << "and sinks";

    ASSERT_TRUE(Tap(crate->_con.get()));
    StepSeconds(0.3);
    Shot("airdrop_offer");
    eng::GameObject* get = Find("Canvas/UiParadropPanel/Window/Get");
    EXPECT_GT(ShareNear(OnScreen(get), kGreenButton, 50), 0.5f);
}

}  // namespace
