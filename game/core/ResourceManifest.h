#pragma once
#include <string>
#include <vector>

#include "engine/core/JsonTypes.h"
#include "engine/core/Prefab.h"

// Reads the registry manifest's entries. A list entry is a resource folder
// (every asset of the kind in it, in name order) or a list of resource paths;
// a single entry is one path. Missing assets are logged and left out.
// Models are prefabs; sprites are the resource paths of PNG pictures, which is
// what an image's sprite names.
class ResourceManifest {
public:
    static void Models(const eng::Json& m, const char* key, std::vector<eng::Prefab>& out);
    static void Model(const eng::Json& m, const char* key, eng::Prefab& out);
    static void Sprites(const eng::Json& m, const char* key, std::vector<std::string>& out);
    static void Sprite(const eng::Json& m, const char* key, std::string& out);

    // The models (sprites) of a folder; false when the folder does not exist.
    static bool ModelsInFolder(const std::string& folder, std::vector<eng::Prefab>& out);
    static bool SpritesInFolder(const std::string& folder, std::vector<std::string>& out);
    // A model named after its file; empty (and logged) when absent.
    static eng::Prefab ModelAt(const std::string& path);
    // The sprite of a picture file; "" (and logged) when absent.
    static std::string SpriteAt(const std::string& path);

    // The first entry of a list whose asset name is name; null when there is none.
    static const std::string* Named(const std::vector<std::string>& sprites, const std::string& name);
    static const eng::Prefab* Named(const std::vector<eng::Prefab>& models, const std::string& name);

    static bool FolderExists(const std::string& folder);
    // The last part of a resource path: an asset's name.
    static std::string FileName(const std::string& path);
};
