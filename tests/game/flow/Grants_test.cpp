/*
 * Calls the game manager's grant and helper methods directly on a booted hub and reads the results
 * from the live save, the recorded UI events, the tips and the log. SetUp boots first and then
 * adds listeners that append to one list, so a test can compare the whole sequence of events in
 * the order they were posted. Grants change the save at once, without a frame in between; tips and
 * button pulses run on time, so their tests step the world. The bag starts with its first four
 * cells taken, which the expected positions rely on.
 */
#include <memory>

#include "engine/core/Prefab.h"
#include "engine/core/TweenManager.h"
#include "game/core/EventManager.h"
#include "game/core/Resource.h"
#include "tests/game/flow/FlowFixture.h"

namespace flow {
namespace {

class Grants : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        // Boot comes before the listeners, so events posted during start-up aren't recorded and
        // events_ starts empty.
        Boot();
        // The key is captured by value because the loop variable is gone by the time an event
        // arrives. GoldAndDiamond is added apart from these since it carries a bool, which is
        // recorded with its name.
        for (auto key : {UIButtonEvent::ResetWeapon, UIButtonEvent::AddItem, UIButtonEvent::ShowShotAward})
            EventManager::AddEvent<>(key, nullptr,
                                     [this, key] { events_.push_back(UIButtonEventName(key)); });
        EventManager::AddEvent<bool>(UIButtonEvent::GoldAndDiamond, nullptr, [this](bool b) {
            events_.push_back(std::string("GoldAndDiamond:") + (b ? "true" : "false"));
        });
    }
    // A bag whose every cell holds an item of the highest tier, but for the given cells.
    void FullBag(std::vector<std::pair<int, int>> cells) {
        // The given pairs are cell index and item. Only the item is changed, so those cells keep
        // level 7, and a different level afterwards shows that a grant wrote there.
        save().GridList.assign(19, 24);
        save().GridLevelList.assign(19, 7);
        for (auto [index, id] : cells) save().GridList[static_cast<size_t>(index)] = id;
    }
    // Gives null for a gun that isn't owned. Look the gun up again after a grant and don't keep
    // the pointer, since a new gun changes the list it points into.
    const ClassEnum::WeaponData* Gun(int id) {
        for (const auto& w : save().weaponDatas)
            if (w.id == id) return &w;
        return nullptr;
    }
    std::vector<std::string> events_;
};

TEST_F(Grants, CardsGoIntoTheSaveByKind) {
    using AT = ClassEnum::AwaredType;
    // An owned gun only gains fragments.
    ASSERT_NE(Gun(13), nullptr);
    const int lv = Gun(13)->lv, count = Gun(13)->count;
    // A card is its count, kind and id, so this is three fragments of gun 13. The three flags are
    // whether to announce the grant, then whether it is a weapon and whether it is equipment.
    gm().AddGun({3, AT::Weapon, 13}, false, false, false);
    EXPECT_EQ(Gun(13)->lv, lv);
    EXPECT_EQ(Gun(13)->count, count + 3);
    // A new gun comes at level 1 with its table grade.
    ASSERT_EQ(Gun(5), nullptr);
    gm().AddGun({2, AT::Weapon, 5}, false, false, false);
    ASSERT_NE(Gun(5), nullptr);
    EXPECT_EQ(Gun(5)->lv, 1);
    EXPECT_EQ(Gun(5)->count, 2);
    EXPECT_EQ(Gun(5)->grade, Data::GetGunData(5)->Grade);
    // Equipment takes the first empty cell, its count as the level.
    gm().AddGun({4, AT::Equip, 6}, false, false, false);
    // A new bag holds items in cells 0 to 3, so index 4 is the first empty one. The card's count
    // of 4 becomes the level of a single item and not four items.
    EXPECT_EQ(save().GridList[4], 6);
    EXPECT_EQ(save().GridLevelList[4], 4);
    // Money goes straight into the save.
    const int gold = save().gold, diamond = save().diamond;
    gm().AddGun({100, AT::Gold, 0}, false, false, false);
    gm().AddGun({50, AT::Diamond, 0}, false, false, false);
    EXPECT_EQ(save().gold, gold + 100);
    EXPECT_EQ(save().diamond, diamond + 50);
    // Without isShow nothing is announced.
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(ShownTips().empty());
}

