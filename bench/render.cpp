// Frames per second of the renderer under Mesa's software rasteriser at
// 1280x720: 300 lit boxes and a canvas of 300 UI elements (half of them text).
//   build/bench/bench_render
#include <benchmark/benchmark.h>

#include "engine/core/Camera.h"
#include "engine/core/Driver.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Everything down to the loop is set-up and stays out of the timing. An iteration is one world
// step, one render and one pixel read.
void BM_RenderBusyScreen(benchmark::State& st) {
    eng::Window window;
    std::string err;
    // SkipWithError does not leave the function, so the return is needed to keep the code below
    // from running without a GL context.
    if (!window.Open("bench", 1280, 720, true, &err)) {
        st.SkipWithError(("no GL context: " + err).c_str());
        return;
    }
    eng::ManualRealClock clock;
    eng::WorldConfig cfg;
    // The world is given the clock's address, so the clock is declared first and is destroyed
    // after it.
    cfg.realClock = &clock;
    eng::World world(cfg);
    eng::SceneRenderer renderer;
    renderer.Init(1280, 720);

    auto* cam = eng::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<eng::Camera>();
    for (int i = 0; i < 300; ++i) {
        auto* b = eng::GameObject::Create("Box");
        // Integer division makes rows of 20: box 299 has column 19, row 14 and 299 % 7 = 5, so it
        // stands at (9, 5.2, 20).
        b->transform().SetPosition(eng::Vec3((i % 20) - 10.0f, (i / 20) * 0.8f - 6, 15 + (i % 7)));
        b->AddComponent<eng::MeshRenderer>()->color = eng::Color{0.2f + (i % 5) * 0.15f, 0.5f, 0.3f, 1};
    }
    auto* canvas = eng::GameObject::Create("Canvas");
    canvas->tag = "Canvas";
    canvas->AddComponent<eng::Canvas>();
    for (int i = 0; i < 300; ++i) {
        auto* g = eng::GameObject::Create("Item", canvas);
        eng::RectData& r = g->transform().EnsureRect();
        r.anchorMin = r.anchorMax = eng::Vec2(0, 0);
        r.sizeDelta = eng::Vec2(60, 30);
        // Steps of 62 by 44 exceed the 60 by 30 size, so items do not overlap; the last is at
        // (1218, 656).
        r.anchoredPosition = eng::Vec2(40 + (i % 20) * 62, 40 + (i / 20) * 44);
        if (i % 2) {
            auto* t = g->AddComponent<eng::Text>();
            t->text = "Lv " + std::to_string(i);
            t->fontSize = 18;
        } else {
            g->AddComponent<eng::Image>()->color = eng::Color{0, 0, 0, 0.5f};
        }
    }
    eng::FixedStepDriver driver(world, &clock);
    driver.Frame();
    for (auto _ : st) {
        driver.Frame();
        renderer.Render();
        renderer.gl().ReadPixels();  // waits for the frame to finish
    }
    // kIsRate divides by the measured time: 120 iterations in 2 seconds read as 60.
    st.counters["fps"] =
        benchmark::Counter(static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
}
// Wall time also covers work the rasteriser does on its own threads, which this thread's CPU time
// would miss.
BENCHMARK(BM_RenderBusyScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
