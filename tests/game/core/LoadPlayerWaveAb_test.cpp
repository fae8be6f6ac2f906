/*
 * Tests the chain that serves models and sounds from asset bundles: LoadPlayerWaveAb owns a
 * SingleAssetLoader for each bundle, which holds an AssetLoader with a cache once its bundle has
 * opened. Info starts the loading, the bundles open on a later frame, and reads before that give
 * nothing and log an error. The first group uses the packaged content, the second a content folder
 * that the tests write. Because misses are reported through the log, many checks clear the log
 * first and then look for the exact message.
 */
#include "game/core/LoadPlayerWaveAb.h"

#include <algorithm>

#include "game/core/ABFrameWork/AssetLoader.h"
#include "game/core/ABFrameWork/PathTools.h"
#include "game/core/TestAB.h"
#include "tests/game/core/RegistryContent.h"

namespace {

using ABFrameWork::AssetLoader;
using ABFrameWork::BundleAsset;
using ABFrameWork::SingleAssetLoader;
using ClassEnum::ResourceType;

// Logged when a loader is read while it has no open bundle, whether that is too early, because the
// file is missing or because it was never started.
const char* kNotLoaded = "ABFrameWork.SingleAssetLoader/LoadAsset() assetLoader==null,please check!";

bool Has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// Against the packaged content.
class LoadPlayerWaveAbTest : public eng::test::WorldFixture {};

TEST_F(LoadPlayerWaveAbTest, BothBundlesOpenOnceInTheBackgroundAndServeTheLevelModels) {
    LoadPlayerWaveAb* ab = LoadPlayerWaveAb::Get();
    EXPECT_EQ(ab->gameObject()->name, "LoadPlayerWaveAb");
    EXPECT_EQ(LoadPlayerWaveAb::Get(), ab);
    ab->Info();
    // Kept as raw pointers, so that the second Info call can be shown to leave the same loaders in
    // place.
    auto* player = ab->playerLoader.get();
    auto* wave = ab->waveLoader.get();
    ASSERT_TRUE(player && wave);
    EXPECT_EQ(ab->playerABPath, "playerprefab/playerprefab.ab");
    EXPECT_EQ(ab->waveABPath, "waveprefab/waveprefab.ab");
    EXPECT_EQ(player->ABDownLoadPath,
              "file://" + eng::Assets::Root() + "/AssetBundles/playerprefab/playerprefab.ab");

    // Asked for before the bundles have opened: not found, and said so.
    EXPECT_FALSE(ab->LoadPlayerObj("Player1", ResourceType::One).valid());
    EXPECT_TRUE(log_.Contains(kNotLoaded));
    // The owner logs its own line with the asset name after the loader's message, so a miss can
    // leave two lines.
    EXPECT_TRUE(log_.Contains("没有包含次AB  Player1"));
    EXPECT_FALSE(ab->BundlesDone());

    // One frame is enough for both bundles to open.
    Step();
    ASSERT_TRUE(ab->BundlesDone());
    ab->Info();  // a second registry start-up must not open them again
    EXPECT_EQ(ab->playerLoader.get(), player);
    EXPECT_EQ(ab->waveLoader.get(), wave);
    EXPECT_TRUE(Has(ab->playerprefabname, "Player1"));
    EXPECT_TRUE(Has(ab->waveprefabname, "Wave1"));

    log_.Clear();
    eng::Prefab p1 = ab->LoadPlayerObj("Player1", ResourceType::One);
    eng::Prefab w1 = ab->LoadWaveObj("Wave1");
    ASSERT_TRUE(p1.valid() && w1.valid());
    // Comparing spec pointers shows that the second read hands out the same model and not a newly
    // parsed one.
    EXPECT_EQ(ab->LoadWaveObj("Wave1").spec, w1.spec);  // the cached model
    eng::GameObject* placed = eng::Instantiate(w1);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->name, "Wave1");
    // Outside a battle the level's own components miss their game (sounds,
    // registry); the model itself must build whole.
    EXPECT_FALSE(log_.Contains("unknown component"));
    EXPECT_FALSE(log_.Contains("could not be found"));
    EXPECT_FALSE(log_.Contains("names no object"));
    EXPECT_GT(placed->transform().childCount(), 0);

    // The object must last beyond the frame that loaded the bundles, and it lives in the
    // persistent scene so that scene changes do not take it away.
    Step(3);
    EXPECT_TRUE(eng::GameObject::Find("LoadPlayerWaveAb"));
    EXPECT_EQ(ab->gameObject()->scene(), &world().persistentScene());
}

