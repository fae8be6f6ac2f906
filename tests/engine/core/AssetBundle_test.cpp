/*
 * Checks how asset bundles open from JSON text and what their entries load as. Open takes a name,
 * a path and the text, and returns a bundle or null together with a list of errors, so most tests
 * need neither a file nor a world. The last test goes through the loader service with a real file,
 * which it deletes once the bundle is open. Across these tests an entry loads only when its kind
 * matches the one asked for, and loaded prefabs do not depend on the bundle staying alive.
 */
#include "engine/core/AssetBundle.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Assets.h"
#include "tests/support/WorldFixture.h"

namespace eng::test {
namespace {

// One archive text and what opening it must give. With names empty, opening must fail and the
// prefab and specName fields are not read, so they may be null.
struct ArchiveCase {
    const char* what;
    const char* text;
    std::vector<std::string> names;  // empty: no bundle
    const char* prefab;              // an asset that loads as a prefab, with its spec's "name"
    const char* specName;
};

// What the parsed whole would give: names in sorted order, the last of a repeated name,
// escapes and nesting inside strings, and each entry only as the kind it says it is.
const ArchiveCase kArchives[] = {
    {"plain",
     R"({"format": "ewab-1", "assets": {"b": {"kind": "prefab", "spec": {"name": "B"}},
                                                  "a": {"kind": "clip", "length": 1}}})",
     {"a", "b"},
     "b",
     "B"},
    {"strings with braces, quotes and escapes",
     R"({"assets": {"w\"}x": {"kind": "prefab", "spec": {"name": "{[\"]}\\", "n": [1, {"x": "}"}]}}}})",
     {"w\"}x"},
     "w\"}x",
     "{[\"]}\\"},
    {"escaped names",
     R"({"assets": {"\u0057ave1": {"kind": "prefab", "spec": {"name": "W"}}}})",
     {"Wave1"},
     "Wave1",
     "W"},
    {"a repeated name keeps the last",
     R"({"assets": {"x": {"kind": "clip"}}, "assets": {"y": {"kind": "prefab", "spec": {"name": "Y1"}},
                                                       "y": {"kind": "prefab", "spec": {"name": "Y2"}}}})",
     {"y"},
     "y",
     "Y2"},
    {"a byte-order mark",
     "\xEF\xBB\xBF{\"assets\": {\"p\": {\"kind\": \"prefab\", \"spec\": {\"name\": \"P\"}}}}",
     {"p"},
     "p",
     "P"},
    {"spaces and line breaks everywhere",
     "{ \"assets\" :\n{\n \"p\"\t:\r\n { \"spec\" : { \"name\" : \"P\" } , \"kind\" : \"prefab\" } } }",
     {"p"},
     "p",
     "P"},
    {"no assets", R"({"format": "ewab-1"})", {}, nullptr, nullptr},
    {"assets that are no object", R"({"assets": [1, 2]})", {}, nullptr, nullptr},
    {"an archive that is no object", R"([{"assets": {}}])", {}, nullptr, nullptr},
};

TEST(BundleArchive, OpensAsTheParsedWholeWouldRead) {
    for (const ArchiveCase& c : kArchives) {
        SCOPED_TRACE(c.what);
        AssetBundle::Opened o = AssetBundle::Open("b.ab", "/x/b.ab", std::string(c.text));
        if (c.names.empty()) {
            EXPECT_EQ(o.bundle, nullptr);
            // The whole list is compared: text that is valid JSON but has no usable assets object
            // gives this one error and no complaint about the JSON.
            EXPECT_EQ(o.errors, std::vector<std::string>{"asset bundle 'b.ab' could not be read"});
            continue;
        }
        ASSERT_NE(o.bundle, nullptr);
        EXPECT_TRUE(o.errors.empty());
        // The order counts too. In the plain case the text has b before a, and the names must come
        // back as a, b.
        EXPECT_EQ(o.bundle->GetAllAssetNames(), c.names);
        const Prefab p = o.bundle->LoadPrefab(c.prefab);
        ASSERT_TRUE(p.valid());
        EXPECT_EQ((*p.spec)["name"], c.specName);
    }
}

