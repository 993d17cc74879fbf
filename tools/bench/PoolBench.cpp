// What a pool costs as it grows, as a track laid from one pool takes a copy for every link, and what its
// search costs once copies have come back, as in most of play.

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

void PoolSearch(benchmark::State& state) {
    Engine engine;
    auto& pool = engine.scenes.Root().AddChild("pool").Add<ObjectPooler>();
    pool.PooledObject = [](GameObject&) {};
    pool.Initialize();
    for (int64_t i = 0; i < state.range(0); ++i) pool.Spawn({});
    GameObject& last = *pool.PooledObjects.back();
    for (auto _ : state) {
        // The only free copy is the last, and a copy going inactive sends the search back to the first.
        last.SetActive(false);
        benchmark::DoNotOptimize(&pool.GetPooledObject());
        last.SetActive(true);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(PoolSearch)->ArgName("copies")->Arg(10)->Arg(100)->Arg(1000)->Complexity();

}  // namespace
