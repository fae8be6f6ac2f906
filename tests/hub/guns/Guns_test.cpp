/*
 * Tests the gun rules first as plain functions on save data: the price of a level, the reason for
 * a refusal, the sort order, the lines of the detail card and the sway of the corner model. The
 * later tests boot the hub and follow the same guns through its views: the gun card that reacts to
 * broadcasts, list items upgraded through the hub, the effect on a selected object and the corner
 * model. Where the guns matter from the start, the save is seeded before the boot. Results are
 * read from texts, the save and the recorded attribution events.
 */
#include <ostream>

#include "game/core/EventManager.h"
#include "game/core/ResourceMananger.h"
#include "game/hub/EquipCompnent.h"
#include "game/hub/HubRules.h"
#include "game/hub/WeaponShowObj.h"
#include "tests/hub/HubFixture.h"
#include "tests/support/CaseName.h"

namespace hub {
namespace {

using Refusal = HubRules::GunUpgradeRefusal;

// The state before the upgrade, the expected answer and the state after it. In a refused row the
// three values after equal those before, since a refusal must not take part of the price.
struct UpgradeCase {
    const char* what;
    int lv, fragments, gold;
    Refusal why;
    // Compared just for refusals, so the value given in a successful row has no effect.
    STR tip;
    int lvAfter, fragmentsAfter, goldAfter;
    friend void PrintTo(const UpgradeCase& c, std::ostream* os) { *os << c.what; }
};
class GunUpgrade : public ::testing::TestWithParam<UpgradeCase> {};

TEST_P(GunUpgrade, ALevelCostsGoldAndFragmentsUpToTheCap) {
    const UpgradeCase& c = GetParam();
    PlayerInfo p;
    p.gold = c.gold;
    // Starts above 0, so the test can tell adding to the value from overwriting it.
    p.fighting = 7;
    // The arguments are id, level and grade; the fragments held are set separately through count.
    ClassEnum::WeaponData w(3, c.lv, 2);
    w.count = c.fragments;
    EXPECT_EQ(HubRules::UpgradeGun(p, w), c.why);
    EXPECT_EQ(w.lv, c.lvAfter);
    EXPECT_EQ(w.count, c.fragmentsAfter);
    EXPECT_EQ(p.gold, c.goldAfter);
    // fighting rises by the gold spent: an upgrade for 200 takes 7 to 207, and a refusal leaves it
    // at 7.
    EXPECT_EQ(p.fighting, 7 + (c.gold - c.goldAfter));
    if (c.why != Refusal::None) {
        EXPECT_EQ(HubRules::RefusalTip(c.why), c.tip);
    }
}
// The rows fit a price of 100 * (lv + 1) gold: 200 at level 1 and 5100 at level 50. They also fix
// the order of the checks. The cap comes first, so level 51 with 10 gold answers LevelMax; gold
// comes before fragments, so 199 gold with no fragments answers Gold. Level 50 may still rise,
// which makes 51 the highest level. Amounts that match the price exactly are enough and leave 0.
INSTANTIATE_TEST_SUITE_P(Levels, GunUpgrade,
                         ::testing::Values(UpgradeCase{.what = "three fragments of four",
                                                       .lv = 1,
                                                       .fragments = 3,
                                                       .gold = 900,
                                                       .why = Refusal::Fragments,
                                                       .tip = STR::Tip_NoGunChip,
                                                       .lvAfter = 1,
                                                       .fragmentsAfter = 3,
                                                       .goldAfter = 900},
                                           UpgradeCase{.what = "exactly enough",
                                                       .lv = 1,
                                                       .fragments = 4,
                                                       .gold = 200,
                                                       .why = Refusal::None,
                                                       .tip = STR::Tip_NoGunChip,
                                                       .lvAfter = 2,
                                                       .fragmentsAfter = 0,
                                                       .goldAfter = 0},
                                           UpgradeCase{.what = "gold short first",
                                                       .lv = 1,
                                                       .fragments = 0,
                                                       .gold = 199,
                                                       .why = Refusal::Gold,
                                                       .tip = STR::Tip_MoneyNotEnough,
                                                       .lvAfter = 1,
                                                       .fragmentsAfter = 0,
                                                       .goldAfter = 199},
                                           UpgradeCase{.what = "level fifty still rises",
                                                       .lv = 50,
                                                       .fragments = 5,
                                                       .gold = 5100,
                                                       .why = Refusal::None,
                                                       .tip = STR::Tip_NoGunChip,
                                                       .lvAfter = 51,
                                                       .fragmentsAfter = 0,
                                                       .goldAfter = 0},
                                           // The cap says so instead of asking for fragments the player has.
                                           UpgradeCase{.what = "the cap at fifty one",
                                                       .lv = 51,
                                                       .fragments = 9,
                                                       .gold = 9000,
                                                       .why = Refusal::LevelMax,
                                                       .tip = STR::Tip_LevelMax,
                                                       .lvAfter = 51,
                                                       .fragmentsAfter = 9,
                                                       .goldAfter = 9000},
                                           UpgradeCase{.what = "the cap at fifty one without gold",
                                                       .lv = 51,
                                                       .fragments = 9,
                                                       .gold = 10,
                                                       .why = Refusal::LevelMax,
                                                       .tip = STR::Tip_LevelMax,
                                                       .lvAfter = 51,
                                                       .fragmentsAfter = 9,
                                                       .goldAfter = 10},
                                           UpgradeCase{.what = "a first level needs one fragment",
                                                       .lv = 0,
                                                       .fragments = 1,
                                                       .gold = 100,
                                                       .why = Refusal::None,
                                                       .tip = STR::Tip_NoGunChip,
                                                       .lvAfter = 1,
                                                       .fragmentsAfter = 0,
                                                       .goldAfter = 0}),
                         eng::test::NameCase());

TEST(GunRules, FragmentsPerLevelAndTheSortByGradeThenLevel) {
    // The argument is the level to be reached, while UpgradeCost below takes the present level.
    // Going from level 1 to 2 thus needs GetUpDebris(2) = 4 fragments and UpgradeCost(1) = 200
    // gold, as in the table above. The number settles at 5 from level 3 on, and 0 gives 4.
    EXPECT_EQ(HubRules::GetUpDebris(0), 4);
    EXPECT_EQ(HubRules::GetUpDebris(1), 1);
    EXPECT_EQ(HubRules::GetUpDebris(2), 4);
    EXPECT_EQ(HubRules::GetUpDebris(3), 5);
    EXPECT_EQ(HubRules::GetUpDebris(40), 5);
    EXPECT_EQ(HubRules::UpgradeCost(0), 100);
    EXPECT_EQ(HubRules::UpgradeCost(49), 5000);
    // The fields are id, level and grade. Gun 5 comes first for its grade 4 despite level 1, then
    // the guns of grade 2 by falling level, and gun 2 comes last for its grade 1 despite level 9.
    // Guns 1 and 3 tie on both and keep the order of their ids.
    std::vector<ClassEnum::WeaponData> guns = {{1, 5, 2}, {2, 9, 1}, {3, 5, 2}, {4, 7, 2}, {5, 1, 4}};
    HubRules::SortGuns(guns);
    std::vector<int> ids;
    for (const auto& g : guns) ids.push_back(g.id);
    EXPECT_EQ(ids, (std::vector<int>{5, 4, 1, 3, 2}));
    // Guns equal in grade and level go by id, whatever order the save held them in.
    guns = {{9, 5, 2}, {3, 5, 2}, {7, 5, 2}, {2, 6, 2}};
    HubRules::SortGuns(guns);
    ids.clear();
    for (const auto& g : guns) ids.push_back(g.id);
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 7, 9}));
}

