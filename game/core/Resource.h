#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/JsonTypes.h"
#include "engine/core/Prefab.h"
#include "game/core/ResourceRecords.h"
#include "game/core/UIType.h"

// The resource registry: one scene object whose lists name every asset the
// game uses apart from the bundles' level models. The lists come from a
// manifest in the content folder (Resources/<manifest>.json); when the
// registry is created it builds the lookup maps and publishes them through
// ResourceMananger. It belongs in a scene that is loaded once per run.
//
// Manifest: {"<list>": "<resource folder>" | ["<resource path>", ...],
//            "<single field>": "<resource path>"}. A folder stands for every
// asset in it, in name order; an asset's name is its file name.
class Resource : public eng::Behaviour {
public:
    static Resource* Get();

    std::string manifest = "AssetsBundle/Registry";
    static void Fields(eng::FieldList<Resource>& f) { f.Add("manifest", &Resource::manifest); }

    // ---- lists and single assets, filled from the manifest ----
    std::vector<eng::Prefab> UIPanelObjs;
    std::vector<eng::Prefab> WeaponPrefab;
    std::vector<eng::Prefab> ShowWeaponObjs;
    std::vector<::ShotEffects> ShotEffects;
    eng::Prefab EnemyShootEff;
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

    // ---- built when created ----
    std::map<ClassEnum::UIType, eng::Prefab> UIdic;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // The gun-fire effect with this id; nothing (and a log line) when absent.
    eng::Prefab GetShotEffects(int ID) const;

    // Refill a list from a resource folder; a missing folder logs and leaves
    // the list alone.
    void LoadUIPanelObj(const std::string& path);
    void LoadWeaponPrefab(const std::string& path);
    void LoadShowWeaponObjs(const std::string& path);

    // The models of a resource folder, in name order; false when the folder is missing.
    static bool ModelsInFolder(const std::string& folder, std::vector<eng::Prefab>& out);
    // A model by resource path, named after its file; empty (and logged) when absent.
    static eng::Prefab ModelAt(const std::string& path);

private:
    void ReadManifest(const eng::Json& m);
    void BuildMaps();
};
