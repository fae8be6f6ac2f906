/*
 * Follows purchases from the press on a buy button to the grant, the save on disk and the
 * celebration in the hub. PurchaserManager::Buy() leaves a product pending in the desktop purchase
 * service, Confirm() completes it, and the manager then looks up the product's row in the purchase
 * table and grants it. A crate pack goes on to the card reveal, and the fly-in waits until the
 * cards are gone. The tests put their own rows into the shared table before they open a panel or
 * buy, because panels and grants both read it. The last part covers the tooltip of the store page,
 * which depends on pointer position and hold time.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/DesktopPurchases.h"
#include "engine/ui/RectLayout.h"
#include "game/arsenal/CardPanel.h"
#include "game/core/Data.h"
#include "game/core/services/HubLinks.h"
#include "game/economy/InPurchasingiTemShow.h"
#include "game/economy/PurchaserManager.h"
#include "game/economy/PurchasingShowPanel.h"
#include "game/economy/UIPurchasePanel.h"
#include "game/economy/UIStoreGiftBags.h"
#include "game/economy/UIStorePanel.h"
#include "tests/game/economy/StoreFixture.h"
#include "tests/support/CaseName.h"

namespace economy_test {
namespace {

using ClassEnum::PurchasinType;
using ClassEnum::UIType;
using Kind = ClassEnum::AwaredType;

// Base for the purchase tests: it gives access to the purchase service, swaps the table's rows and
// plays the player's confirmation. Rows() replaces the whole table, so a test sees just the rows
// it names and can address them by index afterwards.
class Packs : public StoreFixture {
protected:
    eng::DesktopPurchases& store() { return world().GetService<eng::DesktopPurchases>(); }
    // The pack rows the test needs, in place of the content's.
    void Rows(std::vector<PurchasingData> rows) { Data::GetPurchasers() = std::move(rows); }
    // Fills in the code, the type and the diamonds; the other columns keep their defaults, so a
    // test that needs a price writes it into the table after Rows().
    static PurchasingData Row(const std::string& code, PurchasinType type, int diamonds) {
        PurchasingData r;
        r.Code = code;
        r.PurchasinType = type;
        r.DiaCount = diamonds;
        return r;
    }
    // The player confirms the stand-in's overlay; the completion arrives a frame later.
    void Confirm() {
        store().Confirm();
        Step(2);
    }
};

// ---- the grant ----

struct GrantCase {
    const char* what;
    std::vector<PurchasingData> rows;
    // The code handed to Buy(); it need not occur in the rows, which is how the unknown product is
    // tested.
    const char* bought;
    int diamonds;  // granted
    // Whether the purchase is ticked off at the service. One that could not be granted must stay
    // open there, or the player would have paid with nothing left to claim.
    bool consumed;
    // GoogleTest finds this by the argument's type and prints the case's description in a failure
    // message instead of its raw bytes.
    friend void PrintTo(const GrantCase& c, std::ostream* os) { *os << c.what; }
};

// Does the same as Packs::Row, but as a free function: the tables below are built outside the
// fixture, where its protected members can't be reached.
PurchasingData PackRow(const char* code, PurchasinType type, int diamonds) {
    PurchasingData r;
    r.Code = code;
    r.PurchasinType = type;
    r.DiaCount = diamonds;
    return r;
}

class PurchaserEvent : public Packs, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(PurchaserEvent, ACompletedPurchaseIsGrantedSavedAndThenConsumed) {
    const GrantCase& c = GetParam();
    Rows(c.rows);
    // Both counts are taken before the purchase, so the checks further down measure the change and
    // don't depend on what the fixture's save starts with.
    const int diamonds = save().diamond;
    const int chests = save()._purchasingBoxCount;
    int counted = 0;
    eng::GameObject* hub = eng::GameObject::Create("CountUp");
    // Stands in as a listener for the message that makes the counters run up. A grant may send it
    // more than once, so the check at the end asks for at least one.
    EventManager::AddEvent<bool>(UIButtonEvent::GoldAndDiamond, hub, [&](bool) { ++counted; });
    PurchaserManager::Buy(c.bought);
    EXPECT_EQ(store().PendingProduct(), c.bought) << "the confirm overlay is up";
    EXPECT_EQ(save().diamond, diamonds) << "nothing before the service reports completion";
    Confirm();
    EXPECT_EQ(save().diamond, diamonds + c.diamonds);
    // The packs in this table leave the chest count alone, whether or not their code is known.
    EXPECT_EQ(save()._purchasingBoxCount, chests);
    // The save on disk already holds the grant.
    const PlayerInfo disk = SavedOnDisk();
    EXPECT_EQ(disk.diamond, diamonds + c.diamonds);
    // For the unknown code the list must still hold the purchase, since no row was there to grant.
    EXPECT_EQ(store().Unconsumed().empty(), c.consumed);
    if (c.diamonds > 0) {
        EXPECT_EQ(gm().NeedShowMoney, c.diamonds) << "the diamond fly-in shows the pack";
        EXPECT_GE(counted, 1);
    }
}

// The amounts are picked so that a wrong choice shows: with two rows named "dup" the first gives
// 100, the last would give 900 and both together 1000. The unknown code is bought against a table
// that does have a row, so granting just whatever is there would add 500 and fail.
INSTANTIATE_TEST_SUITE_P(Table, PurchaserEvent,
                         ::testing::Values(GrantCase{.what = "a diamond pack",
                                                     .rows = {PackRow("dia.500", PurchasinType::Dia, 500)},
                                                     .bought = "dia.500",
                                                     .diamonds = 500,
                                                     .consumed = true},
                                           GrantCase{.what = "duplicate codes grant the first row",
                                                     .rows = {PackRow("dup", PurchasinType::Dia, 100),
                                                              PackRow("dup", PurchasinType::Dia, 900)},
                                                     .bought = "dup",
                                                     .diamonds = 100,
                                                     .consumed = true},
                                           GrantCase{
                                               .what = "an unknown code grants nothing and stays unconsumed",
                                               .rows = {PackRow("dia.500", PurchasinType::Dia, 500)},
                                               .bought = "nobody.sells.this",
                                               .diamonds = 0,
                                               .consumed = false}),
                         eng::test::NameCase());

// ---- crate packs: each grants what its own row holds ----

struct CratePackCase {
    // One crate pack with the cards its first reveal must show. A card is written as amount, kind
    // and id, so {5000, Gold, 0} is a sum of gold and {1, Equip, 5} is one piece of equipment with
    // id 5.
    const char* what;
    PurchasingData row;
    std::vector<CardTypeData> own;  // the pack's own cards, as its first reveal shows them
    friend void PrintTo(const CratePackCase& c, std::ostream* os) { *os << c.what; }
};

// Builds a crate pack's row. The two id columns are texts that can hold several ids parted by a
// bar: "13|17" stands for the two items 13 and 17, and an empty text for none.
PurchasingData CrateRow(const char* code, int diamonds, int crates, int gold, const char* equip,
                        const char* guns) {
    PurchasingData r = PackRow(code, PurchasinType::Box, diamonds);
    r.SeniorBox = crates;
    r.GoldCount = gold;
    r.EquipID = equip;
    r.GunID = guns;
    return r;
}

class CratePack : public Packs, public ::testing::WithParamInterface<CratePackCase> {
protected:
    // Counts the bag slots that hold this id. It takes the player's data as an argument, so the
    // same check runs on the live save and on the one read back from disk.
    static int InBag(const PlayerInfo& p, int id) {
        return static_cast<int>(std::count(p.GridList.begin(), p.GridList.end(), id));
    }
    // Looks for the gun by id among the player's weapons, in memory or as read from disk.
    static bool Owns(const PlayerInfo& p, int gun) {
        return std::any_of(p.weaponDatas.begin(), p.weaponDatas.end(),
                           [gun](const ClassEnum::WeaponData& w) { return w.id == gun; });
    }
};

// Buys one crate pack and compares the save with a copy taken before, first in memory and then as
// read back from disk. What the crates themselves contain isn't fixed here, so the setup removes
// what could blur the result and the checks leave room for the rest.
TEST_P(CratePack, EachCratePackGrantsItsOwnRowSavesItThenRevealsIt) {
    const PurchasingData& row = GetParam().row;
    // A second pack of the other shape beside it, so the grant must pick its own row.
    Rows({CrateRow("other", 1, 3, 1, "1", "1"), row});
    // Crate cards carry no diamonds here, so the diamonds tell only the row's.
    for (BoxData& r : Data::boxDatas()) r.Diamond = "0*0";
    // Takes away the two guns that the packs in the table sell. If the player owned one already,
    // finding it afterwards would say nothing about the grant.
    std::erase_if(save().weaponDatas, [](const ClassEnum::WeaponData& w) { return w.id == 6 || w.id == 16; });
    // Empties the bag for the same reason: with zeros in its slots, an item found later has come
    // from this purchase.
    save().GridList.assign(19, 0);
    // A copy, not a reference: save() changes with the grant, and the comparison needs the old
    // values. The live save further down is taken by reference on purpose.
    const PlayerInfo before = save();
    PurchaserManager::Buy(row.Code);
    Confirm();
    const PlayerInfo disk = SavedOnDisk();
    const PlayerInfo& live = save();
    for (const PlayerInfo* p : {&live, &disk}) {
        SCOPED_TRACE(p == &disk ? "on disk" : "in memory");
        EXPECT_EQ(p->diamond, before.diamond + row.DiaCount);
        // At least the row's gold, as the opened crates may add some of their own. The diamonds
        // can be compared exactly because the crate rows were set to "0*0" above.
        EXPECT_GE(p->gold, before.gold + row.GoldCount);
        // The crates count as opened with the purchase itself, before the player has turned a
        // card: the elite pack raises the number by 2 at once.
        EXPECT_EQ(p->OpenBoxTime, before.OpenBoxTime + row.SeniorBox) << "its legendary crates";
        EXPECT_EQ(p->_purchasingBoxCount, before._purchasingBoxCount) << "nothing is left to open later";
        for (const CardTypeData& c : GetParam().own) {
            if (c.awaredType == ClassEnum::AwaredType::Equip) {
                EXPECT_GE(InBag(*p, c.id), 1) << c.id;
            }
            if (c.awaredType == ClassEnum::AwaredType::Weapon) {
                EXPECT_TRUE(Owns(*p, c.id)) << c.id;
            }
        }
    }
    EXPECT_TRUE(store().Unconsumed().empty());
    // The reveal shows the pack's own cards first, then each crate in turn.
    CardPanel* reveal = UiMananger::Get()->GetUibasic<CardPanel>(UIType::CardShowPanel);
    ASSERT_NE(reveal, nullptr);
    ASSERT_TRUE(reveal->Revealing());
    // The crates still queue behind the pack's own cards, one for the starter pack and two for the
    // elite pack.
    EXPECT_EQ(reveal->Waiting(), static_cast<size_t>(row.SeniorBox));
    // Order counts as well: gold, diamonds, equipment in the column's order, then the weapon.
    EXPECT_EQ(reveal->data, GetParam().own);
    // No celebration over the cards: it waits until they are gone.
    EXPECT_EQ(UiMananger::Get()->GetUibasic(UIType::PurchasingShowPanel), nullptr);
}

// The two packs differ in each column, so values mixed up between rows would show. The elite pack
// also has two ids in one column, "13|17", which must become two cards.
INSTANTIATE_TEST_SUITE_P(Table, CratePack,
                         ::testing::Values(CratePackCase{"starter",
                                                         CrateRow("crate.starter", 200, 1, 5000, "5", "6"),
                                                         {{5000, Kind::Gold, 0},
                                                          {200, Kind::Diamond, 0},
                                                          {1, Kind::Equip, 5},
                                                          {1, Kind::Weapon, 6}}},
                                           CratePackCase{
                                               "elite",
                                               CrateRow("crate.elite", 500, 2, 20000, "13|17", "16"),
                                               {{20000, Kind::Gold, 0},
                                                {500, Kind::Diamond, 0},
                                                {1, Kind::Equip, 13},
                                                {1, Kind::Equip, 17},
                                                {1, Kind::Weapon, 16}}}),
                         eng::test::NameCase());

TEST_F(Packs, APartOfAnIdColumnThatDoesNotReadIsSkipped) {
    // The bad part sits between two good ones, so reading must go on after it. With zero gold,
    // zero diamonds and no gun ids the row yields no further cards, and the reveal holds exactly
    // items 5 and 9.
    Rows({CrateRow("odd", 0, 0, 0, "5|x|9", "")});
    PurchaserManager::Buy("odd");
    Confirm();
    CardPanel* reveal = UiMananger::Get()->GetUibasic<CardPanel>(UIType::CardShowPanel);
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(reveal->data, (std::vector<CardTypeData>{{1, Kind::Equip, 5}, {1, Kind::Equip, 9}}));
}

// Covers a completion that arrives while nobody is there to grant it. The service keeps the
// purchase as unconsumed, and the next manager picks it up from there, so the player gets the 100
// diamonds late but just once.
TEST_F(Packs, APurchaseTheGameNeverHeardOfIsGrantedWhenTheManagerComes) {
    Rows({Row("dia.100", PurchasinType::Dia, 100)});
    const int diamonds = save().diamond;
    PurchaserManager::Buy("dia.100");
    // The manager goes away before the completion arrives.
    eng::Destroy(PurchaserManager::_instance->gameObject());
    // Gives the destroyed manager a frame to go, so that it can't take the completion that
    // Confirm() brings.
    Step();
    Confirm();
    EXPECT_EQ(save().diamond, diamonds);
    ASSERT_EQ(store().Unconsumed().size(), 1u);
    // Get() brings up a new manager, and the two frames after it leave time to fetch and grant the
    // open purchase without another Buy().
    PurchaserManager::Get();
    Step(2);
    EXPECT_EQ(save().diamond, diamonds + 100);
    EXPECT_TRUE(store().Unconsumed().empty());
}

// ---- the pack panel and the gift bag ----

TEST_F(Packs, ThePackPanelBuysItsRowsAndItsVideoPaysEvenWhileHidden) {
    Rows({Row("a", PurchasinType::Dia, 10), Row("b", PurchasinType::Dia, 20),
          Row("c", PurchasinType::Dia, 30)});
    // Row() has left the price unset. Index 1 is the row "b", which belongs to the second card, so
    // "$1.49" under Pack2 also shows that cards and rows are paired in order.
    Data::GetPurchasers()[1].Price = "1.49";
    auto* panel = Open<UIPurchasePanel>(UIType::UIPurchasePanel);
    ASSERT_NE(panel, nullptr);
    // Each card reads its own row: the diamonds and the price are the table's.
    EXPECT_EQ(TextOf("Window/Pack1/Count"), "10");
    EXPECT_EQ(TextOf("Window/Pack2/Count"), "20");
    EXPECT_EQ(TextOf("Window/Pack3/Count"), "30");
    EXPECT_EQ(TextOf("Window/Pack2/Buy/Text"), "$1.49");
    EXPECT_EQ(TextOf("Window/AdDiamonds/Text"), "+40");
    Press("Window/Pack2/Buy");
    EXPECT_EQ(store().PendingProduct(), "b");
    // Ends the pending purchase, so its diamonds can't come in later and upset the count for the
    // video.
    store().Decline();
    Step();
    Press("Window/AdDiamonds");
    EXPECT_EQ(gm().WhitchAds, UIPurchasePanel::kVideoCode);
    // Closed between the request and the end of the video: the reward must not depend on the panel
    // still being open. The balance is read after this, so the 40 diamonds are the video's alone.
    Press("Window/btn_Close");
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    const int diamonds = save().diamond;
    WatchVideo();
    EXPECT_EQ(save().diamond, diamonds + 40);
}

// The two reasons for a refusal have their own tips: no network asks the player to check it, and a
// network without a video says so. In both cases gm().WhitchAds stays 0, so no reward is left
// waiting for a video that was not started.
TEST_F(Packs, ThePackVideoAsksForAVideoThenANetwork) {
    ASSERT_NE(Open<UIPurchasePanel>(UIType::UIPurchasePanel), nullptr);
    eng::Settings::Set("reachable", "false");
    Press("Window/AdDiamonds");
    EXPECT_EQ(LastTip(), Str(STR::Tip_CheckNet));
    EXPECT_EQ(gm().WhitchAds, 0);
    eng::Settings::Set("reachable", "true");
    eng::Settings::Set("ads.mode", "unavailable");
    StepSeconds(1.2);
    Press("Window/AdDiamonds");
    EXPECT_EQ(LastTip(), Str(STR::Ad_Hit));
    EXPECT_EQ(gm().WhitchAds, 0);
}

TEST_F(Packs, APackPanelWithFewerRowsThanButtonsTurnsTheSpareOnesOff) {
    Rows({Row("only", PurchasinType::Dia, 10)});
    ASSERT_NE(Open<UIPurchasePanel>(UIType::UIPurchasePanel), nullptr);
    EXPECT_TRUE(Part("Window/Pack1/Buy")->GetComponent<eng::Button>()->interactable);
    for (const char* spare : {"Window/Pack2/Buy", "Window/Pack3/Buy"}) {
        EXPECT_FALSE(Part(spare)->GetComponent<eng::Button>()->interactable) << spare;
        // A press on a button that is switched off must not reach the service; there is no row
        // behind it that could be bought.
        Press(spare);
        EXPECT_EQ(store().PendingProduct(), "") << spare;
    }
}

struct GiftBagCase {
    const char* what;
    PurchasinType type;
    // Goes with the row's type, not with its code: both cases use the same code "gift" and the
    // same 120 diamonds, and differ in type and picture.
    const char* picture;  // what the offer's big picture shows
    friend void PrintTo(const GiftBagCase& c, std::ostream* os) { *os << c.what; }
};
class GiftBag : public Packs, public ::testing::WithParamInterface<GiftBagCase> {};

TEST_P(GiftBag, TheOfferShowsItsRowsPictureDiamondsAndPrice) {
    const GiftBagCase& c = GetParam();
    Rows({Row("gift", c.type, 120)});
    // The table holds the bare number, and the panel puts the dollar sign in front of it.
    Data::GetPurchasers()[0].Price = "1.99";
    ASSERT_NE(Open<UIStoreGiftBags>(UIType::UIStoreGiftBags), nullptr);
    EXPECT_EQ(Part("Window/Box")->GetComponent<eng::Image>()->sprite, c.picture);
    EXPECT_EQ(TextOf("Window/Count"), "120");
    EXPECT_EQ(TextOf("Window/Price"), "$1.99");
}

INSTANTIATE_TEST_SUITE_P(
    Table, GiftBag,
    ::testing::Values(GiftBagCase{"a diamond pack shows diamonds", PurchasinType::Dia, "UI/Economy/Diamond"},
                      GiftBagCase{"a crate pack shows its crate", PurchasinType::Box, "UI/Meta/Box/Box2"}),
    eng::test::NameCase());

// Walks from one offer to the next: the button hides the gift bag, and the pack panel must then be
// found open without the test opening it.
TEST_F(Packs, SeeMoreClosesTheGiftBagAndTheFirstHubOpensThePackPanel) {
    auto* bag = Open<UIStoreGiftBags>(UIType::UIStoreGiftBags);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(TextOf("Window/Buy/Text"), Str(STR::BuyNow));
    EXPECT_EQ(TextOf("Window/More/Text"), Str(STR::ViewMore));
    Press("Window/More");
    EXPECT_FALSE(bag->gameObject()->activeSelf());
    auto* packs = UiMananger::Get()->GetUibasic<UIPurchasePanel>(UIType::UIPurchasePanel);
    ASSERT_NE(packs, nullptr) << "the hub's OpenStore opened the pack panel";
    EXPECT_TRUE(packs->gameObject()->activeSelf());
}

TEST_F(Packs, TheStorePageStripPairsItsButtonsWithTheRowsAndChecksTheNetwork) {
    Rows({Row("first", PurchasinType::Dia, 10), Row("second", PurchasinType::Box, 20)});
    Data::GetPurchasers()[1].Price = "3.49";
    // Shown in thousands with two decimals: 12500 becomes 12.50K.
    save().gold = 12500;
    ASSERT_NE(Place<UIStorePanel>("Panels/UIStorePanel"), nullptr);
    EXPECT_EQ(TextOf("Header/Gold"), "12.50K");
    EXPECT_EQ(TextOf("Packs/Pack1/Name"), "10") << "a diamond pack shows its diamonds";
    EXPECT_EQ(TextOf("Packs/Pack2/Price"), "$3.49");
    Press("Packs/Pack2");
    EXPECT_EQ(store().PendingProduct(), "second");
    // Clears the pending product, since the later check for an empty one would otherwise find
    // "second" still there.
    store().Decline();
    Step();
    EXPECT_FALSE(Part("Packs/Pack3")->GetComponent<eng::Button>()->interactable) << "a button without a row";
    // Without a network the press must stop before the service is asked, leaving a tip and no
    // pending product.
    eng::Settings::Set("reachable", "false");
    Press("Packs/Pack1");
    EXPECT_EQ(store().PendingProduct(), "");
    EXPECT_EQ(LastTip(), Str(STR::Tip_CheckNet));
}

// ---- the fly-in ----

TEST_F(Packs, TheFlyInFliesFiveBurstsThenAsksForTheHubsEffectsAndGoes) {
    int equip = 0, gun = 0;
    eng::GameObject* hub = eng::GameObject::Create("Effects");
    EventManager::AddEvent(UIButtonEvent::ShowGetPar_Equip, hub, [&] { ++equip; });
    EventManager::AddEvent(UIButtonEvent::ShowGetPar_Gun, hub, [&] { ++gun; });
    StepSeconds(0.1);  // the hub is up and laid out
    UiMananger::Get()->OpenUi(UIType::PurchasingShowPanel);
    // Held through eng::Ref because the panel destroys itself during the test. The reference then
    // reads as false, where a plain pointer would be left dangling.
    eng::Ref<PurchasingShowPanel> panel(
        UiMananger::Get()->GetUibasic<PurchasingShowPanel>(UIType::PurchasingShowPanel));
    ASSERT_TRUE(panel);
    panel->Info("dia.500");
    // The row, left to right: gold, weapon, equipment, diamonds, chest; all start flying at once.
    const std::pair<PurchasingShowPanel::List*, float> row[] = {{&panel->goldlist, -400},
                                                                {&panel->Weaponlist, -200},
                                                                {&panel->Euqip_list, 0},
                                                                {&panel->Dialist, 200},
                                                                {&panel->Boxlist, 400}};
    for (const auto& [list, x] : row) {
        ASSERT_EQ(list->size(), 1u);
        EXPECT_TRUE(list->front()->isPlaying());
        EXPECT_FLOAT_EQ(list->front()->transform().localScale().x, 10);
    }
    EXPECT_NEAR(panel->Dialist.front()->startColor.g, 110 / 255.0f, 1e-6);
    // What shows of a burst is its glow picture: it wears the kind's colour, so no two look alike.
    const std::pair<PurchasingShowPanel::List*, eng::Color> colours[] = {{&panel->goldlist, panel->gold},
                                                                         {&panel->Dialist, panel->dia},
                                                                         {&panel->Boxlist, panel->box},
                                                                         {&panel->Weaponlist, panel->weapon},
                                                                         {&panel->Euqip_list, panel->euqip}};
    for (const auto& [list, colour] : colours) {
        // Compared by red, green and blue against the panel's own colour for the kind, so a new
        // colour in the panel needs no change here.
        const eng::Color glow = list->front()->gameObject()->GetComponent<eng::Image>()->color;
        EXPECT_NEAR(glow.r, colour.r, 1e-6);
        EXPECT_NEAR(glow.g, colour.g, 1e-6);
        EXPECT_NEAR(glow.b, colour.b, 1e-6);
    }
    EXPECT_FALSE(Shown("Light"));
    Step();
    eng::EventSystem::current().UpdateLayouts();  // the first layout pass keeps each burst at its row place
    // The bursts have already flown for a frame, so their places are checked with a tolerance of
    // 15 units. The row places lie 200 apart, so a burst in the wrong place would still be
    // noticed.
    for (const auto& [list, x] : row) EXPECT_NEAR(list->front()->transform().localPosition().x, x, 15);
    StepSeconds(0.9);
    EXPECT_EQ(Playing(DBMusic::Buy), 0) << "no burst has arrived yet";
    // Brings the flight to just past 1.05 s. The stretch before ended a little above 0.9 s, so the
    // arrival lies between the two checks.
    StepSeconds(0.15);
    EXPECT_EQ(Playing(DBMusic::Buy), 5) << "the five arrive together after 1 s";
    for (const auto& [list, x] : row) EXPECT_FALSE(list->front()->gameObject()->activeSelf());
    // Each kind the hub counts lands on the hub's own counter or button for it.
    IHubPanel* live = IHubPanel::Live();
    ASSERT_NE(live, nullptr);
    using K = ClassEnum::AwaredType;
    // The chest burst is left out here, as this table names the kinds that are checked against a
    // place in the hub.
    const std::pair<PurchasingShowPanel::List*, K> landings[] = {{&panel->goldlist, K::Gold},
                                                                 {&panel->Dialist, K::Diamond},
                                                                 {&panel->Weaponlist, K::Weapon},
                                                                 {&panel->Euqip_list, K::Equip}};
    for (const auto& [list, kind] : landings) {
        eng::Transform* target = live->GetAwaredRoot(kind);
        ASSERT_NE(target, nullptr);
        // The bursts are switched off by now, but a hidden object keeps its position, so the place
        // where it ended can still be read.
        const eng::Vec3 at = list->front()->transform().position(), want = target->position();
        EXPECT_NEAR(at.x, want.x, 1) << static_cast<int>(kind);
        EXPECT_NEAR(at.y, want.y, 1) << static_cast<int>(kind);
    }
    // Both counters are still 0: the effects belong after the arrival, not with it. The next 0.2 s
    // bring one of each.
    EXPECT_EQ(equip + gun, 0);
    StepSeconds(0.2);
    EXPECT_EQ(equip, 1);
    EXPECT_EQ(gun, 1);
    EXPECT_TRUE(panel);
    StepSeconds(0.25);
    EXPECT_FALSE(panel) << "the panel destroys itself at the end";
    EXPECT_EQ(UiMananger::Get()->GetUibasic(UIType::PurchasingShowPanel), nullptr);
}

TEST_F(Packs, APurchaseIsCelebratedWithTheFlyInInTheHubAndAfterTheCards) {
    // The crate row has no crates, equipment or guns, so its reveal consists of two cards, gold
    // and diamonds, and no second reveal follows.
    Rows({Row("dia.100", PurchasinType::Dia, 100), CrateRow("crate", 10, 0, 100, "", "")});
    // Looks the panel up anew on each call, because it comes and goes several times here and a
    // stored pointer would outlive it.
    auto shown = [] {
        return UiMananger::Get()->GetUibasic<PurchasingShowPanel>(UIType::PurchasingShowPanel);
    };
    auto popUp = [] { return UiMananger::Get()->PopUpShown(); };
    PurchaserManager::Buy("dia.100");
    Confirm();
    // The diamonds' own fly-in comes first; the celebration waits for it.
    ASSERT_TRUE(popUp());
    EXPECT_EQ(shown(), nullptr);
    // Waits for as many frames as the pop-up takes instead of a fixed time. The limit of 600 makes
    // a celebration that doesn't come a failed check rather than an endless loop.
    for (int i = 0; i < 600 && !shown(); ++i) Step();
    ASSERT_NE(shown(), nullptr) << "no cards to wait for";
    EXPECT_EQ(shown()->goldlist.size(), 1u);
    // Longer than the fly-in lasts, so the first celebration is gone and can't be mistaken for the
    // one after the crate pack.
    StepSeconds(1.6);
    ASSERT_EQ(shown(), nullptr);
    // A crate pack: its cards come first, the celebration once they have flown to the hub.
    PurchaserManager::Buy("crate");
    Confirm();
    CardPanel* reveal = UiMananger::Get()->GetUibasic<CardPanel>(UIType::CardShowPanel);
    ASSERT_TRUE(reveal && reveal->Revealing());
    StepSeconds(1);
    EXPECT_EQ(shown(), nullptr) << "not over the card reveal";
    // The cards are turned and given time before the reveal is closed, as a player would do. The
    // wait after closing lets them fly to the hub, which must be over before the celebration may
    // start.
    for (size_t i = 0; i < reveal->data.size(); ++i) reveal->Turn(i);
    StepSeconds(0.5);
    reveal->ClosePanel();
    StepSeconds(1.2);
    ASSERT_FALSE(reveal->Revealing());
    for (int i = 0; i < 600 && !shown(); ++i) Step();
    EXPECT_NE(shown(), nullptr);
}

// The grant and the celebration are separate: the purchase completes in the other scene with no
// fly-in there, and the celebration has to be remembered until the hub is back.
TEST_F(Packs, APurchaseThatCompletesDuringABattleIsCelebratedBackInTheHub) {
    Rows({Row("dia.100", PurchasinType::Dia, 100)});
    PurchaserManager::Buy("dia.100");
    world().LoadScene("LoadScene");  // the player has gone on to a battle meanwhile
    Step();
    Confirm();
    EXPECT_EQ(UiMananger::Get()->GetUibasic(UIType::PurchasingShowPanel), nullptr);
    world().LoadScene("StartScene");
    for (int i = 0; i < 600 && !UiMananger::Get()->GetUibasic(UIType::PurchasingShowPanel); ++i) Step();
    EXPECT_NE(UiMananger::Get()->GetUibasic(UIType::PurchasingShowPanel), nullptr);
}

// ---- the item tooltip ----

struct PlaceCase {
    const char* what;
    // The pointer's place, the card's width and the place expected for the card's middle, measured
    // from the middle of the screen.
    float px, width, x;
    friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.what; }
};
class TooltipPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(TooltipPlace, TheCardSitsBesideThePointerTowardsTheMiddle) {
    const PlaceCase& c = GetParam();
    // The height is the same for the whole table: the card sits 300 above the pointer, so 40 gives
    // 340.
    const eng::Vec2 at = InPurchasingiTemShow::Place({c.px, 40}, c.width);
    EXPECT_FLOAT_EQ(at.x, c.x);
    EXPECT_FLOAT_EQ(at.y, 340);
}

// The card's middle lies half a width from the pointer, on the side towards the screen's middle:
// from 100 with a width of 400 it goes to 100 - 200 = -100, and from -100 to 100. A pointer at
// exactly 0 is treated like one on the left, so its card goes to 200.
INSTANTIATE_TEST_SUITE_P(
    Table, TooltipPlace,
    ::testing::Values(PlaceCase{.what = "right of the middle", .px = 100, .width = 400, .x = -100},
                      PlaceCase{.what = "left of the middle", .px = -100, .width = 400, .x = 100},
                      PlaceCase{.what = "at the middle", .px = 0, .width = 400, .x = 200},
                      PlaceCase{.what = "far right", .px = 500, .width = 400, .x = 300},
                      PlaceCase{.what = "far left", .px = -500, .width = 400, .x = -300},
                      PlaceCase{.what = "too wide to fit", .px = 100, .width = 1000, .x = 500 - (540 - 400)},
                      PlaceCase{
                          .what = "too wide on the left", .px = -100, .width = 1000, .x = (540 - 400) - 500}),
    eng::test::NameCase());

// Places the store page and plays a finger on it. Down() and Up() form a pair: the point of the
// press is kept in at_, so the release happens at the same place and the tests can work out from
// it where the card belongs.
class Tooltip : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        page_ = Place<UIStorePanel>("Panels/UIStorePanel");
        ASSERT_NE(page_, nullptr);
    }
    void Down(const std::string& path) {
        // The layout is brought up to date first, or the centre of the part might be read from old
        // positions and the press could miss it.
        eng::EventSystem::current().UpdateLayouts();
        at_ = eng::RectLayout::ScreenRect(Part(path)->transform()).center();
        eng::Input::PointerDown(0, at_);
        Step();
    }
    void Up() {
        eng::Input::PointerUp(0, at_);
        Step();
    }
    UIStorePanel* page_ = nullptr;
    eng::Vec2 at_{0};
};

TEST_F(Tooltip, AHoldShowsTheChestCardAndAQuickPressShowsNothing) {
    Down("AdBox/SmallBox");
    StepSeconds(0.1);
    Up();
    // The waiting goes on well past 0.15 s after the release, so a timer that was merely left
    // running would bring up the card and fail the check.
    StepSeconds(0.3);
    EXPECT_FALSE(Shown("Detail")) << "released under 0.15 s";
    Down("BigBox/BigBox");
    StepSeconds(0.2);
    ASSERT_TRUE(Shown("Detail"));
    EXPECT_EQ(TextOf("Detail/Name"), Str(STR::BigBox));
    // A line that holds whatever the pity counter says: not the promise of a legendary gun.
    EXPECT_EQ(TextOf("Detail/Lv"), Str(STR::Open_Box));
    EXPECT_EQ(TextOf("Detail/Value"), "");
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Shown("Detail/StarGrid/Star" + std::to_string(i)));
    EXPECT_NE(Part("Detail/EquipIcon")->GetComponent<eng::Image>()->sprite, "");
    // Beside the finger, towards the middle, 300 above it, but never past the top.
    eng::Vec2 local{0};
    // The pointer is known in screen coordinates, while the card is placed in those of the page,
    // so the point is converted before Place() is asked.
    ASSERT_TRUE(eng::RectLayout::ScreenPointToLocalPoint(page_->transform(), at_, local));
    const eng::Vec2 expect = InPurchasingiTemShow::Place(local, 400);
    EXPECT_NEAR(Part("Detail")->transform().localPosition().x, expect.x, 0.01);
    const float top = eng::RectLayout::LocalRect(page_->transform()).max().y;
    const float half = eng::RectLayout::Size(Part("Detail")->transform()).y / 2;
    // Makes sure the case is the one meant: 300 above the finger would push the card over the top
    // edge. It is then held with its upper edge at the page's top, so its middle is half its
    // height below.
    ASSERT_GT(local.y + 300, top - half) << "the top row's card would leave the screen";
    EXPECT_NEAR(Part("Detail")->transform().localPosition().y, top - half, 0.01);
    Up();
    EXPECT_FALSE(Shown("Detail"));
}

TEST_F(Tooltip, AWeaponRowShowsItsStarsAndKeyTextWithItsTail) {
    // A reference into the shared table, so the changes take effect on the next press without
    // placing the page again. The later change of the level goes through it too.
    ItemData& row = Data::GetItemDatas().front();
    row.ItemName = "SmallBox";  // the picture under the finger now names a weapon row
    row.Type = "Weapon";
    row.Level = "3";
    row.Des = "Lv.7";
    // The part before the colon is the number of a text and the part after it is kept as it
    // stands, so the card shows the word for damage followed by "+5%".
    row.WeaponDes = std::to_string(static_cast<int>(STR::Damage)) + ":+5%";
    row.RGB = "255,128,0";
    Down("AdBox/SmallBox");
    StepSeconds(0.2);
    ASSERT_TRUE(Shown("Detail"));
    EXPECT_EQ(TextOf("Detail/Value"), Str(STR::Damage) + "+5%");
    EXPECT_EQ(TextOf("Detail/Lv"), "Lv.7");
    // Level 3 lights the stars 0, 1 and 2 and leaves 3 and 4 hidden.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown("Detail/StarGrid/Star" + std::to_string(i)), i < 3) << i;
    // The name takes the row's colour; the middle number, 128 of 255, is the green share, about
    // 0.502.
    EXPECT_NEAR(Part("Detail/Name")->GetComponent<eng::Text>()->color.g, 128 / 255.0f, 1e-6);
    Up();
    // A row that does not read shows no card.
    row.Level = "three";
    Down("AdBox/SmallBox");
    StepSeconds(0.2);
    EXPECT_FALSE(Shown("Detail"));
    Up();
}

}  // namespace
}  // namespace economy_test
