/*
 * Exercises the effect shop's single action button, whose meaning follows the selected effect:
 * buy, watch a video, equip, take off or leave for the sign-in. Tests write ownership, video
 * counts, money and the equipped effect into the save, open the shop, select a row, press, and
 * read back the save, the caption and the row marks. The selection can move between asking for a
 * video and its pay-out, and the pay-out must still reach the effect that asked. Effect ids count
 * from 1, but the saved lists and nowSelect count from 0; ParticleIndex holds an id, with 0 for
 * none.
 */
#include <ostream>
#include <string>

#include "engine/ui/RectLayout.h"
#include "game/economy/UIParShopPanel.h"
#include "tests/game/economy/StoreFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/Taps.h"

namespace economy_test {
namespace {

class EffectShop : public StoreFixture {
protected:
    UIParShopPanel* Shop() { return Open<UIParShopPanel>(ClassEnum::UIType::UIParShopPanel); }
    static std::string Row(int id) { return "List/Content/" + std::to_string(id); }
    // Calls the shop's click handler directly, with no touch involved, so it can move the
    // selection even while an advert covers the screen.
    void Select(UIParShopPanel* shop, int id) {
        shop->Click(Part(Row(id)));
        Step();
    }
    std::string Caption() const { return TextOf("Side/Buy/Text"); }
    static constexpr int kEffects = 23;
    // No effect owned and no video counted towards one.
    void NoneOwned() {
        // Lists of full length let a test write an entry by index before the shop has opened and
        // padded them.
        save().ParticleUnlock.assign(kEffects, 0);
        save().ParticleNowTarget.assign(kEffects, 0);
    }
};

TEST_F(EffectShop, AShortSaveIsPaddedAndWithNothingEquippedTheFirstRowIsSelected) {
    // Two entries and an empty list stand for a save that knows fewer effects. Padding must bring
    // both to 23 and keep the 1 that marks effect 2 as owned.
    save().ParticleUnlock = {0, 1};
    save().ParticleNowTarget = {};
    save().ParticleIndex = 0;
    UIParShopPanel* shop = Shop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(save().ParticleUnlock.size(), 23u);
    EXPECT_EQ(save().ParticleNowTarget.size(), 23u);
    // Index 0 is row 1, the fallback when there is no equipped effect to select.
    EXPECT_EQ(shop->nowSelect, 0);
    EXPECT_TRUE(Shown(Row(1) + "/Select"));
    EXPECT_TRUE(Shown(Row(1) + "/Unlock"));
    EXPECT_TRUE(Shown(Row(2) + "/NameBg")) << "effect 2 is owned";
    EXPECT_EQ(Caption(), Str(STR::BUY));
    EXPECT_EQ(TextOf("Side/Price/Money"), "X 2000");
    EXPECT_EQ(TextOf("Side/Info"), Str(STR::Damage) + " + 2%");
}

struct BuyCase {
    const char* what;
    int id;
    // The money before the press; goldAfter and diamondAfter are the balances expected once it is
    // done.
    int gold, diamond;
    // Tells whether the purchase goes through. The expected mark, caption and equipped effect all
    // follow from it.
    bool owned;
    int goldAfter, diamondAfter;
    friend void PrintTo(const BuyCase& c, std::ostream* os) { *os << c.what; }
};

class EffectBuy : public EffectShop, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(EffectBuy, APaidEffectIsOwnedAndEquippedAtOnceAndTheMarkMoves) {
    const BuyCase& c = GetParam();
    save().ParticleUnlock.assign(kEffects, 0);
    // Effect 3 is owned and equipped, so there is a mark that has to move when the purchase
    // succeeds and stay when it is refused.
    save().ParticleUnlock[3 - 1] = 1;
    save().ParticleIndex = 3;
    save().gold = c.gold;
    save().diamond = c.diamond;
    UIParShopPanel* shop = Shop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Caption(), Str(STR::Unload)) << "the equipped effect is selected";
    Select(shop, c.id);
    // A single press has to pay, unlock and equip, as no other press comes before the checks.
    Press("Side/Buy");
    EXPECT_EQ(save().gold, c.goldAfter);
    EXPECT_EQ(save().diamond, c.diamondAfter);
    EXPECT_EQ(save().ParticleUnlock[static_cast<size_t>(c.id - 1)], c.owned ? 1 : 0);
    EXPECT_EQ(save().ParticleIndex, c.owned ? c.id : 3);
    EXPECT_EQ(Shown(Row(c.id) + "/Right"), c.owned);
    EXPECT_EQ(Shown(Row(3) + "/Right"), !c.owned);
    EXPECT_EQ(Caption(), c.owned ? Str(STR::Unload) : Str(STR::BUY));
}

// Effect 1 costs 2000 gold and effect 2 costs 70 diamonds. Gold is tried with change, 2500 - 2000
// = 500, and diamonds at the exact price. Each refusal is one short, 1999 or 69, with plenty of
// the other currency at hand, which must not be taken in its place.
INSTANTIATE_TEST_SUITE_P(Table, EffectBuy,
                         ::testing::Values(BuyCase{.what = "gold",
                                                   .id = 1,
                                                   .gold = 2500,
                                                   .diamond = 0,
                                                   .owned = true,
                                                   .goldAfter = 500,
                                                   .diamondAfter = 0},
                                           BuyCase{.what = "too little gold",
                                                   .id = 1,
                                                   .gold = 1999,
                                                   .diamond = 500,
                                                   .owned = false,
                                                   .goldAfter = 1999,
                                                   .diamondAfter = 500},
                                           BuyCase{.what = "diamonds",
                                                   .id = 2,
                                                   .gold = 0,
                                                   .diamond = 70,
                                                   .owned = true,
                                                   .goldAfter = 0,
                                                   .diamondAfter = 0},
                                           BuyCase{.what = "too few diamonds",
                                                   .id = 2,
                                                   .gold = 90000,
                                                   .diamond = 69,
                                                   .owned = false,
                                                   .goldAfter = 90000,
                                                   .diamondAfter = 69}),
                         eng::test::NameCase());

TEST_F(EffectShop, TakingTheEquippedEffectOffLeavesNoneAndOffersToEquipAgain) {
    save().ParticleUnlock.assign(kEffects, 0);
    // Entry 4 is effect 5. The shop opens with it selected because it is the equipped one, so no
    // Select is needed.
    save().ParticleUnlock[4] = 1;
    save().ParticleIndex = 5;
    ASSERT_NE(Shop(), nullptr);
    // The same button takes the effect off and puts it on again. Ownership is kept in between, so
    // the caption turns to Equip and not to BUY.
    Press("Side/Buy");
    EXPECT_EQ(save().ParticleIndex, 0);
    EXPECT_EQ(Caption(), Str(STR::Equip));
    EXPECT_FALSE(Shown(Row(5) + "/Right"));
    Press("Side/Buy");
    EXPECT_EQ(save().ParticleIndex, 5);
    EXPECT_TRUE(Shown(Row(5) + "/Right"));
}

TEST_F(EffectShop, VideosCountTowardsTheEffectAndTheLastOneEquipsIt) {
    NoneOwned();
    save().ParticleNowTarget[2] = 1;
    UIParShopPanel* shop = Shop();
    ASSERT_NE(shop, nullptr);
    Select(shop, 3);
    EXPECT_EQ(Caption(), Str(STR::Video));
    EXPECT_EQ(TextOf("Side/Price/Money"), "(1/3)");
    // The count starts at 1 of 3. The first round takes it to 2 and the second to 3, and in both
    // it moves only once the video has been watched, not at the press.
    for (int watched = 2; watched <= 3; ++watched) {
        Press("Side/Buy");
        EXPECT_EQ(gm().WhitchAds, UIParShopPanel::kVideoCode);
        EXPECT_EQ(save().ParticleNowTarget[2], watched - 1) << "nothing before the video pays";
        WatchVideo();
        EXPECT_EQ(save().ParticleNowTarget[2], watched);
    }
    // The third video unlocks and equips together, since effect 3 is still the selected one when
    // it pays.
    EXPECT_EQ(save().ParticleUnlock[2], 1);
    EXPECT_EQ(save().ParticleIndex, 3);
    EXPECT_EQ(Caption(), Str(STR::Unload));
    EXPECT_TRUE(Shown(Row(3) + "/NameBg"));
    EXPECT_FALSE(Shown("Side/Price/Money"));
}

// The selection moves to a gold-priced effect while the video plays: the video
// still counts for the effect it was asked for, and the gold one stays unpaid.
TEST_F(EffectShop, AVideoCountsForTheEffectItWasAskedForWhateverIsSelectedWhenItEnds) {
    NoneOwned();
    save().ParticleNowTarget[2] = 2;  // effect 3 needs 3: this video is its last
    // With no gold to spend, effect 1 could become owned only through a pay-out that went to the
    // wrong effect.
    save().gold = 0;
    UIParShopPanel* shop = Shop();
    ASSERT_NE(shop, nullptr);
    Select(shop, 3);
    Press("Side/Buy");
    // Moves the selection between the request and the pay-out. A pay-out that went by the current
    // selection would credit effect 1.
    Select(shop, 1);  // 2000 gold
    WatchVideo();
    EXPECT_EQ(save().ParticleNowTarget[2], 3);
    EXPECT_EQ(save().ParticleUnlock[2], 1);
    EXPECT_TRUE(Shown(Row(3) + "/NameBg"));
    EXPECT_EQ(save().ParticleNowTarget[0], 0);
    EXPECT_EQ(save().ParticleUnlock[0], 0);
    EXPECT_EQ(save().ParticleIndex, 0) << "owned, not equipped from under another selection";
    EXPECT_EQ(Caption(), Str(STR::BUY)) << "the side still shows the gold effect";
    EXPECT_EQ(TextOf("Side/Price/Money"), "X 2000");
}

TEST_F(EffectShop, TapsUnderTheVideoChangeNothingAndItPaysTheEffectThatAskedForIt) {
    NoneOwned();
    // Far more than the 2000 that effect 1 costs, so a tap that got through would show up as a
    // purchase.
    save().gold = 50000;
    UIParShopPanel* shop = Shop();
    ASSERT_NE(shop, nullptr);
    Select(shop, 3);
    Press("Side/Buy");
    ASSERT_TRUE(sdk().IsShowing());
    // Under the advert the player taps the gold effect and then the action button.
    for (const std::string& path : {Row(1), std::string("Side/Buy")}) {
        ASSERT_TRUE(eng::test::PressOn(Part(path))) << path;
        Step();
    }
    EXPECT_EQ(shop->nowSelect, 2) << "effect 3 stays selected";
    WatchVideo();
    EXPECT_EQ(save().ParticleNowTarget[2], 1);
    EXPECT_EQ(save().ParticleNowTarget[0], 0);
    EXPECT_EQ(save().ParticleUnlock[0], 0) << "the gold effect is not bought";
    EXPECT_EQ(save().gold, 50000);
    EXPECT_EQ(TextOf("Side/Price/Money"), "(1/3)");
}

TEST_F(EffectShop, AVideoEffectAlreadyWatchedEnoughIsOwnedWhenSelected) {
    NoneOwned();
    save().ParticleNowTarget[8] = 4;  // effect 9 needs 4
    UIParShopPanel* shop = Shop();
    ASSERT_NE(shop, nullptr);
    // The count has reached its goal while the unlock entry is still 0. Selecting the row settles
    // that, with no press and no further video.
    Select(shop, 9);
    EXPECT_EQ(save().ParticleUnlock[8], 1);
    EXPECT_EQ(Caption(), Str(STR::Equip));
    EXPECT_EQ(save().ParticleIndex, 0) << "owned, not yet equipped";
}

TEST_F(EffectShop, TheSignInEffectLeadsOutOfTheShopAndEffectSixIsEarnedAsItsRowSays) {
    NoneOwned();
    UIParShopPanel* shop = Shop();
    ASSERT_NE(shop, nullptr);
    // The prize wheel gives no effect, so effect 6 is not sent there: its row asks for videos.
    Select(shop, 6);
    EXPECT_EQ(Caption(), Str(STR::Video));
    EXPECT_EQ(TextOf("Side/Price/Money"), "(0/3)");
    Press("Side/Buy");
    EXPECT_EQ(gm().WhitchAds, UIParShopPanel::kVideoCode);
    EXPECT_TRUE(shop->gameObject()->activeSelf());
    WatchVideo();
    EXPECT_EQ(save().ParticleNowTarget[5], 1);
    // Effect 16 is earned by signing in, so it shows no price, and the button closes the shop
    // where it would otherwise buy.
    Select(shop, 16);
    EXPECT_EQ(Caption(), Str(STR::Sign_Get));
    EXPECT_FALSE(Shown("Side/Price/Type"));
    Press("Side/Buy");
    EXPECT_FALSE(shop->gameObject()->activeSelf()) << "the shop closes for the sign-in";
    EXPECT_EQ(save().ParticleUnlock[15], 0) << "the shop does not grant it";
}

TEST_F(EffectShop, AVideoCountsForItsEffectWhileAnotherVideoEffectIsShownAndTheCountIsSaved) {
    NoneOwned();
    save().ParticleNowTarget[2] = 2;  // effect 3 needs 3
    UIParShopPanel* shop = Shop();
    ASSERT_NE(shop, nullptr);
    Select(shop, 3);
    Press("Side/Buy");
    // Effect 9 counts videos too, so a pay-out that followed the selection would quietly end up in
    // its count.
    Select(shop, 9);  // the player looks at another video effect while the video plays
    WatchVideo();
    EXPECT_EQ(save().ParticleNowTarget[2], 3);
    EXPECT_EQ(save().ParticleNowTarget[8], 0);
    EXPECT_EQ(save().ParticleUnlock[2], 1) << "effect 3 is earned";
    EXPECT_EQ(save().ParticleUnlock[8], 0);
    EXPECT_EQ(save().ParticleIndex, 0) << "not put on behind the player's back";
    EXPECT_EQ(TextOf("Side/Price/Money"), "(0/4)") << "effect 9's own count stays on show";
    EXPECT_TRUE(Shown(Row(3) + "/NameBg"));
    EXPECT_FALSE(Shown(Row(3) + "/Unlock"));
    // A second pay-out nobody asked for counts for nothing.
    EventManager::Broadcast(UIButtonEvent::ParShopVideo);
    EXPECT_EQ(save().ParticleNowTarget[8], 0);
    // Looks at the stored save, since the checks above would pass even if the count had changed
    // only in memory.
    EXPECT_EQ(SavedOnDisk().ParticleNowTarget[2], 3) << "the count is saved when it happens";
}

TEST_F(EffectShop, AnOwnedEffectsNameBarSaysItIsOwned) {
    save().ParticleUnlock.assign(kEffects, 0);
    // Entry 1 is effect 2; effect 1 stays unowned so that its missing name bar can be checked as
    // well.
    save().ParticleUnlock[1] = 1;
    ASSERT_NE(Shop(), nullptr);
    ASSERT_TRUE(Shown(Row(2) + "/NameBg"));
    EXPECT_EQ(TextOf(Row(2) + "/NameBg/Text"), Str(STR::AlreadyOwned));
    EXPECT_FALSE(Shown(Row(1) + "/NameBg"));
}

TEST_F(EffectShop, TheLastRowIsScrolledIntoViewAndTheListNeverPastItsEnd) {
    // A row takes 200 and the view is 940 high. Index 22 would scroll to 22 * 200 = 4400 but is
    // held at 1500 - 940 = 560, while index 2 needs 400 and fits. A list of 600 would give 600 -
    // 940 = -340, which is raised to 0.
    EXPECT_FLOAT_EQ(UIParShopPanel::ScrollTarget(22, 1500), 560);
    EXPECT_FLOAT_EQ(UIParShopPanel::ScrollTarget(2, 1500), 400);
    EXPECT_FLOAT_EQ(UIParShopPanel::ScrollTarget(5, 600), 0) << "a list shorter than its view";
    save().ParticleUnlock.assign(kEffects, 0);
    // Effect 23 is the last row, so opening the shop with it equipped asks for the furthest
    // scroll.
    save().ParticleUnlock[22] = 1;
    save().ParticleIndex = 23;
    ASSERT_NE(Shop(), nullptr);
    StepSeconds(0.05);
    eng::Transform& content = Part("List/Content")->transform();
    // Takes the height the list has after layout, so the expected position follows the real
    // content and not a fixed number.
    const float height = eng::RectLayout::Size(content).y;
    EXPECT_FLOAT_EQ(eng::RectLayout::GetAnchoredPosition(content).y, std::min(22 * 200.0f, height - 940));
}

}  // namespace
}  // namespace economy_test
