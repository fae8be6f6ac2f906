// One contact sheet per registry list, drawn by the game's renderer from the
// shipped registry: every entry shows a picture, and no two entries look the
// same. Set EW_PICTURE_DIR to keep the sheets (sheet_<list>.png) and look at them.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Storage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/GunType.h"
#include "game/core/MyGame.h"
#include "game/core/Resource.h"
#include "game/core/ResourceMananger.h"
#include "tests/support/PictureFixture.h"

namespace {

using RM = ResourceMananger;
using Rgb = std::array<int, 3>;
// Empty parts of a sheet have this colour, and a cell's picture is whatever differs from it.
// Canvas and camera must both clear to it, or blank cells would count as painted.
constexpr Rgb kBackground{60, 66, 76};

struct Cell {
    // Path of the picture; the model sheet leaves it empty because its cells show 3D objects.
    std::string sprite;
    std::string caption;
    std::string group = "";  // cells are told apart from the others of their group
};

// Sheet lays out and saves a list of pictures, then hands the rects to ExpectDistinctPictures. The
// model test builds its own scene and calls just the second step. A test makes one sheet, since
// MakeCanvas adds a new canvas at each call.
class RegistrySheets : public eng::test::PictureFixture {
protected:
    void SetUp() override {
        eng::Settings::ResetToDefaults();
        // Saves go to the test's own temporary folder. Prefs are reloaded after the switch so that
        // values read from another folder do not remain, and both come before the game objects
        // that may read them.
        eng::Storage::SetDataDir((tempDir() / "data").string());
        eng::Prefs::Reload();
        PictureFixture::SetUp();
        eng::GameObject::Create("MyGame")->AddComponent<MyGame>();
        // Created after MyGame; the tests read the sprite lists from this component and compare
        // them with the game's data tables.
        registry = eng::GameObject::Create("Registry")->AddComponent<Resource>();
    }
    // Data, GameDB and the storage folder are static and outlive the test, so they are cleared
    // here for the next one; the fixture itself is taken down last.
    void TearDown() override {
        Data::Reset();
        MyGame::GameDB.reset();
        eng::Storage::SetDataDir("");
        PictureFixture::TearDown();
    }

    // Lays the cells out in a grid (picture over caption, each picture fitted to
    // pic keeping its shape), renders, keeps the sheet and checks every cell.
    void Sheet(const std::string& name, const std::vector<Cell>& cells, int cols, eng::Vec2 cell,
               eng::Vec2 pic) {
        ASSERT_FALSE(cells.empty()) << name;
        MakeCanvas();
        std::vector<eng::Rect> rects;  // top-left origin, in pixels
        for (size_t i = 0; i < cells.size(); ++i) {
            // Column is i % cols, row is i / cols. With 5 columns, cells of 256 by 175 and
            // pictures of 240 by 120, entry 7 is in column 2, row 1: x = 2.5 * 256 = 640 and top =
            // 175 + 6 = 181, so the picture is centred at y 241 and the caption at 313.
            const float x = (static_cast<float>(i % cols) + 0.5f) * cell.x;
            const float top = static_cast<float>(i / cols) * cell.y + 6;
            eng::Vec2 size = pic;
            if (auto native = eng::Image::SpriteSize(cells[i].sprite)) {
                // The smaller ratio wins, so both sides fit: a sprite of 480 by 120 in a box of
                // 240 by 120 gets 0.5 and becomes 240 by 60. A sprite whose size is unknown takes
                // the whole box.
                const float s = std::min(pic.x / native->x, pic.y / native->y);
                size = *native * s;
            }
            auto* img = Ui<eng::Image>("Pic" + std::to_string(i), size, {x, top + pic.y / 2});
            img->sprite = cells[i].sprite;
            auto* label = Ui<eng::Text>("Caption" + std::to_string(i), {cell.x, 18}, {x, top + pic.y + 12});
            label->text = cells[i].caption;
            label->fontSize = 14;
            label->alignment = eng::TextAnchor::MiddleCenter;
            label->color = eng::Color{0.85f, 0.88f, 0.92f, 1};
            // The rect follows the fitted size, not the box, so that the empty strips beside a
            // narrow picture are not counted as blank. It is stored in the order of the cells,
            // which the check relies on.
            rects.push_back({x - size.x / 2, top + (pic.y - size.y) / 2, size.x, size.y});
        }
        Step();
        Render();
        ASSERT_TRUE(SaveShot("sheet_" + name));
        // Comes after the sheet is saved, so a failing entry can still be looked at.
        ExpectDistinctPictures(name, cells, rects);
    }

