/*
 * Checks content read from JSON files: prefabs, nested prefabs, clones, scenes and bundles, along
 * with the cache of parsed files. The Content fixture points Assets at a temporary folder; each
 * test writes its files there and loads them through Assets, the world or the bundle loader.
 * Holder has the fields those files fill in, and notes in its created stage whether its reference
 * was already set. The asset root is shared by the whole program, so the fixture puts it back
 * after each test.
 */
#include <fstream>

#include "engine/core/AssetBundle.h"
#include "engine/core/Assets.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Prefab.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/WorldFixture.h"

namespace eng::test {

// A component with every kind of serialised field.
struct Holder : Behaviour {
    int count = 0;
    float speed = 1;
    std::string label;
    Vec3 offset{0};
    Color tint;
    std::vector<int> ids;
    Ref<GameObject> target;
    Ref<Holder> peer;
    std::vector<Ref<GameObject>> items;
    // Content uses the member names as keys, so "count": 7 fills count. The flag below is left out
    // because it is a result of the test and not content.
    static void Fields(FieldList<Holder>& f) {
        EW_FIELDS(f, Holder, count, speed, label, offset, tint, ids, target, peer, items);
    }
    // References must already be set when the created stage runs.
    bool targetSeenAtCreate = false;
    void OnCreate() override { targetSeenAtCreate = static_cast<bool>(target); }
};
// Lets content name this component, as in "type": "Holder"; a type name that is not known is
// logged, as the bad prefab test shows.
EW_COMPONENT(Holder);

namespace {

class Content : public WorldFixture {
protected:
    // The folders must be there before Write is called, because an ofstream creates no directories
    // and its failure would pass unnoticed.
    Content() {
        root_ = tempDir() / "assets";
        std::filesystem::create_directories(root_ / "Resources" / "UI");
        std::filesystem::create_directories(root_ / "Scenes");
        std::filesystem::create_directories(root_ / "AssetBundles" / "levels");
        Assets::SetRoot(root_.string());
    }
    // Tests that run later in the same program expect the source tree's content again.
    ~Content() override { Assets::SetRoot(EW_ASSET_ROOT); }
    void Write(const std::string& rel, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a load can read it.
        std::ofstream(root_ / rel) << text;
        // Drops the whole cache and not just this file, so that a rewritten file is read afresh. A
        // test that needs a stale entry must write to disk without this helper.
        Assets::ClearCache();
    }
    std::filesystem::path root_;
};

// Reference paths count from the prefab's root, so "Power/Image" is the grandchild. A reference to
// a component, such as peer, gives the path of the object that holds it.
const char* kPanel = R"({
  "name": "Panel", "tag": "Canvas", "layer": 5,
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [10, 20], "pos": [3, 4]},
  "components": [{"type": "Holder", "count": 7, "speed": 2.5, "label": "hi", "offset": [1, 2, 3],
                  "tint": "#FF000080", "ids": [4, 5], "target": "Power/Image", "peer": "Power",
                  "items": ["Power", "", "Power/Image"]}],
  "children": [
    {"name": "Power", "pos": [1, 0, 0], "components": [{"type": "Holder", "label": "inner"}],
     "children": [{"name": "Image", "active": false}]}
  ]
})";

TEST_F(Content, PrefabFieldsAndReferencesResolveBeforeCreation) {
    Write("Resources/UI/Panel.json", kPanel);
    GameObject* g = Instantiate(Assets::LoadPrefab("UI/Panel"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->tag, "Canvas");
    EXPECT_EQ(g->layer, 5);
    ASSERT_NE(g->transform().rect(), nullptr);
    EXPECT_EQ(g->transform().rect()->anchoredPosition, Vec2(3, 4));
    auto* h = g->GetComponent<Holder>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->count, 7);
    EXPECT_FLOAT_EQ(h->speed, 2.5f);
    EXPECT_EQ(h->label, "hi");
    EXPECT_EQ(h->offset, Vec3(1, 2, 3));
    // The last two digits of #FF000080 are the alpha: hex 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(h->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(h->ids, (std::vector<int>{4, 5}));
    EXPECT_EQ(h->target.get(), g->transform().Find("Power/Image")->gameObject());
    EXPECT_EQ(h->peer.get(), g->transform().Find("Power")->gameObject()->GetComponent<Holder>());
    // The middle entry comes out null but keeps its place, so the list still has three items.
    ASSERT_EQ(h->items.size(), 3u);
    EXPECT_FALSE(h->items[1]);
    EXPECT_TRUE(h->targetSeenAtCreate);
    EXPECT_FALSE(g->transform().Find("Power/Image")->gameObject()->activeSelf());
}