// Covers a proper clip, a kind that is a number, an entry without a kind, and an entry that is not
// an object. All four sit in an archive that still opens, so one odd entry does not spoil the
// rest.
TEST(BundleArchive, AnEntryLoadsOnlyAsItsOwnKind) {
    AssetBundle::Opened o = AssetBundle::Open("b.ab", "/x/b.ab", std::string(R"({"assets": {
        "shot": {"kind": "clip", "length": 0.25},
        "odd": {"kind": 5, "spec": {"name": "odd"}},
        "bare": {"spec": {"name": "bare"}},
        "list": [1, 2]}})"));
    ASSERT_NE(o.bundle, nullptr);
    // The entry is sound but is a clip, so asking for it as a prefab gives an invalid prefab,
    // while asking for a clip below finds it.
    EXPECT_FALSE(o.bundle->LoadPrefab("shot").valid());
    ASSERT_NE(o.bundle->LoadAsset("shot", "clip"), nullptr);
    EXPECT_FLOAT_EQ((*o.bundle->LoadAsset("shot", "clip"))["length"].get<float>(), 0.25f);
    // A kind that is not a name is no kind at all: nothing loads, nothing throws.
    EXPECT_FALSE(o.bundle->LoadPrefab("odd").valid());
    EXPECT_FALSE(o.bundle->LoadPrefab("bare").valid());
    EXPECT_EQ(o.bundle->LoadAsset("list", ""), nullptr);
    EXPECT_FALSE(o.bundle->LoadPrefab("missing").valid());
    // Contains goes by the name alone, so it is true even for an entry that cannot be loaded.
    EXPECT_TRUE(o.bundle->Contains("list"));
}

TEST(BundleArchive, APrefabOutlivesItsBundleAndEachLoadIsItsOwn) {
    AssetBundle::Opened o = AssetBundle::Open(
        "b.ab", "/x/b.ab", std::string(R"({"assets": {"p": {"kind": "prefab", "spec": {"name": "P"}}}})"));
    ASSERT_NE(o.bundle, nullptr);
    const Prefab first = o.bundle->LoadPrefab("p");
    const Prefab second = o.bundle->LoadPrefab("p");
    // Lets go of the bundle while both prefabs are still held; their specs must remain readable
    // afterwards.
    o.bundle.reset();
    ASSERT_TRUE(first.valid());
    EXPECT_EQ((*first.spec)["name"], "P");
    // The first check compares pointers and the second the JSON behind them: equal content in
    // separate objects, so changing one load's spec does not alter the other's.
    EXPECT_NE(first.spec, second.spec);
    EXPECT_EQ(*first.spec, *second.spec);
}

TEST(BundleArchive, TextThatIsNoJsonOrNoFileIsReportedAsBefore) {
    AssetBundle::Opened broken = AssetBundle::Open("b.ab", "/x/b.ab", std::string(R"({"assets": {"p": )"));
    EXPECT_EQ(broken.bundle, nullptr);
    // Two errors in a fixed order: first the file by its path, then the bundle by its name.
    EXPECT_EQ(broken.errors, (std::vector<std::string>{"content file '/x/b.ab' is not valid JSON",
                                                       "asset bundle 'b.ab' could not be read"}));
    // No text stands for a file that could not be read. There was nothing to parse, so the JSON
    // error is absent and just the bundle's error remains.
    AssetBundle::Opened none = AssetBundle::Open("b.ab", "/x/b.ab", std::nullopt);
    EXPECT_EQ(none.bundle, nullptr);
    EXPECT_EQ(none.errors, std::vector<std::string>{"asset bundle 'b.ab' could not be read"});
}

// Unlike the tests above, this one needs the world's loader service, a temporary folder and the
// captured log.
class BundleFile : public WorldFixture {};

TEST_F(BundleFile, AModelAskedForLateIsReadFromTheKeptTextNotTheFile) {
    const auto root = tempDir() / "assets";
    std::filesystem::create_directories(root / "AssetBundles" / "lv");
    Assets::SetRoot(root.string());
    std::ofstream(root / "AssetBundles/lv/lv.ab")
        << R"({"assets": {"Wave1": {"kind": "prefab", "spec": {"name": "Wave1"}},
                          "Wave2": {"kind": "prefab", "spec": {"name": "Wave2", "children": [{"name": "Path"}]}}}})";
    // The name is relative to AssetBundles under the content root, which is why the file was
    // written to AssetBundles/lv/lv.ab.
    auto req = world().GetService<BundleLoader>().LoadAsync("lv/lv.ab");
    // A single frame must be enough for the request to finish.
    Step();
    ASSERT_TRUE(req->isDone);
    ASSERT_NE(req->bundle, nullptr);
    EXPECT_TRUE(req->bundle->LoadPrefab("Wave1").valid());
    // The file goes after the bundle opened: a later level still comes whole.
    std::filesystem::remove(root / "AssetBundles/lv/lv.ab");
    // Wave2 was not loaded before the file went, so its spec, child included, has to come from the
    // text the bundle kept.
    GameObject* w = Instantiate(req->bundle->LoadPrefab("Wave2"));
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w->transform().Find("Path"), nullptr);
    // Opening by name again does go to the file and fails, which shows that the file is really
    // gone and that the load above did without it.
    EXPECT_EQ(AssetBundle::LoadFromFile("lv/lv.ab"), nullptr);
    EXPECT_TRUE(log_.Contains("asset bundle 'lv/lv.ab' could not be read"));
    // The content root is shared by the whole process, so it is set back to the normal assets for
    // tests that run later.
    Assets::SetRoot(EW_ASSET_ROOT);
}

}  // namespace
}  // namespace eng::test
