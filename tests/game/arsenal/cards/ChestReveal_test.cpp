/*
 * Drives the card reveal from end to end in a booted hub. Opening a chest or airdrop grants its
 * cards to the save at once; the panel then deals them, lets taps turn them and flies them to the
 * hub, while a chest that arrives meanwhile waits in its queue. Tests follow the order Deal,
 * TurnAll, Collect, and use StepSeconds to let each animation run. Totals taken before and after
 * are compared with the sum of the drawn cards, which shows lost or doubled grants. The NewItem
 * tests at the end cover the panel that hands over a gun or a gun effect.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/ui/RectLayout.h"
#include "game/arsenal/CardPanel.h"
#include "game/arsenal/UiNewEquip.h"
#include "game/core/EventManager.h"
#include "game/core/services/CoreServices.h"
#include "tests/hub/HubFixture.h"

namespace {

using Kind = ClassEnum::AwaredType;

// The real hub with the card reveal opened as every chest opener does.
class ChestReveal : public hub::HubFixture {
protected:
    void SetUp() override {
        hub::HubFixture::SetUp();
        BootToHub();
        // Seeding after the boot keeps random numbers used while booting from shifting the cards
        // drawn.
        eng::Random::Seed(11);
    }
    // Tests that expect no reveal check this result for null before using it.
    CardPanel* Panel() { return ui().GetUibasic<CardPanel>(ClassEnum::UIType::CardShowPanel); }
    // What the save holds of each kind, to compare with the cards drawn.
    struct Totals {
        int gold = 0, diamond = 0, fragments = 0, items = 0;
    };
    Totals Now() {
        Totals t{save().gold, save().diamond, 0, 0};
        // Summed over every owned gun, so a test need not know which gun a card belongs to.
        for (const auto& w : save().weaponDatas) t.fragments += w.count;
        // A cell holding 0 is empty.
        for (int cell : save().GridList) t.items += cell != 0;
        return t;
    }
    static Totals Of(const std::vector<CardTypeData>& cards) {
        Totals t;
        for (const CardTypeData& c : cards) {
            if (c.awaredType == Kind::Gold) t.gold += c.count;
            if (c.awaredType == Kind::Diamond) t.diamond += c.count;
            if (c.awaredType == Kind::Weapon) t.fragments += c.count;
            // An item card takes one bag cell whatever its count says, since count can be a level:
            // an airdrop item of level 5 is still one item.
            if (c.awaredType == Kind::Equip) t.items += 1;
        }
        return t;
    }
    // Allows a tenth of a second per card plus some slack, so 8 cards get 1.3 seconds.
    void Deal(size_t n) { StepSeconds(0.1 * static_cast<double>(n + 2) + 0.3); }
    // Taps every dealt card where the screen shows it.
    void TurnAll(CardPanel& p) {
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        for (size_t k = 0; k < p.data.size(); ++k) {
            SCOPED_TRACE("card " + std::to_string(k));
            ASSERT_TRUE(Tap(p.cardDatas[k].bg->gameObject()));
            StepSeconds(0.25);
            EXPECT_TRUE(p.cardDatas[k].isopencard);
        }
    }
    void Collect(CardPanel& p) { ASSERT_TRUE(Tap(p.CloseBtn->gameObject())); }
    // Counts matches rather than looking for one, so a tip repeated for each card is noticed.
    int CountTips(const std::string& text) const {
        int n = 0;
        for (eng::GameObject* t : ShownTips()) n += TipText(t) == text;
        return n;
    }
};

TEST_F(ChestReveal, CardsAreDealtFourToARowTurnedAndCollectedIntoTheHub) {
    const Totals before = Now();
    ASSERT_TRUE(IChestReveal::OpenParadrop(2));  // 6..8 cards: two rows
    CardPanel* p = Panel();
    ASSERT_NE(p, nullptr);
    const size_t n = p->data.size();
    ASSERT_GE(n, 6u);
    // The items are compared before any tap, so the reveal is only a show of what the save already
    // holds.
    EXPECT_EQ(Now().items - before.items, Of(p->data).items) << "granted as they are drawn";
    Deal(n);
    eng::EventSystem::current().UpdateLayouts();  // the places must hold through a layout pass
    const eng::Vec2 gap = p->gridLayout->spacing;
    // Cards fill rows from left to right and rows go downwards. Card 5 is in column 1 of row 1, so
    // it lies one step right of Tx and one step below Ty.
    for (size_t k = 0; k < n; ++k) {
        SCOPED_TRACE("card " + std::to_string(k));
        const eng::Transform& t = p->cardDatas[k].obj->transform();
        EXPECT_FLOAT_EQ(t.localPosition().x, p->Tx + (gap.x + p->width) * static_cast<float>(k % 4));
        EXPECT_FLOAT_EQ(t.localPosition().y, p->Ty - (gap.y + p->higth) * static_cast<float>(k / 4));
        EXPECT_FLOAT_EQ(t.localScale().x, 1);
        EXPECT_TRUE(p->cardDatas[k].mask->activeSelf());
    }
    TurnAll(*p);
    for (size_t k = 0; k < n; ++k) EXPECT_FALSE(p->cardDatas[k].mask->activeSelf());
    // If this extra tap were counted as a turn, count would read n + 1 below.
    ASSERT_TRUE(Tap(p->cardDatas[0].bg->gameObject()));  // a turned card stays turned
    EXPECT_EQ(p->count, static_cast<int>(n));
    ASSERT_TRUE(p->CloseBtn->gameObject()->activeSelf());
    Collect(*p);
    StepSeconds(0.2 + 0.5 + 0.05);
    // Mid-flight each card heads for its kind's place in the hub.
    StepSeconds(0.2);
    // By now 0.95 seconds have passed since the tap. The panel is already hidden, but its card
    // objects keep the positions they flew to and can still be measured.
    EXPECT_FALSE(p->gameObject()->activeSelf());
    const Totals after = Now();
    EXPECT_EQ(after.items - before.items, Of(p->data).items);
    for (size_t k = 0; k < n; ++k) {
        // An airdrop deals items only, so one target serves all its cards.
        eng::Transform* root = hub()->GetAwaredRoot(Kind::Equip);
        ASSERT_NE(root, nullptr);
        const eng::Vec3 at = p->cardDatas[k].obj->transform().position();
        EXPECT_NEAR(at.x, root->position().x, 0.5f);
        EXPECT_NEAR(at.y, root->position().y, 0.5f);
    }
    StepSeconds(3);  // nothing is granted twice
    EXPECT_EQ(Now().items, after.items);
}

TEST_F(ChestReveal, EveryCardIsGrantedOnceAsItIsDrawnAndASecondChestWaitsItsTurn) {
    const Totals before = Now();
    ASSERT_TRUE(IChestReveal::OpenChest(3, 1));
    CardPanel* p = Panel();
    // A copy is needed, because the panel's data is replaced when the second chest comes up.
    const std::vector<CardTypeData> first = p->data;
    EXPECT_EQ(save().OpenBoxTime, 1);
    EXPECT_EQ(Now().gold - before.gold, Of(first).gold) << "in the save before a card is turned";
    EXPECT_EQ(Now().diamond - before.diamond, Of(first).diamond);
    // The store can send a second chest while the first is on screen.
    ASSERT_TRUE(IChestReveal::OpenChest(1, 2));
    // The waiting chest must not touch data yet, or the cards on screen would no longer match it.
    EXPECT_EQ(p->data, first);
    EXPECT_EQ(p->Waiting(), 1u);
    Deal(first.size());
    TurnAll(*p);
    StepSeconds(2.0 + 0.9);  // no collect tap: the wait starts the flight
    ASSERT_TRUE(p->Revealing()) << "the second chest follows at once";
    EXPECT_TRUE(p->gameObject()->activeSelf());
    const std::vector<CardTypeData> second = p->data;
    for (const CardTypeData& c : second) EXPECT_EQ(c.count % 2, 0) << "rate 2";
    // Both openings are counted, each chest once.
    EXPECT_EQ(save().OpenBoxTime, 2);
    Deal(second.size());
    TurnAll(*p);
    Collect(*p);
    StepSeconds(1.5);
    StepSeconds(2.5);  // the wait that was killed by the tap does not fly again
    EXPECT_FALSE(p->Revealing());
    EXPECT_FALSE(ui().GetUibasic(ClassEnum::UIType::CardShowPanel)->gameObject()->activeSelf() &&
                 p->Revealing());

    // Both chests are summed against a single difference in the save, so a card lost or granted
    // twice in either one shows up.
    std::vector<CardTypeData> all = first;
    all.insert(all.end(), second.begin(), second.end());
    const Totals want = Of(all), now = Now();
    EXPECT_EQ(now.gold - before.gold, want.gold);
    EXPECT_EQ(now.diamond - before.diamond, want.diamond);
    EXPECT_EQ(now.fragments - before.fragments, want.fragments);
    EXPECT_EQ(now.items - before.items, want.items);
}

TEST_F(ChestReveal, AChestThatWaitsIsShownOnlyOnceTheNewGunsPopUpHasClosed) {
    // Gun 16 is removed from the save first, so that granting its card reports it in newGun and
    // the reveal ends in the pop-up.
    std::erase_if(save().weaponDatas, [](const ClassEnum::WeaponData& w) { return w.id == 16; });
    GrantedChest gun = CoreServices::Arsenal().GrantCards({{1, Kind::Weapon, 16}});
    ASSERT_EQ(gun.newGun, 16);
    // The grant is moved into the reveal here, which is why newGun is read before this line.
    ASSERT_TRUE(IChestReveal::Reveal(std::move(gun)));
    ASSERT_TRUE(IChestReveal::OpenChest(1, 1));  // a second chest, granted, waiting its turn
    CardPanel* p = Panel();
    ASSERT_EQ(p->Waiting(), 1u);
    Deal(1);
    TurnAll(*p);
    Collect(*p);
    StepSeconds(1);
    auto* award = ui().GetUibasic<UiNewEquip>(ClassEnum::UIType::UiNewEquip);
    ASSERT_NE(award, nullptr);
    ASSERT_TRUE(award->gameObject()->activeInHierarchy()) << "the new gun is announced";
    // The first chest is finished and the second still queued, yet the panel stays hidden for as
    // long as the pop-up is open.
    EXPECT_FALSE(p->gameObject()->activeSelf()) << "the next chest does not cover it";
    EXPECT_EQ(p->Waiting(), 1u);
    // Closing the pop-up is what lets the queue move on, and a single step is enough for the next
    // chest to appear.
    award->Close();
    Step();
    EXPECT_TRUE(p->gameObject()->activeSelf()) << "then the next chest";
    EXPECT_EQ(p->Waiting(), 0u);
}

TEST_F(ChestReveal, AFullBagKeepsItsItemsAndSaysSoOnce) {
    // The item and its level sit at the same index of two lists, so both are filled to leave no
    // free cell.
    for (size_t i = 0; i < save().GridList.size(); ++i) {
        save().GridList[i] = 1;
        save().GridLevelList[i] = 1;
    }
    const std::vector<int> bag = save().GridList;
    ASSERT_TRUE(IChestReveal::OpenParadrop(2));
    CardPanel* p = Panel();
    Deal(p->data.size());
    TurnAll(*p);
    Collect(*p);
    StepSeconds(0.85);
    EXPECT_EQ(save().GridList, bag) << "first-tier cards replace nothing of the same tier";
    // Six to eight items find no room, but the player is told once, not once per card.
    EXPECT_EQ(CountTips(MyGame::GetStrLanguage(STR::EquipFull)), 1);
    EXPECT_TRUE(log_.Contains("the bag is full"));
}

TEST_F(ChestReveal, AChestWithoutARowGrantsAndOpensNothing) {
    // An unknown row must fail before anything is counted or shown, so OpenBoxTime stays at 0 and
    // no panel opens.
    EXPECT_FALSE(IChestReveal::OpenChest(99, 1));
    CardPanel* p = Panel();
    EXPECT_FALSE(p && p->Revealing());
    EXPECT_FALSE(p && p->gameObject()->activeSelf());
    EXPECT_EQ(save().OpenBoxTime, 0);
    EXPECT_TRUE(log_.Contains("no chest row 99"));
}

TEST_F(ChestReveal, TheCardFacesShowTheirKindsAndAFirstHintAtLevelThree) {
    // The hint needs isShowBox to be false at the start. Showing it sets the flag, which is
    // checked after the chest is opened.
    save().wave = 3;
    save().isShowBox = false;
    ASSERT_TRUE(IChestReveal::OpenChest(3, 1));
    CardPanel* p = Panel();
    EXPECT_TRUE(p->_text_con->activeSelf());
    EXPECT_EQ(p->_text->text, MyGame::GetStrLanguage(STR::OpenClick));
    EXPECT_TRUE(save().isShowBox);
    for (size_t k = 0; k < p->data.size(); ++k) {
        const CardTypeData& c = p->data[k];
        const CardPanel::CardData& d = p->cardDatas[k];
        SCOPED_TRACE(k);
        EXPECT_EQ(d.fragment->activeSelf(), c.awaredType == Kind::Weapon);
        const std::string count = std::to_string(c.count);
        // A gun card puts two spaces before its number, so 5 fragments read as "  5", while other
        // kinds show the bare number.
        EXPECT_EQ(d.count->text, c.awaredType == Kind::Weapon ? "  " + count : count);
        if (c.awaredType == Kind::Gold) {
            EXPECT_EQ(d.name->text, MyGame::GetStrLanguage(STR::COIN));
        }
        if (c.awaredType == Kind::Diamond) {
            EXPECT_EQ(d.name->text, MyGame::GetStrLanguage(STR::DIAMONDS));
        }
    }
    MyGame::Language = "CH";
    // A name without a translation comes back unchanged, as Dodge5 does even under CH.
    EXPECT_EQ(CardPanel::CardData::ParseEquipName("Dodge3"), "军靴");
    EXPECT_EQ(CardPanel::CardData::ParseEquipName("Dodge5"), "Dodge5");
    MyGame::Language = "EN";
    EXPECT_EQ(CardPanel::CardData::ParseEquipName("Dodge3"), "Dodge3");
}

TEST_F(ChestReveal, AnAirdropCountsAsAnOpenedChest) {
    const int before = save().OpenBoxTime;
    ASSERT_TRUE(IChestReveal::OpenParadrop(2));
    // The airdrop adds one opening however many cards it holds.
    EXPECT_EQ(save().OpenBoxTime, before + 1);
}

// Every kind of card keeps its picture inside the card, the wide gun pictures at their shape.
TEST_F(ChestReveal, EachKindOfCardKeepsItsPictureInsideTheCard) {
    ASSERT_TRUE(IChestReveal::OpenChest(3, 1));
    CardPanel* p = Panel();
    ASSERT_NE(p, nullptr);
    // The cards are dealt first, so the pictures are measured on a card at its full size and
    // place.
    Deal(p->data.size());
    struct Case {
        const char* what;
        CardTypeData card;
    };
    const Case cases[] = {{"a gun", {.count = 5, .awaredType = Kind::Weapon, .id = 3}},
                          {"an item", {.count = 1, .awaredType = Kind::Equip, .id = 1}},
                          {"gold", {.count = 100, .awaredType = Kind::Gold, .id = 0}},
                          {"diamonds", {.count = 10, .awaredType = Kind::Diamond, .id = 0}}};
    // One card face is filled again for each kind in turn. Whatever size the wide gun picture set
    // must not push the pictures that follow outside the card.
    CardPanel::CardData& d = p->cardDatas.at(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d.Info(c.card);
        // Info may change the picture's size, so a layout pass has to run before the screen
        // rectangles are read.
        eng::EventSystem::current().UpdateLayouts();
        const eng::Rect card = eng::RectLayout::ScreenRect(d.bg->transform());
        const eng::Rect icon = eng::RectLayout::ScreenRect(d.icon->transform());
        EXPECT_GE(icon.x, card.x - 0.5f);
        EXPECT_LE(icon.x + icon.width, card.x + card.width + 0.5f);
        EXPECT_GE(icon.y, card.y - 0.5f);
        EXPECT_LE(icon.y + icon.height, card.y + card.height + 0.5f);
        if (c.card.awaredType == Kind::Weapon) {
            EXPECT_NEAR(icon.width, 2 * icon.height, 1) << "a gun picture is twice as wide as high";
        }
    }
}

// ---------------------------------------------------------------- the new-item panel

class NewItem : public ChestReveal {
protected:
    // The check is an EXPECT because this helper returns a value, and a gtest ASSERT works only in
    // functions returning void.
    UiNewEquip* Show(int id, ClassEnum::TxAwaredType t) {
        EXPECT_TRUE(INewItemPanel::Show(id, t));
        return ui().GetUibasic<UiNewEquip>(ClassEnum::UIType::UiNewEquip);
    }
    // The pointer leads into weaponDatas and may dangle once a gun is added, so look it up again
    // after each Show.
    const ClassEnum::WeaponData* Owned(int id) {
        for (const auto& w : save().weaponDatas)
            if (w.id == id) return &w;
        return nullptr;
    }
};

TEST_F(NewItem, AGunIsAddedAtLevelOneOnlyWhenNotOwnedAndTheButtonTakesItInHand) {
    // Gun 2 is owned at level 3 with 7 fragments, and being shown again must leave both numbers
    // alone. Gun 11 is not owned and must enter at level 1 with none.
    save().weaponDatas.emplace_back(2, 3, 3);
    save().weaponDatas.back().count = 7;
    struct Case {
        int gun;
        int lv, count;
    };
    UiNewEquip* panel = nullptr;
    // Gun 2 comes last on purpose: the button tapped after the loop must put 2 in hand, not 11.
    for (const Case c : {Case{11, 1, 0}, Case{2, 3, 7}}) {
        SCOPED_TRACE(c.gun);
        panel = Show(c.gun, ClassEnum::TxAwaredType::Gun);
        ASSERT_NE(panel, nullptr);
        const auto* w = Owned(c.gun);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->lv, c.lv);
        EXPECT_EQ(w->count, c.count);
        EXPECT_EQ(w->grade, Data::GetGunData(c.gun)->Grade);
        EXPECT_EQ(panel->_caption->text, MyGame::GetStrLanguage(STR::new_Weapon));
        // Gives the icon time to finish growing before its final scale is read.
        StepSeconds(0.8);
        EXPECT_NEAR(panel->_icon->transform().localScale().x, 1.7f, 1e-4);
    }
    int rebuilt = 0;
    // Counts the event, since taking the gun in hand must ask for the weapon to be rebuilt exactly
    // once.
    EventManager::AddEvent<>(UIButtonEvent::ResetWeapon, &gm(), [&] { ++rebuilt; });
    ASSERT_TRUE(Tap(panel->_getbutton->gameObject()));
    EXPECT_EQ(save().HandA, 2);
    EXPECT_EQ(rebuilt, 1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(LastTip(), MyGame::GetStrLanguage(STR::Equipped));
}

TEST_F(NewItem, EffectSixteenPadsBothListsAndTheButtonOnlyEquipsTheEffect) {
    // Effect 16 lives at index 15, past the end of a list of five, so both lists must be
    // lengthened before it can be unlocked.
    save().ParticleUnlock.assign(5, 0);
    save().ParticleNowTarget.assign(5, 0);
    // Remembered to show that equipping an effect leaves the gun in hand as it was.
    const int hand = save().HandA;
    UiNewEquip* panel = Show(16, ClassEnum::TxAwaredType::GunFire);
    EXPECT_EQ(save().ParticleUnlock.size(), 23u);
    EXPECT_EQ(save().ParticleNowTarget.size(), 23u);
    EXPECT_EQ(save().ParticleUnlock[15], 1);
    EXPECT_EQ(panel->_icon->sprite, panel->_SinFire);
    EXPECT_EQ(panel->_caption->text, MyGame::GetStrLanguage(STR::new_GunEffect));
    // The name line shows the effect's power, so a Power of 20 would read " + 20 % ".
    EXPECT_EQ(panel->_name->text, " + " + std::to_string(Data::GetParticleData(16)->Power) + " % ");
    StepSeconds(0.8);
    EXPECT_NEAR(panel->_icon->transform().localScale().x, 1.64f, 1e-4);
    ASSERT_TRUE(Tap(panel->_getbutton->gameObject()));
    EXPECT_EQ(save().ParticleIndex, 16);
    EXPECT_EQ(save().HandA, hand);
}

}  // namespace