TEST_F(Grants, AFullBagReplacesTheLowestTierItemFoundFirst) {
    using AT = ClassEnum::AwaredType;
    // Item 2 (health, tier 1): item 1 comes first in tier order, so index 5 gives way.
    FullBag({{2, 5}, {5, 1}});
    // The search goes by item and not by cell: index 2 comes earlier in the bag but holds item 5,
    // so it is passed over for item 1 at index 5. The replaced cell takes the card's count, 9, as
    // its level.
    gm().AddGun({9, AT::Equip, 2}, false, false, false);
    EXPECT_EQ(save().GridList[5], 2);
    EXPECT_EQ(save().GridLevelList[5], 9);
    EXPECT_EQ(save().GridList[2], 5);
    // Nothing of a lower tier: the item is dropped.
    FullBag({{0, 6}});
    const auto before = save().GridList;
    gm().AddGun({1, AT::Equip, 2}, false, false, false);
    EXPECT_EQ(save().GridList, before);
    EXPECT_TRUE(log_.Contains("the bag is full; item 2 is dropped"));
}

TEST_F(Grants, AShownGrantAnnouncesItself) {
    using AT = ClassEnum::AwaredType;
    struct Case {
        const char* what;
        CardTypeData card;
        bool isweapon, isEquip, fullBag;
        std::vector<std::string> events;
        bool tip;
    };
    // The gold and diamond event comes first in each case, and ResetWeapon is added for a gun
    // only. With a full bag of top-tier items the item is dropped, yet AddItem is still posted and
    // the equipment mark still set; the tip is what tells the player.
    const Case cases[] = {
        {.what = "a gun",
         .card = {1, AT::Weapon, 13},
         .isweapon = true,
         .isEquip = false,
         .fullBag = false,
         .events = {"GoldAndDiamond:false", "ResetWeapon", "AddItem"},
         .tip = false},
        {.what = "an item",
         .card = {1, AT::Equip, 7},
         .isweapon = false,
         .isEquip = true,
         .fullBag = false,
         .events = {"GoldAndDiamond:false", "AddItem"},
         .tip = false},
        {.what = "an item into a full bag",
         .card = {1, AT::Equip, 7},
         .isweapon = false,
         .isEquip = true,
         .fullBag = true,
         .events = {"GoldAndDiamond:false", "AddItem"},
         .tip = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.fullBag) FullBag({});
        events_.clear();
        // An earlier case leaves this set, so it is cleared to make each case prove its own value.
        gm().ShowEquipRed = false;
        StepSeconds(1.2);  // earlier tips gone
        gm().AddGun(c.card, true, c.isweapon, c.isEquip);
        EXPECT_EQ(events_, c.events);
        EXPECT_EQ(gm().ShowEquipRed, c.isEquip);
        EXPECT_EQ(LastTip(), c.tip ? MyGame::GetStrLanguage(STR::EquipFull) : "");
    }
}

TEST_F(Grants, TaskValuesByExactKey) {
    save().CompleteLevelNum = 4;
    save().MergeEquip = 2;
    EXPECT_EQ(gm().GetTaskValue("LEVEL"), 4);
    EXPECT_EQ(gm().GetTaskValue("EQUIP"), 2);
    // Keys are matched with their case, and an unknown key gives 0 instead of failing, so a
    // misspelt key looks like a task with no progress.
    EXPECT_EQ(gm().GetTaskValue("level"), 0);
    EXPECT_EQ(gm().GetTaskValue("COINS"), 0);
}