TEST(GunViews, TheDetailCardLinesShowTheFigureAndItsGain) {
    EXPECT_EQ(ClassEnum::WeaponShowObj::DamageLine(120, 1),
              "<color=#FFFFFF>120</color> +<color=#00FF00>20</color>");
    // The figure is the base plus 20 for each level after the first, 77.5 + 20 * (2 - 1) = 97.5,
    // followed by the gain of the next level. At level 1 above, the base stands alone.
    EXPECT_EQ(ClassEnum::WeaponShowObj::DamageLine(77.5f, 2),
              "<color=#FFFFFF>97.5</color> +<color=#00FF00>20</color>");
    EXPECT_EQ(ClassEnum::WeaponShowObj::BulletLine(30),
              "<color=#FFFFFF>30</color> +<color=#00FF00>0</color>");
}

// The corner model sways about its upright axis: up to 30 degrees, back through 0 to −30, and so on.
TEST(GunModelSway, TheStepTurnsAtThirtyDegreesEitherWay) {
    // Takes the angle and the present step and gives the step to use next. A turn sets the size to
    // 0.05 whatever it was before, so 0.03 at 30.02 becomes -0.05. Angles are read around zero:
    // 330 counts as -30 and 390.5 as 30.5. A step that already leads back is kept, as at 150 with
    // -0.05; otherwise a model outside the range would flip direction from frame to frame.
    struct Case {
        float y, step, next;
    };
    for (const Case& c :
         {Case{0, 0.03f, 0.03f}, Case{29.99f, 0.03f, 0.03f}, Case{30.02f, 0.03f, -0.05f},
          Case{150, -0.05f, -0.05f}, Case{-0.04f, -0.05f, -0.05f}, Case{-30.01f, -0.05f, 0.05f},
          Case{330, -0.05f, 0.05f}, Case{390.5f, 0.05f, -0.05f}}) {
        SCOPED_TRACE(c.y);
        EXPECT_FLOAT_EQ(HubBase::SwayStep(c.y, c.step), c.next);
    }
}

