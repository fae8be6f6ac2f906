// Frames a second the real-time frame cap keeps at 60 on this machine's
// timer, with 2 ms of work a frame (one iteration is 120 frames, two seconds).
//   build/bench/bench_frame_cap
#include <benchmark/benchmark.h>

#include "engine/core/Driver.h"

namespace {

void BusyFor(eng::RealClock& clock, double seconds) {
    const double until = clock.Seconds() + seconds;
    while (clock.Seconds() < until) {
    }
}

void BM_FrameCapAtSixty(benchmark::State& st) {
    eng::SystemRealClock clock;
    eng::FrameCap cap(clock);
    constexpr int kFrames = 120;
    for (auto _ : st) {
        for (int i = 0; i < kFrames; ++i) {
            BusyFor(clock, 0.002);
            cap.Wait(60);
        }
    }
    st.counters["fps"] =
        benchmark::Counter(static_cast<double>(st.iterations()) * kFrames, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameCapAtSixty)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