TEST_F(Grants, KillStreaksPlayTheirSoundsAndHeroKillsPostTheAward) {
    gm().InstanceGameData();
    gm().gameType = ClassEnum::GameType::Start;
    const DBMusic streaks[] = {DBMusic::A3,  DBMusic::A5,  DBMusic::A7,  DBMusic::A9,
                               DBMusic::A11, DBMusic::A13, DBMusic::A15, DBMusic::A17};
    auto playing = [&] {
        std::vector<int> n;
        for (DBMusic id : streaks) n.push_back(Playing(id));
        return n;
    };
    // Which streak sound each kill started (none is -1).
    std::vector<int> started;
    for (int kill = 1; kill <= 18; ++kill) {
        const auto before = playing();
        // Every second kill passes true, which is what makes headCount 9 after 18 kills while
        // killCount takes them all.
        gm().SetHeadCount(kill % 2 == 0);
        const auto after = playing();
        int which = -1;
        // A sound from an earlier kill may still be playing, so what counts is one more live copy
        // than before and not whether it plays at all.
        for (size_t i = 0; i < after.size(); ++i)
            if (after[i] == before[i] + 1) which = static_cast<int>(i);
        started.push_back(which);
    }
    // Kills 3, 5, 7 and so on up to 17 start sounds 0 to 7 in turn; the kills between them, and
    // the 18th, start none.
    EXPECT_EQ(started, (std::vector<int>{-1, -1, 0, -1, 1, -1, 2, -1, 3, -1, 4, -1, 5, -1, 6, -1, 7, -1}));
    EXPECT_EQ(gm().headCount.killCount, 18);
    EXPECT_EQ(gm().headCount.headCount, 9);
    EXPECT_TRUE(events_.empty());
    gm().gameType = ClassEnum::GameType::Hero;
    gm().SetHeadCount(false);
    gm().SetHeadCount(false);
    // In the Hero type each kill posts the award, with no streak needed; in the Start type the 18
    // kills before posted nothing.
    EXPECT_EQ(events_, (std::vector<std::string>{"ShowShotAward", "ShowShotAward"}));
}

TEST_F(Grants, EquipmentBonusesAndTierColours) {
    // The two lists pair up by index, and a bonus is the table's Add times the level over 100:
    // item 2 at level 10 gives a tenth of its Add, item 22 at level 20 a fifth. The fourth slot
    // has a level but no item, and must add nothing.
    save().EquipList = {2, 22, 6, 0, 3};
    save().EquipLevelList = {10, 20, 40, 5, 0};
    gm().GetEquipInfo();
    // Health items and defence items only; the damage item is the arsenal's.
    EXPECT_FLOAT_EQ(gm().hpEquipAdd, Data::GetEquipData(2)->Add * 10 / 100);
    EXPECT_FLOAT_EQ(gm().dodgeEquipAdd, Data::GetEquipData(22)->Add * 20 / 100);
    struct Case {
        int jie;
        eng::Color color;
    };
    const GameMananger& m = gm();
    // Tier 1 is plain white, and so is 5, which has no colour of its own.
    for (const Case& c : {Case{1, {1, 1, 1, 1}}, Case{2, m.color_Green}, Case{3, m.color_Blue},
                          Case{4, m.color_Gold}, Case{5, {1, 1, 1, 1}}})
        EXPECT_EQ(m.IntJieGetColor(c.jie), c.color) << c.jie;
    // An item's index is one less than its id here, and an unknown id gives 0, the same answer as
    // for item 1, so a caller can't tell the two apart.
    EXPECT_EQ(m.GetIndex(1), 0);
    EXPECT_EQ(m.GetIndex(24), 23);
    EXPECT_EQ(m.GetIndex(99), 0);
    EXPECT_TRUE(m.GetIsReset(2, 1));
    EXPECT_FALSE(m.GetIsReset(1, 2));
    EXPECT_FALSE(m.GetIsReset(5, 1));  // the same tier
}

