// Resident memory of the runs a launch keeps: a dozen locations visited (each
// its own run of the shipped sampler: entered, every place visited, back to
// its map), all alive at once as the home screen keeps them until the game
// quits. Reports the bytes the first run costs (it also decodes the pictures,
// which every further run of the pack shares), the bytes of each further run,
// and the pictures' bytes with all the runs alive.
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/runs/run_set.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr double kFrame = 1.0 / 60.0;

double residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

std::unique_ptr<engine::Game> sampler(const std::string&) {
    auto game = std::make_unique<engine::Game>();
    engine::ContentErrors errors;
    if (!game->loadPack("sampler", errors) || !game->loadSceneNow(0, &errors)) return nullptr;
    return game;
}

// Enters the run and visits every place of it, back to its map at the end.
void visit(engine::RunSet& runs, const std::string& name) {
    runs.show(name);
    engine::Game& game = runs.shown();
    for (int level = 1; level < game.pack().sceneCount(); ++level) {
        game.loadScene(level);
        runs.runFor(0.25, kFrame);
    }
    game.loadScene(0);
    runs.runFor(0.25, kFrame);
}

void BM_ADozenVisitedLocations(benchmark::State& state) {
    engine::Log::setEcho(false);
    const int count = static_cast<int>(state.range(0));
    double first = 0, further = 0;
    for (auto _ : state) {
        engine::RunSet runs(sampler, "");
        const double before = residentBytes();
        visit(runs, "sampler 1");
        const double afterFirst = residentBytes();
        for (int i = 2; i <= count; ++i) visit(runs, "sampler " + std::to_string(i));
        const double afterAll = residentBytes();
        first = afterFirst - before;
        further = count > 1 ? (afterAll - afterFirst) / (count - 1) : 0;
        state.counters["runs"] = static_cast<double>(runs.runCount());
        state.counters["objects_per_run"] = static_cast<double>(runs.shown().objectCount());
        // One copy of the sampler's pictures for all the runs.
        state.counters["pictures_MB"] = static_cast<double>(engine::cachedImageBytes()) / (1024.0 * 1024.0);
    }
    state.counters["first_run_bytes"] = first;
    state.counters["bytes_per_further_run"] = further;
}
BENCHMARK(BM_ADozenVisitedLocations)->Arg(12)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