    // Each cell differs from the background over part of it, and no two cells look alike.
    void ExpectDistinctPictures(const std::string& name, const std::vector<Cell>& cells,
                                const std::vector<eng::Rect>& rects) {
        // What has been seen so far, by group and look; cells without a group share one and are
        // compared with each other.
        std::set<std::pair<std::string, std::vector<int>>> looks;
        for (size_t i = 0; i < rects.size(); ++i) {
            SCOPED_TRACE(name + " " + cells[i].caption);
            const eng::Rect& r = rects[i];
            const int x = static_cast<int>(r.x), y = static_cast<int>(r.y);
            const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
            // Pixels that differ from the background by more than the tolerance of 6.
            const int painted = w * h - CountNear(x, y, w, h, kBackground, 6);
            // More than a sixteenth must be painted: 1800 pixels for a picture of 240 by 120. Thin
            // marks pass, empty cells do not.
            EXPECT_GT(painted, w * h / 16) << "a blank cell";
            std::vector<int> look;
            // Samples 7 by 7 points at the eighths of the rect, leaving out the edges, where
            // neighbouring colours blend. Dividing by 8 drops small shades: 200 and 203 both
            // become 25, so pictures that differ by so little count as alike.
            for (int gy = 1; gy < 8; ++gy)
                for (int gx = 1; gx < 8; ++gx)
                    for (int c : At(x + w * gx / 8, y + h * gy / 8)) look.push_back(c / 8);
            // insert reports false when the same look is already there in this group, so the
            // message appears at the second of the two cells.
            EXPECT_TRUE(looks.insert({cells[i].group, look}).second) << "looks like another cell";
        }
    }

    // Has to run before Ui, which hangs its elements under this canvas. The background is added
    // first and so lies behind the pictures; with anchors from 0 to 1 and no extra size it covers
    // the whole canvas.
    void MakeCanvas() {
        canvas = eng::GameObject::Create("Canvas");
        canvas->tag = "Canvas";
        canvas->AddComponent<eng::Canvas>();
        auto* bg = eng::GameObject::Create("Background", canvas);
        eng::RectData& r = bg->transform().EnsureRect();
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        r.sizeDelta = {0, 0};
        bg->AddComponent<eng::Image>()->color =
            eng::Color{kBackground[0] / 255.0f, kBackground[1] / 255.0f, kBackground[2] / 255.0f, 1};
    }
    // An element centred at a point counted from the canvas's top-left corner.
    template <class T>
    T* Ui(const std::string& name, eng::Vec2 size, eng::Vec2 centre) {
        auto* g = eng::GameObject::Create(name, canvas);
        eng::RectData& r = g->transform().EnsureRect();
        // Anchored to the top-left corner, where y grows upwards. The wanted point counts
        // downwards, hence the minus sign: a centre at 640, 241 becomes the position 640, -241.
        r.anchorMin = r.anchorMax = {0, 1};
        r.pivot = {0.5f, 0.5f};
        r.sizeDelta = size;
        r.anchoredPosition = {centre.x, -centre.y};
        return g->AddComponent<T>();
    }
    static std::vector<Cell> Named(const std::vector<std::string>& sprites) {
        std::vector<Cell> out;
        // The caption is what follows the last slash. Without a slash find_last_of gives npos, and
        // npos + 1 wraps to 0, so the whole name is used.
        for (const std::string& s : sprites) out.push_back({s, s.substr(s.find_last_of('/') + 1)});
        return out;
    }

