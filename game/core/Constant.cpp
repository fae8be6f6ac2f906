/*
 * Reads the save key from the settings and the folder from storage.
 */
#include "game/core/Constant.h"

#include "engine/platform/Settings.h"
#include "engine/platform/Storage.h"

std::string Constant::DussecretKey() {
    return eng::Settings::GetString("save.key");
}

std::string Constant::SavePaht() {
    return eng::Storage::DataDir();
}
