#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/core/ABFrameWork/SingleAssetLoader.h"

// A check that the player bundle opens: when it starts it opens the bundle and
// places a copy of "Player1" under its own object.
class TestAB : public eng::Behaviour {
public:
    std::string abName = "sences_1/prefabs.ab";
    std::string assetName = "Cube.prefab";
    std::shared_ptr<ABFrameWork::SingleAssetLoader> loader;
    std::vector<std::string> prefabnamedic;
    std::string PATH;

    void OnStart() override;
};
