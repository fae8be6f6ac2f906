/*
 * Runs the content validator over a throwaway copy of the whole asset tree and checks which
 * problems it names. SetUp makes the copy and points the asset root at it, a case damages it
 * through the fixture's file helpers, and the validator's lines are then searched for the expected
 * text. The two table tests rebuild the copy for each row, so damage never adds up from row to
 * row. Two more tests expect no problem at all, one on the untouched copy and one with a correct
 * panel prefab added.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "engine/core/Assets.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/JsonTypes.h"
#include "game/core/ContentValidator.h"
#include "game/core/UiBasic.h"

namespace fs = std::filesystem;

namespace {

// A panel class for the prefabs written below. They name it as text in their JSON, so it has to be
// registered as a component and not merely defined.
struct CheckedPanel : UiBasic {};
EW_COMPONENT(CheckedPanel);

// A copy of the shipped content the cases spoil one way each.
class AssetContentChecks : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // Two random numbers make the directory name, so parallel runs do not share a copy and the
        // recursive copy does not meet files left by an earlier run.
        dir_ = fs::temp_directory_path() / ("ew-assets-" + std::to_string(rd()) + std::to_string(rd()));
        fs::copy(EW_ASSET_ROOT, dir_, fs::copy_options::recursive);
        eng::Assets::SetRoot(dir_.string());
    }
    void TearDown() override {
        // The root goes back to the shipped assets before the copy is deleted, so it does not keep
        // pointing at a removed directory.
        eng::Assets::SetRoot(EW_ASSET_ROOT);
        fs::remove_all(dir_);
    }
    // Creates the folders on the way, so a case can add a file where the copy has no folder yet.
    // The cache is dropped after the stream has closed, so the next read sees the new text.
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((dir_ / rel).parent_path());
        std::ofstream(dir_ / rel) << text;
        eng::Assets::ClearCache();
    }
    std::string Read(const std::string& rel) {
        std::ifstream in(dir_ / rel);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Replaces the first occurrence of from in a file.
    void Edit(const std::string& rel, const std::string& from, const std::string& to) {
        std::string s = Read(rel);
        const auto at = s.find(from);
        // A text that is not found fails the test here instead of leaving the copy unspoiled
        // without a word. The assertion leaves only this helper; the caller goes on.
        ASSERT_NE(at, std::string::npos) << from;
        s.replace(at, from.size(), to);
        Write(rel, s);
    }
    // Changes the registry's manifest as a person editing it would.
    void EditRegistry(const std::function<void(eng::OrderedJson&)>& edit) {
        const std::string rel = "Resources/AssetsBundle/Registry.json";
        // Ordered JSON keeps the keys in file order, so apart from the layout only the edit
        // changes the manifest.
        eng::OrderedJson m = eng::OrderedJson::parse(Read(rel));
        edit(m);
        Write(rel, m.dump(2));
    }
    // fs::remove returns false for a file that is not there, so a case whose path no longer exists
    // in the assets fails with that path.
    void Remove(const std::string& rel) { ASSERT_TRUE(fs::remove(dir_ / rel)) << rel; }
    // One row of a table: the label shown on failure, the damage to do, and a piece of the line
    // the validator must then report.
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* problem;
    };
    // Spoils a fresh copy for each case and expects the validator to name it.
    template <size_t N>
    void ExpectEachNamed(const Case (&cases)[N]) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // The first round discards the copy made by the test's own SetUp, and the copy of the
            // last row is left to the test's own TearDown. Each round changes dir_, which the
            // spoil functions read through this only when they run, so they always reach the
            // current copy.
            TearDown();
            SetUp();
            c.spoil();
            const auto p = ContentValidator::RunOnResource();
            // Other problems may stand beside the expected one, since one fault can upset several
            // checks. On a failure the first problem found is printed, or a note that there was
            // none.
            EXPECT_TRUE(Has(p, c.problem)) << (p.empty() ? "no problem found" : p.front());
        }
    }
    static bool Has(const ContentValidator::Problems& p, const std::string& line) {
        // A part of a line is enough. The row for the unreadable manifest gives only the start of
        // its message, "registry: the manifest".
        return std::any_of(p.begin(), p.end(),
                           [&](const auto& s) { return s.find(line) != std::string::npos; });
    }
    fs::path dir_;
};

TEST_F(AssetContentChecks, TheShippedContentPasses) {
    const auto p = ContentValidator::RunOnResource();
    // The message is built only when the expectation fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(p.empty()) << p.front();
    // An empty problem list would also come from checks that are not there, so these five must be
    // among the validator's names.
    const auto names = ContentValidator::CheckNames();
    for (const char* n :
         {"bundles.levels", "registry.manifest", "registry.lists", "registry.panels", "registry.sounds"})
        EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
}

TEST_F(AssetContentChecks, NamesWhatIsWrong) {
    const std::string wave = "AssetBundles/waveprefab/waveprefab.ab";
    const std::string player = "AssetBundles/playerprefab/playerprefab.ab";
    const std::string registry = "Resources/AssetsBundle/Registry.json";
    // The functions capture the path strings above by reference, which holds because the table is
    // used up before this test returns. Edits swap whole keys or values so that the text still
    // parses: with "Wave17" renamed to "Wave17x", scene row 17 finds no model, while the rest of
    // the bundle stays as it was.
    const Case cases[] = {
        {"a level without its wave model", [&] { Edit(wave, "\"Wave17\": ", "\"Wave17x\": "); },
         "waveprefab/waveprefab.ab: no model Wave17 for scene row 17"},
        {"a model whose root is named otherwise",
         [&] { Edit(player, "\"name\":\"Player3\"", "\"name\":\"P3\""); },
         "playerprefab/playerprefab.ab: the root of Player3 has another name"},
        {"a bundle that is not an archive", [&] { Write(player, "[]"); },
         "asset bundle 'playerprefab/playerprefab.ab' could not be read"},
        {"a clip among the level models",
         [&] { Edit(wave, "\"Wave0\": ", "\"Shot\": {\"kind\": \"clip\", \"length\": 1},\n\"Wave0\": "); },
         "waveprefab/waveprefab.ab: Shot is not a model"},
        {"no rocket model", [&] { Edit(registry, "\"HuoJianPrefab\": \"Models/HuoJian\"", "\"x\": 0"); },
         "registry: no rocket model (HuoJianPrefab)"},
        {"a registry path to nothing", [&] { Edit(registry, "Models/Bullet", "Models/Gone"); },
         "registry: missing content: the prefab 'Models/Gone' is missing"},
        {"an unreadable manifest", [&] { Write(registry, "{"); }, "registry: the manifest"},
        {"a skill badge whose picture is gone",
         [&] { Edit(registry, "UI/Skills/Seckill", "UI/Skills/Gone"); },
         "registry: no badge for the skill 100006 (skillSprites)"},
        {"no cooldown badge picture", [&] { Edit(registry, "\"spnieExit\"", "\"x\""); },
         "registry: no cooldown badge pictures (spnieStart, spnieExit)"},
        {"a panel prefab named after no type",
         [&] { Write("Resources/Panels/UIShopPanel.json", R"({"name": "UIShopPanel"})"); },
         "panel UIShopPanel: is named after no panel type"},
        {"a panel prefab without a panel class",
         [&] { Write("Resources/Panels/UITaskPanel.json", R"({"name": "UITaskPanel"})"); },
         "panel UITaskPanel: its root carries 0 panel classes, not one"},
        {"a panel prefab with a component the game does not know",
         [&] {
             // CheckedPanel supplies the one panel class and the root name fits the file, which
             // leaves the unknown component as the only fault.
             Write("Resources/Panels/UIDicePanel.json",
                   R"({"name": "UIDicePanel", "components": [{"type": "CheckedPanel"}, {"type": "Nope"}]})");
         },
         "panel UIDicePanel: names the unknown component Nope"},
        {"a sound without its clip", [&] { fs::remove(dir_ / "Resources/Audio/Clik.wav"); },
         "sounds: no clip for Clik (100004)"},
        {"a clip that is no sound file", [&] { Write("Resources/Audio/Wheel.wav", "not a wave"); },
         "sounds: the clip of Wheel has no length (not a PCM WAV?)"},
        {"a clip named after no sound",
         [&] { fs::copy_file(dir_ / "Resources/Audio/Clik.wav", dir_ / "Resources/Audio/Beep.wav"); },
         "sounds: the clip Beep is named after no sound id"},
        {"a panel prefab whose root is named otherwise",
         [&] {
             // The file name is a known panel type and the root has its panel class, so only the
             // root's name "Dice" is wrong.
             Write("Resources/Panels/UIDicePanel.json",
                   R"({"name": "Dice", "components": [{"type": "CheckedPanel"}]})");
         },
         "panel UIDicePanel: its root object is not named UIDicePanel"},
    };
    ExpectEachNamed(cases);
}

// Each list of the registry misses one name the tables or the code look up.
TEST_F(AssetContentChecks, NamesWhatARegistryListMisses) {
    // Drops the last entry of a manifest list. The list must not be empty, as size() - 1 would
    // wrap around. For CountryFlag 41 entries remain, with indices 0 to 40, so the save's highest
    // index 41 has no flag.
    auto pop = [this](const char* list) {
        EditRegistry([list](eng::OrderedJson& m) { m[list].erase(m[list].size() - 1); });
    };
    // Rows that remove or rename a file leave the manifest alone, and rows that go through pop or
    // EditRegistry leave the pictures alone. Between them they cover both ways a name can be lost.
    const Case cases[] = {
        {"a gun without its icon", [&] { Remove("Resources/WeaponIcon/AK47.png"); },
         "registry: no icon for the gun AK47 (WeaponSprites)"},
        {"a grade without its frame", [&] { pop("_gunbg"); },
         "registry: no frame for grade 4 of the gun MG 34 (_gunbg)"},
        {"a gun without its showcase model", [&] { Remove("Resources/3DShowWeapon/AWM.json"); },
         "registry: no showcase model AWM (ShowWeaponObjs)"},
        {"a gun without its battle model", [&] { Remove("Resources/Models/Weapons/AUG.json"); },
         "registry: no battle model AUG (WeaponPrefab)"},
        {"a flag short", [&] { pop("CountryFlag"); },
         "registry: holds 41 flags, the save's flag index runs to 41 (CountryFlag)"},
        {"an equipment row without its picture", [&] { Remove("Resources/Equip/Crit3.png"); },
         "registry: no picture for the equipment Crit3 (EquipSprites)"},
        {"a gun effect without its shop picture", [&] { Remove("Resources/ParShopSprite/12.png"); },
         "registry: no shop picture for the gun effect 12 (ParShopSprites)"},
        {"an item row without its picture", [&] { Remove("Resources/UI/Meta/Items/BigBox.png"); },
         "registry: no picture for the item BigBox (itemSprite)"},
        {"a reward kind without its card",
         [&] { EditRegistry([](eng::OrderedJson& m) { m["cardSprites"].erase(2); }); },
         "registry: no card for the reward kind 2 (cardSprites)"},
        {"no diamond picture for the cards", [&] { pop("ColdDiaSprites"); },
         "registry: needs the gold and the diamond picture (ColdDiaSprites)"},
        {"a chest level without its picture", [&] { pop("boxSprite"); },
         "registry: no chest picture for level 3 (boxSprite)"},
        {"no ready background for a chest slot", [&] { pop("boxBgSprite"); },
         "registry: needs the counting and the ready slot background (boxBgSprite)"},
        {"no ranking state of a new profile",
         [&] { fs::rename(dir_ / "Resources/State/_0000_1.png", dir_ / "Resources/State/_0000_0.png"); },
         "registry: no ranking state _0000_1, the state of a new profile (RankSprites)"},
        {"a level button picture gone",
         [&] {
             // Index 1 is the second entry; the message counts from zero as well and calls it set
             // 1. The entry stays in the list and only its target leads nowhere.
             EditRegistry([](eng::OrderedJson& m) { m["seleSprites"][1]["target"] = "UI/Meta/Sele/Gone"; });
         },
         "registry: a picture of level-button set 1 is missing (seleSprites)"},
        {"no enemy shadow", [&] { EditRegistry([](eng::OrderedJson& m) { m.erase("shadow"); }); },
         "registry: no enemy shadow picture (shadow)"},
        {"a scene without its Hard picture", [&] { Remove("Resources/SceneSprite/Harbor_H.png"); },
         "registry: no level picture Harbor_H (SceneSprites)"},
        {"a plate digit gone", [&] { Remove("Resources/Sprite/7.png"); }, "registry: no picture at Sprite/7"},
        {"a picture that is not a PNG", [&] { Write("Resources/Equip/Hp1.png", "not a picture"); },
         "registry: the picture Equip/Hp1 is not a readable PNG"},
    };
    ExpectEachNamed(cases);
}

TEST_F(AssetContentChecks, AWellMadePanelPrefabPasses) {
    // The sound counterpart of the broken panel rows: the file is named after a panel type, the
    // root has the same name, and there is exactly one panel class. It also shows that using
    // CheckedPanel is not itself reported in those rows.
    Write("Resources/Panels/UIDicePanel.json",
          R"({"name": "UIDicePanel", "components": [{"type": "CheckedPanel"}]})");
    const auto p = ContentValidator::RunOnResource();
    EXPECT_TRUE(p.empty()) << p.front();
}

}  // namespace
