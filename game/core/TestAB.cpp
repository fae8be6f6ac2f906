/*
 * Runs the bundle load as a routine with two callbacks: one stores the asset names, the other
 * places the model.
 */
#include "game/core/TestAB.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/Prefab.h"

EW_COMPONENT(TestAB);

void TestAB::OnStart() {
    PATH = "playerprefab/playerprefab.ab";
    loader = std::make_shared<ABFrameWork::SingleAssetLoader>(
        PATH, [this](const std::string&) { prefabnamedic = loader->RetrivalAllAssetName(); });
    StartRoutine(loader->LoadAB([this] {
        ABFrameWork::BundleAsset a = loader->LoadAsset("Player1", false, ClassEnum::ResourceType::One);
        // Any other kind of asset places nothing.
        if (a.kind == ABFrameWork::BundleAsset::Kind::Model) eng::Instantiate(a.model, gameObject());
    }));
}
