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

void BM_BehaviourUpdate(benchmark::State& st) {
    eng::ManualRealClock clock;
    eng::WorldConfig cfg;
    cfg.realClock = &clock;
    eng::World w(cfg);
    auto* root = eng::GameObject::Create("root");
    for (int i = 0; i < kCount; ++i) eng::GameObject::Create("b", root)->AddComponent<Counter>();
    w.Step(1.0 / 60);
    for (auto _ : st) w.Step(1.0 / 60);
    st.counters["ns_per_behaviour"] =
        benchmark::Counter(static_cast<double>(st.iterations()) * kCount,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BehaviourUpdate)->Unit(benchmark::kMicrosecond);

void BM_TweenStep(benchmark::State& st) {
    eng::ManualRealClock clock;
    eng::WorldConfig cfg;
    cfg.realClock = &clock;
    eng::World w(cfg);
    auto* root = eng::GameObject::Create("root");
    for (int i = 0; i < kCount; ++i) {
        auto* g = eng::GameObject::Create("t", root);
        eng::Tweens::LocalMove(g->transform(), eng::Vec3(1, 2, 3), 1e6f);
    }
    for (auto _ : st) w.Step(1.0 / 60);
    st.counters["ns_per_tween"] =
        benchmark::Counter(static_cast<double>(st.iterations()) * kCount,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenStep)->Unit(benchmark::kMicrosecond);

void BM_RoutineCheck(benchmark::State& st) {
    eng::ManualRealClock clock;
    eng::WorldConfig cfg;
    cfg.realClock = &clock;
    eng::World w(cfg);
    auto* g = eng::GameObject::Create("r");
    auto* b = g->AddComponent<Waiter>();
    for (int i = 0; i < kCount; ++i) b->StartRoutine(Waiter::Wait());
    for (auto _ : st) w.Step(1.0 / 60);
    st.counters["ns_per_routine"] =
        benchmark::Counter(static_cast<double>(st.iterations()) * kCount,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineCheck)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
