// Memory: what an object and a prop cost with their components, and what each
// shipped level holds. Figures are heap bytes in use (the allocator's own count,
// so they do not depend on what the process freed earlier) and resident memory.
//
// BM_MemoryPerGeneratedProp: the house's food generator's three snacks made
// 360 times over (the sixty presses of its button a long afternoon gives),
// each copy joining the run-long prop list as the generator's do; bytes per
// object and per prop, with the objects a prop has.
// BM_MemoryPerLevel: each level of the shipped pack loaded in a game of its
// own and run a second; heap in use and resident memory once it stands.
#include "bench/game/town_fixture.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "state/persist_props.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace {

double heapBytes() { return static_cast<double>(mallinfo2().uordblks); }

double residentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

void BM_MemoryPerGeneratedProp(benchmark::State& state) {
    const char* const snacks[] = {"props/generators/house_cupcake", "props/generators/house_strawberry",
                                  "props/generators/house_orange"};
    constexpr int kCopies = 360;
    double perObject = 0, perProp = 0, objectsPerProp = 0, resident = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = bench_town::houseGame();
        if (!game) return state.SkipWithError("cannot load the shipped house");
        std::vector<const engine::Template*> templates;
        for (const char* name : snacks)
            if (const engine::Template* t = game->pack().findTemplate(name)) templates.push_back(t);
        if (templates.empty()) return state.SkipWithError("the house's snacks are not in the pack");
        game->frame(bench_town::kFrame);
        state.ResumeTiming();
        const double heap0 = heapBytes(), rss0 = residentBytes();
        const size_t objects0 = game->objectCount();
        for (int i = 0; i < kCopies; ++i) {
            const engine::Template& t = *templates[static_cast<size_t>(i) % templates.size()];
            engine::GameObject* copy =
                game->instantiate(t, {-6.0f + 0.02f * static_cast<float>(i % 50), -4.0f, 0.0f}, engine::Quat{1, 0, 0, 0});
            if (copy && PERSIST_PROPS::instance) PERSIST_PROPS::instance->allProps.push_back(copy);
        }
        game->runFor(1.0, bench_town::kFrame);
        const double objects = static_cast<double>(game->objectCount() - objects0);
        perObject = objects > 0 ? (heapBytes() - heap0) / objects : 0;
        perProp = (heapBytes() - heap0) / kCopies;
        objectsPerProp = objects / kCopies;
        resident = (residentBytes() - rss0) / kCopies;
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["heap_bytes_per_object"] = perObject;
    state.counters["heap_bytes_per_prop"] = perProp;
    state.counters["objects_per_prop"] = objectsPerProp;
    state.counters["resident_bytes_per_prop"] = resident;
}
BENCHMARK(BM_MemoryPerGeneratedProp)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MemoryPerLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    double heap = 0, resident = 0, objects = 0;
    for (auto _ : state) {
        engine::Log::setEcho(false);
        const double heap0 = heapBytes();
        engine::Game game;
        engine::ContentErrors errors;
        if (!game.loadPack("sampler", errors) || level >= game.pack().sceneCount())
            return state.SkipWithError("no such level in the shipped pack");
        if (!game.loadSceneNow(level)) return state.SkipWithError("the level does not load");
        game.runFor(1.0, bench_town::kFrame);
        heap = heapBytes() - heap0;
        resident = residentBytes();
        objects = static_cast<double>(game.objectCount());
    }
    state.counters["heap_MB"] = heap / (1024.0 * 1024.0);
    state.counters["resident_MB"] = resident / (1024.0 * 1024.0);
    state.counters["objects"] = objects;
}
BENCHMARK(BM_MemoryPerLevel)->DenseRange(0, 4)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
