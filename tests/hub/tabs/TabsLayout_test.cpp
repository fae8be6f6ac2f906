// The second hub's tab piece as the game loads it: every part its tabs, gun
// list, talent and armour rows are read from is where the code looks.
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Assets.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/hub/EquipCompnent.h"
#include "tests/support/WorldFixture.h"

namespace {

// Each test gets a freshly loaded copy of the piece, so nothing one test does to it reaches the
// next.
class TabsLayout : public eng::test::WorldFixture {
protected:
    // The asset root has to be set before the prefab is loaded by its relative name. A fatal
    // failure here makes GoogleTest skip the test body, which is why the helpers can use root_
    // without a null check.
    void SetUp() override {
        eng::Assets::SetRoot(EW_ASSET_ROOT);
        root_ = eng::Instantiate(eng::Assets::LoadPrefab("Hub/Hub2Tabs"));
        ASSERT_NE(root_, nullptr) << "the tab piece cannot be read";
    }
    // Returns null for a path that does not exist and reports nothing, so a caller has to assert
    // on the result itself.
    eng::GameObject* At(const std::string& path) const {
        eng::Transform* t = root_->transform().Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // Looks up a part and its component and records a failure for whichever is missing. The checks
    // are not fatal, so one run lists every missing part; a missing object counts twice, once for
    // itself and once for its component. The result may be null, and callers that only want the
    // check ignore it.
    template <class T>
    T* Has(const std::string& path) const {
        eng::GameObject* g = At(path);
        EXPECT_NE(g, nullptr) << "no " << path;
        T* c = g ? g->GetComponent<T>() : nullptr;
        EXPECT_NE(c, nullptr) << path << " lacks its component";
        return c;
    }
    eng::GameObject* root_ = nullptr;
};

// The loading in SetUp is the real subject: an error logged while the piece was read and built is
// counted here.
TEST_F(TabsLayout, EveryReferenceInsideThePieceResolves) {
    EXPECT_EQ(log_.ErrorCount(), 0);
}

TEST_F(TabsLayout, TheFourTabsAreOneGroupWithTheGunsOn) {
    eng::ToggleGroup* group = Has<eng::ToggleGroup>("Bar");
    for (const char* tab : {"ToggleweaponA", "ToggleweaponB", "ToggleArmor", "ToggleStore"}) {
        eng::Toggle* t = Has<eng::Toggle>(std::string("Bar/") + tab);
        // Has already recorded the failure; skipping keeps the remaining tabs checked without
        // using a null pointer.
        if (!t) continue;
        EXPECT_EQ(t->group(), group) << tab;
        EXPECT_EQ(t->isOn(), std::string(tab) == "ToggleweaponA") << tab;
    }
    Has<eng::Image>("Bar/ShineImage");
}

TEST_F(TabsLayout, TheGunListsFirstChildIsAFullItemTemplate) {
    eng::GameObject* list = At("WeaponCon/GunList/Viewport/Origin/scrollbar");
    ASSERT_NE(list, nullptr);
    // GetChild(0) below needs at least one child, so an empty list must end the test here.
    ASSERT_GT(list->transform().childCount(), 0);
    const ClassEnum::EquipCompnent item =
        ClassEnum::EquipCompnent::FromObject(list->transform().GetChild(0)->gameObject());
    EXPECT_TRUE(item.bg.get() && item.icon.get() && item.fullLv.get() && item.UpgradeIcon.get());
    EXPECT_TRUE(item.zhuanbei.get() && item.seleimage.get());
    EXPECT_TRUE(item.upgrade.get() && item.mask.get() && item.lvslider.get() && item.effects.get());
    EXPECT_TRUE(item.lvsliderText.get() && item.lv.get() && item.GoldText.get() && item.name.get());
    auto* view = Has<eng::ScrollRect>("WeaponCon/GunList");
    ASSERT_NE(view, nullptr);
    // The scroll view has to move the very object that holds the items, not merely some object
    // that exists.
    EXPECT_EQ(view->content.get(), list);
    Has<eng::GridLayoutGroup>("WeaponCon/GunList/Viewport/scrollbar2");
}

TEST_F(TabsLayout, TheUpgradeButtonsTheCardAndTheRowsCarryTheirParts) {
    // The names are built by joining text: for damage they are Stats/damage, Stats/damageSlider
    // and Stats/damagebutton/damageGold. The button and slider are therefore siblings of the
    // figure, not its children.
    for (const char* stat : {"damage", "size"}) {
        const std::string s = std::string("WeaponCon/Stats/") + stat;
        Has<eng::Text>(s);
        Has<eng::Text>(s + "button/" + stat + "Gold");
        Has<eng::Slider>(s + "Slider");
        Has<eng::ParticleSystem>(s + "button/卖金币");
    }
    Has<eng::Text>("WeaponCon/Stats/text_WeaponName");
    for (const char* part : {"Name", "Damage/DamageText", "Bullet/BulletText"})
        Has<eng::Text>(std::string("WeaponCon/weaponPanel/") + part);
    // Slider2 is nested inside the first bar in both groups. The first bar is named Slider1 under
    // Damage but Slide1 under Bullet, and the lookup needs each name exactly as it stands.
    for (const char* bar :
         {"Damage/Slider1", "Damage/Slider1/Slider2", "Bullet/Slide1", "Bullet/Slide1/Slider2"})
        Has<eng::Slider>(std::string("WeaponCon/weaponPanel/") + bar);
    Has<eng::Image>("WeaponCon/weaponPanel/WeaponIcon");
    Has<eng::ParticleSystem>("WeaponCon/weaponPanel/枪械光");

    eng::GameObject* pool = At("TalentCon/TalentPool");
    ASSERT_NE(pool, nullptr);
    // Fatal because the loop fetches children 0 to 5 by index.
    ASSERT_EQ(pool->transform().childCount(), 6);
    for (int i = 0; i < 6; ++i) {
        const std::string row = "TalentCon/TalentPool/" + std::to_string(i + 1);
        // Order and name must agree: the child at index 0 is named "1" and the one at index 5 is
        // named "6".
        EXPECT_EQ(pool->transform().GetChild(i)->gameObject()->name, std::to_string(i + 1));
        Has<eng::Text>(row + "/Name");
        Has<eng::Text>(row + "/Money");
        Has<eng::Button>(row + "/LevelUpButton");
    }
    // The two armour rows sit beside TalentPool rather than in it, so they do not add to its six
    // children.
    for (const char* armour : {"HelmetDataObj", "ArmorDataObj"}) {
        const std::string a = std::string("TalentCon/") + armour;
        Has<eng::Slider>(a + "/Slider");
        Has<eng::Text>(a + "/Text");
        Has<eng::Text>(a + "/Health");
        Has<eng::Text>(a + "/StrongButton/Text");
        Has<eng::ParticleSystem>(a + "/StrongButton/卖金币");
    }
}

}  // namespace
