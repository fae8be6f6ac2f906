// The shipped registry as the screens look pictures up: every name a table or
// the code asks for gives its own picture, and the file behind it is a PNG.
#include <functional>
#include <set>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/core/Data.h"
#include "game/core/GunType.h"
#include "game/core/MyGame.h"
#include "game/core/Resource.h"
#include "game/core/ResourceMananger.h"
#include "tests/game/core/RegistryContent.h"

namespace {

using RM = ResourceMananger;

// Boots the game for its tables and then makes a registry over the shipped files, since the tests
// read both Data and the registry's own lists.
class RegistryLists : public registry_test::ShippedContent {
protected:
    RegistryLists() {
        eng::GameObject::Create("MyGame")->AddComponent<MyGame>();
        registry = eng::GameObject::Create("Registry")->AddComponent<Resource>();
    }
    // Data and GameDB are static, so they are emptied here, ahead of the base destructors that end
    // the fixture's world.
    ~RegistryLists() override {
        Data::Reset();
        MyGame::GameDB.reset();
    }
    // The name has to resolve to a .png file whose size can be read, so some other file merely
    // renamed to .png does not count.
    static bool IsPicture(const std::string& sprite) {
        return !sprite.empty() &&
               eng::Image::ReadPngSize(eng::Assets::FindResourceFile(sprite, {".png"})).has_value();
    }
    Resource* registry = nullptr;
};

TEST_F(RegistryLists, EveryNameTheScreensAskForHasAPictureOfItsOwn) {
    // Keys are text so that one loop serves all four lists; the numeric lookups turn them back
    // with stoi.
    struct List {
        const char* what;
        std::vector<std::string> keys;
        std::function<std::string(const std::string&)> lookup;
    };
    std::vector<std::string> guns, equipment, effects, flags;
    for (int v = 100000; v < 100020; ++v) guns.push_back(std::to_string(v));
    for (const EquipData& e : *Data::EquipDatas) equipment.push_back(e.EquipName);
    for (const ParticleData& e : *Data::ParticleDatas) effects.push_back(std::to_string(e.ID));
    // The exact counts keep a table that loaded short or empty from passing with fewer checks.
    ASSERT_EQ(equipment.size(), 24u);
    ASSERT_EQ(effects.size(), 23u);
    for (int i = 0; i < 42; ++i) flags.push_back(std::to_string(i));
    const List lists[] = {
        {"gun icons", guns,
         [](const std::string& k) { return RM::GetWeaponIconSprite(static_cast<GunType>(std::stoi(k))); }},
        {"equipment", equipment, [](const std::string& k) { return RM::GetEquipSprites(k); }},
        {"shop pictures", effects, [](const std::string& k) { return RM::GetParShopSprites(std::stoi(k)); }},
        {"flags", flags, [](const std::string& k) { return RM::GetCountryImage(std::stoi(k)); }},
    };
    for (const List& l : lists) {
        SCOPED_TRACE(l.what);
        // A new set for each list: two lists may share a picture, two keys of one list may not.
        // insert gives false for a picture already seen.
        std::set<std::string> seen;
        for (const std::string& k : l.keys) {
            const std::string sprite = l.lookup(k);
            EXPECT_TRUE(IsPicture(sprite)) << k << " -> '" << sprite << "'";
            EXPECT_TRUE(seen.insert(sprite).second) << k << " shares " << sprite;
        }
    }
}

TEST_F(RegistryLists, ARandomFlagIsOneOfTheListAndAnIndexPastItIsNone) {
    const auto& list = registry->CountryFlag;
    // The pick is random, so each draw is checked for being in the list, not for its value.
    for (int i = 0; i < 20; ++i) {
        const std::string f = RM::GetCountryImage(-1);
        EXPECT_NE(std::find(list.begin(), list.end(), f), list.end()) << f;
    }
    eng::LogCapture log;
    // One past the end of the 42 flags, which run from 0 to 41.
    EXPECT_EQ(RM::GetCountryImage(42), "");
    EXPECT_TRUE(log.Contains("no flag 42"));
}

TEST_F(RegistryLists, ANewProfilesRankingStateComesFirst) {
    ASSERT_FALSE(registry->RankSprites.empty());
    // The ranking list is sorted by the number after the first underscore, so 0000 counts as 0 and
    // leads.
    EXPECT_EQ(registry->RankSprites.front().name, "_0000_1");
    EXPECT_TRUE(IsPicture(registry->GetstateSprite("_0000_1")));
    std::set<std::string> names;
    for (const StateSprite& s : registry->RankSprites) EXPECT_TRUE(names.insert(s.name).second) << s.name;
}

TEST_F(RegistryLists, CardsChestsAndCoinsComeInTheOrderTheScreensIndexThem) {
    // Cards by reward kind, chests by level - 1, slot backgrounds counting then ready, gold then diamond.
    for (int k = 0; k < 4; ++k) {
        // Looked up by kind, not by position; the assertion below stops the test before an end
        // iterator is read.
        const auto it =
            std::find_if(registry->cardSprites.begin(), registry->cardSprites.end(),
                         [k](const CardSprite& c) { return static_cast<int>(c.awaredType) == k; });
        ASSERT_NE(it, registry->cardSprites.end()) << k;
        EXPECT_TRUE(IsPicture(it->sprite));
    }
    auto ends = [](const std::string& s, const std::string& tail) {
        // The length test comes first because the subtraction is unsigned: a 4-letter name against
        // "Diamond" would wrap instead of giving -3.
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    };
    ASSERT_EQ(registry->boxSprite.size(), 3u);
    // Level 1 sits at index 0, and its picture's name ends in 1.
    for (int level = 1; level <= 3; ++level)
        EXPECT_TRUE(ends(registry->boxSprite[level - 1], std::to_string(level)))
            << registry->boxSprite[level - 1];
    ASSERT_EQ(registry->boxBgSprite.size(), 2u);
    EXPECT_TRUE(ends(registry->boxBgSprite[0], "Counting"));
    EXPECT_TRUE(ends(registry->boxBgSprite[1], "Ready"));
    ASSERT_EQ(registry->ColdDiaSprites.size(), 2u);
    EXPECT_TRUE(ends(registry->ColdDiaSprites[0], "Gold"));
    EXPECT_TRUE(ends(registry->ColdDiaSprites[1], "Diamond"));
    ASSERT_EQ(registry->_gunbg.size(), 4u);
    for (const std::string& s : registry->_gunbg) EXPECT_TRUE(IsPicture(s)) << s;
}

}  // namespace
