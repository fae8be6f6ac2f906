// One frame's cost of the engine's per-frame lists at scale, each beside its floor: the least
// work the same job could cost, measured in the same run (so the ratio, not the time, is what to
// compare between machines and runs):
//   behaviour update: a virtual call per behaviour, straight from an array;
//   tween step:       moving a transform to an eased point per tween, by hand;
//   routine check:    asking a suspended coroutine whether it is done.
//   build/bench/bench_engine
// Prints ns per item ("ns_per_..."), the floor's ns per item ("floor_ns") and "x_floor".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

#include "engine/core/Driver.h"
#include "engine/core/Ease.h"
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

double ThreadNs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e9 + static_cast<double>(ts.tv_nsec);
}

// The median over many passes of one pass's thread CPU time, per item.
double MedianNsPerItem(const std::function<void()>& pass) {
    std::vector<double> ns;
    for (int i = 0; i < 201; ++i) {
        const double t0 = ThreadNs();
        pass();
        ns.push_back((ThreadNs() - t0) / kCount);
    }
    std::nth_element(ns.begin(), ns.begin() + 100, ns.end());
    return ns[100];
}

// Runs the frame loop, then prints its ns per item (median frame) beside the floor's.
void Measure(benchmark::State& st, const char* name, const std::function<void()>& frame, double floorNs) {
    std::vector<double> ns;
    for (auto _ : st) {
        const double t0 = ThreadNs();
        frame();
        ns.push_back((ThreadNs() - t0) / kCount);
    }
    std::nth_element(ns.begin(), ns.begin() + static_cast<long>(ns.size() / 2), ns.end());
    const double per = ns[ns.size() / 2];
    st.counters[name] = per;
    st.counters["floor_ns"] = floorNs;
    st.counters["x_floor"] = per / floorNs;
}

void BM_BehaviourUpdate(benchmark::State& st) {
    BenchWorld bw;
    eng::World& w = bw.world;
    auto* root = eng::GameObject::Create("root");
    std::vector<eng::Behaviour*> all;
    for (int i = 0; i < kCount; ++i)
        all.push_back(eng::GameObject::Create("b", root)->AddComponent<Counter>());
    w.Step(1.0 / 60);
    const double floor = MedianNsPerItem([&] {
        for (eng::Behaviour* b : all) b->OnUpdate();
    });
    Measure(
        st, "ns_per_behaviour", [&] { w.Step(1.0 / 60); }, floor);
}
BENCHMARK(BM_BehaviourUpdate)->Unit(benchmark::kMicrosecond);

void BM_TweenStep(benchmark::State& st) {
    BenchWorld bw;
    eng::World& w = bw.world;
    auto* root = eng::GameObject::Create("root");
    std::vector<eng::Transform*> moved;
    for (int i = 0; i < kCount; ++i) {
        auto* g = eng::GameObject::Create("t", root);
        eng::Tweens::LocalMove(g->transform(), eng::Vec3(1, 2, 3), 1e6f);
        moved.push_back(&eng::GameObject::Create("f", root)->transform());
    }
    float t = 0;
    const double floor = MedianNsPerItem([&] {
        t += 1.0f / 60;
        for (eng::Transform* m : moved)
            m->SetLocalPosition(eng::Vec3(1, 2, 3) * eng::EaseValue(eng::kDefaultEase, t / 1e6f));
    });
    Measure(
        st, "ns_per_tween", [&] { w.Step(1.0 / 60); }, floor);
}
BENCHMARK(BM_TweenStep)->Unit(benchmark::kMicrosecond);

void BM_RoutineCheck(benchmark::State& st) {
    BenchWorld bw;
    eng::World& w = bw.world;
    auto* g = eng::GameObject::Create("r");
    auto* b = g->AddComponent<Waiter>();
    for (int i = 0; i < kCount; ++i) b->StartRoutine(Waiter::Wait());
    // As many suspended coroutines of the same kind, held by their handles alone.
    std::vector<eng::Routine::Handle> handles;
    for (int i = 0; i < kCount; ++i) handles.push_back(Waiter::Wait().Release());
    int done = 0;
    const double floor = MedianNsPerItem([&] {
        for (const auto& h : handles) done += h.done() ? 1 : 0;
        benchmark::DoNotOptimize(done);
    });
    for (auto& h : handles) h.destroy();
    Measure(
        st, "ns_per_routine", [&] { w.Step(1.0 / 60); }, floor);
}
BENCHMARK(BM_RoutineCheck)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
