/*
 * Checks how the picture and model registry is built from a manifest and how it answers lookups by
 * name, number or type. The fixture writes a small content folder and its manifest, adding a
 * Resource component reads them into lists and maps, and the tests then ask through the static
 * ResourceMananger calls or the component itself. The gun and panel maps are shared between
 * registries: a later registry becomes the current one and adds to the gun map, yet replaces the
 * panel map. For lookups that miss, the tests check the error line along with the empty result.
 */
#include "game/core/Resource.h"

#include "game/core/LoadPlayerWaveAb.h"
#include "game/core/ResourceMananger.h"
#include "tests/game/core/RegistryContent.h"

namespace {

using ClassEnum::UIType;
using RM = ResourceMananger;

class ResourceTest : public registry_test::RegistryContent {
protected:
    // Everything is on disk before a test makes a registry, because the lists are built when the
    // component is added. Several entries are there to be left out or to clash: NotAPanel matches
    // no UIType, two guns are named AK47, Shop/abc is no number and the icon Bag is no gun.
    ResourceTest() {
        Model("Panels/UISettingPanel", "UISettingPanel");
        Model("Panels/RankPanel", "RankPanel");
        Model("Panels/NotAPanel", "NotAPanel");
        Model("Guns/A/AK47", "AK47");
        Model("Guns/B/AK47", "AK47");
        Model("Guns/B/M4A1", "M4A1");
        Model("Show/AUG", "AUG");
        // Written as 2 then 1, so the order 1, 2 found later is not the order of creation.
        Model("射击特效/射击特效2", "fx2");
        Model("射击特效/射击特效1", "fx1");
        Model("Models/Muzzle", "Muzzle");
        for (const char* pic :
             {"Icons/AK47", "Icons/AUG", "Icons/Bag", "Scenes/Desert", "Shop/12", "Shop/abc", "Equip/HpRing",
              "Flags/0", "Flags/1", "Flags/2", "State/_0003_2", "State/_0000_1"})
            Write(std::string("Resources/") + pic + ".png", "picture");
        // A string names a folder to list, an array names single entries, and skillSprites and
        // cardSprites pair a key with a picture. EnemyShootEff is a single prefab, so its string
        // is the path of the model itself.
        Write("Resources/AssetsBundle/Registry.json", R"({
            "UIPanelObjs": "Panels",
            "WeaponPrefab": ["Guns/A/AK47", "Guns/B/AK47", "Guns/B/M4A1"],
            "ShowWeaponObjs": ["Show/AUG"],
            "ShotEffects": "射击特效",
            "EnemyShootEff": "Models/Muzzle",
            "WeaponSprites": "Icons",
            "SceneSprites": ["Scenes/Desert"],
            "ParShopSprites": "Shop",
            "EquipSprites": "Equip",
            "CountryFlag": "Flags",
            "RankSprites": "State",
            "skillSprites": [{"skillType": 100002, "sprite": "Icons/AUG"}],
            "cardSprites": [{"sprite": "Icons/Bag", "awaredType": 2}]})");
    }
    // The manifest is read while the component is added, so the lists and maps are ready when this
    // returns.
    Resource* Make(const std::string& name = "Registry") {
        return eng::GameObject::Create(name)->AddComponent<Resource>();
    }
};