TEST_F(Content, BadPrefabContentIsLoggedNotFatal) {
    Write("Resources/UI/Bad.json", R"({"name": "Bad", "components": [{"type": "NoSuchType"},
        {"type": "Holder", "count": "not a number", "target": "Missing/Path"}]})");
    GameObject* g = Instantiate(Assets::LoadPrefab("UI/Bad"));
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(log_.Contains("NoSuchType"));
    EXPECT_TRUE(log_.Contains("Missing/Path"));
    // A value of the wrong type costs only that field; the component is still added.
    EXPECT_EQ(g->GetComponent<Holder>()->count, 0);  // kept its default
    Write("Resources/UI/Broken.json", "{ not json");
    EXPECT_FALSE(Assets::LoadPrefab("UI/Broken").valid());
    EXPECT_FALSE(Assets::LoadPrefab("../outside").valid());
}

TEST_F(Content, NestedPrefabInstanceWithOverrides) {
    Write("Resources/UI/Panel.json", kPanel);
    // Override paths count from the nested prefab's root and not from Screen, so "Power" here
    // means Left/Power.
    Write("Resources/UI/Screen.json", R"({"name": "Screen", "children": [
        {"prefab": "UI/Panel", "name": "Left", "pos": [9, 0, 0],
         "overrides": [{"path": "Power", "type": "Holder", "label": "changed"},
                       {"path": "Power/Image", "tag": "Marked"}]},
        {"prefab": "UI/Panel", "name": "Right"}]})");
    GameObject* s = Instantiate(Assets::LoadPrefab("UI/Screen"));
    ASSERT_NE(s, nullptr);
    Transform* left = s->transform().Find("Left");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->localPosition().x, 9);
    EXPECT_EQ(left->Find("Power")->gameObject()->GetComponent<Holder>()->label, "changed");
    // A retag changes this placement only.
    EXPECT_EQ(left->Find("Power/Image")->gameObject()->tag, "Marked");
    // Right is made from the same prefab file, so an override written into shared data would show
    // up here.
    EXPECT_NE(s->transform().Find("Right/Power/Image")->gameObject()->tag, "Marked");
    // The nested prefab's own references still resolve from its own root.
    EXPECT_EQ(left->gameObject()->GetComponent<Holder>()->target.get(),
              left->Find("Power/Image")->gameObject());
}

TEST_F(Content, CloneKeepsInnerReferencesInsideAndOuterOnesOutside) {
    Write("Resources/UI/Panel.json", kPanel);
    GameObject* outside = GameObject::Create("Outside");
    GameObject* original = Instantiate(Assets::LoadPrefab("UI/Panel"));
    // Replaces the inner references with one outer one, so the copy has both kinds to deal with:
    // target inside the tree and items[0] outside it.
    original->GetComponent<Holder>()->items = {Ref<GameObject>(outside)};
    GameObject* copy = Instantiate(original);
    auto* h = copy->GetComponent<Holder>();
    EXPECT_EQ(copy->name, "Panel(Clone)");
    EXPECT_EQ(h->label, "hi");
    // Compared with the copy's own child: a plain copy of the reference would still point into the
    // original.
    EXPECT_EQ(h->target.get(), copy->transform().Find("Power/Image")->gameObject());
    ASSERT_EQ(h->items.size(), 1u);
    EXPECT_EQ(h->items[0].get(), outside);
}

TEST_F(Content, SceneFileLoadsItsObjectsInOrder) {
    Write("Scenes/Menu.json", R"({"objects": [{"name": "First"}, {"name": "Canvas", "tag": "Canvas",
        "children": [{"name": "Panel"}]}]})");
    // No RegisterScene call was made, so a file under Scenes is enough for a scene to be known.
    ASSERT_TRUE(world().HasScene("Menu"));
    world().LoadScene("Menu");
    // Only top-level objects count as roots: First and Canvas. Panel is a child.
    ASSERT_EQ(world().activeScene().rootCount(), 2);
    EXPECT_EQ(world().activeScene().Root(0)->name, "First");
    EXPECT_NE(GameObject::FindWithTag("Canvas"), nullptr);
    EXPECT_NE(Find("Canvas/Panel"), nullptr);
}

