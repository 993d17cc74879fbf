// findroute: searches the real game for input that wins a level. See docs/routes.md.

#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <cstring>

#include "app/RunProgram.h"
#include "engine/base/InputError.h"
#include "engine/base/Log.h"
#include "findroute/Audit.h"
#include "findroute/FindRoute.h"
#include "routes/Route.h"

namespace {

/// Gives each level a process of its own, so that one that crashes the game spoils no other. Returns the
/// worst exit status.
int ForEachLevel(const std::vector<TestLevel>& levels, size_t jobs,
                 const std::function<int(const TestLevel&)>& job) {
    std::map<pid_t, const TestLevel*> running;
    int worst = EXIT_SUCCESS;
    // Starts children up to the limit, then waits for one to end before starting another. Three
    // levels with two jobs go: fork, fork, wait, fork, wait, wait. There must be at least one job,
    // as the check on --jobs ensures, or wait would be called without a child.
    for (auto next = levels.begin(); next != levels.end() || !running.empty();) {
        if (next != levels.end() && running.size() < jobs) {
            // Text still in the buffer would be copied into the child and printed twice.
            std::fflush(stdout);
            const pid_t child = fork();
            if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
            // The child leaves through exit, so it never comes back into the loop to fork children
            // of its own.
            if (child == 0) std::exit(RunProgram(0, nullptr, [&](const auto&) { return job(*next); }));
            running[child] = &*next++;
            continue;
        }
        int status = 0;
        // Taking the entry out makes room for the next level.
        const TestLevel& level = *running.extract(wait(&status)).mapped();
        // A killed child has no exit status, so its line is printed here and it counts as
        // EXIT_FAILURE below.
        if (WIFSIGNALED(status))
            fmt::print("{}: NO ROUTE: the game crashed ({})\n", NameOf(level), strsignal(WTERMSIG(status)));
        worst = std::max(worst, WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE);
    }
    return worst;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Finds input that wins a level with all its stars and no life lost.", "findroute");
    std::vector<std::string> names;
    SearchSettings settings;
    bool all = false, renew = false, fromCheckPoints = false, pockets = false;
    float reach = 1;
    size_t jobs = 1;
    app.add_option("levels", names, "THEME:N, a whole THEME, or a level file")
        ->excludes(app.add_flag("--all", all, "The whole campaign"));
    app.add_flag("--renew", renew, "Searches also where the route still counts");
    app.add_flag("--from-checkpoints", fromCheckPoints,
                 "Writes no route, but checks that the level can be finished after any death");
    app.add_flag("--pockets", pockets, "Writes no route, but looks for places that trap a living hero");
    app.add_option("--reach", reach, "The share of the hero's jump that those two checks may use (1)")
        ->check(CLI::Range(0.5f, 1.f));
    app.add_option("--seed", settings.seed, "Another seed gives another route (1)");
    // WaveSearch multiplies this by 1000 in an int; the upper limit makes that 100 million, which
    // still fits.
    app.add_option("--patience", settings.patience, "Gives up after this many thousand fruitless tries")
        ->capture_default_str()
        ->check(CLI::Range(1, 100'000));
    app.add_option("-j,--jobs", jobs, "How many levels to search at once (1)")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    return RunProgram(argc, argv, [&](const auto&) {
        std::vector<TestLevel> levels = all ? CampaignLevels() : std::vector<TestLevel>();
        for (const std::string& name : names) {
            // A name that matches no theme adds nothing, and the unchanged size sends it on to be
            // read as a single level or a file.
            const size_t before = levels.size();
            std::ranges::copy_if(CampaignLevels(), back_inserter(levels),
                                 [&](const TestLevel& level) { return level.theme == name; });
            if (levels.size() == before) levels.push_back(ParseLevelOrFile(name));
        }
        if (levels.empty()) throw InputError("findroute", "name a level, or give --all");
        // Set before the forks, so that the children inherit the silence.
        Log::SetSink([](Log::Level, std::string_view) {});
        return ForEachLevel(levels, jobs, [&](const TestLevel& level) {
            // Either check keeps FindRoute from being called at all. The &= below does not cut
            // short, so with both flags the pockets are looked for even after the respawn check
            // has failed.
            bool sound = fromCheckPoints || pockets || FindRoute(level, settings, renew);
            if (fromCheckPoints) sound &= CheckRespawns(level, settings, reach);
            if (pockets) sound &= CheckPockets(level, reach);
            return sound ? EXIT_SUCCESS : EXIT_FAILURE;
        });
    });
}
