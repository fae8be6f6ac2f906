/*
 * Checks three parts of the hub: the teaser for the next milestone gun, two looping decorations,
 * and the panel that sells a gun for gold. The teaser leads into the sale: a tap on it stores the
 * gun's id in the game manager, and the panel reads its figures and price from that id. A purchase
 * then shows in the gold, the owned guns, an event and the file on disk. The decorations are
 * restarted by hiding and showing them, so that their positions can be checked at known times.
 */
#include <cmath>
#include <ostream>

#include "engine/ui/CanvasGroup.h"
#include "game/arsenal/LevelGunShowMananager.h"
#include "game/arsenal/UIUnlockPanel.h"
#include "game/arsenal/UpgradeIconMove.h"
#include "game/arsenal/WeaponMakMove.h"
#include "game/core/EventManager.h"
#include "game/core/GunType.h"
#include "game/core/ResourceMananger.h"
#include "tests/hub/HubFixture.h"
#include "tests/support/CaseName.h"

namespace hub {
namespace {

using ClassEnum::UIType;

constexpr const char* kTeaser = "LevelGunShow";

// A missing object or image gives a readable text instead of a crash, so the failed comparison
// says what was wrong.
std::string SpriteAt(eng::GameObject* g) {
    auto* i = g ? g->GetComponent<eng::Image>() : nullptr;
    return i ? i->sprite : "<no image>";
}

// ---- the milestone gun teaser ----

struct TeaserCase {
    // A wave and what the teaser must show for it. The level is kept as text because it is
    // compared as part of a sentence, and an empty plate marks the case where the teaser is
    // hidden.
    const char* what;
    int wave;
    GunType gun;  // unused when hidden
    const char* level;
    const char* plate;  // "" when hidden
    friend void PrintTo(const TeaserCase& c, std::ostream* os) { *os << c.what; }
};
class MilestoneTeaser : public HubFixture, public ::testing::WithParamInterface<TeaserCase> {};

TEST_P(MilestoneTeaser, ShowsTheGunTheComingTenLevelsUnlock) {
    const TeaserCase& c = GetParam();
    SeedSave([&](PlayerInfo& p) { p.wave = c.wave; });
    BootToHub();
    eng::Transform* at = hub()->transform().Find(kTeaser);  // found also when hidden
    ASSERT_NE(at, nullptr);
    eng::GameObject* teaser = at->gameObject();
    // The hidden case ends here, as its gun and level are placeholders with nothing on screen to
    // match.
    if (!*c.plate) {
        EXPECT_FALSE(teaser->activeSelf()) << "past the last milestone the teaser hides";
        return;
    }
    ASSERT_TRUE(teaser->activeInHierarchy());
    EXPECT_EQ(HubText(std::string(kTeaser) + "/Des"), std::string("Unlocks at level ") + c.level);
    EXPECT_EQ(HubText(std::string(kTeaser) + "/Plate/Name"), GunTypeName(c.gun));
    EXPECT_EQ(SpriteAt(HubPart(std::string(kTeaser) + "/Plate")), c.plate);
    const std::string icon = ResourceMananger::GetWeaponIconSprite(c.gun);
    // Without this, an icon missing from the table would match an image that has no sprite either.
    ASSERT_FALSE(icon.empty());
    EXPECT_EQ(SpriteAt(HubPart(std::string(kTeaser) + "/Icon")), icon);
}
// Both ends of each span of ten are covered: waves 1 and 10 lead to level 10, 11 and 20 to level
// 20, 21 and 30 to level 30, and 31 is past the last one.
INSTANTIATE_TEST_SUITE_P(
    Waves, MilestoneTeaser,
    ::testing::Values(TeaserCase{"first level", 1, GunType::AK47, "10", "UI/Hub/PlateAK47"},
                      TeaserCase{"level ten", 10, GunType::AK47, "10", "UI/Hub/PlateAK47"},
                      TeaserCase{"level eleven", 11, GunType::AWM, "20", "UI/Hub/PlateAWM"},
                      TeaserCase{"level twenty", 20, GunType::AWM, "20", "UI/Hub/PlateAWM"},
                      TeaserCase{"level twenty-one", 21, GunType::MG34, "30", "UI/Hub/PlateMG34"},
                      TeaserCase{"level thirty", 30, GunType::MG34, "30", "UI/Hub/PlateMG34"},
                      TeaserCase{"level thirty-one", 31, GunType::AK47, "", ""}),
    eng::test::NameCase());

// ---- the two looping decorations ----

class HubDecorations : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        BootToHub();
    }
    static eng::Vec3 At(eng::GameObject* g) { return g->transform().localPosition(); }
};

