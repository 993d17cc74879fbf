// What a pool costs as it grows: a track laid from one pool takes a copy for every link.

#include <benchmark/benchmark.h>

#include "core/pools/ObjectPooler.h"
#include "engine/Engine.h"

namespace {

void PoolGrowth(benchmark::State& state) {
    Engine engine;
    for (auto _ : state) {
        GameObject& holder = engine.scenes.Root().AddChild("pool");
        auto& pool = holder.Add<ObjectPooler>();
        pool.PooledObject = [](GameObject&) {};
        pool.Initialize();
        for (int64_t i = 0; i < state.range(0); ++i) pool.Spawn({});
        state.PauseTiming();
        holder.Destroy();
        engine.Tick();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(PoolGrowth)
    ->ArgName("copies")
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
