#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/JsonTypes.h"
#include "engine/core/Prefab.h"
#include "game/core/AudioObJ.h"
#include "game/core/GunType.h"
#include "game/core/LoadPlayerWaveAb.h"
#include "game/core/ResourceRecords.h"
#include "game/core/SaveManangr.h"
#include "game/core/SkillType.h"
#include "game/core/UIType.h"

// The resource registry: one scene object whose lists name every asset the
// game uses apart from the bundles' level models. The lists come from a
// manifest in the content folder (Resources/<manifest>.json, read by
// ResourceManifest); when the registry is created it builds the lookup maps
// and publishes them through ResourceMananger. It belongs in a scene that is
// loaded once per run.
//
// Manifest: {"<list>": "<resource folder>" | ["<resource path>", ...],
//            "<single asset>": "<resource path>", "<record list>": [{...}, ...]}.
// An asset's name is its file name. Pictures are sprite names (resource paths).
class Resource : public eng::Behaviour {
public:
    static Resource* Get();

    std::string manifest = "AssetsBundle/Registry";
    static void Fields(eng::FieldList<Resource>& f) { EW_FIELDS(f, Resource, manifest); }

    // ---- lists and single assets, filled from the manifest ----
    std::vector<eng::Prefab> UIPanelObjs;
    std::vector<std::string> WeaponSprites;
    std::vector<eng::Prefab> WeaponPrefab;
    std::vector<eng::Prefab> ShowWeaponObjs;
    std::vector<std::string> SceneSprites;
    std::vector<std::string> ParShopSprites;
    std::vector<std::string> EquipSprites;
    std::vector<std::string> CountryFlag;
    std::vector<AudioObJ> AudioDic;
    eng::Prefab EnemyShootEff;
    std::vector<::ShotEffects> ShotEffects;
    std::vector<StateSprite> RankSprites;
    std::vector<SkillSprite> skillSprites;
    std::vector<CardSprite> cardSprites;
    std::vector<std::string> ColdDiaSprites;
    std::vector<std::string> itemSprite;
    std::vector<std::string> boxSprite;
    std::vector<std::string> boxBgSprite;
    std::vector<SeleSprite> seleSprites;
    std::vector<std::string> _gunbg;
    eng::Prefab bulletPrefab;
    eng::Prefab HuoJianPrefab;
    eng::Prefab bulletParsystem;
    eng::Prefab playerpefab;
    eng::Prefab _huojianbaozha_par;
    eng::Prefab goldBigGore;
    eng::Prefab shoulei;
    eng::Prefab dunpai;
    eng::Prefab huojian;
    eng::Prefab wurenji;
    std::string shadow;
    std::string spnieStart;
    std::string spnieExit;
    std::string _wurenjiBg;
    std::string _goldjiBg;
    std::vector<std::string> TuFeimaterials;  // material resource paths

    // ---- built when created ----
    std::map<ClassEnum::UIType, eng::Prefab> UIdic;
    std::map<GunType, std::string> WeaponIconDic;
    // Taking the save manager here can be the moment the save is loaded.
    eng::Ref<::SaveManangr> SaveManangr;
    eng::Ref<::LoadPlayerWaveAb> LoadPlayerWaveAb;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // The gun-fire effect with this id; nothing (and a log line) when absent.
    eng::Prefab GetShotEffects(int ID) const;
    // The ranking-state picture of this name; "" (and a log line) when absent.
    std::string GetstateSprite(const std::string& ID) const;
    // The first picture of the skill; "" when there is none.
    std::string GetSkillSprite(::SkillType skillType) const;
    // A random material; "" when there is none.
    std::string GetMaterials() const;

    // Refill a list from a resource folder; a missing folder logs "不存在这个文件夹"
    // and leaves the list alone. Equipment pictures are added to, not replaced.
    void LoadUIPanelObj(const std::string& path);
    void LoadWeaponSprites(const std::string& path);
    void LoadWeaponPrefab(const std::string& path);
    void LoadShowWeaponObjs(const std::string& path);
    void LoadSceneSprites(const std::string& path);
    void LoadParShopSprites(const std::string& path);
    void LoadEquipSprites(const std::string& path);
    // Fills the gun-fire effects from the folder "射击特效" and the ranking
    // states from "State", then logs both counts (the path is not used).
    void LoadWaveObj(const std::string& path);
    // Fills the sound list from a resource folder: one entry per clip, its id
    // the sound whose name the clip has (0 when none), in id order.
    void LoadAudio(const std::string& path);

    // Fills the lists from a manifest (the content validator reads one this way too).
    void ReadManifest(const eng::Json& m);
    // The JSON resources the start-up reads before the first frame: the tables, the
    // hub's prefab and the models the manifest names (its folders and lists).
    static std::vector<std::string> StartupJson(const std::string& manifest = "AssetsBundle/Registry");

private:
    void ReadRecords(const eng::Json& m);
    void BuildMaps();
};
