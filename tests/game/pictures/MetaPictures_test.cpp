// The meta-game's pictures where the screens draw them: the reward pop-up shows
// the gun's own icon, the hub's buttons carry their icons and its rank card the
// player's flag. EW_PICTURE_DIR keeps the pictures for a person to look at.
#include <string>

#include "engine/input/EventSystem.h"
#include "engine/ui/RectLayout.h"
#include "game/core/Data.h"
#include "game/core/ResourceMananger.h"
#include "game/core/UiMananger.h"
#include "game/economy/UIRewardPanel.h"
#include "game/hub/UiMainPanel.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/support/CaseName.h"

namespace {

using Rgb = std::array<int, 3>;

class MetaPictures : public flow::FlowFixtureOn<eng::test::PictureFixture> {
protected:
    // The save is written before Boot reads it; three frames then let the hub fill in its pictures
    // and texts.
    void BootOn(std::function<void(PlayerInfo&)> edit) {
        SeedSave(edit);
        Boot();
        Step(3);
    }
    // Pixels near a colour inside an object's screen rect.
    int Near(eng::Transform& t, Rgb rgb, int tol, float top = 0, float bottom = 1) {
        eng::EventSystem::current().UpdateLayouts();
        const eng::Rect r = eng::RectLayout::ScreenRect(t);
        // ScreenRect counts y from the bottom of the screen, CountNear from the top row. On a
        // screen 720 high, a rect with y 600 and height 100 starts at row 720 - 700 = 20.
        const int y0 = height() - static_cast<int>(r.y + r.height);
        // top and bottom are shares of the rect's height counted from its upper edge: 0.5 and 1 on
        // a rect 100 high give the 50 rows of its lower half.
        return CountNear(static_cast<int>(r.x), y0 + static_cast<int>(r.height * top),
                         static_cast<int>(r.width), static_cast<int>(r.height * (bottom - top)), rgb, tol);
    }
    // In square pixels, the unit Near counts in, so limits can be written as a share of the object
    // and hold at different sizes.
    static float Area(eng::Transform& t) {
        const eng::Rect r = eng::RectLayout::ScreenRect(t);
        return r.width * r.height;
    }
    UiMainPanel& hub() { return *UiMananger::Get()->GetUibasic<UiMainPanel>(ClassEnum::UIType::UiMainPanel); }
};

struct GunCase {
    const char* name;
    int id;
    Rgb finish;  // a colour of the gun's own furniture
    // False turns the check round: the colour must then be nearly absent.
    bool shows;  // whether the icon shows it
    friend void PrintTo(const GunCase& c, std::ostream* os) { *os << c.name; }
};

class RewardGunIcon : public MetaPictures, public ::testing::WithParamInterface<GunCase> {};

constexpr Rgb kWood{150, 94, 52};
constexpr Rgb kOliveDrab{92, 104, 66};

TEST_P(RewardGunIcon, TheRewardPopUpShowsTheGunsOwnIcon) {
    const GunCase& c = GetParam();
    BootOn([](PlayerInfo&) {});
    UiMananger::Get()->OpenUi(ClassEnum::UIType::UIRewardPanel);
    auto* panel = UiMananger::Get()->GetUibasic<UIRewardPanel>(ClassEnum::UIType::UIRewardPanel);
    ASSERT_NE(panel, nullptr);
    // The reward is filled in by hand after opening, so the test needs no chest or prize to get to
    // this pop-up.
    panel->InitReward(ClassEnum::eRewardType::Gun, c.id, false, {});
    StepSeconds(0.8);
    Render();
    ASSERT_TRUE(SaveShot(std::string("reward_gun_") + c.name));
    eng::Image& icon = *panel->ImageGun.get();
    // Checks that the right sprite is assigned; the pixel count that follows checks that its
    // picture is really drawn.
    EXPECT_EQ(icon.sprite, ResourceMananger::GetWeaponIconSprite(Data::GetGunData(c.id)->gunType));
    const int finish = Near(icon.transform(), c.finish, 40);
    // The limits lie far apart, over 400 or under 40 pixels, so a few stray pixels at the edges
    // cannot tip the result either way.
    if (c.shows) {
        EXPECT_GT(finish, 400) << "the gun's furniture is not on show";
    } else {
        EXPECT_LT(finish, 40) << "another gun's furniture is on show";
    }
}

// The M9 row asks for the same wood colour as the AK47 and Kar98K but expects it to be missing,
// which catches a pop-up that shows one of their icons for it.
INSTANTIATE_TEST_SUITE_P(
    Guns, RewardGunIcon,
    ::testing::Values(GunCase{.name = "AK47", .id = 4, .finish = kWood, .shows = true},
                      GunCase{.name = "Kar98K", .id = 12, .finish = kWood, .shows = true},
                      GunCase{.name = "AUG", .id = 2, .finish = kOliveDrab, .shows = true},
                      GunCase{.name = "M9", .id = 5, .finish = kWood, .shows = false}),
    eng::test::NameCase());

struct FlagCase {
    const char* name;
    int country;
    Rgb top, bottom;  // the flag's upper and lower stripes
    friend void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }
};

