#include "game/core/Resource.h"

#include "game/core/LoadPlayerWaveAb.h"
#include "game/core/ResourceMananger.h"
#include "tests/game/core/RegistryContent.h"

namespace {

using ClassEnum::UIType;
using RM = ResourceMananger;

class ResourceTest : public registry_test::RegistryContent {
protected:
    ResourceTest() {
        Model("Panels/UISettingPanel", "UISettingPanel");
        Model("Panels/RankPanel", "RankPanel");
        Model("Panels/NotAPanel", "NotAPanel");
        Model("Guns/A/AK47", "AK47");
        Model("Guns/B/AK47", "AK47");
        Model("Guns/B/M4A1", "M4A1");
        Model("Show/AUG", "AUG");
        Model("射击特效/射击特效2", "fx2");
        Model("射击特效/射击特效1", "fx1");
        Model("Models/Muzzle", "Muzzle");
        Write("Resources/AssetsBundle/Registry.json", R"({
            "UIPanelObjs": "Panels",
            "WeaponPrefab": ["Guns/A/AK47", "Guns/B/AK47", "Guns/B/M4A1"],
            "ShowWeaponObjs": ["Show/AUG"],
            "ShotEffects": "射击特效",
            "EnemyShootEff": "Models/Muzzle"})");
    }
    Resource* Make(const std::string& name = "Registry") {
        return eng::GameObject::Create(name)->AddComponent<Resource>();
    }
};

TEST_F(ResourceTest, BuildsAndPublishesItsMapsWhenCreated) {
    Resource* r = Make();
    EXPECT_EQ(Resource::Get(), r);
    EXPECT_EQ(r->UIPanelObjs.size(), 3u);
    EXPECT_EQ(r->UIdic.size(), 2u);
    EXPECT_EQ(RM::EnemyShootEff().spec, r->EnemyShootEff.spec);
    ASSERT_EQ(r->ShotEffects.size(), 2u);
    EXPECT_EQ(r->ShotEffects[0].id, 1);  // sorted by the number after 效
    EXPECT_EQ(r->ShotEffects[1].id, 2);

    struct Row {
        const char* what;
        std::function<eng::Prefab()> lookup;
        bool found;
        std::string missing;  // the line logged when not found
    };
    const Row rows[] = {
        {"a panel of the folder", [] { return RM::GetUIObj(UIType::UISettingPanel); }, true, ""},
        {"a panel with no asset", [] { return RM::GetUIObj(UIType::UITaskPanel); }, false, "未包含此ui对象"},
        {"a gun model", [] { return RM::GetWeaponPrefab("M4A1"); }, true, ""},
        {"a missing gun model", [] { return RM::GetWeaponPrefab("M9"); }, false, "未包含此gameobject => M9"},
        {"a showcase model", [] { return RM::GetShowWeaponObjs("AUG"); }, true, ""},
        {"a missing showcase model", [] { return RM::GetShowWeaponObjs("AK47"); }, false,
         "未包含此gameobject => AK47"},
        {"a wave id nothing added", [] { return RM::GetWaveObj(3); }, false, "暂未有此id的对象=》》》》3"},
        {"a player id nothing added", [] { return RM::GetPalyerObj(-1); }, false,
         "暂未有此id的对象=》》》》-1"},
        {"a gun-fire effect", [r] { return r->GetShotEffects(2); }, true, ""},
        {"a missing gun-fire effect", [r] { return r->GetShotEffects(9); }, false, "未包含此特效====》 9"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        log_.Clear();
        EXPECT_EQ(row.lookup().valid(), row.found);
        if (row.found) {
            EXPECT_EQ(log_.ErrorCount(), 0);
        } else {
            ASSERT_EQ(log_.entries().size(), 1u);
            EXPECT_EQ(log_.entries()[0].text, row.missing);
            EXPECT_EQ(log_.entries()[0].level, eng::LogLevel::Error);
        }
    }
}

TEST_F(ResourceTest, TheFirstEntryOfANameStays) {
    Resource* r = Make();
    ASSERT_EQ(r->WeaponPrefab.size(), 3u);
    EXPECT_EQ(RM::GetWeaponPrefab("AK47").spec, r->WeaponPrefab[0].spec);
    EXPECT_NE(r->WeaponPrefab[0].spec, r->WeaponPrefab[1].spec);

    eng::Prefab a = r->WeaponPrefab[0], b = r->WeaponPrefab[1];
    RM::AddWaveObj(3, a);
    RM::AddWaveObj(3, b);
    EXPECT_EQ(RM::GetWaveObj(3).spec, a.spec);
}

TEST_F(ResourceTest, ASecondRegistryAddsOnlyNewNamesAndReplacesThePanelMap) {
    Resource* first = Make();
    const auto firstAk = RM::GetWeaponPrefab("AK47").spec;
    Model("Panels2/UITaskPanel", "UITaskPanel");
    Model("Guns/C/AK47", "AK47");
    Model("Guns/C/AWM", "AWM");
    Write("Resources/AssetsBundle/Registry2.json",
          R"({"UIPanelObjs": "Panels2", "WeaponPrefab": ["Guns/C/AK47", "Guns/C/AWM"]})");
    auto* obj = eng::GameObject::Create("Registry2");
    auto second = std::make_unique<Resource>();
    second->manifest = "AssetsBundle/Registry2";
    obj->Attach(std::move(second));
    EXPECT_NE(Resource::Get(), first);
    EXPECT_EQ(RM::GetWeaponPrefab("AK47").spec, firstAk);
    EXPECT_TRUE(RM::GetWeaponPrefab("AWM").valid());
    EXPECT_TRUE(RM::GetUIObj(UIType::UITaskPanel).valid());
    EXPECT_FALSE(RM::GetUIObj(UIType::UISettingPanel).valid());
}

TEST_F(ResourceTest, StartingTheRegistryOpensTheLevelBundles) {
    Make();
    Step();
    LoadPlayerWaveAb* ab = LoadPlayerWaveAb::Get();
    ASSERT_NE(ab->playerLoader, nullptr);
    ASSERT_NE(ab->waveLoader, nullptr);
}

TEST_F(ResourceTest, ContentProblemsAreLogged) {
    Write("Resources/AssetsBundle/Registry.json",
          R"({"UIPanelObjs": "NoSuchFolder", "bulletPrefab": "Models/None"})");
    Resource* r = Make();
    EXPECT_TRUE(log_.Contains("Resource: the folder of UIPanelObjs does not exist"));
    EXPECT_TRUE(log_.Contains("Resource: no model at 'Models/None'"));
    EXPECT_TRUE(r->UIdic.empty());

    log_.Clear();
    r->LoadUIPanelObj("Panels");
    EXPECT_EQ(r->UIPanelObjs.size(), 3u);
    r->LoadUIPanelObj("Nope");
    EXPECT_TRUE(log_.Contains("不存在这个文件夹"));
    EXPECT_EQ(r->UIPanelObjs.size(), 3u);

    log_.Clear();
    auto* obj = eng::GameObject::Create("Broken");
    auto broken = std::make_unique<Resource>();
    broken->manifest = "AssetsBundle/Missing";
    obj->Attach(std::move(broken));
    EXPECT_TRUE(log_.Contains("Resource: the manifest 'AssetsBundle/Missing' could not be read"));
}

}  // namespace