TEST_F(Content, ASceneLoadLetsGoOfTheParsedFilesNothingHolds) {
    // Parsed once and served from the cache while a scene is built; once the scene's objects
    // are made, a file nothing holds is read afresh next time, one still held stays as it was.
    Write("Scenes/Menu.json", R"({"objects": [{"name": "First"}]})");
    Write("Resources/UI/Held.json", R"({"name": "Held"})");
    Write("Resources/UI/Loose.json", R"({"name": "Loose"})");
    // Keeping this pointer is the only difference in how the two files are treated; Loose is
    // loaded and let go at once.
    const std::shared_ptr<const Json> held = Assets::LoadResourceJson("UI/Held");
    ASSERT_NE(Assets::LoadResourceJson("UI/Loose"), nullptr);
    // Changed on disk behind the cache's back.
    std::ofstream(root_ / "Resources/UI/Held.json") << R"({"name": "Held2"})";
    std::ofstream(root_ / "Resources/UI/Loose.json") << R"({"name": "Loose2"})";
    EXPECT_EQ((*Assets::LoadResourceJson("UI/Loose"))["name"], "Loose");  // still cached
    world().LoadScene("Menu");
    EXPECT_EQ(world().activeScene().Root(0)->name, "First");
    // Compares pointers, so it must be the very same parsed object, although the file on disk now
    // says "Held2".
    EXPECT_EQ(Assets::LoadResourceJson("UI/Held"), held);
    EXPECT_EQ((*Assets::LoadResourceJson("UI/Loose"))["name"], "Loose2");
}

TEST_F(Content, BackgroundLoadWaitsAtNinetyPercentUntilAllowed) {
    Write("Scenes/Battle.json", R"({"objects": [{"name": "Level"}]})");
    auto op = world().LoadSceneAsync("Battle");
    // Cleared before the first step, so that no frame can bring the scene in early.
    op->allowSceneActivation = false;
    std::vector<float> seen;
    // Only the first and last values are checked, so progress may climb in steps of any size as
    // long as it reaches 0.9 within six frames.
    for (int i = 0; i < 6; ++i) {
        Step();
        seen.push_back(op->progress);
    }
    EXPECT_FLOAT_EQ(seen.back(), 0.9f);
    EXPECT_LT(seen.front(), 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(Find("Level"), nullptr);
    op->allowSceneActivation = true;
    // One frame after permission is given, the scene is in place and progress goes from 0.9 to 1.
    Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1);
    EXPECT_NE(Find("Level"), nullptr);

    auto bad = world().LoadSceneAsync("Nowhere");
    // An unknown scene is done at once, without a step, so code that waits for isDone does not
    // hang; failed tells it apart from a finished load.
    EXPECT_TRUE(bad->isDone);
    EXPECT_TRUE(bad->failed);
}

TEST_F(Content, BundleOpensOnTheNextFrameAndServesItsPrefabs) {
    Write("AssetBundles/levels/levels.ab", R"({"format": "ewab-1", "assets": {
        "Wave1": {"kind": "prefab", "spec": {"name": "Wave1", "children": [{"name": "Path"}]}},
        "shot": {"kind": "clip", "length": 0.25}}})");
    auto req = world().GetService<BundleLoader>().LoadAsync("levels/levels.ab");
    // A caller cannot use the bundle straight after asking, even for a small local file.
    EXPECT_FALSE(req->isDone);
    Step();
    ASSERT_TRUE(req->isDone);
    ASSERT_NE(req->bundle, nullptr);
    EXPECT_TRUE(req->bundle->Contains("Wave1"));
    EXPECT_EQ(req->bundle->GetAllAssetNames().size(), 2u);
    EXPECT_FALSE(req->bundle->LoadPrefab("shot").valid());  // a clip, not a prefab
    // A prefab asset's "spec" has the same shape as a prefab file, so it is instantiated the same
    // way.
    GameObject* w = Instantiate(req->bundle->LoadPrefab("Wave1"));
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w->transform().Find("Path"), nullptr);

    auto missing = world().GetService<BundleLoader>().LoadAsync("levels/none.ab");
    Step();
    // Being done does not mean success here: a missing file also ends as done, and the null bundle
    // is what tells the caller.
    EXPECT_TRUE(missing->isDone);
    EXPECT_EQ(missing->bundle, nullptr);
}

}  // namespace
}  // namespace eng::test