TEST_F(HubDecorations, TheArrowBobsBetweenItsMarksAndStopsWhenHidden) {
    eng::GameObject* arrow = HubPart("btnUpgrade/UpgradeHint/UpgradeIcon");
    ASSERT_NE(arrow, nullptr);
    auto* bob = arrow->GetComponent<UpgradeIconMove>();
    ASSERT_NE(bob, nullptr);
    ASSERT_TRUE(bob->Moving());
    // The loop has been running since the boot at an unknown phase. Hiding and showing the arrow
    // puts it back at its start, and the times below count from there.
    arrow->SetActive(false);
    arrow->SetActive(true);  // starts over from its start
    EXPECT_NEAR(At(arrow).y, bob->startpos.y, 1e-3);
    EXPECT_NEAR(At(arrow).x, bob->startpos.x, 1e-3);
    StepSeconds(UpgradeIconMove::kHalf);
    EXPECT_NEAR(At(arrow).y, UpgradeIconMove::kTop, 0.2);
    StepSeconds(UpgradeIconMove::kHalf);
    EXPECT_NEAR(At(arrow).y, UpgradeIconMove::kBottom, 0.2);
    // A quarter of a full cycle past the bottom, the arrow should be on its way up again. A loop
    // that had ended would leave it at the bottom mark.
    StepSeconds(UpgradeIconMove::kHalf / 2);
    const float mid = At(arrow).y;
    EXPECT_GT(mid, UpgradeIconMove::kBottom + 0.5f) << "the loop goes on";
    EXPECT_NEAR(At(arrow).x, bob->startpos.x, 1e-3);

    arrow->SetActive(false);
    EXPECT_FALSE(bob->Moving());
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(At(arrow).y, mid) << "a hidden arrow does not move";
}

TEST_F(HubDecorations, TheShineSweepsAcrossThenRestsHidden) {
    eng::GameObject* strip = HubPart("GunCard/Shine/ShineRect");
    ASSERT_NE(strip, nullptr);
    auto* shine = strip->GetComponent<WeaponMakMove>();
    auto* group = strip->GetComponent<eng::CanvasGroup>();
    ASSERT_NE(shine, nullptr);
    ASSERT_NE(group, nullptr);
    // The card is 340 wide and the strip 48: it starts and ends just outside the card.
    EXPECT_FLOAT_EQ(shine->Movex, 0.5f * 340 + 0.5f * 48);
    // This restarts the sweep, so that the steps below count from its beginning.
    strip->SetActive(false);
    strip->SetActive(true);
    EXPECT_FLOAT_EQ(At(strip).x, -shine->Movex);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    // The sweep runs from -194 to 194 in one second, so at 0.5 s it is at 0. The tolerance of 4 is
    // about a hundredth of a second of travel.
    StepSeconds(0.5);
    EXPECT_NEAR(At(strip).x, 0, 4) << "linear: half way after half the time";
    // This makes 1.05 s in all, just past the end of the sweep and inside the rest that follows.
    StepSeconds(0.55);
    EXPECT_NEAR(At(strip).x, shine->Movex, 1e-3);
    EXPECT_FLOAT_EQ(group->alpha, 0) << "rests hidden";
    // At 2.05 s the strip is visible and still left of the middle, so the new sweep began less
    // than half a second ago.
    StepSeconds(1);
    EXPECT_LT(At(strip).x, 0) << "the next sweep has begun";
    EXPECT_FLOAT_EQ(group->alpha, 1);

    strip->SetActive(false);
    const float x = At(strip).x;
    StepSeconds(1);
    EXPECT_FLOAT_EQ(At(strip).x, x) << "a hidden strip does not move";
}

// ---- buying a gun for gold ----

class GunUnlock : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        BootToHub();
        // The listener is tied to the hub object, so it can be added only after the boot. The id
        // stays 0 until a purchase is announced.
        EventManager::AddEvent<int>(UIButtonEvent::BuyGuns, hub(), [this](int id) { bought = id; });
    }
    UIUnlockPanel* Panel() { return ui().GetUibasic<UIUnlockPanel>(UIType::UIUnlockPanel); }
    bool PanelUp() {
        // The panel may not exist before it is first opened, which counts as not up.
        UIUnlockPanel* p = Panel();
        return p && p->gameObject()->activeSelf();
    }
    std::string PanelText(const char* part) {
        return TextAt("Canvas/UIUnlockPanel/Window/" + std::string(part));
    }
    // The result points into the list of the save passed in, so that save must outlive it and its
    // list must not change meanwhile. It is null when the gun is not owned.
    static const ClassEnum::WeaponData* Owned(const PlayerInfo& p, int id) {
        for (const auto& w : p.weaponDatas)
            if (w.id == id) return &w;
        return nullptr;
    }
    bool Owns(int id) { return Owned(save(), id) != nullptr; }
    // Opens the offer of the teaser's gun and lets it pop in.
    void Offer() {
        ASSERT_TRUE(TapHub(kTeaser));
        StepSeconds(0.3);
        ASSERT_TRUE(PanelUp());
    }
    int bought = 0;
};

