#include "game/core/ABFrameWork/PathTools.h"

#include "engine/core/Assets.h"

namespace ABFrameWork {

std::string PathTools::GetWWWPath() {
    return "file://" + GetABOutPath();
}

std::string PathTools::GetABOutPath() {
    return GetPlatfromPath() + "/AssetBundles";
}

// The desktop build ships its content folder next to the program (or where the
// setting points), so that folder plays the part of the streaming assets.
std::string PathTools::GetPlatfromPath() {
    return eng::Assets::Root();
}

std::string PathTools::GetPlatfromName() {
    return "Linux";
}

std::string PathTools::GetABResourcesPath() {
    return eng::Assets::Root() + "/" + AB_ResourcesPath;
}

}  // namespace ABFrameWork
