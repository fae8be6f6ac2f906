/*
 * Keeps one component that opens the player and level bundles and hands out models from them. Get
 * finds or makes it, Info builds the two loaders and starts their LoadAB routines, and the model
 * methods then pass the matching loader to LoadModel. Before Info has run both loaders are null,
 * so a model request logs an error and BundlesDone is false.
 */
#include "game/core/LoadPlayerWaveAb.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/ABFrameWork/PathTools.h"

EW_COMPONENT(LoadPlayerWaveAb);

namespace {
eng::Ref<LoadPlayerWaveAb> g_instance;
}

LoadPlayerWaveAb* LoadPlayerWaveAb::Get() {
    if (LoadPlayerWaveAb* l = g_instance.get()) return l;
    auto* obj = eng::GameObject::Create("LoadPlayerWaveAb");
    auto* l = obj->AddComponent<LoadPlayerWaveAb>();
    g_instance = l;
    return l;
}

void LoadPlayerWaveAb::Info() {
    if (infoStarted_) return;
    // Set before any work and never cleared, so a bundle that fails to open is not tried again by
    // another call.
    infoStarted_ = true;
    playerABPath = ABFrameWork::PathTools::AB_PlayerPath;
    waveABPath = ABFrameWork::PathTools::AB_WavePath;
    AudioABPath = ABFrameWork::PathTools::AB_AudioPath;
    // The callback reads the playerLoader member when it runs, so LoadAB may start only after this
    // assignment; waveLoader follows the same rule.
    playerLoader = std::make_shared<ABFrameWork::SingleAssetLoader>(playerABPath, [this](const std::string&) {
        playerprefabname = playerLoader->RetrivalAllAssetName();
    });
    waveLoader = std::make_shared<ABFrameWork::SingleAssetLoader>(
        waveABPath, [this](const std::string&) { waveprefabname = waveLoader->RetrivalAllAssetName(); });
    StartRoutine(playerLoader->LoadAB());
    StartRoutine(waveLoader->LoadAB());
    eng::DontDestroyOnLoad(gameObject());
}

eng::Prefab LoadPlayerWaveAb::LoadModel(ABFrameWork::SingleAssetLoader* loader, const std::string& name,
                                        ClassEnum::ResourceType resourceType) {
    ABFrameWork::BundleAsset a;
    if (loader) {
        a = loader->LoadAsset(name, true, resourceType);
    } else {
        eng::Log::Error(std::string(ABFrameWork::SingleAssetLoader::kClassName) +
                        "/LoadAsset() assetLoader==null,please check!");
    }
    // A null loader also reaches this test, with the asset still as it was default-constructed.
    if (a.kind != ABFrameWork::BundleAsset::Kind::Model) {
        eng::Log::Error("没有包含次AB  " + name);
        return {};
    }
    return a.model;
}

eng::Prefab LoadPlayerWaveAb::LoadPlayerObj(const std::string& name, ClassEnum::ResourceType resourceType) {
    return LoadModel(playerLoader.get(), name, resourceType);
}

eng::Prefab LoadPlayerWaveAb::LoadWaveObj(const std::string& name) {
    return LoadModel(waveLoader.get(), name, ClassEnum::ResourceType::One);
}

ABFrameWork::BundleAsset LoadPlayerWaveAb::LoadAudioobj(const std::string& name) {
    if (!AudioLoader) {
        eng::Log::Error(std::string(ABFrameWork::SingleAssetLoader::kClassName) +
                        "/LoadAsset() assetLoader==null,please check!");
        return {};
    }
    return AudioLoader->LoadAsset(name, false, ClassEnum::ResourceType::Audio);
}

// The loaders and infoStarted_ stay set, so calling Info afterwards does not reopen the bundles.
void LoadPlayerWaveAb::unload() {
    // Quietly: a loader whose bundle never opened has nothing to close.
    for (auto* l : {playerLoader.get(), waveLoader.get()})
        if (l && l->assetLoader) l->DisposeAll();
}

bool LoadPlayerWaveAb::BundlesDone() const {
    // LoadScene looks at playerLoader before asking this, so a run that never called Info does not
    // wait forever.
    return playerLoader && waveLoader && playerLoader->isDone() && waveLoader->isDone();
}

void LoadPlayerWaveAb::OnDestroy() {
    unload();
}