TEST_F(ResourceTest, BuildsAndPublishesItsMapsWhenCreated) {
    Resource* r = Make();
    EXPECT_EQ(Resource::Get(), r);
    EXPECT_EQ(r->SaveManangr.get(), SaveManangr::Get());  // the registry can be what loads the save
    EXPECT_EQ(r->UIPanelObjs.size(), 3u);
    // Three panels in the list but two in the map, which is keyed by UIType: NotAPanel has no
    // type.
    EXPECT_EQ(r->UIdic.size(), 2u);
    EXPECT_EQ(RM::EnemyShootEff().spec, r->EnemyShootEff.spec);
    EXPECT_TRUE(r->GetSkillSprite(SkillType::Hp).empty());
    EXPECT_EQ(r->WeaponIconDic.size(), 2u);  // "Bag" names no gun
    ASSERT_EQ(r->RankSprites.size(), 2u);
    EXPECT_EQ(r->RankSprites[1].id, 3);  // sorted by the number after the first "_"
    ASSERT_EQ(r->cardSprites.size(), 1u);
    EXPECT_EQ(r->cardSprites[0].awaredType, ClassEnum::AwaredType::Diamond);
    ASSERT_EQ(r->ShotEffects.size(), 2u);
    EXPECT_EQ(r->ShotEffects[0].id, 1);  // sorted by the number after 效
    EXPECT_EQ(r->ShotEffects[1].id, 2);

    // found is a closure so that the lookup runs inside the loop, after the log is cleared, and
    // the lines it logs belong to that row.
    struct Row {
        const char* what;
        std::function<bool()> found;
        std::string missing;  // the line logged when not found; "" when it is found
    };
    auto model = [](eng::Prefab p) { return p.valid(); };
    auto picture = [](const std::string& s) { return !s.empty(); };
    const Row rows[] = {
        {"a panel of the folder", [&] { return model(RM::GetUIObj(UIType::UISettingPanel)); }, ""},
        {"a panel with no asset", [&] { return model(RM::GetUIObj(UIType::UITaskPanel)); }, "未包含此ui对象"},
        {"a gun model", [&] { return model(RM::GetWeaponPrefab("M4A1")); }, ""},
        {"a missing gun model", [&] { return model(RM::GetWeaponPrefab("M9")); }, "未包含此gameobject => M9"},
        {"a showcase model", [&] { return model(RM::GetShowWeaponObjs("AUG")); }, ""},
        {"a missing showcase model", [&] { return model(RM::GetShowWeaponObjs("AK47")); },
         "未包含此gameobject => AK47"},
        {"a wave id nothing added", [&] { return model(RM::GetWaveObj(3)); }, "暂未有此id的对象=》》》》3"},
        {"a player id nothing added", [&] { return model(RM::GetPalyerObj(-1)); },
         "暂未有此id的对象=》》》》-1"},
        {"a gun-fire effect", [&] { return model(r->GetShotEffects(2)); }, ""},
        {"a missing gun-fire effect", [&] { return model(r->GetShotEffects(9)); }, "未包含此特效====》 9"},
        {"a gun icon", [&] { return RM::GetWeaponIconSprite(GunType::AK47) == "Icons/AK47"; }, ""},
        {"a missing gun icon", [&] { return picture(RM::GetWeaponIconSprite(GunType::M9)); },
         "未包含此sprite => M9"},
        {"a level picture", [&] { return RM::GetSceneSprites("Desert") == "Scenes/Desert"; }, ""},
        {"a missing level picture", [&] { return picture(RM::GetSceneSprites("City")); },
         "未包含此Sprite => City"},
        {"a shop picture named 12", [&] { return RM::GetParShopSprites(12) == "Shop/12"; }, ""},
        {"a missing shop picture", [&] { return picture(RM::GetParShopSprites(13)); },
         "未包含此sprite => 13"},
        {"an equipment picture", [&] { return RM::GetEquipSprites("HpRing") == "Equip/HpRing"; }, ""},
        {"a missing equipment picture", [&] { return picture(RM::GetEquipSprites("Helmet")); },
         "未包含此sprite => Helmet"},
        {"the first flag", [&] { return RM::GetCountryImage(0) == "Flags/0"; }, ""},
        {"a random flag",
         [&] {
             // Asked once and kept: three separate calls could each draw another flag.
             const std::string f = RM::GetCountryImage(-1);
             return f == "Flags/0" || f == "Flags/1" || f == "Flags/2";
         },
         ""},
        {"a flag past the list", [&] { return picture(RM::GetCountryImage(3)); },
         "ResourceMananger: no flag 3 among 3"},
        {"a ranking state", [&] { return r->GetstateSprite("_0000_1") == "State/_0000_1"; }, ""},
        {"a missing ranking state", [&] { return picture(r->GetstateSprite("_9")); },
         "未包含此特效====》 _9"},
        {"a skill picture", [&] { return r->GetSkillSprite(SkillType::AddDamage) == "Icons/AUG"; }, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        log_.Clear();
        // An empty missing marks a row that should succeed, so one field drives both the result
        // and the log check.
        EXPECT_EQ(row.found(), row.missing.empty());
        if (row.missing.empty()) {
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
    // The second add under id 3 is ignored, not stored over the first.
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
    // Built by hand rather than with AddComponent, because manifest has to be set before Attach,
    // which reads it at once.
    auto second = std::make_unique<Resource>();
    second->manifest = "AssetsBundle/Registry2";
    obj->Attach(std::move(second));
    EXPECT_NE(Resource::Get(), first);
    EXPECT_EQ(RM::GetWeaponPrefab("AK47").spec, firstAk);
    EXPECT_TRUE(RM::GetWeaponPrefab("AWM").valid());
    // The gun map gained AWM and kept the old AK47, while the panel map has lost UISettingPanel,
    // which Panels2 does not hold.
    EXPECT_TRUE(RM::GetUIObj(UIType::UITaskPanel).valid());
    EXPECT_FALSE(RM::GetUIObj(UIType::UISettingPanel).valid());
}

TEST_F(ResourceTest, StartingTheRegistryOpensTheLevelBundles) {
    Make();
    // The level bundles are opened when the component starts, so a world step comes before the
    // loaders are checked.
    Step();
    LoadPlayerWaveAb* ab = LoadPlayerWaveAb::Get();
    EXPECT_EQ(Resource::Get()->LoadPlayerWaveAb.get(), ab);
    ASSERT_NE(ab->playerLoader, nullptr);
    ASSERT_NE(ab->waveLoader, nullptr);
}

TEST_F(ResourceTest, ContentProblemsAreLogged) {
    // Replaces the fixture's manifest before the registry is made. The keys name a folder, a model
    // and a picture that do not exist, and give a number where a folder or list belongs; Shop
    // exists but holds abc.
    Write("Resources/AssetsBundle/Registry.json",
          R"({"UIPanelObjs": "NoSuchFolder", "bulletPrefab": "Models/None", "SceneSprites": ["Scenes/None"],
              "ParShopSprites": "Shop", "EquipSprites": 3})");
    Resource* r = Make();
    for (const char* line : {"Resource: the folder of UIPanelObjs does not exist",
                             "the prefab 'Models/None' is missing", "the sprite 'Scenes/None' is missing",
                             "Resource: the shop picture 'Shop/abc' is not named by a number",
                             "Resource: EquipSprites is neither a folder nor a list"})
        EXPECT_TRUE(log_.Contains(line)) << line;
    EXPECT_TRUE(r->UIdic.empty());

    log_.Clear();
    r->LoadUIPanelObj("Panels");
    EXPECT_EQ(r->UIPanelObjs.size(), 3u);
    // An unknown folder logs a line and leaves the three panels in place, as the later check on
    // UIPanelObjs confirms.
    r->LoadUIPanelObj("Nope");
    EXPECT_TRUE(log_.Contains("不存在这个文件夹"));
    r->LoadEquipSprites("Equip");
    r->LoadEquipSprites("Icons");  // added to, not replaced
    // EquipSprites started empty because its manifest value was a number: 1 from Equip and 3 from
    // Icons make 4.
    EXPECT_EQ(r->EquipSprites.size(), 4u);
    r->LoadSceneSprites("Icons");
    // Scene pictures are replaced instead: the three from Icons are gone after this second load.
    r->LoadSceneSprites("Scenes");
    EXPECT_EQ(r->SceneSprites, std::vector<std::string>{"Scenes/Desert"});

    r->ShotEffects.clear();
    // The argument does not choose the folder: no folder is called ignored, yet both lists end
    // with 2 entries.
    r->LoadWaveObj("ignored");
    EXPECT_EQ(r->ShotEffects.size(), 2u);
    EXPECT_EQ(r->RankSprites.size(), 2u);
    EXPECT_TRUE(log_.Contains("RankSprites==>>>  2"));
    EXPECT_TRUE(log_.Contains("ShotEffects==>>>   2"));

    EXPECT_EQ(r->GetMaterials(), "");
    r->TuFeimaterials = {"Material/A", "Material/B"};
    // With two materials either may come back, so one call is kept and compared with both.
    const std::string m = r->GetMaterials();
    EXPECT_TRUE(m == "Material/A" || m == "Material/B");
    EXPECT_EQ(r->UIPanelObjs.size(), 3u);

    log_.Clear();
    auto* obj = eng::GameObject::Create("Broken");
    auto broken = std::make_unique<Resource>();
    broken->manifest = "AssetsBundle/Missing";
    obj->Attach(std::move(broken));
    EXPECT_TRUE(log_.Contains("Resource: the manifest 'AssetsBundle/Missing' could not be read"));
}

}  // namespace
