// From a cold start of the game on a fresh data folder to the hub taking
// clicks: the boot scene, the loading page, the hub scene, until a tap on the
// start button would reach it. Frames run back to back (the fixed-step
// driver), so the time is the CPU cost; "frames" is how many a window would
// show first (at 60 fps, frames / 60 seconds).
//   build/bench/bench_hub_boot --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

#include "engine/core/Driver.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Storage.h"
#include "engine/ui/RectLayout.h"
#include "game/core/services/HubLinks.h"
#include "game/hub/UiMainPanel.h"

namespace {

// The live hub's start button is the top-most target under its own middle.
bool HubTakesClicks() {
    auto* hub = dynamic_cast<UiMainPanel*>(IHubPanel::Live());
    eng::GameObject* button = hub ? hub->SlierButton.get() : nullptr;
    if (!button || !button->activeInHierarchy()) return false;
    eng::EventSystem& es = eng::EventSystem::current();
    es.UpdateLayouts();
    const eng::Vec2 mid = eng::RectLayout::ScreenRect(button->transform()).center();
    for (eng::GameObject* hit = es.Raycast(mid); hit;
         hit = hit->transform().parent() ? hit->transform().parent()->gameObject() : nullptr)
        if (hit == button) return true;
    return false;
}

void BM_BootToHubTakingClicks(benchmark::State& st) {
    eng::Log::SetEnabled(false);
    std::random_device rd;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("ew-bench-hub-" + std::to_string(rd()));
    int frames = 0;
    for (auto _ : st) {
        st.PauseTiming();
        std::filesystem::remove_all(dir);
        eng::Settings::ResetToDefaults();
        eng::Storage::SetDataDir(dir.string());
        eng::Prefs::Reload();
        st.ResumeTiming();

        eng::ManualRealClock clock;
        eng::WorldConfig cfg;
        cfg.realClock = &clock;
        cfg.seedFromClock = false;
        auto world = std::make_unique<eng::World>(cfg);
        eng::FixedStepDriver driver(*world, &clock);
        world->LoadScene("BootScene");
        frames = 0;
        while (!HubTakesClicks() && frames < 3000) {
            driver.Frame();
            ++frames;
        }

        st.PauseTiming();
        if (frames >= 3000) st.SkipWithError("the hub never took clicks");
        world.reset();
        st.ResumeTiming();
    }
    st.counters["frames"] = frames;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BootToHubTakingClicks)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
