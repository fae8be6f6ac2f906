#include <ostream>

#include "engine/ui/RectLayout.h"
#include "game/arsenal/GetGunManager.h"
#include "tests/hub/HubFixture.h"
#include "tests/support/CaseName.h"

namespace hub {
namespace {

// The gun roulette and the talents slide up over the hub while its side blocks slide aside.
class HubSlides : public HubFixture {
protected:
    eng::Vec3 World(const std::string& path) {
        eng::GameObject* g = HubPart(path);
        EXPECT_NE(g, nullptr) << path;
        if (!g) return {};
        return g->transform().position();
    }
    float AnchoredY(const std::string& path) {
        return eng::RectLayout::GetAnchoredPosition(HubPart(path)->transform()).y;
    }
    // Every side block stands at its marker.
    void ExpectBlocksAt(const char* end) {
        const std::pair<const char*, const char*> blocks[] = {{"btnStore", "GetGunBtnPos"},
                                                              {"btnUpgrade", "UpgradeBtnPos"},
                                                              {"ADDDiamondDown", "DiamondBtnPos"},
                                                              {"GoStartBtn", "StratBtnPos"}};
        for (const auto& [block, marker] : blocks) {
            const eng::Vec3 at = World(block), want = World(std::string("SlidePlaces/") + marker + end);
            EXPECT_NEAR(at.x, want.x, 0.5f) << block;
            EXPECT_NEAR(at.y, want.y, 0.5f) << block;
        }
    }
    bool MaskUp() const { return Shown(std::string(kHub) + "Mask"); }
};

struct SlideCase {
    const char* what;
    const char* button;
    const char* panel;
    const char* close;
    bool refreshesBadges;  // the roulette's hide redraws the badges and the gun card
    friend void PrintTo(const SlideCase& c, std::ostream* os) { *os << c.what; }
};
class HubSlide : public HubSlides, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(HubSlide, ThePanelSlidesInAndOutToItsMarkersBehindTheMask) {
    const SlideCase& c = GetParam();
    BootToHub();
    const float height = eng::RectLayout::Size(HubPart(c.panel)->transform()).y;
    ASSERT_FLOAT_EQ(AnchoredY(c.panel), -height);
    ExpectBlocksAt("Ori");

    ASSERT_TRUE(TapHub(c.button));
    EXPECT_TRUE(MaskUp());
    for (const char* side : {"BuildGun", "Dice", "zhuanpan"})
        EXPECT_FALSE(Shown(std::string(kHub) + side)) << side;
    StepSeconds(0.2);
    // Mid-slide the mask still holds every tap back.
    EXPECT_TRUE(MaskUp());
    StepSeconds(0.15);
    EXPECT_FALSE(MaskUp());
    EXPECT_FLOAT_EQ(AnchoredY(c.panel), 0);
    ExpectBlocksAt("Target");

    // What the hide redraws: a ticket and a new gun in hand that arrived meanwhile.
    save().AdTicketCount = 4;
    save().HandA = 14;
    ASSERT_TRUE(TapHub(std::string(c.panel) + "/" + c.close));
    EXPECT_TRUE(MaskUp());
    for (const char* side : {"BuildGun", "Dice", "zhuanpan"})
        EXPECT_TRUE(Shown(std::string(kHub) + side)) << side;
    EXPECT_EQ(HubText("btnStore/GetGunRedAD/GetGunCountAd") == "x4", c.refreshesBadges);
    EXPECT_EQ(HubText("GunCard/WeaponName") == "M4A1", c.refreshesBadges);
    StepSeconds(0.35);
    EXPECT_FALSE(MaskUp());
    EXPECT_FLOAT_EQ(AnchoredY(c.panel), -height);
    ExpectBlocksAt("Ori");
}
INSTANTIATE_TEST_SUITE_P(SubPanels, HubSlide,
                         ::testing::Values(SlideCase{"roulette", "btnStore", "GetGunMgr", "Btn_Close", true},
                                           SlideCase{"talents", "btnUpgrade", "UpgradeMgr", "Btn_Close",
                                                     false}),
                         eng::test::NameCase());

TEST_F(HubSlides, AHideAskedDuringAnOpenWaitsForTheOpenToEnd) {
    BootToHub();
    ASSERT_TRUE(TapHub("btnStore"));
    // The close button is under the mask: a tap there reaches nothing.
    EXPECT_FALSE(TapHub("GetGunMgr/Btn_Close") && !MaskUp());
    EXPECT_TRUE(MaskUp());
    // Asked for by code all the same, the open finishes first and the hide follows from its end.
    hub()->HideGetGun();
    EXPECT_TRUE(MaskUp());
    StepSeconds(0.35);
    EXPECT_FALSE(MaskUp());
    EXPECT_FLOAT_EQ(AnchoredY("GetGunMgr"), -eng::RectLayout::Size(HubPart("GetGunMgr")->transform()).y);
    ExpectBlocksAt("Ori");
    EXPECT_TRUE(Shown(std::string(kHub) + "BuildGun"));
}

TEST_F(HubSlides, OpeningTheRouletteRedrawsItFromTheSave) {
    BootToHub();
    save().AdTicketCount = 5;
    ASSERT_TRUE(TapHub("btnStore"));
    EXPECT_EQ(HubText("GetGunMgr/GoAdTicketCount/AdTicketCount"), "X5");
    EXPECT_TRUE(Shown(std::string(kHub) + "GetGunMgr/Btn_TicketAd"));
    EXPECT_FALSE(Shown(std::string(kHub) + "GetGunMgr/Btn_Ad"));
}

}  // namespace
}  // namespace hub
