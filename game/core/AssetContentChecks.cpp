// The content checks of the level bundles, the resource registry (its lists
// against what the tables and the code look up), its panel prefabs and its
// sounds, read with the same loaders the game uses.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/AssetBundle.h"
#include "engine/core/Assets.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/core/ABFrameWork/PathTools.h"
#include "game/core/AudioObJ.h"
#include "game/core/ContentValidator.h"
#include "game/core/GameLimits.h"
#include "game/core/GunType.h"
#include "game/core/RankData.h"
#include "game/core/Resource.h"
#include "game/core/ResourceManifest.h"
#include "game/core/SkillType.h"
#include "game/core/UIType.h"
#include "game/core/UiBasic.h"

namespace {

using Problems = ContentValidator::Problems;

const char* kManifest = "AssetsBundle/Registry";

// Runs f and turns every error it logs into a problem of the named place.
template <class F>
void Logged(const std::string& where, Problems& p, F&& f) {
    // The capture exists before f runs, so the entries read below include what f logs.
    eng::LogCapture capture;
    f();
    // Entries below error level count too when their text begins with "missing content"; rfind
    // with position 0 tests just the start of the text.
    for (const auto& e : capture.entries())
        if (e.level == eng::LogLevel::Error || e.text.rfind("missing content", 0) == 0)
            p.push_back(where + ": " + e.text);
}

// Compares each level bundle with the scene table in both directions. What the bundle lists must
// load as a model whose root has the listed name, and each scene row must find its model: a row
// with Scene 3 needs Player3 in the one bundle and Wave3 in the other.
void CheckLevelBundles(const GameDB& db, Problems& p) {
    struct Bundle {
        const char* path;
        const char* prefix;
    };
    for (const Bundle b : {Bundle{ABFrameWork::PathTools::AB_PlayerPath, "Player"},
                           Bundle{ABFrameWork::PathTools::AB_WavePath, "Wave"}}) {
        std::shared_ptr<eng::AssetBundle> bundle;
        Logged(b.path, p, [&] { bundle = eng::AssetBundle::LoadFromFile(b.path); });
        // Without a bundle there is nothing to list or look up. The problem shown for it is
        // whatever the load logged, and the loop goes on with the other bundle.
        if (!bundle) continue;
        for (const auto& name : bundle->GetAllAssetNames()) {
            eng::Prefab model = bundle->LoadPrefab(name);
            // Validity is tested first because the next branch reads through model.spec. A root
            // with no name reads as an empty string and so differs from the listed one.
            if (!model.valid()) {
                p.push_back(std::string(b.path) + ": " + name + " is not a model");
            } else if (model.spec->value("name", std::string()) != name) {
                p.push_back(std::string(b.path) + ": the root of " + name + " has another name");
            }
        }
        for (const SceneData& row : *db.sceneDatas) {
            const std::string name = b.prefix + std::to_string(row.Scene);
            if (!bundle->LoadPrefab(name).valid())
                p.push_back(std::string(b.path) + ": no model " + name + " for scene row " +
                            std::to_string(row.Scene));
        }
    }
}

// The registry as the game reads it; null when the manifest is unreadable.
std::unique_ptr<Resource> ReadRegistry(Problems& p) {
    // Each check that calls this reads the manifest anew, so an entry that logs an error while
    // being read is reported once by each of them, and an unreadable manifest likewise.
    auto m = eng::Assets::LoadResourceJson(kManifest);
    if (!m || !m->is_object()) {
        p.push_back(std::string("registry: the manifest Resources/") + kManifest + ".json cannot be read");
        return nullptr;
    }
    auto r = std::make_unique<Resource>();
    Logged("registry", p, [&] { r->ReadManifest(*m); });
    return r;
}

// Tests the single models and pictures that are not looked up by a table row. Each test stands
// alone, so one run reports all the gaps it finds instead of stopping at the first.
void CheckRegistry(Problems& p) {
    auto r = ReadRegistry(p);
    if (!r) return;
    if (!r->bulletPrefab.valid()) p.push_back("registry: no bullet model (bulletPrefab)");
    if (!r->HuoJianPrefab.valid()) p.push_back("registry: no rocket model (HuoJianPrefab)");
    // Without these the Hero pick shows blank buttons and an elite's charge has no badge.
    for (int t = static_cast<int>(SkillType::Hp); t <= static_cast<int>(SkillType::Seckill); ++t)
        if (r->GetSkillSprite(static_cast<SkillType>(t)).empty())
            p.push_back("registry: no badge for the skill " + std::to_string(t) + " (skillSprites)");
    // One message covers the pair, so it appears when either picture is missing.
    if (r->spnieStart.empty() || r->spnieExit.empty())
        p.push_back("registry: no cooldown badge pictures (spnieStart, spnieExit)");
    if (r->_goldjiBg.empty() || r->_wurenjiBg.empty())
        p.push_back("registry: no gold or drone level banner pictures (_goldjiBg, _wurenjiBg)");
}

// ---- the registry's lists against what the tables and the code look up ----

using RM = ResourceManifest;
constexpr int kFlags = GameLimits::kCountryFlags;  // a new game's flag index is drawn from these

// The caller builds the text before ok is tested, even when nothing is wrong, so the expression
// for what must also be valid for good rows.
void Need(bool ok, const std::string& what, Problems& p) {
    if (!ok) p.push_back("registry: " + what);
}

void CheckGunPictures(const GameDB& db, const Resource& r, Problems& p) {
    // Covers the twenty gun values 100000 to 100019. The range is written out here, so a gun type
    // added past its end is not checked until the bound moves.
    for (int v = 100000; v < 100020; ++v) {
        const std::string name = GunTypeName(static_cast<GunType>(v));
        Need(RM::Named(r.WeaponSprites, name), "no icon for the gun " + name + " (WeaponSprites)", p);
    }
    for (const GunData& g : *db.gunData) {
        // Grade counts from 1 while _gunbg counts from 0. With five frames, grades 1 to 5 pass and
        // 0 or 6 is a problem.
        const bool frame = g.Grade >= 1 && g.Grade <= static_cast<int>(r._gunbg.size());
        Need(frame,
             "no frame for grade " + std::to_string(g.Grade) + " of the gun " + g.HeroesName + " (_gunbg)",
             p);
        // The showcase and battle models are both found by HeroesName, in two separate lists, so a
        // gun can have one and lack the other.
        Need(RM::Named(r.ShowWeaponObjs, g.HeroesName),
             "no showcase model " + g.HeroesName + " (ShowWeaponObjs)", p);
        Need(RM::Named(r.WeaponPrefab, g.HeroesName), "no battle model " + g.HeroesName + " (WeaponPrefab)",
             p);
    }
}

// The tables use different keys for their pictures: equipment goes by its name, a gun effect by
// its ID written as text, an item by its icon field, and a chest by its position in the list.
void CheckTablePictures(const GameDB& db, const Resource& r, Problems& p) {
    for (const EquipData& e : *db.equipDatas)
        Need(RM::Named(r.EquipSprites, e.EquipName),
             "no picture for the equipment " + e.EquipName + " (EquipSprites)", p);
    for (const ParticleData& e : *db.particleDatas)
        Need(RM::Named(r.ParShopSprites, std::to_string(e.ID)),
             "no shop picture for the gun effect " + std::to_string(e.ID) + " (ParShopSprites)", p);
    for (const ItemData& i : *db.itemDatas)
        Need(RM::Named(r.itemSprite, i.icon), "no picture for the item " + i.icon + " (itemSprite)", p);
    // Chest IDs start at 1, so with four pictures the IDs 1 to 4 pass and 0 or 5 is reported.
    for (const BoxData& b : *db.boxDatas)
        Need(b.ID >= 1 && b.ID <= static_cast<int>(r.boxSprite.size()),
             "no chest picture for level " + std::to_string(b.ID) + " (boxSprite)", p);
    // Rows can share a SceneName; the set reports a missing picture once instead of once per row.
    // Each name needs three pictures: the plain name and the ones ending in _N and _H.
    std::set<std::string> scenes;
    for (const SceneData& s : *db.sceneDatas) scenes.insert(s.SceneName);
    for (const std::string& s : scenes)
        for (const char* suffix : {"", "_N", "_H"})
            Need(RM::Named(r.SceneSprites, s + suffix), "no level picture " + s + suffix + " (SceneSprites)",
                 p);
}

void CheckShownPictures(const Resource& r, Problems& p) {
    // The list may be longer than kFlags but not shorter, since an index up to kFlags - 1 has to
    // find a flag.
    Need(static_cast<int>(r.CountryFlag.size()) >= kFlags,
         "holds " + std::to_string(r.CountryFlag.size()) + " flags, the save's flag index runs to " +
             std::to_string(kFlags - 1) + " (CountryFlag)",
         p);
    // Reward kinds are the values 0 to 3 of awaredType. One card with a picture is enough for a
    // kind, wherever it stands in the list; a card whose sprite is empty does not count.
    for (int k = 0; k < 4; ++k) {
        bool found = false;
        for (const CardSprite& c : r.cardSprites)
            found = found || (static_cast<int>(c.awaredType) == k && !c.sprite.empty());
        Need(found, "no card for the reward kind " + std::to_string(k) + " (cardSprites)", p);
    }
    Need(r.ColdDiaSprites.size() >= 2, "needs the gold and the diamond picture (ColdDiaSprites)", p);
    Need(r.boxBgSprite.size() >= 2, "needs the counting and the ready slot background (boxBgSprite)", p);
    bool fresh = false;
    // The name alone is not enough: a state entry with an empty sprite counts as missing, here and
    // in the flag loop below.
    for (const StateSprite& s : r.RankSprites) fresh = fresh || (s.name == "_0000_1" && !s.sprite.empty());
    Need(fresh, "no ranking state _0000_1, the state of a new profile (RankSprites)", p);
    // A new profile takes the icon of the local flag; each flag needs its icon.
    for (int f = 0; f < kFlags; ++f) {
        const std::string want = RankData::StateOfCountry(f);
        bool found = false;
        for (const StateSprite& s : r.RankSprites) found = found || (s.name == want && !s.sprite.empty());
        Need(found, "no ranking state " + want + " for flag " + std::to_string(f) + " (RankSprites)", p);
    }
    Need(r.seleSprites.size() >= 2, "needs the level-button pictures of two modes (seleSprites)", p);
    // Goes over all the sets present, not just the two required above, so an extra set with a
    // missing part is reported as well.
    for (size_t i = 0; i < r.seleSprites.size(); ++i) {
        const SeleSprite& s = r.seleSprites[i];
        Need(!s.scale.empty() && !s.bg.empty() && !s.rotate.empty() && !s.target.empty(),
             "a picture of level-button set " + std::to_string(i) + " is missing (seleSprites)", p);
    }
    Need(!r.shadow.empty(), "no enemy shadow picture (shadow)", p);
}

// Pictures the hubs name by resource path.
void CheckPathPictures(Problems& p) {
    // Sixteen paths in all: the ten digits Sprite/0 to Sprite/9 and the six named ones below.
    std::vector<std::string> paths;
    for (int d = 0; d <= 9; ++d) paths.push_back("Sprite/" + std::to_string(d));
    for (const char* s :
         {"Sprite/E", "Sprite/F", "Sprite/Yes", "Sprite/Lock", "UI/Hub/SpecialGold", "UI/Hub/SpecialDrone"})
        paths.push_back(s);
    // Tests that the file can be found, nothing more. These paths are not handed to
    // CheckPicturesAreReadable, which gathers its own from the registry.
    for (const std::string& s : paths)
        Need(!eng::Assets::FindResourceFile(s, {".png"}).empty(), "no picture at " + s, p);
}

// Every listed picture must be a PNG the renderer can read.
void CheckPicturesAreReadable(const Resource& r, Problems& p) {
    // A set, so a picture used by several lists is read and reported once.
    std::set<std::string> all;
    for (const auto* list :
         {&r.WeaponSprites, &r.SceneSprites, &r.ParShopSprites, &r.EquipSprites, &r.CountryFlag,
          &r.ColdDiaSprites, &r.itemSprite, &r.boxSprite, &r.boxBgSprite, &r._gunbg})
        all.insert(list->begin(), list->end());
    for (const StateSprite& s : r.RankSprites) all.insert(s.sprite);
    for (const CardSprite& c : r.cardSprites) all.insert(c.sprite);
    for (const SeleSprite& s : r.seleSprites) all.insert({s.scale, s.bg, s.rotate, s.target});
    all.insert(r.shadow);
    // Empty entries would be looked up as a path with no name. Where a picture is required, the
    // checks above have already reported the gap.
    all.erase("");
    for (const std::string& s : all)
        Need(eng::Image::ReadPngSize(eng::Assets::FindResourceFile(s, {".png"})).has_value(),
             "the picture " + s + " is not a readable PNG", p);
}

// The registry is read once and shared by the checks below as a const reference. The early return
// also skips CheckPathPictures, though that one does not use the registry.
void CheckRegistryLists(const GameDB& db, Problems& p) {
    auto r = ReadRegistry(p);
    if (!r) return;
    CheckGunPictures(db, *r, p);
    CheckTablePictures(db, *r, p);
    CheckShownPictures(*r, p);
    CheckPathPictures(p);
    CheckPicturesAreReadable(*r, p);
}

// The panel classes a prefab root names.
int PanelClasses(const eng::Json& spec, std::string& unknown) {
    int panels = 0;
    auto it = spec.find("components");
    // A root without a component array counts as 0 classes, which CheckPanels then reports as not
    // one.
    if (it == spec.end() || !it->is_array()) return 0;
    for (const auto& c : *it) {
        const std::string type = c.value("type", std::string());
        const eng::ComponentTypes::TypeInfo* info = eng::ComponentTypes::Find(type);
        if (!info) {
            // Holds a single name: a later unknown type replaces an earlier one, so a panel with
            // several of them shows the last.
            unknown = type;
            continue;
        }
        // Whether a type derives from UiBasic can be asked only of an object, so one is made and
        // dropped again at the end of the loop step. It is never attached to a game object, so a
        // component's constructor has to work without one.
        std::unique_ptr<eng::Component> probe = info->make();
        if (dynamic_cast<UiBasic*>(probe.get())) ++panels;
    }
    return panels;
}

void CheckPanels(Problems& p) {
    auto r = ReadRegistry(p);
    if (!r) return;
    std::set<std::string> seen;
    for (const eng::Prefab& panel : r->UIPanelObjs) {
        const std::string where = "panel " + panel.name;
        if (!ClassEnum::UITypeFromName(panel.name)) {
            p.push_back(where + ": is named after no panel type");
            // The remaining tests are skipped for this panel, and its name does not enter seen.
            continue;
        }
        // insert().second is false when the name was there before. The repeated panel still goes
        // through the tests below.
        if (!seen.insert(panel.name).second) p.push_back(where + ": listed twice (the first one is used)");
        if (panel.spec->value("name", std::string()) != panel.name)
            p.push_back(where + ": its root object is not named " + panel.name);
        std::string unknown;
        const int classes = PanelClasses(*panel.spec, unknown);
        if (!unknown.empty()) p.push_back(where + ": names the unknown component " + unknown);
        // Exactly one is wanted, so a root with 0 panel classes and a root with 2 are both
        // reported.
        if (classes != 1)
            p.push_back(where + ": its root carries " + std::to_string(classes) + " panel classes, not one");
    }
}

// Works in two passes: first each listed clip must belong to a known sound id and have a length,
// then each id must have turned up at least once. Two clips for one id pass, since the count is
// tested just for presence.
void CheckSounds(Problems& p) {
    auto r = ReadRegistry(p);
    if (!r) return;
    std::map<int, int> entries;
    for (const AudioObJ& a : r->AudioDic) {
        // A null clip still needs a name for the message, hence the question mark.
        const std::string name = a.audioClip ? a.audioClip->name : std::string("?");
        // DBMusicName returns a C string; its first character is zero when the string is empty,
        // which marks an ID without a name.
        if (!*DBMusicName(a.ID)) {
            p.push_back("sounds: the clip " + name + " is named after no sound id");
            continue;
        }
        // Counted before the length test, so an id with a null or zero-length clip is reported for
        // that and not also as having no clip.
        ++entries[static_cast<int>(a.ID)];
        if (!a.audioClip || a.audioClip->length <= 0)
            p.push_back(std::string("sounds: the clip of ") + DBMusicName(a.ID) +
                        " has no length (not a PCM WAV?)");
    }
    // The ids are taken to be consecutive, from kDBMusicFirst to kDBMusicFirst + kDBMusicCount -
    // 1; a gap in the values would be asked for as a sound.
    for (int i = 0; i < kDBMusicCount; ++i) {
        const auto id = static_cast<DBMusic>(kDBMusicFirst + i);
        if (!entries.count(static_cast<int>(id)))
            p.push_back(std::string("sounds: no clip for ") + DBMusicName(id) + " (" +
                        std::to_string(static_cast<int>(id)) + ")");
    }
}

// The lambda is called on the spot, so the checks register themselves while this unit's statics
// are initialised and no other code has to name them. The variable exists just to trigger that and
// is never read, hence maybe_unused.
[[maybe_unused]] const bool registered = [] {
    ContentValidator::Register("bundles.levels", [](auto& c, auto& p) { CheckLevelBundles(c.db, p); });
    ContentValidator::Register("registry.manifest", [](auto&, auto& p) { CheckRegistry(p); });
    ContentValidator::Register("registry.lists", [](auto& c, auto& p) { CheckRegistryLists(c.db, p); });
    ContentValidator::Register("registry.panels", [](auto&, auto& p) { CheckPanels(p); });
    ContentValidator::Register("registry.sounds", [](auto&, auto& p) { CheckSounds(p); });
    return true;
}();

}  // namespace
