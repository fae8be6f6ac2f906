// Boots the start-up object and the save on a data folder, then exits: the
// time from process start to "tables and save loaded".
//   boot_probe DATA_DIR [--assets DIR]
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Storage.h"
#include "game/core/Data.h"
#include "game/core/MyGame.h"
#include "game/core/SaveManangr.h"

int main(int argc, char** argv) {
    const auto t0 = std::chrono::steady_clock::now();
    if (argc < 2) {
        std::fprintf(stderr, "usage: boot_probe DATA_DIR [--assets DIR]\n");
        return 2;
    }
    if (argc >= 4 && std::string(argv[2]) == "--assets") eng::Assets::SetRoot(argv[3]);
    eng::Log::SetEnabled(false);
    eng::Storage::SetDataDir(argv[1]);
    eng::World world;
    eng::GameObject::Create("MyGame")->AddComponent<MyGame>();
    const auto t1 = std::chrono::steady_clock::now();
    SaveManangr* sm = SaveManangr::Get();
    const auto t2 = std::chrono::steady_clock::now();
    if (!MyGame::Loaded() || !sm) return 1;
    auto ms = [](auto a, auto b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
    std::printf("tables %.2f ms, save %.2f ms, main to loaded %.2f ms (wave %d)\n", ms(t0, t1), ms(t1, t2),
                ms(t0, t2), sm->PlayerInfo().wave);
    return 0;
}