    // Both pointers belong to objects in the scene and are not deleted here; canvas stays null
    // until MakeCanvas has run.
    Resource* registry = nullptr;
    eng::GameObject* canvas = nullptr;
};

TEST_F(RegistrySheets, WeaponSprites) {
    std::vector<Cell> cells;
    // Twenty consecutive values of GunType, which fill four rows of five. The range is fixed, so a
    // new gun type outside it needs a new upper bound.
    for (int v = 100000; v < 100020; ++v)
        cells.push_back(
            {RM::GetWeaponIconSprite(static_cast<GunType>(v)), GunTypeName(static_cast<GunType>(v))});
    Sheet("WeaponSprites", cells, 5, {256, 175}, {240, 120});
}

TEST_F(RegistrySheets, GunGradeFrames) {
    std::vector<Cell> cells;
    // Grades are captioned from 1, while the list counts from 0.
    for (size_t g = 0; g < registry->_gunbg.size(); ++g)
        cells.push_back({registry->_gunbg[g], "grade " + std::to_string(g + 1)});
    Sheet("_gunbg", cells, 4, {320, 200}, {220, 120});
}

TEST_F(RegistrySheets, EquipSprites) {
    std::vector<Cell> cells;
    for (const EquipData& e : *Data::EquipDatas)
        cells.push_back({RM::GetEquipSprites(e.EquipName), e.EquipName});
    Sheet("EquipSprites", cells, 8, {160, 170}, {128, 128});
}

TEST_F(RegistrySheets, ItemSprites) {
    std::vector<Cell> cells;
    for (const ItemData& i : *Data::itemDatas) {
        // The registry holds full paths, the item table bare icon names, so the part after the
        // last slash is compared.
        auto it =
            std::find_if(registry->itemSprite.begin(), registry->itemSprite.end(),
                         [&](const std::string& s) { return s.substr(s.find_last_of('/') + 1) == i.icon; });
        // An item whose icon is not in the registry still gets a cell under its name, so it is
        // checked with the others and not dropped from the sheet.
        cells.push_back({it == registry->itemSprite.end() ? "" : *it, i.icon});
    }
    Sheet("itemSprite", cells, 10, {128, 140}, {104, 104});
}

TEST_F(RegistrySheets, CardsCoinsAndChests) {
    std::vector<Cell> cards;
    for (const CardSprite& c : registry->cardSprites)
        cards.push_back({c.sprite, "kind " + std::to_string(static_cast<int>(c.awaredType))});
    Sheet("cardSprites", cards, 4, {320, 320}, {180, 248});
}

TEST_F(RegistrySheets, ColdDiaSprites) {
    Sheet("ColdDiaSprites", Named(registry->ColdDiaSprites), 2, {640, 300}, {200, 200});
}

TEST_F(RegistrySheets, BoxSprite) {
    Sheet("boxSprite", Named(registry->boxSprite), 3, {420, 300}, {216, 192});
}

TEST_F(RegistrySheets, BoxBgSprite) {
    Sheet("boxBgSprite", Named(registry->boxBgSprite), 2, {640, 300}, {200, 200});
}

TEST_F(RegistrySheets, ParShopSprites) {
    std::vector<Cell> cells;
    for (const ParticleData& p : *Data::ParticleDatas)
        cells.push_back({RM::GetParShopSprites(p.ID), std::to_string(p.ID)});
    Sheet("ParShopSprites", cells, 8, {160, 170}, {128, 128});
}

TEST_F(RegistrySheets, CountryFlag) {
    std::vector<Cell> cells;
    // 42 flags in 7 columns make 6 rows, a sheet of 1274 by 708 pixels. More flags need smaller
    // cells to stay in the picture.
    for (int i = 0; i < 42; ++i) cells.push_back({RM::GetCountryImage(i), std::to_string(i)});
    Sheet("CountryFlag", cells, 7, {182, 118}, {138, 92});
}

TEST_F(RegistrySheets, RankSprites) {
    std::vector<Cell> cells;
    for (const StateSprite& s : registry->RankSprites)
        cells.push_back({registry->GetstateSprite(s.name), s.name});
    Sheet("RankSprites", cells, 7, {182, 118}, {92, 92});
}

TEST_F(RegistrySheets, SeleSprites) {
    std::vector<Cell> cells;
    const char* modes[] = {"Start", "True"};
    // Stops at the end of either list, as there are captions for two modes only.
    for (size_t m = 0; m < registry->seleSprites.size() && m < 2; ++m) {
        const SeleSprite& s = registry->seleSprites[m];
        // The pairs hold references to the strings in the registry, which stay valid during the
        // loop; a row of the sheet is one mode with its four parts.
        for (const auto& [part, sprite] : {std::pair<const char*, const std::string&>{"scale", s.scale},
                                           {"bg", s.bg},
                                           {"rotate", s.rotate},
                                           {"target", s.target}})
            cells.push_back({sprite, std::string(modes[m]) + " " + part});
    }
    Sheet("seleSprites", cells, 4, {320, 300}, {160, 160});
}

TEST_F(RegistrySheets, SkillSpritesAndShadow) {
    std::vector<Cell> cells;
    for (const SkillSprite& s : registry->skillSprites)
        cells.push_back({s.sprite, std::to_string(static_cast<int>(s.skillType))});
    cells.push_back({registry->shadow, "shadow"});
    Sheet("skillSprites_shadow", cells, 8, {160, 200}, {128, 128});
}

TEST_F(RegistrySheets, SceneSprites) {
    // A set, because scene records may share a name; a name listed twice would put the same
    // picture on the sheet twice and fail as a double.
    std::set<std::string> names;
    for (const SceneData& s : *Data::SceneDatas) names.insert(s.SceneName);
    std::vector<Cell> cells;
    for (const std::string& n : names)
        // The bare name is the full-width background of the same look as the card's "_N".
        for (const char* suffix : {"", "_N", "_H"})
            cells.push_back({RM::GetSceneSprites(n + suffix), n + suffix, suffix});
    // Three pictures per name and six columns: two scenes to a row.
    Sheet("SceneSprites", cells, 6, {213, 120}, {176, 92});
}

TEST_F(RegistrySheets, MarksTheHubsNameByPath) {
    std::vector<Cell> cells;
    // The digits are named in full here, since they are fetched by path and not through a registry
    // list.
    for (int d = 0; d <= 9; ++d) cells.push_back({"Sprite/" + std::to_string(d), std::to_string(d)});
    for (const char* s : {"Sprite/E", "Sprite/F", "Sprite/Yes", "Sprite/Lock"}) cells.push_back({s, s});
    Sheet("Sprite", cells, 7, {182, 150}, {96, 100});
}

TEST_F(RegistrySheets, HubIconsAndStartUpPictures) {
    std::vector<Cell> cells;
    for (const char* n : {"Build", "Dice", "Wheel", "Guns", "Talent", "Free", "Store", "Tasks", "SignIn",
                          "Plus", "Rank", "Setting"})
        cells.push_back({std::string("UI/Hub/Icons/") + n, n});
    for (const char* n : {"Backdrop", "Emblem", "Mark"}) cells.push_back({std::string("UI/Start/") + n, n});
    Sheet("hub_icons_start", cells, 8, {160, 180}, {128, 128});
}

// The showcase models side by side, seen from their right side under an orthographic camera.
TEST_F(RegistrySheets, ShowWeaponObjs) {
    auto* cam = eng::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* c = cam->AddComponent<eng::Camera>();
    c->orthographic = true;
    // Half the height of the view: it shows 2.5 units, exactly five rows of 0.5.
    c->orthographicSize = 1.25f;
    c->clearFlags = eng::Camera::ClearFlags::SolidColor;
    // The same colour as the canvas sheets use, because the blank-cell check compares with it.
    c->backgroundColor =
        eng::Color{kBackground[0] / 255.0f, kBackground[1] / 255.0f, kBackground[2] / 255.0f, 1};
    // The camera stands on the x axis and looks back at the origin, so the models are laid out in
    // the y-z plane and x is the depth.
    cam->transform().SetPosition(eng::Vec3(5, 0, 0));
    cam->transform().SetLocalEulerAngles(eng::Vec3(0, -90, 0));
    constexpr int kCols = 4;
    constexpr float kCellW = 1.1f, kCellH = 0.5f;
    std::vector<Cell> cells;
    std::vector<eng::Vec3> centres;
    int i = 0;
    for (const GunData& g : *Data::gunDatas) {
        const eng::Prefab model = RM::GetShowWeaponObjs(g.HeroesName);
        // A gun without a model ends the test here with its name, before an invalid prefab is
        // instantiated.
        ASSERT_TRUE(model.valid()) << g.HeroesName;
        eng::GameObject* m = eng::Instantiate(model);
        // Row 0 lies at y 1.0 and row 4 at -1.0, which fills the view, so there is room for 20
        // models. at.x is negated here and again when it is used as z: column 0 ends at z -1.65
        // and column 3 at 1.65.
        const eng::Vec3 at((i % kCols - (kCols - 1) / 2.0f) * -kCellW, (2 - i / kCols) * kCellH, 0);
        m->transform().SetPosition(eng::Vec3(0, at.y, -at.x));
        centres.push_back(eng::Vec3(0, at.y, -at.x));
        // Only the caption is used, to name the gun in a failure.
        cells.push_back({"", g.HeroesName});
        ++i;
    }
    Step();
    Render();
    ASSERT_TRUE(SaveShot("sheet_ShowWeaponObjs"));
    std::vector<eng::Rect> rects;
    for (const eng::Vec3& p : centres) {
        // Gives y from the bottom of the screen, while the rects count from the top; hence
        // height() - s.y below.
        const eng::Vec3 s = c->WorldToScreenPoint(p);
        // height() / (2 * 1.25) is the number of pixels per unit: 288 on a screen 720 high, which
        // makes the rect about 190 by 72. It covers 60% of the cell's width and half its height,
        // so parts of neighbouring models stay out of the sample.
        const float w = kCellW * 0.6f * height() / (2 * c->orthographicSize);
        const float h = kCellH * 0.5f * height() / (2 * c->orthographicSize);
        rects.push_back({s.x - w / 2, height() - s.y - h / 2, w, h});
    }
    ExpectDistinctPictures("ShowWeaponObjs", cells, rects);
}

}  // namespace