TEST_F(Grants, ButtonPulseLocksEveryButtonForATenthOfAGameSecond) {
    eng::GameObject* a = eng::GameObject::Create("A");
    eng::GameObject* b = eng::GameObject::Create("B");
    gm().ItemDoScale(a);
    EXPECT_FALSE(gm().CanClick);
    Step(3);  // 0.05 s: pressed in
    EXPECT_NEAR(a->transform().localScale().x, 0.8f, 0.05f);
    gm().ItemDoScale(b);  // within the lock: ignored
    // Eight frames have now passed since the first press, about 0.13 s, so the tenth of a second
    // is over. The second button was never queued: it is at full size and has no tween.
    Step(5);
    EXPECT_TRUE(gm().CanClick);
    EXPECT_FLOAT_EQ(a->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(b->transform().localScale().x, 1);
    EXPECT_FALSE(eng::Tweens::IsTweening(b));
    // The lock runs on game time: a paused game keeps it closed.
    gm().ItemDoScale(b);
    eng::Time::SetTimeScale(0);
    StepSeconds(1);
    EXPECT_FALSE(gm().CanClick);
    eng::Time::SetTimeScale(1);
    // Seven frames are about 0.117 s, just over the lock, and none of it was used up while the
    // time scale was 0.
    Step(7);
    EXPECT_TRUE(gm().CanClick);
}

TEST_F(Grants, ClearBoxEmptiesTheSlotsOfThatIndex) {
    // Slots are matched by their last value, the index, and not by their place or Id. Two of them
    // share 100 and both are blanked, but they stay in the list, so the slot with 200 keeps its
    // position.
    save().boxDatas = {{3, 10, 5, "x", 100}, {2, 20, 0, "y", 200}, {1, 5, 1, "z", 100}};
    gm().ClearBox(100);
    EXPECT_EQ(save().boxDatas[0].Id, 0);
    EXPECT_EQ(save().boxDatas[0].nowTime, "");
    EXPECT_EQ(save().boxDatas[2].Id, 0);
    EXPECT_EQ(save().boxDatas[1].Id, 2);
    EXPECT_EQ(save().boxDatas[1].index, 200);
}

TEST_F(Grants, ShotEffectFollowsTheEquippedEffectAndFallsBackToTheDefault) {
    // Builds a prefab in memory with one child, so the test needs no content files and can see
    // whether a scale reaches below the root.
    auto spec = [](const char* name) {
        return eng::Prefab{name, std::make_shared<eng::Json>(eng::Json{
                                     {"name", name}, {"children", eng::Json::array({{{"name", "Spark"}}})}})};
    };
    Resource* registry = Resource::Get();
    ASSERT_NE(registry, nullptr);
    registry->bulletParsystem = spec("DefaultHit");
    registry->ShotEffects.emplace_back(3, spec("FireHit"));
    struct Case {
        int index;
        const char* name;
        float scale;
    };
    // Only index 3 is registered, and its effect is shrunk to 0.3. Both 0 and the unknown 7 give
    // the default at full size, but 7 is also logged.
    for (const Case& c : {Case{0, "DefaultHit", 1}, Case{3, "FireHit", 0.3f}, Case{7, "DefaultHit", 1}}) {
        save().ParticleIndex = c.index;
        eng::GameObject* effect = gm().GetShotEffects();
        ASSERT_NE(effect, nullptr) << c.index;
        EXPECT_EQ(effect->name, c.name);
        EXPECT_FLOAT_EQ(effect->transform().localScale().x, c.scale) << c.index;
        // The child's own local scale is checked: scaling only the root would leave it at 1, so
        // 0.3 here means the scale was set on the child as well.
        EXPECT_FLOAT_EQ(effect->transform().Find("Spark")->localScale().y, c.scale) << c.index;
    }
    EXPECT_TRUE(log_.Contains("未包含此特效====》 7"));
}

}  // namespace
}  // namespace flow