// The gun card and the list item on the booted hub.
class GunCard : public HubFixture {};

TEST_F(GunCard, TheCardShowsTheGunInHandAndFollowsKeys78And38) {
    // The guns are seeded out of order so that the sorting at the end shows: 16 leads with grade
    // 4, and 14 goes before 13 by its level, as their grades are equal.
    SeedSave([](PlayerInfo& p) {
        p.HandA = 14;
        p.weaponDatas = {{13, 1, 1}, {14, 4, 1}, {16, 2, 4}};
    });
    BootToHub();
    EXPECT_EQ(HubText("GunCard/WeaponName"), "M4A1");
    EXPECT_EQ(HubText("GunCard/WeaponLv"), "LV:4");
    auto* icon = HubPart("GunCard/WeaponIcon")->GetComponent<eng::Image>();
    EXPECT_EQ(icon->sprite, ResourceMananger::GetWeaponIconSprite(GunType::M4A1));
    // Two missing sprites would compare equal as well, so the sprite must also not be empty.
    EXPECT_FALSE(icon->sprite.empty());
    // The reward pop-up's equip button changes the gun and posts 78.
    save().HandA = 16;
    // No frame is stepped before the texts are read, so the card has to be refreshed within the
    // broadcast itself.
    EventManager::Broadcast(UIButtonEvent::FreshMainSceneGunInfo);
    EXPECT_EQ(HubText("GunCard/WeaponName"), "AWM");
    EXPECT_EQ(HubText("GunCard/WeaponLv"), "LV:2");
    // A gun grant posts 38: the shine starts again from the left and the guns are reordered.
    eng::Transform& shine = HubPart("GunCard/Shine/ShineRect")->transform();
    EventManager::Broadcast(UIButtonEvent::ResetWeapon);
    // This comes to -564, read before a frame runs, so the shine has not yet moved on from its
    // start.
    EXPECT_FLOAT_EQ(shine.localPosition().x, -(48 * 0.5f + 540));
    ASSERT_EQ(save().weaponDatas.size(), 3u);
    EXPECT_EQ(save().weaponDatas[0].id, 16);
    EXPECT_EQ(save().weaponDatas[1].id, 14);
    EXPECT_EQ(save().weaponDatas[2].id, 13);
}

TEST_F(GunCard, ListItemsFillFromTheirChildrenAndUpgradeByTheSharedRule) {
    // The numbers are picked for one upgrade and one refusal. Gun 13 holds exactly the 4 fragments
    // for level 2, and 300 gold pays the 200 and leaves 100, too little for the 300 that level 3
    // costs.
    SeedSave([](PlayerInfo& p) {
        p.HandA = 13;
        p.gold = 300;
        p.wave = 6;
        p.weaponDatas = {{13, 1, 1}, {14, 0, 1}};
        p.weaponDatas[0].count = 4;
        p.weaponDatas[1].count = 1;
    });
    BootToHub();
    // An item laid out as the gun lists lay theirs.
    eng::GameObject* item = eng::GameObject::Create("Item", HubPart("middleRoot"));
    item->AddComponent<eng::Image>();
    // The item finds its parts by child name, so names and nesting have to match: Lv and
    // SliderText under LockInfo, Gold under Upgrade.
    for (const char* path : {"Icon", "Name", "LockInfo", "Upgrade"}) eng::GameObject::Create(path, item);
    item->transform().Find("Icon")->gameObject()->AddComponent<eng::Image>();
    item->transform().Find("Name")->gameObject()->AddComponent<eng::Text>()->text = "XDM";
    eng::GameObject* lock = item->transform().Find("LockInfo")->gameObject();
    eng::GameObject::Create("Lv", lock)->AddComponent<eng::Text>();
    eng::GameObject::Create("SliderText", lock)->AddComponent<eng::Text>();
    eng::GameObject::Create("Gold", item->transform().Find("Upgrade")->gameObject())
        ->AddComponent<eng::Text>();
    HubBase::GunItem gun = hub()->GetEuipCompent(ClassEnum::EquipType::WeaponA, item);
    gun->SetInfo(save(), 13);
    EXPECT_EQ(gun->lv->text, "Lv:1");
    // Fragments held over fragments needed for the next level. The 200 below is the price at level
    // 1.
    EXPECT_EQ(gun->lvsliderText->text, "4/4");
    EXPECT_EQ(gun->GoldText->text, "200");
    EXPECT_EQ(gun->icon->sprite, ResourceMananger::GetWeaponIconSprite(GunType::XDM));
    hub()->UpgradeWeapon(gun);
    EXPECT_EQ(save().weaponDatas[0].lv, 2);
    EXPECT_EQ(save().gold, 100);
    // The item and the gold bar both have to show the new state without a frame in between.
    EXPECT_EQ(gun->lv->text, "Lv:2");
    EXPECT_EQ(HubText("GoldBar/gold"), "100");
    // Guards the calls of back() below, which need at least one event.
    ASSERT_FALSE(attribution_.events.empty());
    EXPECT_EQ(attribution_.events.back().id, AttributionEventType::WeaponUpgradeSuccessfully);
    EXPECT_EQ(attribution_.events.back().pairs, (IAttributionLink::Pairs{{"id", "XDM"}}));
    // Refused for gold: the tip, and from level 5 on the gold offer is opened.
    log_.Clear();
    // Gold is checked before fragments, so the tip speaks of money although the fragments are used
    // up too.
    hub()->UpgradeWeapon(gun);
    EXPECT_EQ(save().weaponDatas[0].lv, 2);
    EXPECT_EQ(LastTip(), MyGame::GetStrLanguage(STR::Tip_MoneyNotEnough));
    EXPECT_EQ(attribution_.events.back().id, AttributionEventType::WeaponUpgradeFailed);
    // Selecting another owned gun takes it in hand.
    HubBase::GunItem other = hub()->GetEuipCompent(ClassEnum::EquipType::WeaponA, item);
    // other wraps the same game object as gun, so filling it rewrites the texts that gun shows.
    other->SetInfo(save(), 14);
    hub()->CutWeaponShow(other);
    EXPECT_EQ(save().HandA, 14);
    EXPECT_EQ(attribution_.events.back().id, AttributionEventType::CutWeapon);
    // A gun the player does not own is refused without touching the item.
    other->SetInfo(save(), 19);
    EXPECT_EQ(other->id, 14);
}

