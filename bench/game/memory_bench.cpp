// Memory: what an object and a prop cost with their components, and what each
// shipped level holds. Heap figures are the allocator's own count of bytes in
// use (small chunks and mapped large blocks alike), so they do not depend on
// what the process freed earlier; resident memory is the page count the kernel
// gives. The goal for an object with its components is 4 KB ("goal_bytes").
//
// BM_MemoryPerGeneratedProp/piled: the house's food button pressed sixty
// times over a long afternoon: its three snacks made sixty times each where
// the button drops them, so they lie in one heap on the kitchen table and
// every snack touches every other; each copy joins the run-long prop list as
// the button's do. Bytes per object and per prop, with the contacts the heap
// makes between them.
// BM_MemoryPerGeneratedProp/apart: the same props laid out apart on the
// kitchen floor, so the figure is the objects' own cost without the heap's
// contacts.
// BM_MemoryPerLevel: each level of the shipped sampler and town loaded in a
// game of its own and run a second; heap in use and resident memory once it
// stands, and the decoded pictures alive then (the level's own: a run's
// pictures go with it, and runs alive together share theirs).
#include "bench/game/shipped_fixture.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/physics/physics_service.h"
#include "engine/render/image.h"
#include "state/persist_props.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace {

constexpr double kGoalBytesPerObject = 4096;

double heapBytes() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
}

double residentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

void BM_MemoryPerGeneratedProp(benchmark::State& state) {
    const char* const snacks[] = {"props/generators/house_cupcake", "props/generators/house_strawberry",
                                  "props/generators/house_orange"};
    constexpr int kPresses = 60;
    const bool apart = state.range(0) != 0;
    double perObject = 0, perProp = 0, objectsPerProp = 0, resident = 0, contacts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Log::setEcho(false);
        auto game = bench_shipped::houseGame();
        if (!game) return state.SkipWithError("cannot load the shipped house");
        std::vector<const engine::Template*> templates;
        for (const char* name : snacks)
            if (const engine::Template* t = game->pack().findTemplate(name)) templates.push_back(t);
        if (templates.size() != std::size(snacks)) return state.SkipWithError("the house's snacks are not in the pack");
        game->frame(bench_shipped::kFrame);
        const size_t contacts0 = game->service<engine::PhysicsService>()->world().contactCount();
        state.ResumeTiming();
        const double heap0 = heapBytes(), rss0 = residentBytes();
        const size_t objects0 = game->objectCount();
        int made = 0;
        for (int press = 0; press < kPresses; ++press)
            for (const engine::Template* t : templates) {
                // Apart: a grid on the kitchen floor, 0.6 apart, wider than a snack.
                const engine::Vec3 at = apart ? engine::Vec3{-9.0f + 0.6f * static_cast<float>(made % 30),
                                                             -4.0f - 0.6f * static_cast<float>(made / 30), 0.0f}
                                              : t->root().localPosition();
                engine::GameObject* copy = game->instantiate(*t, at, engine::Quat{1, 0, 0, 0});
                if (copy && PERSIST_PROPS::instance) PERSIST_PROPS::instance->allProps.push_back(copy);
                ++made;
            }
        game->runFor(1.0, bench_shipped::kFrame);
        const double objects = static_cast<double>(game->objectCount() - objects0);
        perObject = objects > 0 ? (heapBytes() - heap0) / objects : 0;
        perProp = (heapBytes() - heap0) / made;
        objectsPerProp = objects / made;
        resident = (residentBytes() - rss0) / made;
        contacts = static_cast<double>(game->service<engine::PhysicsService>()->world().contactCount() - contacts0);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["heap_bytes_per_object"] = perObject;
    state.counters["heap_bytes_per_prop"] = perProp;
    state.counters["objects_per_prop"] = objectsPerProp;
    state.counters["resident_bytes_per_prop"] = resident;
    state.counters["new_contacts"] = contacts;
    state.counters["goal_bytes"] = kGoalBytesPerObject;
    state.SetLabel(apart ? "apart goal_bytes=4096" : "piled goal_bytes=4096");
}
BENCHMARK(BM_MemoryPerGeneratedProp)->ArgName("apart")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MemoryPerLevel(benchmark::State& state) {
    const char* const packs[] = {"sampler", "town"};
    const char* pack = packs[state.range(0)];
    const int level = static_cast<int>(state.range(1));
    double heap = 0, resident = 0, objects = 0, pictures = 0;
    for (auto _ : state) {
        engine::Log::setEcho(false);
        const double heap0 = heapBytes();
        engine::Game game;
        engine::ContentErrors errors;
        if (!game.loadPack(pack, errors) || level >= game.pack().sceneCount())
            return state.SkipWithError("no such level in the shipped pack");
        if (!game.loadSceneNow(level)) return state.SkipWithError("the level does not load");
        game.runFor(1.0, bench_shipped::kFrame);
        heap = heapBytes() - heap0;
        resident = residentBytes();
        objects = static_cast<double>(game.objectCount());
        pictures = static_cast<double>(engine::cachedImageBytes());
    }
    state.counters["heap_MB"] = heap / (1024.0 * 1024.0);
    state.counters["pictures_MB"] = pictures / (1024.0 * 1024.0);
    state.counters["resident_MB"] = resident / (1024.0 * 1024.0);
    state.counters["objects"] = objects;
    // What the level holds besides its pictures (its templates and services too), per object.
    state.counters["heap_bytes_per_object"] = objects > 0 ? (heap - pictures) / objects : 0;
    state.SetLabel(std::string(pack) + " " + std::to_string(level));
}
BENCHMARK(BM_MemoryPerLevel)
    ->ArgNames({"pack", "level"})
    ->ArgsProduct({{0}, {0, 1, 2, 3, 4}})
    ->ArgsProduct({{1}, {0, 1, 2, 3, 4, 5}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
