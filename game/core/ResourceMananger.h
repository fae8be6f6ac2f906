#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "game/core/UIType.h"

// The lookups of every asset the registry references, by id or name. The maps
// are static for the game (they belong to the running world, so a new world
// starts empty). Each lookup of an absent key logs at error level and returns
// nothing.
class ResourceMananger : public eng::Behaviour {
public:
    static ResourceMananger* _resourceMananger();
    void OnStart() override;

    // ---- lookups ----
    static eng::Prefab GetUIObj(ClassEnum::UIType uIType);
    static eng::Prefab GetWeaponPrefab(const std::string& name);
    static eng::Prefab GetShowWeaponObjs(const std::string& name);
    static eng::Prefab GetWaveObj(int id);
    static eng::Prefab GetPalyerObj(int id);
    static eng::Prefab EnemyShootEff();

    // ---- adders: the first entry of a key stays ----
    static void AddWeaponPrefab(const std::string& name, const eng::Prefab& obj);
    static void AddShowWeaponObjs(const std::string& name, const eng::Prefab& obj);
    static void AddWaveObj(int id, const eng::Prefab& obj);
    static void AddPalyerObj(int id, const eng::Prefab& obj);
    // Replaces the whole panel map.
    static void AddUIPrefab(std::map<ClassEnum::UIType, eng::Prefab> dic);
    static void SetEnemyShootEff(const eng::Prefab& eff);

    // The maps, for the content validator and tests.
    struct Maps : eng::Service {
        std::map<int, eng::Prefab> WaveDic;
        std::map<int, eng::Prefab> PalyerDic;
        std::map<ClassEnum::UIType, eng::Prefab> UIPrefabDic;
        std::map<std::string, eng::Prefab> WeaponPrefabDic;
        std::map<std::string, eng::Prefab> ShowWeaponObjsDic;
        eng::Prefab EnemyShootEff;
    };
    static Maps& maps();
};
