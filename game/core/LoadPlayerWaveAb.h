#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/core/ABFrameWork/SingleAssetLoader.h"
#include "game/core/ResourceType.h"

// Opens the player and level bundles once per run, in the background, and
// hands out their models ("Player" and "Wave" followed by the level index).
class LoadPlayerWaveAb : public eng::Behaviour {
public:
    // The single loader, made on a persistent object "LoadPlayerWaveAb" on first use.
    static LoadPlayerWaveAb* Get();

    // Starts opening both bundles. Only the first call does anything: opening
    // a bundle a second time would replace loaders that already work.
    void Info();

    // A model of the player bundle, cached; an empty prefab (and a log line)
    // when the bundle is not open yet or holds no such model.
    eng::Prefab LoadPlayerObj(const std::string& name, ClassEnum::ResourceType resourceType);
    // A model of the level bundle, cached.
    eng::Prefab LoadWaveObj(const std::string& name);
    // The audio bundle is never opened, so this finds nothing.
    ABFrameWork::BundleAsset LoadAudioobj(const std::string& name);
    void unload();

    // Both bundle requests have finished (opened or failed); the loading page
    // waits for this before letting a battle scene start.
    bool BundlesDone() const;

    void OnDestroy() override;

    std::string path = "playerprefab/playerprefab.ab";
    std::shared_ptr<ABFrameWork::SingleAssetLoader> playerLoader;
    std::shared_ptr<ABFrameWork::SingleAssetLoader> waveLoader;
    std::shared_ptr<ABFrameWork::SingleAssetLoader> AudioLoader;
    std::vector<std::string> playerprefabname;
    std::vector<std::string> waveprefabname;
    std::vector<std::string> audiofabname;
    std::string playerABPath;
    std::string waveABPath;
    std::string AudioABPath;

private:
    eng::Prefab LoadModel(ABFrameWork::SingleAssetLoader* loader, const std::string& name,
                          ClassEnum::ResourceType resourceType);
    bool infoStarted_ = false;
};