TEST_F(LoadPlayerWaveAbTest, MissingModelsAndTheUnopenedAudioBundleGiveNothing) {
    LoadPlayerWaveAb* ab = LoadPlayerWaveAb::Get();
    ab->Info();
    // The bundles must be open first; otherwise each row would fail with the not-loaded message
    // instead of its own.
    Step();
    struct Row {
        const char* what;
        std::function<bool()> found;
        std::vector<std::string> lines;
    };
    // Wrong kind, wrong bundle and unknown name all end in an empty result plus the owner's line.
    // The audio bundle is still unopened after Info, so it answers like a loader read too early.
    const Row rows[] = {
        {"a level index with no model",
         [&] { return ab->LoadWaveObj("Wave999").valid(); },
         {"ABFrameWork.AssetLoader/LoadRes<T>/tmpRes == null,please check!", "没有包含次AB  Wave999"}},
        {"a player model asked for as a sound",
         [&] { return ab->LoadPlayerObj("Player1", ResourceType::Audio).valid(); },
         {"没有包含次AB  Player1"}},
        {"a wave name in the player bundle",
         [&] { return ab->LoadPlayerObj("Wave1", ResourceType::One).valid(); },
         {"没有包含次AB  Wave1"}},
        {"the audio bundle", [&] { return ab->LoadAudioobj("Clik").valid(); }, {kNotLoaded}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        log_.Clear();
        EXPECT_FALSE(r.found());
        for (const auto& l : r.lines) EXPECT_TRUE(log_.Contains(l)) << l;
    }
}

TEST_F(LoadPlayerWaveAbTest, TestAbPlacesPlayerOneUnderItsObject) {
    auto* holder = eng::GameObject::Create("TestAB");
    auto* t = holder->AddComponent<TestAB>();
    // TestAB does its own loading over these frames, then instantiates the model as a child of its
    // object.
    Step(3);
    EXPECT_TRUE(Has(t->prefabnamedic, "Player1"));
    ASSERT_EQ(holder->transform().childCount(), 1);
    EXPECT_EQ(holder->transform().GetChild(0)->gameObject()->name, "Player1");
}

// Against a content folder the tests write.
class BundleLoaderContent : public registry_test::RegistryContent {
protected:
    // Writes a small bundle with one model and one clip, so the tests can tell the two kinds
    // apart.
    void WriteFixtureBundle() {
        Write("AssetBundles/test/test.ab", R"({"format": "ewab-1", "assets": {
            "Cube": {"kind": "prefab", "spec": {"name": "Cube"}},
            "shot": {"kind": "clip", "length": 0.25}}})");
    }
    std::shared_ptr<eng::AssetBundle> Open() {
        WriteFixtureBundle();
        // The path is relative to the AssetBundles folder, which is why it is shorter than the one
        // written above.
        return eng::AssetBundle::LoadFromFile("test/test.ab");
    }
};

TEST_F(BundleLoaderContent, AMissingBundleLeavesItsLoaderEmpty) {
    LoadPlayerWaveAb* ab = LoadPlayerWaveAb::Get();
    ab->Info();
    Step(2);
    // A failed load still counts as done, so code waiting for the bundles does not wait forever;
    // the empty loader below is the sign of the failure.
    EXPECT_TRUE(ab->BundlesDone());
    EXPECT_TRUE(log_.Contains("ABFrameWork.SingleAssetLoader/ LoadAB() loadError ,please check! thefile://" +
                              root_.string() + "/AssetBundles/playerprefab/playerprefab.ab should be null"));
    EXPECT_EQ(ab->playerLoader->assetLoader, nullptr);
    EXPECT_TRUE(ab->playerprefabname.empty());
    log_.Clear();
    EXPECT_FALSE(ab->LoadWaveObj("Wave1").valid());
    EXPECT_TRUE(log_.Contains(kNotLoaded));
}

TEST_F(BundleLoaderContent, CacheRules) {
    AssetLoader loader(Open());
    // Always asks for a model, so only the name and the cache flag vary in the checks below.
    const auto Model = [&](const char* n, bool cache) {
        return loader.LoadAsset(n, ResourceType::One, cache);
    };

    BundleAsset cube = Model("Cube", false);
    ASSERT_EQ(cube.kind, BundleAsset::Kind::Model);
    EXPECT_EQ(loader.cachedCount(), 0);  // not asked to cache
    cube = Model("Cube", true);
    EXPECT_EQ(loader.cachedCount(), 1);
    EXPECT_EQ(Model("Cube", true).model.spec, cube.model.spec);

    log_.Clear();
    // A cached model asked for as a sound: nothing, quietly.
    EXPECT_FALSE(loader.LoadAsset("Cube", ResourceType::Audio, true).valid());
    // The cached entry is found by name and its kind does not fit, so the read ends there without
    // reaching the bundle or the log.
    EXPECT_EQ(log_.ErrorCount(), 0);
    // Sounds are read but never cached.
    BundleAsset shot = loader.LoadAsset("shot", ResourceType::Audio, true);
    ASSERT_EQ(shot.kind, BundleAsset::Kind::Clip);
    EXPECT_FLOAT_EQ(shot.clip->length, 0.25f);
    // Still 1: the clip was read with the cache flag set, yet only the model is held.
    EXPECT_EQ(loader.cachedCount(), 1);
    // A clip is not a model.
    EXPECT_FALSE(Model("shot", true).valid());
    // The clip was not cached, so this read did reach the bundle, and that is where the mismatch
    // is logged.
    EXPECT_TRUE(log_.Contains("ABFrameWork.AssetLoader/LoadRes<T>/tmpRes == null,please check!"));

    // Closing the bundle keeps what was read; closing it with its assets does not.
    loader.Dispose();
    // The bundle is closed and lists nothing, yet the cached model is still served on the next
    // line.
    EXPECT_TRUE(loader.RetriveAllAssetName().empty());
    EXPECT_EQ(Model("Cube", true).model.spec, cube.model.spec);
    // This also empties the cache, and with the bundle closed there is nothing left to read the
    // model from.
    loader.DisposeAll();
    EXPECT_FALSE(Model("Cube", true).valid());
}

