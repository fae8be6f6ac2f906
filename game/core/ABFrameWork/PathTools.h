#pragma once
#include <string>

namespace ABFrameWork {

// Where the packaged bundles are.
class PathTools {
public:
    static constexpr const char* AB_ResourcesPath = "ResourcesPrefab/Prefab";
    static constexpr const char* AB_PlayerPath = "playerprefab/playerprefab.ab";
    static constexpr const char* AB_WavePath = "waveprefab/waveprefab.ab";
    static constexpr const char* AB_AudioPath = "audioclip/audioclip.ab";

    // The address of the packaged bundle folder: "file://" + GetABOutPath().
    static std::string GetWWWPath();
    static std::string GetABOutPath();
    // The packaged content folder of this desktop build.
    static std::string GetPlatfromPath();
    static std::string GetPlatfromName();
    static std::string GetABResourcesPath();
};

}  // namespace ABFrameWork