TEST_F(GunUnlock, TheTeaserOffersItsGunWithItsFiguresAndPrice) {
    Offer();
    EXPECT_EQ(gm().UnlockIndexEquip, 4);
    const ::GunData* row = Data::GetGunRow(4);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(PanelText("text_Name"), row->HeroesName);
    EXPECT_EQ(PanelText("text_Size"), std::to_string(row->BulletCount));
    EXPECT_EQ(PanelText("text_Damage"), "13.44");
    EXPECT_EQ(PanelText("btn_Yes/Price/text_Money"), std::to_string(row->Unlock));
    EXPECT_EQ(Panel()->money, row->Unlock);
    EXPECT_EQ(SpriteAt(Find("Canvas/UIUnlockPanel/Window/image_Weapon")),
              ResourceMananger::GetWeaponIconSprite(row->gunType));

    // Shown again for another gun, it follows the game manager's choice.
    ASSERT_TRUE(Tap("Canvas/UIUnlockPanel/Window/btn_Close"));
    // Closing takes a moment too, so the panel is looked at after a short wait.
    StepSeconds(0.3);
    EXPECT_FALSE(PanelUp());
    // The id is set by hand, as the teaser would set it, to show that the panel reads it at each
    // opening and does not keep gun 4.
    gm().UnlockIndexEquip = 16;
    ui().OpenUi(UIType::UIUnlockPanel);
    StepSeconds(0.3);
    EXPECT_EQ(PanelText("text_Name"), Data::GetGunRow(16)->HeroesName);
    EXPECT_EQ(Panel()->money, Data::GetGunRow(16)->Unlock);
}

TEST_F(GunUnlock, BuyingPaysAndGrantsTheGunOnlyWhenTheGoldReaches) {
    const int price = Data::GetGunRow(4)->Unlock;
    save().gold = price - 1;
    Offer();
    ASSERT_TRUE(Tap("Canvas/UIUnlockPanel/Window/btn_Yes"));
    EXPECT_EQ(LastTip(), "Not enough gold!");
    EXPECT_EQ(save().gold, price - 1);
    EXPECT_FALSE(Owns(4));
    EXPECT_TRUE(PanelUp()) << "short of gold the offer stays";
    EXPECT_EQ(bought, 0);

    // The same open panel is used again, so the gold is compared at the tap and not when the offer
    // opens. Five more than the price must leave exactly 5.
    save().gold = price + 5;
    ASSERT_TRUE(Tap("Canvas/UIUnlockPanel/Window/btn_Yes"));
    StepSeconds(0.3);
    EXPECT_EQ(save().gold, 5);
    ASSERT_TRUE(Owns(4)) << "what was paid for is given";
    EXPECT_EQ(Owned(save(), 4)->lv, 1);
    EXPECT_EQ(bought, 4);
    EXPECT_FALSE(PanelUp());
    // The file is read into a copy of its own, which also serves further down as the list of guns
    // before the second attempt.
    const PlayerInfo disk = SavedOnDisk();
    EXPECT_EQ(disk.gold, 5);
    EXPECT_TRUE(Owned(disk, 4)) << "the purchase is saved at once";

    // An owned gun is not offered again, and a stale offer takes no gold.
    ASSERT_TRUE(TapHub(kTeaser));
    StepSeconds(0.3);
    EXPECT_FALSE(PanelUp());
    // The gold covers the price again and the panel is opened without the teaser, so ownership is
    // the one thing left to refuse the sale.
    save().gold = price;
    ui().OpenUi(UIType::UIUnlockPanel);
    StepSeconds(0.3);
    ASSERT_TRUE(Tap("Canvas/UIUnlockPanel/Window/btn_Yes"));
    EXPECT_EQ(save().gold, price);
    // The same number of guns as after the purchase means that no second entry for gun 4 was
    // added.
    EXPECT_EQ(save().weaponDatas.size(), disk.weaponDatas.size());
}

TEST_F(GunUnlock, ClosingTakesNothing) {
    // With this much gold the offer could be paid, so an unchanged save is due to the close button
    // alone.
    save().gold = 100000;
    Offer();
    ASSERT_TRUE(Tap("Canvas/UIUnlockPanel/Window/btn_Close"));
    StepSeconds(0.3);
    EXPECT_FALSE(PanelUp());
    EXPECT_EQ(save().gold, 100000);
    EXPECT_FALSE(Owns(4));
    EXPECT_EQ(bought, 0);
}

}  // namespace
}  // namespace hub