class HubRankFlag : public MetaPictures, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(HubRankFlag, TheRankCardShowsTheFlagOfTheSave) {
    const FlagCase& c = GetParam();
    BootOn([&](PlayerInfo& p) {
        // The same number is later used to look up the expected flag sprite.
        p.Country = c.country;
        p.PlayerName = "Ash";
        p.NowRank = 1234;
    });
    Render();
    ASSERT_TRUE(SaveShot(std::string("hub_flag_") + c.name));
    eng::Image& flag = *hub().image_Country.get();
    EXPECT_EQ(flag.sprite, ResourceMananger::GetCountryImage(c.country));
    // Each stripe has to fill more than 60% of its half. A flag of 60 by 40 pixels has halves of
    // 1200, so over 720 must match; the rest leaves room for shading and edges. Testing the halves
    // separately also catches a flag drawn upside down.
    const float half = Area(flag.transform()) / 2;
    EXPECT_GT(Near(flag.transform(), c.top, 50, 0, 0.5f), half * 0.6f);
    EXPECT_GT(Near(flag.transform(), c.bottom, 50, 0.5f, 1), half * 0.6f);
    EXPECT_EQ(hub().text_Name.get()->text, "Ash");
    EXPECT_EQ(hub().text_Number.get()->text, "1234");
}

// Both flags have two level stripes, which is what the split into an upper and a lower half relies
// on.
INSTANTIATE_TEST_SUITE_P(
    Flags, HubRankFlag,
    ::testing::Values(
        FlagCase{.name = "Poland", .country = 22, .top = {248, 248, 248}, .bottom = {220, 20, 60}},
        FlagCase{.name = "Ukraine", .country = 23, .top = {0, 87, 183}, .bottom = {255, 215, 0}}),
    eng::test::NameCase());

TEST_F(MetaPictures, EveryHubButtonCarriesAnIconNotABareDisc) {
    BootOn([](PlayerInfo&) {});
    Render();
    ASSERT_TRUE(SaveShot("hub_icons"));
    UiMainPanel& h = hub();
    // Buttons with a child called Icon are judged by that child, the others by their own picture.
    auto iconOf = [](const eng::Ref<eng::GameObject>& b) {
        eng::Transform* t = b.get()->transform().Find("Icon");
        return t ? t : &b.get()->transform();
    };
    constexpr Rgb kWhite{250, 250, 250};
    struct Button {
        const char* name;
        eng::Transform* icon;
        Rgb glyph;  // the main colour of the icon's glyph, which a plain tinted disc lacks
    };
    const Button buttons[] = {
        {"BuildGun", iconOf(h.BuildGun), kWhite},
        {"Dice", iconOf(h.Dice), kWhite},
        {"zhuanpan", iconOf(h.zhuanpan), kWhite},
        {"btnStore", iconOf(h.btnStore), kWhite},
        {"btnUpgrade", iconOf(h.btnUpgrade), {255, 220, 90}},
        {"ADDDiamondDown", iconOf(h.ADDDiamondDown), {150, 225, 255}},
        {"setting", iconOf(h.setting), kWhite},
        {"ADDGlod", iconOf(h.ADDGlod), kWhite},
        {"ADDDiamond", iconOf(h.ADDDiamond), kWhite},
    };
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.name);
        ASSERT_NE(b.icon, nullptr);
        // A glyph is thin, so 4% of the area is enough: 100 pixels on an icon of 50 by 50.
        EXPECT_GT(Near(*b.icon, b.glyph, 30), Area(*b.icon) * 0.04f);
    }
}

}  // namespace
