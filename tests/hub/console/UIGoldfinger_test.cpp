/*
 * Runs the developer console on a booted hub. The parameterised tests type a text into the input
 * field, tap the run button and compare the save, the invincible flag, the equipment panel and the
 * tips with what the case expects. A value left out of a case defaults to the state of an
 * untouched game, so a refused text is checked for side effects as well. Two further tests cover
 * the developer setting and the button that slides the field in and out, and the last one calls
 * the number parser directly, without a hub.
 */
#include "game/hub/UIGoldfinger.h"

#include <algorithm>
#include <ostream>

#include "engine/platform/Settings.h"
#include "game/core/UiMananger.h"
#include "tests/hub/HubFixture.h"
#include "tests/support/CaseName.h"

namespace hub {
namespace {

constexpr const char* kConsole = "Canvas/UIGoldfinger";

// One text and the state expected after it. gold and diamonds are gains over the balance before
// the run, while wave and gun are end values. The default wave of 1 therefore relies on the save
// starting at wave 1.
struct Command {
    const char* name;
    const char* text;
    int gold = 0, diamonds = 0;
    bool invincible = false;
    int wave = 1, gun = -1;  // -1: the gun in hand stays
    bool equipPanel = false;
    std::vector<std::string> tips{};
    // GoogleTest finds this by argument-dependent lookup, so a failing case prints its name
    // instead of its bytes.
    friend void PrintTo(const Command& c, std::ostream* os) { *os << c.name; }
};

class ConsoleCommands : public HubFixture, public ::testing::WithParamInterface<Command> {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        // The setting has to be in place before BootToHub, since a hub booted without it has no
        // console.
        eng::Settings::Set("developer", "true");
    }
};

TEST_P(ConsoleCommands, EachWordRunsWithItsNumberAndBadInputChangesNothing) {
    const Command& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(BootToHub());
    eng::GameObject* console = Find(kConsole);
    ASSERT_NE(console, nullptr);
    auto* dev = console->GetComponent<UIGoldfinger>();
    // Taken before the command runs: gold and diamonds are compared as differences, and a gun of
    // -1 is compared with the gun held here.
    const int gold = save().gold, diamonds = save().diamond, hand = save().HandA;
    dev->InputField->SetText(c.text);
    ASSERT_TRUE(Tap(std::string(kConsole) + "/Console/InputField/_GetButton"));
    Step(2);
    EXPECT_EQ(save().gold - gold, c.gold);
    EXPECT_EQ(save().diamond - diamonds, c.diamonds);
    EXPECT_EQ(gm()._IsInvincible, c.invincible);
    EXPECT_EQ(save().wave, c.wave);
    EXPECT_EQ(save().HandA, c.gun < 0 ? hand : c.gun);
    // A gun command has to leave an owned gun in hand, so for GoldGun_5 the missing gun must be
    // added as well as selected. The assert below also guards the reads through held.
    const auto held = std::find_if(save().weaponDatas.begin(), save().weaponDatas.end(),
                                   [&](const ClassEnum::WeaponData& w) { return w.id == save().HandA; });
    ASSERT_NE(held, save().weaponDatas.end()) << "the gun in hand is owned";
    EXPECT_GE(held->lv, 1);
    if (c.gun > 0) {
        EXPECT_EQ(HubText("GunCard/WeaponLv"), "LV:" + std::to_string(held->lv)) << "the card shows it";
    }
    EXPECT_EQ(ui().GetUibasic(ClassEnum::UIType::UIEquipPanel) != nullptr, c.equipPanel);
    // The whole list is compared in order, so an extra tip fails too, and the Equip case, which
    // lists none, demands that none is shown.
    std::vector<std::string> tips;
    for (eng::GameObject* t : ShownTips()) tips.push_back(TipText(t));
    EXPECT_EQ(tips, c.tips);
}

// A refusal quotes the word that failed, as Wave for Wave_x, while gold_5, which holds no known
// word, is quoted whole. In GoldGun_5 both words take the same number: 5 gold and gun 5.
// GoldGun_999 expects no gold at all, so the words have to be checked before the first of them is
// applied.
INSTANTIATE_TEST_SUITE_P(
    Console, ConsoleCommands,
    ::testing::Values(
        Command{.name = "gold", .text = "Gold_5", .gold = 5, .tips = {"金币增加5"}},
        Command{.name = "diamonds", .text = "Dia_40", .diamonds = 40, .tips = {"钻石增加40"}},
        Command{.name = "gold and a gun not owned yet in one text",
                .text = "GoldGun_5",
                .gold = 5,
                .gun = 5,
                .tips = {"金币增加5", "武器切换到_5"}},
        Command{.name = "an owned gun", .text = "Gun_14", .gun = 14, .tips = {"武器切换到_14"}},
        Command{.name = "invulnerable without a number",
                .text = "Invi",
                .invincible = true,
                .tips = {"开启无敌"}},
        Command{.name = "wave", .text = "Wave_12", .wave = 12, .tips = {"关卡切换到_12"}},
        Command{.name = "the equipment panel", .text = "Equip", .equipPanel = true},
        Command{.name = "lower case words do nothing", .text = "gold_5", .tips = {"指令无效_gold_5"}},
        Command{.name = "a word without its number", .text = "Gold", .tips = {"指令无效_Gold"}},
        Command{.name = "a number that is not one", .text = "Wave_x", .tips = {"指令无效_Wave"}},
        Command{.name = "a number with trailing text", .text = "Dia_5x", .tips = {"指令无效_Dia"}},
        Command{
            .name = "a number too large for an int", .text = "Gold_99999999999", .tips = {"指令无效_Gold"}},
        Command{.name = "negative gold", .text = "Gold_-50", .tips = {"指令无效_Gold"}},
        Command{.name = "a wave out of range", .text = "Wave_501", .tips = {"指令无效_Wave"}},
        Command{.name = "a gun without a row", .text = "Gun_999", .tips = {"指令无效_Gun"}},
        Command{
            .name = "one bad word stops the whole text", .text = "GoldGun_999", .tips = {"指令无效_Gun"}}),
    eng::test::NameCase{});

// Unlike ConsoleCommands this leaves the developer setting alone, so a test that needs the console
// sets it before booting.
class Console : public HubFixture {};

TEST_F(Console, ItExistsOnlyWithTheDeveloperSetting) {
    ASSERT_NO_FATAL_FAILURE(BootToHub());
    EXPECT_EQ(Find(kConsole), nullptr);
}

TEST_F(Console, TheSlideButtonMovesTheFieldInAndBackOut) {
    eng::Settings::Set("developer", "true");
    ASSERT_NO_FATAL_FAILURE(BootToHub());
    eng::Transform& field = Find(std::string(kConsole) + "/Console/InputField")->transform();
    const float x0 = eng::RectLayout::GetAnchoredPosition(field).x;
    ASSERT_LE(x0, UIGoldfinger::kHiddenX);
    eng::EventSystem::current().UpdateLayouts();
    const eng::Rect run = eng::RectLayout::ScreenRect(
        Find(std::string(kConsole) + "/Console/InputField/_GetButton")->transform());
    // The right edge lies left of screen x 0, so no part of the button shows.
    EXPECT_LT(run.x + run.width, 0) << "the run button is off the screen with the field";
    ASSERT_TRUE(Tap(std::string(kConsole) + "/Console/_Movenutton"));
    StepSeconds(0.5);
    EXPECT_NEAR(eng::RectLayout::GetAnchoredPosition(field).x, 0, 0.01);
    // The slide button stays clear of the field it slid in.
    ASSERT_TRUE(Tap(std::string(kConsole) + "/Console/_Movenutton"));
    StepSeconds(0.5);
    EXPECT_NEAR(eng::RectLayout::GetAnchoredPosition(field).x, x0, 0.01);
}

// What follows the first underscore must be one integer and nothing else: Gold_1_2 leaves 1_2 and
// is refused. A negative number does parse, so the refusal of Gold_-50 in the table above comes
// from the command's own range check and not from here.
TEST(ConsoleParse, TheNumberIsTheWholeTextAfterTheFirstUnderscore) {
    EXPECT_EQ(UIGoldfinger::NumberOf("Gold_12"), 12);
    EXPECT_EQ(UIGoldfinger::NumberOf("Gold_-3"), -3);
    EXPECT_EQ(UIGoldfinger::NumberOf("Gold_1_2"), std::nullopt);
    EXPECT_EQ(UIGoldfinger::NumberOf("Gold_"), std::nullopt);
    EXPECT_EQ(UIGoldfinger::NumberOf("Gold 12"), std::nullopt);
    EXPECT_EQ(UIGoldfinger::NumberOf("Gold_ 12"), std::nullopt);
}

}  // namespace
}  // namespace hub
