/*
 * Places a level's wave and player models under this object as soon as it is created, picking both
 * by the game manager's current scene index. Without a game manager it logs an error and places
 * nothing; without a save manager the player pointer stays null and loading goes on.
 */
#include "game/core/StartLoad.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "game/core/GameMananger.h"
#include "game/core/LoadPlayerWaveAb.h"
#include "game/core/SaveManangr.h"

EW_COMPONENT(StartLoad);

void StartLoad::OnCreate() {
    if (::SaveManangr* save = ::SaveManangr::Get()) PlayerInfo = &save->PlayerInfo();
    LoadWave();
}

void StartLoad::LoadWave() {
    GameMananger* gm = GameMananger::_instance.get();
    if (!gm) {
        eng::Log::Error("StartLoad: no game manager, so no level to place");
        return;
    }
    // A SceneIndex of 3 asks for "Wave3" and "Player3".
    const std::string index = std::to_string(gm->SceneIndex);
    LoadPlayerWaveAb* bundles = LoadPlayerWaveAb::Get();
    // A missing model is logged by the loader; the rest of the level still comes.
    if (eng::Prefab wave = bundles->LoadWaveObj("Wave" + index); wave.valid()) {
        if (eng::GameObject* obj = eng::Instantiate(wave, gameObject())) {
            // Only the height is replaced; the model keeps its own x and z.
            eng::Vec3 p = obj->transform().localPosition();
            p.y = Y;
            obj->transform().SetLocalPosition(p);
        }
    }
    if (eng::Prefab player = bundles->LoadPlayerObj("Player" + index, ClassEnum::ResourceType::One);
        player.valid())
        eng::Instantiate(player, gameObject());
}
