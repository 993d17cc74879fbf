// What saving costs: the part that a tick pays, and the write that happens beside the game.

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/store/Store.h"
#include "platform/TemporaryFolder.h"

namespace {

void StoreChange(benchmark::State& state) {
    const Engine engine;
    for (int coins = 0; state.KeepRunning();) Store::SetInt("Coin", ++coins);
}
BENCHMARK(StoreChange);

void StoreFlush(benchmark::State& state) {
    const TemporaryFolder folder;
    const Engine engine({.dataFolder = folder.Path()});
    constexpr size_t kFinishedGameBytes = 8000;
    Store::SetString("Progress", std::string(kFinishedGameBytes, 'x'));
    for (int coins = 0; state.KeepRunning();) {
        Store::SetInt("Coin", ++coins);
        Store::Flush();
    }
}
BENCHMARK(StoreFlush)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
