// The busiest generated level played from its first post to its end by the
// scripted aimer on the fixed 60 fps step: headless, and again drawn every
// frame at 1280x720 by the offscreen renderer (Mesa's software rasteriser),
// once as it is and once with every enemy's model shown sixteen times (the
// enemies themselves and fifteen copies of their models beside them, which
// follow them and show and hide with them: the drawing of a sixteen-fold crowd).
//   build/bench/bench_battle
//   EW_BENCH_ASSETS=/path/to/assets build/bench/bench_battle   (another content set, e.g. an older
//   checkout's)
// Prints the frames simulated per second, the time of one frame (median and
// 99th percentile, in microseconds: the game's CPU time headless, the wall
// time of the step and the finished picture when drawn, waited for with
// glFinish), the draw calls of the median drawn frame and the process's peak
// memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/ScriptedAimer.h"
#include "engine/core/AssetBundle.h"
#include "engine/core/Assets.h"
#include "engine/core/Driver.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Storage.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"
#include "game/battle/enemy/NpcBasic.h"
#include "game/core/Data.h"
#include "game/core/GameMananger.h"
#include "game/core/LoadScene.h"
#include "game/core/MyGame.h"

namespace {

double ThreadCpuMicros() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

// The level with the most enemies in the bundle (the latest of equals).
int BusiestLevel() {
    auto waves = eng::AssetBundle::LoadFromFile("waveprefab/waveprefab.ab");
    int best = 0, most = -1;
    for (int i = 0; waves && i < 136; ++i) {
        eng::Prefab m = waves->LoadPrefab("Wave" + std::to_string(i));
        if (!m.valid()) continue;
        int n = 0;
        for (const auto& w : m.spec->value("children", eng::Json::array()))
            for (const auto& e : w.value("children", eng::Json::array())) n += e.contains("prefab") ? 1 : 0;
        if (n >= most) {
            most = n;
            best = i;
        }
    }
    return best;
}

double WallMicros() {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A copy of an object's models (its mesh renderers and their placement), nothing else.
eng::GameObject* CopyModel(const eng::GameObject& src, eng::GameObject* parent) {
    eng::GameObject* g = eng::GameObject::Create(src.name, parent);
    const eng::Transform& from = src.transform();
    g->transform().SetLocalPosition(from.localPosition());
    g->transform().SetLocalRotation(from.localRotation());
    g->transform().SetLocalScale(from.localScale());
    g->SetActive(src.activeSelf());
    if (auto* mr = src.GetComponent<eng::MeshRenderer>()) {
        auto* copy = g->AddComponent<eng::MeshRenderer>();
        copy->mesh = mr->mesh;
        copy->color = mr->color;
        copy->unlit = mr->unlit;
        copy->SetEnabled(mr->enabled());
    }
    for (int i = 0; i < from.childCount(); ++i) CopyModel(*from.GetChild(i)->gameObject(), g);
    return g;
}

// Fifteen copies of every enemy's model around it, kept on it each frame.
class Crowd {
public:
    explicit Crowd(int times) {
        if (times <= 1) return;
        std::vector<NpcBasic*> npcs;
        eng::World& w = eng::World::Get();
        for (const auto& root : w.activeScene().roots())
            for (NpcBasic* n : root->GetComponentsInChildren<NpcBasic>(true)) npcs.push_back(n);
        for (NpcBasic* n : npcs) {
            for (int k = 1; k < times; ++k) {
                const float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(times - 1);
                const eng::Vec3 offset(1.6f * std::cos(a), 0, 1.6f * std::sin(a));
                copies_.push_back({eng::Ref<eng::GameObject>(n->gameObject()),
                                   eng::Ref<eng::GameObject>(CopyModel(*n->gameObject(), nullptr)), offset});
            }
        }
    }
    void Follow() {
        for (Copy& c : copies_) {
            eng::GameObject* src = c.src.get();
            eng::GameObject* copy = c.copy.get();
            if (!copy) continue;
            copy->SetActive(src && src->activeInHierarchy());
            if (!src) continue;
            copy->transform().SetPosition(src->transform().position() + c.offset);
            copy->transform().SetRotation(src->transform().rotation());
        }
    }

private:
    struct Copy {
        eng::Ref<eng::GameObject> src, copy;
        eng::Vec3 offset;
    };
    std::vector<Copy> copies_;
};

const char* AssetRoot() {
    const char* other = std::getenv("EW_BENCH_ASSETS");
    return other && *other ? other : EW_ASSET_ROOT;
}

void PlayBusiest(benchmark::State& st, bool draw, int crowdTimes) {
    const auto temp = std::filesystem::temp_directory_path() / "ew-bench-battle";
    eng::Window window;
    std::unique_ptr<eng::SceneRenderer> renderer;
    for (auto _ : st) {
        std::filesystem::remove_all(temp);
        eng::Settings::ResetToDefaults();
        eng::Storage::SetDataDir((temp / "data").string());
        eng::Prefs::Reload();
        eng::Assets::SetRoot(AssetRoot());
        eng::ManualRealClock real;
        eng::ManualWallClock wall;
        eng::WorldConfig cfg;
        cfg.realClock = &real;
        cfg.wallClock = &wall;
        cfg.seed = 12345;
        cfg.seedFromClock = false;
        std::vector<double> frameMicros;
        std::vector<int> drawCalls;
        int level = 0, enemies = 0;
        bool won = false;
        {
            eng::World world(cfg);
            eng::FixedStepDriver driver(world, &real);
            if (draw) {
                std::string err;
                if (!window.Open("bench", 1280, 720, true, &err)) {
                    st.SkipWithError(("no GL context: " + err).c_str());
                    break;
                }
                renderer = std::make_unique<eng::SceneRenderer>();
                renderer->Init(1280, 720);
            }
            world.LoadScene("BootScene");
            for (int i = 0; i < 600 && world.activeSceneName() != "StartScene"; ++i) driver.Frame();
            GameMananger* gm = GameMananger::_instance.get();
            if (!gm) {
                st.SkipWithError("the game did not boot");
                break;
            }
            level = BusiestLevel();
            gm->gameType = ClassEnum::GameType::Start;
            gm->SceneIndex = level;
            gm->_isselectWave = level + 1;
            gm->SelectedSection = level / 15;
            // The whole level is played: the player cannot fall before its end.
            gm->_IsInvincible = true;
            LoadScene::CutScene("LoadScene");
            const std::string scene = Data::GetSceneData(level)->SceneName;
            for (int i = 0; i < 600 && world.activeSceneName() != scene; ++i) driver.Frame();
            driver.Frame();
            if (WaveMnanger* wm = WaveMnanger::_instance.get()) enemies = wm->_MaxenemyCount;
            battle_test::ScriptedAimer aimer;
            aimer.damagePerShot = Data::GetSceneData(level)->Hp;  // a head-shot kills, a body shot halves
            aimer.interval = 0.2f;
            Crowd crowd(crowdTimes);
            for (int i = 0; i < 60 * 600 && world.activeSceneName() == scene; ++i) {
                const double t0 = draw ? WallMicros() : ThreadCpuMicros();
                driver.Frame();
                aimer.Tick();
                crowd.Follow();
                if (draw) {
                    renderer->Render();
                    renderer->gl().Finish();  // waits for the picture to be finished
                    drawCalls.push_back(renderer->gl().drawCalls());
                }
                frameMicros.push_back((draw ? WallMicros() : ThreadCpuMicros()) - t0);
            }
            renderer.reset();
            won = gm->IsFailure;
        }
        MyGame::GameDB.reset();
        Data::Reset();
        if (frameMicros.empty()) {
            st.SkipWithError("the battle never started");
            break;
        }
        double total = 0;
        for (double f : frameMicros) total += f;
        std::vector<double> sorted = frameMicros;
        std::sort(sorted.begin(), sorted.end());
        rusage ru{};
        getrusage(RUSAGE_SELF, &ru);
        st.counters["level"] = level;
        st.counters["enemies"] = enemies;
        st.counters["won"] = won ? 1 : 0;
        st.counters["frames"] = static_cast<double>(frameMicros.size());
        st.counters["frames_per_s"] = static_cast<double>(frameMicros.size()) / (total / 1e6);
        st.counters["us_median"] = sorted[sorted.size() / 2];
        st.counters["us_p99"] = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
        st.counters["peak_MB"] = static_cast<double>(ru.ru_maxrss) / 1024.0;
        if (!drawCalls.empty()) {
            std::sort(drawCalls.begin(), drawCalls.end());
            st.counters["draw_calls"] = drawCalls[drawCalls.size() / 2];
        }
    }
    eng::Storage::SetDataDir("");
    eng::Settings::ResetToDefaults();
    std::filesystem::remove_all(temp);
}
void BM_BusiestBattle(benchmark::State& st) {
    PlayBusiest(st, false, 1);
}
void BM_BusiestBattleDrawn(benchmark::State& st) {
    PlayBusiest(st, true, 1);
}
void BM_BusiestBattleDrawn16xCrowd(benchmark::State& st) {
    PlayBusiest(st, true, 16);
}
BENCHMARK(BM_BusiestBattle)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusiestBattleDrawn)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BusiestBattleDrawn16xCrowd)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
