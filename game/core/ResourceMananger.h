#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "game/core/AudioObJ.h"
#include "game/core/GunType.h"
#include "game/core/UIType.h"

// The lookups of every asset the registry references, by id or name. The maps
// are static for the game (they belong to the running world, so a new world
// starts empty). Each lookup of an absent key logs at error level and returns
// nothing (an empty prefab, or "" for a picture).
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
    static std::string GetWeaponIconSprite(GunType type);
    static std::string GetSceneSprites(const std::string& name);
    static std::string GetParShopSprites(int number);
    static std::string GetEquipSprites(const std::string& name);
    // The clip of the first registry entry with the id; null (and a log line) when there is none.
    static std::shared_ptr<eng::AudioClip> GetAudioClip(DBMusic id);
    // A flag: -1 a random one, otherwise the one at the index ("" and a log line outside the list).
    static std::string GetCountryImage(int index);

    // ---- adders: the first entry of a key stays ----
    static void AddWeaponPrefab(const std::string& name, const eng::Prefab& obj);
    static void AddShowWeaponObjs(const std::string& name, const eng::Prefab& obj);
    static void AddWaveObj(int id, const eng::Prefab& obj);
    static void AddPalyerObj(int id, const eng::Prefab& obj);
    static void AddSceneSprites(const std::string& name, const std::string& sprite);
    static void AddEquipSprites(const std::string& name, const std::string& sprite);
    static void AddParShopSprites(int number, const std::string& sprite);
    // These replace the whole map or list.
    static void AddUIPrefab(std::map<ClassEnum::UIType, eng::Prefab> dic);
    static void AddWeaponIconPrefab(std::map<GunType, std::string> dic);
    static void SetCountryImage(std::vector<std::string> flags);
    static void SetAudioList(std::vector<AudioObJ> list);
    static void AddAudio(DBMusic id, std::shared_ptr<eng::AudioClip> clip);
    static void SetEnemyShootEff(const eng::Prefab& eff);

    // The maps, for the content validator and tests.
    struct Maps : eng::Service {
        std::map<int, eng::Prefab> WaveDic;
        std::map<int, eng::Prefab> PalyerDic;
        std::map<ClassEnum::UIType, eng::Prefab> UIPrefabDic;
        std::map<std::string, eng::Prefab> WeaponPrefabDic;
        std::map<std::string, eng::Prefab> ShowWeaponObjsDic;
        std::map<GunType, std::string> WeaponIconDic;
        std::map<std::string, std::string> SceneSpritesDic;
        std::map<std::string, std::string> EquipSpritesDic;
        std::map<int, std::string> ParShopSpritesDic;
        std::vector<std::string> _Country;
        std::vector<AudioObJ> keyValuePairs;
        eng::Prefab EnemyShootEff;
    };
    static Maps& maps();
};