// A selected object: its "Scale" child pulses, its "Rotate" child turns 5 degrees a frame.
TEST_F(GunCard, ASelectedObjectPulsesAndTurns) {
    BootToHub();
    eng::GameObject* go = eng::GameObject::Create("Selected", HubPart("middleRoot"));
    eng::GameObject* pulse = eng::GameObject::Create("Scale", go);
    eng::GameObject* turn = eng::GameObject::Create("Rotate", go);
    hub()->SelectObjEffect(go);
    EXPECT_TRUE(hub()->IsOpen);
    Step(3);
    // Three frames of 5 degrees make 15. The turn runs in the negative direction and the angle is
    // read from 0 to 360, so it shows as 345.
    EXPECT_NEAR(turn->transform().localEulerAngles().z, 360 - 15, 0.01f);
    StepSeconds(0.6);
    // The phase of the pulse is not pinned down; the scale just has to be clearly above 1 and stay
    // below 1.2.
    EXPECT_GT(pulse->transform().localScale().x, 1.05f);
    EXPECT_LT(pulse->transform().localScale().x, 1.2f);
}

// The hub keeps its models by hero name; an empty gun page shows none, a page
// whose gun has a model shows it, swaying, in place of the last one.
TEST_F(GunCard, TheCornerModelOfThePagesGunSwaysAndReplacesTheLast) {
    BootToHub();
    hub()->ShowLeftConerWeapon(true);
    EXPECT_EQ(hub()->LastShowObj.get(), nullptr);
    eng::GameObject* old = eng::GameObject::Create("Old", HubPart("middleRoot"));
    eng::GameObject* model = eng::GameObject::Create("M4A1", HubPart("middleRoot"));
    // Hidden at first, so the later check shows that the hub switched the model on.
    model->SetActive(false);
    hub()->LastShowObj = old;
    // Gun 14 is the M4A1, and the key has to equal that name for the model to be found.
    hub()->ShowWeaponDic["M4A1"] = model;
    // Slot 0 stands for the gun of the page. An item with nothing but an id is enough here, so its
    // texts and icon stay unset.
    hub()->SaveEquip[0] = std::make_shared<ClassEnum::EquipCompnent>();
    hub()->SaveEquip[0]->id = 14;
    hub()->ShowLeftConerWeapon(true);
    EXPECT_FALSE(old->activeSelf());
    EXPECT_TRUE(model->activeSelf());
    EXPECT_EQ(hub()->LastShowObj.get(), model);
    Step(10);
    // Ten frames at the starting step of 0.03 degrees give 0.3.
    EXPECT_NEAR(model->transform().localEulerAngles().y, 0.3f, 0.01f);
}

}  // namespace
}  // namespace hub
