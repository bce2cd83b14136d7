#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/HeadlessMatch.hpp"
#include "engine/Log.hpp"

namespace {

// One whole 4-a-side match of `tovenyx simulate`: the "Game" scene's frames, eight players
// deciding every tick (the user's on autopilot), physics, routines and clocks. The seeds cycle
// so that the figure is a mean over different matches rather than one lucky or long one.
void BM_SimulateFourASideMatch(benchmark::State& state) {
    // The bots' chatter stays in memory, as in `tovenyx simulate`.
    engine::Log::Options log;
    log.writeFile = false;
    log.writeStderr = false;
    engine::Log::Init(log);
    app::HeadlessMatch matches;
    std::uint64_t seed = 1;
    std::uint64_t ticks = 0;
    for (auto _ : state) {
        const app::HeadlessMatch::Result result = matches.Play(4, 6, seed++);
        ticks += result.ticks;
        benchmark::DoNotOptimize(result.checksum);
    }
    state.counters["ticks/match"] =
        benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SimulateFourASideMatch)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