TEST_F(BundleLoaderContent, UnloadingAndAnEmptyBundle) {
    AssetLoader loader(Open());
    BundleAsset cube = loader.LoadAsset("Cube", ResourceType::One, true);
    EXPECT_EQ(loader.RetriveAllAssetName().size(), 2u);
    // The bundle names two assets, but the clip is left out of the list of prefabs.
    EXPECT_EQ(loader.LoadAllPrefab("ignored").size(), 1u);
    EXPECT_TRUE(loader.UnLoadAsset(cube));
    // Unloading an asset also takes it out of the cache, so a later read cannot hand out an
    // unloaded model.
    EXPECT_EQ(loader.cachedCount(), 0);
    log_.Clear();
    EXPECT_FALSE(loader.UnLoadAsset(BundleAsset{}));
    EXPECT_TRUE(log_.Contains("ABFrameWork.AssetLoader/UnLoadAsset/asset == null,please check!"));

    // A loader built on a null bundle complains once when it is made and then answers reads with
    // an empty asset.
    AssetLoader none(nullptr);
    EXPECT_TRUE(log_.Contains("ABFrameWork.AssetLoader/AssetLoader/abObj= null,please check!"));
    EXPECT_FALSE(none.LoadAsset("Cube", ResourceType::One, true).valid());
}

TEST_F(BundleLoaderContent, EveryReadBeforeTheBundleOpensIsRefusedWithItsOwnMessage) {
    // LoadAB is never run on this loader, so it has no inner loader and each call below must take
    // its refusal path.
    SingleAssetLoader l("test/test.ab", nullptr);
    struct Row {
        std::function<void()> call;
        const char* line;
    };
    const Row rows[] = {
        {[&] { EXPECT_FALSE(l.LoadAsset("Cube", true, ResourceType::One).valid()); }, kNotLoaded},
        {[&] { EXPECT_FALSE(l.UnLoadAsset(BundleAsset{})); },
         "ABFrameWork.SingleAssetLoader/UnLoadAsset(Object asset) assetLoader==null,please check!"},
        {[&] { l.Dispose(); }, "ABFrameWork.SingleAssetLoader/Dispose() assetLoader==null,please check!"},
        {[&] { l.DisposeAll(); },
         "ABFrameWork.SingleAssetLoader/DisposeAll() assetLoader==null,please check!"},
        {[&] { EXPECT_TRUE(l.RetrivalAllAssetName().empty()); },
         "ABFrameWork.SingleAssetLoader/etrivalAllAssetName() assetLoader==null,please check!"},
    };
    for (const Row& r : rows) {
        log_.Clear();
        r.call();
        EXPECT_TRUE(log_.Contains(r.line)) << r.line;
        // Exactly one error per call: a refusal must not go on and trigger further messages.
        EXPECT_EQ(log_.ErrorCount(), 1);
    }
}

TEST_F(BundleLoaderContent, TheLoadRoutineReportsItsBundleThenEnds) {
    WriteFixtureBundle();
    std::vector<std::string> order;
    auto l = std::make_shared<SingleAssetLoader>(
        "test/test.ab", [&](const std::string& n) { order.push_back("loaded " + n); });
    // A routine needs a behaviour to run on, and a plain one is enough here.
    auto* runner = eng::GameObject::Create("Runner")->AddComponent<eng::Behaviour>();
    runner->StartRoutine(l->LoadAB([&] { order.push_back("end"); }));
    EXPECT_TRUE(order.empty());  // the bundle opens on a later frame
    Step(2);
    // The callback given to the constructor runs first with the bundle's name, then the one given
    // to LoadAB; code waiting on the second can count on the first having run.
    EXPECT_EQ(order, (std::vector<std::string>{"loaded test/test.ab", "end"}));
    EXPECT_TRUE(l->LoadAsset("Cube", true, ResourceType::One).valid());
}

}  // namespace
