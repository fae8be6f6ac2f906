// One frame's cost of the engine's per-frame lists at scale.
//   build/bench/bench_engine
#include <benchmark/benchmark.h>

#include "engine/core/Driver.h"
#include "engine/core/GameObject.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"

namespace {
constexpr int kCount = 10000;

struct Counter : eng::Behaviour {
    int n = 0;
    void OnUpdate() override { ++n; }
};

struct Waiter : eng::Behaviour {
    static eng::Routine Wait() { co_await eng::Wait::Seconds(1e9); }
};

// A world on a manual clock, so nothing but the measured work runs.
struct BenchWorld {
    eng::ManualRealClock clock;
    eng::World world{Config(clock)};
    static eng::WorldConfig Config(eng::ManualRealClock& c) {
        eng::WorldConfig cfg;
        cfg.realClock = &c;
        cfg.seedFromClock = false;
        return cfg;
    }
};

void PerItem(benchmark::State& st, const char* name) {
    st.counters[name] = benchmark::Counter(static_cast<double>(st.iterations()) * kCount,
                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_BehaviourUpdate(benchmark::State& st) {
    BenchWorld bw;
    eng::World& w = bw.world;
    auto* root = eng::GameObject::Create("root");
    for (int i = 0; i < kCount; ++i) eng::GameObject::Create("b", root)->AddComponent<Counter>();
    w.Step(1.0 / 60);
    for (auto _ : st) w.Step(1.0 / 60);
    PerItem(st, "ns_per_behaviour");
}
BENCHMARK(BM_BehaviourUpdate)->Unit(benchmark::kMicrosecond);

void BM_TweenStep(benchmark::State& st) {
    BenchWorld bw;
    eng::World& w = bw.world;
    auto* root = eng::GameObject::Create("root");
    for (int i = 0; i < kCount; ++i) {
        auto* g = eng::GameObject::Create("t", root);
        eng::Tweens::LocalMove(g->transform(), eng::Vec3(1, 2, 3), 1e6f);
    }
    for (auto _ : st) w.Step(1.0 / 60);
    PerItem(st, "ns_per_tween");
}
BENCHMARK(BM_TweenStep)->Unit(benchmark::kMicrosecond);

void BM_RoutineCheck(benchmark::State& st) {
    BenchWorld bw;
    eng::World& w = bw.world;
    auto* g = eng::GameObject::Create("r");
    auto* b = g->AddComponent<Waiter>();
    for (int i = 0; i < kCount; ++i) b->StartRoutine(Waiter::Wait());
    for (auto _ : st) w.Step(1.0 / 60);
    PerItem(st, "ns_per_routine");
}
BENCHMARK(BM_RoutineCheck)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
