// The longest texts the game can produce, drawn where the game draws them:
// names of 16 characters, 9-digit numbers, the longest entry of each string
// table. What a text draws has to stay inside its own rect, and rects that sit
// side by side must not overlap. A text's pixels are found by drawing the
// screen with the text and without it, no time passing between the two.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/platform/Settings.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "game/arsenal/CardPanel.h"
#include "game/arsenal/UIEquipPanel.h"
#include "game/core/GameDB.h"
#include "game/core/STR.h"
#include "game/core/UiMananger.h"
#include "game/core/services/ChestLinks.h"
#include "game/hub/UiMainPanel.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/Taps.h"

namespace {

using eng::Rect;
using eng::Text;

// One unbroken word of wide letters, so there is no space at which a line could be split.
const char* const kWidestName = "WWWWWWWWWWWWWWWW";
// Also 16 characters, but with spaces, which would let a wrapping text break it into several
// lines.
const char* const kSpacedName = "Watcher of North";
// 16 characters that take 48 bytes in UTF-8, so code that counts bytes as characters would treat
// it as three times too long.
const char* const kChineseName = "守望者守望者守望者守望者守望者守";

// Length is counted in bytes, not in drawn width, so a Chinese character weighs three times as
// much as a Latin letter; this does no harm as long as the entries of one table are compared with
// each other. The table must not be empty, since the result of max_element is dereferenced. Of
// several equally long entries the first is returned.
std::string Longest(const std::vector<std::string>& table) {
    return *std::max_element(table.begin(), table.end(),
                             [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
}

// Shared area of two rects, 0 when they are apart or just touch. With a from x 0 to 10 and b from
// 8 to 18, w is 10 - 8 = 2. Both sides are tested for being positive because rects apart in both
// directions give two negative numbers, whose product would look like an overlap.
float Overlap(const Rect& a, const Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// Boots the game with a prepared save and measures what texts really paint. DrawnBy does the
// measuring; ExpectInside turns its result into checks for one text.
class LongTexts : public flow::FlowFixtureOn<eng::test::PictureFixture> {
protected:
    // The save has to be written before Boot, which is when the game reads it. The second
    // afterwards lets the first screen settle before anything is measured.
    void BootOn(const std::function<void(PlayerInfo&)>& edit) {
        SeedSave(edit);
        Boot();
        StepSeconds(1);
    }
    // Layouts are brought up to date first, since a text or size set a moment ago would otherwise
    // be measured by its old rect.
    static Rect On(eng::Transform& t) {
        eng::EventSystem::current().UpdateLayouts();
        return eng::RectLayout::ScreenRect(t);
    }
    static Rect On(const eng::Ref<Text>& t) { return On(t.get()->transform()); }
    // The pixels a group of texts draws, against the rects they may draw in.
    Change DrawnBy(const std::vector<Text*>& texts, const std::vector<Rect>& allowed) {
        // Without this the first picture could show the old layout and the second the new one, and
        // moved elements would count as pixels of the texts.
        eng::EventSystem::current().UpdateLayouts();
        Render();
        // A copy, because the second Render replaces the pixels.
        const std::vector<std::uint8_t> with = pixels();
        std::vector<std::string> kept;
        for (Text* t : texts) {
            // The strings are kept in the order of the texts, so that the loop at the end can put
            // them back by index. Callers can go on reading text and Shown() afterwards.
            kept.push_back(t->text);
            t->text = "";
        }
        Render();
        // Compares the screen without the texts to the saved picture with them: total is the
        // number of pixels that changed, outside those that changed beyond the allowed rects. No
        // Step may come between the two renders, or a running animation would be counted as well.
        const Change c = ChangedSince(with, allowed);
        for (size_t i = 0; i < texts.size(); ++i) texts[i]->text = kept[i];
        return c;
    }
    // For a single text the allowed area is its own rect.
    Change DrawnBy(Text& t) { return DrawnBy({&t}, {On(t.transform())}); }
    // The lower bound on total is what gives the second check its meaning: a text that draws
    // nothing has no pixel outside its rect either.
    void ExpectInside(Text& t, const std::string& what) {
        const Change c = DrawnBy(t);
        EXPECT_GT(c.total, 40) << what << " is drawn";
        EXPECT_EQ(c.outside, 0) << what << " draws outside its rect";
    }
    UiMainPanel& hub() { return *UiMananger::Get()->GetUibasic<UiMainPanel>(ClassEnum::UIType::UiMainPanel); }
};

// ---- the rank card ----

struct NameCase {
    // Becomes part of the test's name and of the picture's file name, so it keeps to letters and
    // digits, as googletest requires of parameter names.
    const char* name;
    std::string player;
    // Found by googletest through the argument's type; failure messages then show the short name
    // instead of the raw bytes of the struct.
    friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
};

class RankCardName : public LongTexts, public ::testing::WithParamInterface<NameCase> {};

TEST_P(RankCardName, TheNameStaysOnTheCardClearOfItsArrowAndTheRank) {
    BootOn([&](PlayerInfo& p) {
        p.PlayerName = GetParam().player;
        // The longest place a save can hold: a new game's lowest draw (149999)
        // and the five rows below it, a place the loader keeps as it is.
        p.totalRank = 150004;
        // Both rank fields get the same place, and the check further down expects the card to show
        // exactly these six digits.
        p.NowRank = 150004;
    });
    Text& name = *hub().text_Name.get();
    Text& rank = *hub().text_Number.get();
    // Makes sure that the card shows the seeded name whole in its text field; otherwise the
    // measurements would be of some other, perhaps shorter, name.
    ASSERT_EQ(name.text, GetParam().player);
    eng::Transform& card = *name.transform().parent();
    Render();
    SaveShot(std::string("rank_card_") + GetParam().name);
    ExpectInside(name, "the name");
    ExpectInside(rank, "the rank");
    EXPECT_EQ(rank.text, "150004");
    // These are looked up by name as direct relations of the card, so renaming one in the layout
    // stops the test at the assertion below instead of skipping the comparison.
    for (const char* neighbour : {"IsUp", "NumberCaption", "image_Country", "RankIcon"}) {
        eng::Transform* n = card.Find(neighbour);
        ASSERT_NE(n, nullptr) << neighbour;
        EXPECT_EQ(Overlap(On(name.transform()), On(*n)), 0) << "the name's rect runs under " << neighbour;
    }
    // Shown() tells how the text was fitted: its lines, the size used and whether it was cut. A
    // long name may shrink, but not below minSize.
    const eng::FittedText shown = name.Shown();
    EXPECT_EQ(shown.lines.size(), 1u) << "a name keeps to one line";
    EXPECT_GE(shown.pixelSize, name.minSize);
}

INSTANTIATE_TEST_SUITE_P(Names, RankCardName,
                         ::testing::Values(NameCase{"SixteenWideLetters", kWidestName},
                                           NameCase{"ANameWithASpace", kSpacedName},
                                           NameCase{"SixteenChineseCharacters", kChineseName}),
                         eng::test::NameCase());

TEST_F(LongTexts, ANameThatFitsAtASmallerSizeIsShownWhole) {
    BootOn([](PlayerInfo& p) { p.PlayerName = kSpacedName; });
    const eng::FittedText shown = hub().text_Name.get()->Shown();
    EXPECT_FALSE(shown.cut) << "no ellipsis for a name that fits";
    ASSERT_EQ(shown.lines.size(), 1u);
    // A fitted line is stored in pieces, so they are joined again before the comparison; a
    // character lost in the fitting would show up here.
    std::string line;
    for (const auto& p : shown.lines[0].pieces) line += p.text;
    EXPECT_EQ(line, kSpacedName);
}

// ---- the tip ----

TEST_F(LongTexts, TheNoVideoTipGrowsItsBarToHoldBothLines) {
    BootOn([](PlayerInfo&) {});
    // With no video to be had, ShowRewardAd answers with the Ad_Hit tip, whose text needs two
    // lines.
    eng::Settings::Set("ads.mode", "unavailable");
    gm().ShowTips("OK");
    Step();
    ASSERT_FALSE(ShownTips().empty());
    // The bar's height around a short text is the measure against which the growth is judged at
    // the end.
    const float oneLine = On(ShownTips().back()->transform()).height;
    StepSeconds(1.5);  // that tip goes
    gm().ShowRewardAd(16);
    Step();
    ASSERT_EQ(LastTip(), MyGame::GetStrLanguage(STR::Ad_Hit));
    eng::GameObject* tip = ShownTips().back();
    Text& text = *tip->transform().Find("Text")->gameObject()->GetComponent<Text>();
    SaveShot("tip_no_video");
    const Rect bar = On(tip->transform());
    // The allowed area is the bar behind the text, not the text's own rect: what matters here is
    // that the letters stay on the dark ground.
    const Change c = DrawnBy({&text}, {bar});
    EXPECT_GT(c.total, 100);
    EXPECT_EQ(c.outside, 0) << "the tip's text leaves its dark bar";
    EXPECT_GE(text.Shown().lines.size(), 2u);
    // Compares the height of the fitted lines with the text's rect, so this holds by layout as
    // well as by pixels.
    EXPECT_LE(static_cast<float>(text.Shown().height), On(text.transform()).height)
        << "its lines fit the bar";
    // The margin of 20 pixels keeps a rounding difference from passing as growth.
    EXPECT_GT(bar.height, oneLine + 20) << "the bar grew with the second line";
}

TEST_F(LongTexts, TheLongestEntryOfEachTableShowsInsideTheTipsBar) {
    BootOn([](PlayerInfo&) {});
    // The entries are handed to ShowTips directly, so both tables are covered in one boot whatever
    // language is set.
    for (const auto* table : {&MyGame::GameDB->strTableEN, &MyGame::GameDB->strTableCN}) {
        const std::string longest = Longest(*table);
        SCOPED_TRACE(longest);
        gm().ShowTips(longest);
        Step();
        eng::GameObject* tip = ShownTips().back();
        Text& text = *tip->transform().Find("Text")->gameObject()->GetComponent<Text>();
        // Confirms that back() is the tip just shown and not one left from the round before.
        ASSERT_EQ(text.text, longest);
        const Change c = DrawnBy({&text}, {On(tip->transform())});
        EXPECT_GT(c.total, 100);
        EXPECT_EQ(c.outside, 0);
        EXPECT_LE(static_cast<float>(text.Shown().height), On(text.transform()).height);
        // Long enough for this tip to go before the next entry is shown.
        StepSeconds(1.5);
    }
}

// ---- the equipment totals ----

TEST_F(LongTexts, TheLargestEquipmentTotalKeepsClearOfItsTitle) {
    // Five slots of the strongest crit piece at the top level: the largest total a row can show.
    eng::Settings::Set("hub", "UiMainPanel_Copy");
    BootOn([](PlayerInfo& p) {
        // Five slots, each with piece 12 at level 100; both lists need the same length because
        // slot and level are paired by position.
        p.EquipList.assign(5, 12);
        p.EquipLevelList.assign(5, 100);
    });
    UiMananger::Get()->OpenUi(ClassEnum::UIType::UIEquipPanel);
    StepSeconds(1);
    auto* panel = UiMananger::Get()->GetUibasic<UIEquipPanel>(ClassEnum::UIType::UIEquipPanel);
    ASSERT_NE(panel, nullptr);
    eng::Transform* row = panel->InfoPool.get()->transform().Find("Row1");
    ASSERT_NE(row, nullptr);
    Text& title = *row->Find("Title")->gameObject()->GetComponent<Text>();
    Text& total = *row->Find("Num")->gameObject()->GetComponent<Text>();
    // Pins the exact string, so that a change in the equipment numbers is noticed here instead of
    // leaving the layout tested with a shorter total.
    EXPECT_EQ(total.text, "+14000.00%");
    Render();
    SaveShot("equip_totals");
    ExpectInside(title, "the title");
    ExpectInside(total, "the total");
    EXPECT_EQ(Overlap(On(title.transform()), On(total.transform())), 0);
    // A shortened text would also stay inside its rect, so being whole is checked separately.
    EXPECT_FALSE(title.Shown().cut) << "the title is shown whole";
    EXPECT_FALSE(total.Shown().cut) << "the total is shown whole";
}

// ---- every text of a screen at once ----

// Every text the screen shows is given the same long value at once: a name,
// a number and both tables' longest entries. Each keeps to its own rect.
class ScreenTextsBase : public LongTexts {
protected:
    // Fills the visible texts under root with one long value after another and compares the
    // painted pixels with the rects they had at the start. Values are set on the whole group at
    // once, so a value costs two renders however many texts the screen has. The texts keep the
    // last value when this returns.
    void ExpectEveryTextInsideItsRect(eng::GameObject& root, const std::string& name) {
        std::vector<Text*> texts;
        for (Text* t : root.GetComponentsInChildren<Text>())
            if (t->enabled() && t->gameObject()->activeInHierarchy()) texts.push_back(t);
        // A screen without visible texts would otherwise pass with nothing tested.
        ASSERT_FALSE(texts.empty());
        std::vector<Rect> rects;
        // Rects are taken before the values are changed: a text that widens its rect to fit a long
        // value is still held to the room it had.
        for (Text* t : texts) rects.push_back(On(t->transform()));
        // Four kinds of strain: a word that cannot be broken, a 9-digit number, and the longest
        // sentence in English and in Chinese.
        const std::string values[] = {kWidestName, "999999999", Longest(MyGame::GameDB->strTableEN),
                                      Longest(MyGame::GameDB->strTableCN)};
        for (const std::string& v : values) {
            SCOPED_TRACE(v);
            for (Text* t : texts) t->text = v;
            const Change drawn = DrawnBy(texts, rects);
            EXPECT_GT(drawn.total, 100);
            EXPECT_EQ(drawn.outside, 0);
            if (drawn.outside > 0) SaveShot("texts_" + name);
        }
    }
};

struct ScreenCase {
    // Used for the test's name and the picture's file name, so it must be unique in the list and
    // made of letters and digits.
    const char* name;
    const char* hub;                         // the hub setting
    std::optional<ClassEnum::UIType> panel;  // none: the hub itself
    friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }
};

// The checks sit in the base class so that the chest test below can be a plain TEST_F, which has
// no parameter to read.
class ScreenTexts : public ScreenTextsBase, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenTexts, EveryTextKeepsToItsRectWithTheLongestValues) {
    const ScreenCase& c = GetParam();
    // Set before the boot, as the hub is built from this setting.
    eng::Settings::Set("hub", c.hub);
    BootOn([](PlayerInfo& p) {
        // 999999999 is the largest 9-digit number and still fits a 32-bit int.
        p.gold = p.diamond = 999999999;
        p.PlayerName = kWidestName;
    });
    eng::GameObject* root = nullptr;
    if (c.panel) {
        // The panel is opened over the hub chosen above and given a second to appear before its
        // texts are collected.
        UiMananger::Get()->OpenUi(*c.panel);
        StepSeconds(1);
        UiBasic* panel = UiMananger::Get()->GetUibasic(*c.panel);
        ASSERT_NE(panel, nullptr);
        root = panel->gameObject();
    } else {
        // With no panel named, the hub itself is examined, found by its path, for example
        // Canvas/UiMainPanel_Copy.
        root = eng::GameObject::Find("Canvas/" + std::string(c.hub));
    }
    ASSERT_NE(root, nullptr);
    ExpectEveryTextInsideItsRect(*root, c.name);
}

TEST_F(ScreenTextsBase, EveryTextOfAChestsTurnedCardsKeepsToItsRect) {
    BootOn([](PlayerInfo&) {});
    ASSERT_TRUE(IChestReveal::OpenParadrop(2));
    auto* reveal = UiMananger::Get()->GetUibasic<CardPanel>(ClassEnum::UIType::CardShowPanel);
    ASSERT_NE(reveal, nullptr);
    StepSeconds(2);
    for (CardPanel::CardData& card : reveal->cardDatas) {
        // Entries without a background have nothing to press. For the others the wait follows only
        // a press that landed, giving the card time to turn before the next one.
        if (!card.bg.get()) continue;
        if (eng::test::PressOn(card.bg->gameObject())) StepSeconds(0.3);
    }
    StepSeconds(0.5);
    ExpectEveryTextInsideItsRect(*reveal->gameObject(), "CardReveal");
}

using ClassEnum::UIType;
// A row names the test, the hub to boot and the panel to open on it: "Store" boots
// UiMainPanel_Copy and opens UIStorePanel there. The two rows with nullopt test the hubs
// themselves. A new screen needs just another row.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenTexts,
    ::testing::Values(ScreenCase{"Hub", "UiMainPanel", std::nullopt},
                      ScreenCase{"SecondHub", "UiMainPanel_Copy", std::nullopt},
                      ScreenCase{"Settings", "UiMainPanel", UIType::UISettingPanel},
                      ScreenCase{"Tasks", "UiMainPanel", UIType::UITaskPanel},
                      ScreenCase{"SignIn", "UiMainPanel", UIType::UISignInPanel},
                      ScreenCase{"PrizeWheel", "UiMainPanel", UIType::UIPrizePanel},
                      ScreenCase{"DiceBoard", "UiMainPanel", UIType::UIDicePanel},
                      ScreenCase{"GunBuild", "UiMainPanel", UIType::UIBuildGunPanel},
                      ScreenCase{"GunEffectShop", "UiMainPanel", UIType::UIParShopPanel},
                      ScreenCase{"Stamina", "UiMainPanel", UIType::UIAddTiLiPanel},
                      ScreenCase{"OfflineGold", "UiMainPanel", UIType::UIOffLinePanel},
                      ScreenCase{"OfflineEarnings", "UiMainPanel", UIType::OfflineEarningsPanel},
                      ScreenCase{"GoldOffer", "UiMainPanel", UIType::UIGetGoldPanel},
                      ScreenCase{"GunUnlock", "UiMainPanel", UIType::UIUnlockPanel},
                      ScreenCase{"LocalBoard", "UiMainPanel", UIType::RankPanel},
                      ScreenCase{"ProfileEditor", "UiMainPanel", UIType::UiPlayerDataPanel},
                      ScreenCase{"Store", "UiMainPanel_Copy", UIType::UIStorePanel},
                      ScreenCase{"GiftBags", "UiMainPanel_Copy", UIType::UIStoreGiftBags},
                      ScreenCase{"Purchase", "UiMainPanel", UIType::UIPurchasePanel},
                      ScreenCase{"Thanks", "UiMainPanel", UIType::UIThanksPanel},
                      ScreenCase{"Equipment", "UiMainPanel_Copy", UIType::UIEquipPanel},
                      ScreenCase{"NewItem", "UiMainPanel", UIType::UiNewEquip},
                      ScreenCase{"WonChest", "UiMainPanel", UIType::Box},
                      ScreenCase{"TrialGun", "UiMainPanel", UIType::UiWeaponTryOut},
                      ScreenCase{"Airdrop", "UiMainPanel", UIType::UiParadropPanel},
                      ScreenCase{"Reward", "UiMainPanel", UIType::UIRewardPanel},
                      ScreenCase{"Revive", "UiMainPanel", UIType::UiResurgencePanel},
                      ScreenCase{"LevelDescription", "UiMainPanel", UIType::UISceneDesPanel}),
    eng::test::NameCase());

}  // namespace
