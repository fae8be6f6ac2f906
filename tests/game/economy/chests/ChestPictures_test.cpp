/*
 * Draws the chest, card reveal, new gun, trial offer and airdrop screens of the booted game and
 * judges them by their pixels. A test brings its screen up through the game's own calls,
 * broadcasts or taps, steps time to a chosen moment and takes a Shot. ShareNear then gives the
 * share of an object's screen rectangle, found by OnScreen, that lies near an expected colour.
 * Where a colour share cannot settle the matter, as with the gun's turn and the box's light, two
 * renders with and without the thing are compared pixel by pixel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiMaterial.h"
#include "game/arsenal/UiNewEquip.h"
#include "game/arsenal/UiWeaponTryOut.h"
#include "game/arsenal/WeaponDataMnanger.h"
#include "game/core/DateText.h"
#include "game/core/EventManager.h"
#include "game/economy/BoxShow.h"
#include "game/economy/MainBoxMananger.h"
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
    // The random numbers are seeded last, so that the draws a test makes do not depend on how many
    // the boot has used up.
    void SetUp() override {
        ChestLayoutOn::SetUp();
        WeaponDataMnanger::InstallLink();
        BootToHub();
        eng::Random::Seed(5);
    }
    // The tests take a Shot just before their colour checks, so that those checks see the present
    // state of the screen and not an earlier frame.
    void Shot(const std::string& name) {
        Render();
        EXPECT_TRUE(NotBlank()) << name;
        EXPECT_TRUE(SaveShot(name));
    }
    // Layouts are brought up to date first, since a part may have moved or been placed since the
    // last frame. A missing part gives an empty rectangle, so the check on it fails instead of
    // crashing. The rectangle's y counts upwards from the bottom of the screen.
    static eng::Rect OnScreen(eng::GameObject* g) {
        eng::EventSystem::current().UpdateLayouts();
        return g ? eng::RectLayout::ScreenRect(g->transform()) : eng::Rect{};
    }
    template <class T>
    static eng::Rect OnScreen(const eng::Ref<T>& r) {
        // A reference to a GameObject is measured itself, one to a component through the object it
        // sits on. The branch is chosen at compile time, so T needs gameObject() only when it is a
        // component.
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

    // The wait grows with the hand, because the cards are dealt one after another: 8 cards get 1.1
    // s more, 6 cards 0.9 s. A tap before a card has landed could miss it.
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
            // With y counting upwards, the second row is clear of the first when its top edge, r.y
            // + r.height, lies below the first card's bottom edge, first.y.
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

// The long axis of the pixels that differ between two pictures, in degrees
// (rows from the top, so a turn to the left reads negative).
float LongAxisDegrees(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int w) {
    // Sums for the mean and the spread of the differing pixels' positions, gathered in one pass: n
    // counts them, sx and sy add up the positions, and the other three add up squares and
    // products.
    double n = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
        // The differences of red, green and blue are added and alpha is left out. A pixel that
        // differs by 20 in each channel makes 60 and counts; weaker differences are passed over as
        // noise.
        if (std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) < 60)
            continue;
        const double x = static_cast<double>((i / 4) % static_cast<size_t>(w)),
                     y = static_cast<double>((i / 4) / static_cast<size_t>(w));
        n += 1, sx += x, sy += y, sxx += x * x, syy += y * y, sxy += x * y;
    }
    // Without a differing pixel there is no axis, and the means below would divide by zero. A gun
    // that is not drawn at all gives 0 both times in the test below and so fails it.
    if (n < 1) return 0;
    const double mx = sx / n, my = sy / n;
    const double cxx = sxx / n - mx * mx, cyy = syy / n - my * my, cxy = sxy / n - mx * my;
    // Half the angle of (cxx - cyy, 2 * cxy) is the direction of greatest spread. Pixels on a
    // diagonal falling to the right have cxx equal to cyy and cxy above 0, so atan2 gives 90
    // degrees and the result is 45; a diagonal rising to the right gives -45.
    return static_cast<float>(0.5 * std::atan2(2 * cxy, cxx - cyy) * 180 / 3.14159265358979);
}

TEST_F(ChestPictures, TheNewGunIsShownTurnedTenDegrees) {
    ASSERT_TRUE(INewItemPanel::Show(9, ClassEnum::TxAwaredType::Gun));
    auto* panel = ui().GetUibasic<UiNewEquip>(ClassEnum::UIType::UiNewEquip);
    StepSeconds(0.8);
    eng::GameObject& icon = *panel->_icon->gameObject();
    // The gun's own pixels: the picture with it against the picture without it.
    auto axis = [&] {
        // The first picture is copied because the second Render replaces what pixels() holds. The
        // icon is switched on again before returning, so the next call starts from the same
        // screen.
        Render();
        const std::vector<std::uint8_t> with = pixels();
        icon.SetActive(false);
        Render();
        icon.SetActive(true);
        return LongAxisDegrees(with, pixels(), width());
    };
    Shot("new_gun_turned");
    const float turned = axis();
    icon.transform().SetLocalEulerAngles(eng::Vec3(0));
    const float upright = axis();
    // The gun's picture has a slant of its own, which cancels out in the difference. A turn to the
    // left makes the angle smaller, so a gun turned by 10 degrees reads about 10 below the upright
    // one.
    EXPECT_NEAR(upright - turned, 10, 1.5) << "the gun is drawn as it is turned";
}

TEST_F(ChestPictures, AReadyGoldBoxHasALightSweepingAcrossIt) {
    for (auto& d : save().mianBoxDates) d.exitTime = DateText::Format(wallClock_.now - 3600);
    auto* boxes = Place("MainBoxRow", eng::Vec3(0, 200, 0))->GetComponent<MainBoxMananger>();
    boxes->MStart();
    Step(2);
    auto* gold = boxes->dataDic[2]._icon_image->GetComponent<eng::Image>();
    ASSERT_EQ(gold->material(), "Material/ShineShader");
    const eng::UiShine shine = eng::UiMaterial::ShineOf(*gold);
    ASSERT_TRUE(shine.on) << "the material is in the assets";
    const eng::Rect r = OnScreen(gold->gameObject());
    // Where the light lies across the box (0 left, 1 right) and how many pixels it lights,
    // at a moment of the sweep: the box with its material against the box without.
    auto light = [&](double phase) {
        // Finds the next moment at which the sweep has reached the phase. With a period of 3 s, a
        // sweep of 1 s and phase 0.3 at time 7.5, the current period began at 6, so 6.3 is already
        // past and 9.3 is taken, 1.8 s ahead.
        const double now = eng::Time::unscaledTime();
        double at = std::floor(now / shine.period) * shine.period + phase * shine.sweep;
        if (at <= now) at += shine.period;
        StepSeconds(at - now);
        Render();
        // No time is stepped between the two renders, so the material is the only thing that
        // differs. It is put back at once, because the next call and the Shot need it.
        const std::vector<std::uint8_t> lit = pixels();
        gold->SetMaterial("");
        Render();
        gold->SetMaterial("Material/ShineShader");
        double n = 0, sum = 0;
        // Picture rows count from the top but r.y from the bottom. In a picture 720 high, a box
        // 100 high at y 300 starts at row 320.
        const int top = height() - static_cast<int>(r.y + r.height);
        for (int y = top; y < top + static_cast<int>(r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                const size_t i =
                    (static_cast<size_t>(y) * static_cast<size_t>(width()) + static_cast<size_t>(x)) * 4;
                // The sum is signed, so only pixels that the material makes brighter can pass the
                // limit below.
                const int gain =
                    lit[i] + lit[i + 1] + lit[i + 2] - pixels()[i] - pixels()[i + 1] - pixels()[i + 2];
                if (gain < 60) continue;
                n += 1, sum += (x - r.x) / r.width;
            }
        // With nothing lit the place is -1, outside the 0 to 1 of the box, and the division by
        // zero is avoided.
        return std::pair<double, double>{n > 0 ? sum / n : -1, n};
    };
    const auto early = light(0.3), later = light(0.7);
    Shot("gold_box_shine");
    EXPECT_GT(early.second, 30) << "the light shows on the box";
    EXPECT_GT(later.second, 30);
    EXPECT_GT(later.first, early.first + 0.15) << "the light moves across";
    // This phase lies halfway between the end of the sweep and the start of the next period. With
    // a period of 3 s and a sweep of 1 s it is 2, which is 2 s into the period.
    EXPECT_EQ(light(0.5 * (1 + shine.period / shine.sweep)).second, 0) << "and rests between sweeps";
}

TEST_F(ChestPictures, TheTrialOfferStandsOverTheResultOfALostBattle) {
    WeaponDataMnanger::Get()->_trialWeaponTime = "";
    // The battle's state is set before the scene is loaded, so that the result screen finds it
    // when it starts.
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
    // The arguments are the chest, the minutes left, the slot's number counted from 1, the seconds
    // left and the time of writing. Chest 1 goes into the second slot with no time left, so it is
    // ready without a countdown.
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
    // The won chest already holds one of the three slots, so two of these fill the row and the
    // last finds no room. The next won chest then has to bring up the offer.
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
    // It swings, drawn turned, so the box around it on screen is larger than the crate itself.
    EXPECT_GT(ShareNear(at, kCrateWood, 45), 0.04f) << "the crate";
    EXPECT_GT(ShareNear(at, kCanopyRed, 45), 0.04f) << "its parachute";
    StepSeconds(4);
    Render();
    const eng::Rect later = OnScreen(crate->_con);
    // The crate may start from either side, so only the distance counts. At an even pace it covers
    // about 267 units in 4 s, as its crossing of 1334 units takes 20 s.
    EXPECT_GT(std::fabs(later.x - at.x), 200) << "it drifts sideways";
    EXPECT_LT(later.y, at.y) << "and sinks";

    ASSERT_TRUE(Tap(crate->_con.get()));
    StepSeconds(0.3);
    Shot("airdrop_offer");
    eng::GameObject* get = Find("Canvas/UiParadropPanel/Window/Get");
    EXPECT_GT(ShareNear(OnScreen(get), kGreenButton, 50), 0.5f);
}

}  // namespace
