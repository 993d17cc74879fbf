// Bakes the game's sound: the table of effects, or one tune.

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include <fmt/format.h>
#include "Fault.h"
#include "Synth.h"
#include "Tune.h"

namespace fs = std::filesystem;

namespace {

// Leaves the folder with one WAV for each recipe. The table is read in full first, so a mistake in
// it throws before any file is touched.
void BakeEffects(const fs::path& table, const fs::path& folder) {
    const std::vector<Recipe> recipes = ReadRecipes(table);
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(folder)) {
        // A recipe's name is its file's stem, so effects taken out of the table lose their WAV
        // here. Files of other kinds stay.
        const bool wanted = std::ranges::count(recipes, entry.path().stem().string(), &Recipe::name) > 0;
        if (entry.path().extension() == ".wav" && !wanted) fs::remove(entry);
    }

    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0, hence the minimum of one. Declared after `next` and
    // `recipes`, the futures are destroyed first, and their destructors wait for threads that
    // still use both.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // The atomic increment hands each index to just one worker.
            for (size_t i = 0; (i = next++) < recipes.size();) {
                Synthesise(recipes[i]).WriteWav(folder / (recipes[i].name + ".wav"));
            }
        });
    }
    // `get` rethrows what a worker threw, so a failed write reaches main.
    for (auto& worker : workers) worker.get();
}

}  // namespace

// Returns 2 for wrong usage or a Fault in the input, and 1 for other failures.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "effects") {
            BakeEffects(args[1], args[2]);
        } else if (args.size() == 4 && args[0] == "tune") {
            BakeTune(args[1], args[2], args[3]);
        } else {
            fmt::print(stderr,
                       "usage: bake_audio effects TABLE.toml FOLDER | tune IN.abc FONT.sf2 OUT.ogg\n");
            return 2;
        }
        return 0;
    } catch (const Fault& fault) {
        fmt::print(stderr, "{}\n", fault.what());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake_audio: {}\n", error.what());
        return 1;
    }
}
