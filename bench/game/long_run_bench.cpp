// Nothing should grow with the length of a run: in one process, the shipped
// town changes location 200 times, dumps itself 200 times, lands a prop 200
// times and reloads its house 200 times. Each benchmark times every repeat
// and reports the mean of the first and of the last twenty (milliseconds for
// scene changes and dumps, microseconds for landings) and their ratio, which
// should stay near 1.
#include "bench/game/shipped_fixture.h"
#include "engine/core/dump.h"
#include "engine/core/game.h"
#include "props/prop_controller.h"
#include "state/fsm.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <numeric>

namespace {

constexpr int kRepeats = 200;
constexpr int kEnds = 20;
constexpr int kSecondHouse = 2;

// Times `once` kRepeats times; reports the first and last kEnds means in `unit` per second.
void timeRepeats(benchmark::State& state, const std::function<void(int)>& once, double unit, const char* suffix) {
    std::vector<double> took(kRepeats);
    for (auto _ : state) {
        for (int i = 0; i < kRepeats; ++i) {
            const auto start = std::chrono::steady_clock::now();
            once(i);
            took[i] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() * unit;
        }
    }
    const double first = std::accumulate(took.begin(), took.begin() + kEnds, 0.0) / kEnds;
    const double last = std::accumulate(took.end() - kEnds, took.end(), 0.0) / kEnds;
    state.counters[std::string("first_") + suffix] = first;
    state.counters[std::string("last_") + suffix] = last;
    state.counters["last_over_first"] = first > 0 ? last / first : 0;
    state.SetLabel("goal: last_over_first near 1 (under 1.2)");
}

void BM_LongRunChangeLocation(benchmark::State& state) {
    auto game = bench_shipped::houseGame();
    if (!game) return state.SkipWithError("cannot load the shipped town");
    timeRepeats(
        state,
        [&](int i) {
            game->loadSceneNow(i % 2 == 0 ? kSecondHouse : bench_shipped::kHouseScene);
            game->frame(bench_shipped::kFrame);
        },
        1e3, "ms");
    state.counters["objects_end"] = static_cast<double>(game->objectCount());
}
BENCHMARK(BM_LongRunChangeLocation)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LongRunSceneReload(benchmark::State& state) {
    auto game = bench_shipped::houseGame();
    if (!game) return state.SkipWithError("cannot load the shipped town");
    timeRepeats(
        state,
        [&](int) {
            game->loadSceneNow(bench_shipped::kHouseScene);
            game->frame(bench_shipped::kFrame);
        },
        1e3, "ms");
}
BENCHMARK(BM_LongRunSceneReload)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LongRunDump(benchmark::State& state) {
    auto game = bench_shipped::houseGame();
    if (!game) return state.SkipWithError("cannot load the shipped town");
    size_t firstBytes = 0, lastBytes = 0;
    timeRepeats(
        state,
        [&](int i) {
            game->frame(bench_shipped::kFrame);
            const std::string dump = engine::dumpGame(*game);
            if (i == 0) firstBytes = dump.size();
            lastBytes = dump.size();
        },
        1e3, "ms");
    // The dump must not grow either: a longer dump would explain a slower one.
    state.counters["first_kB"] = static_cast<double>(firstBytes) / 1e3;
    state.counters["last_kB"] = static_cast<double>(lastBytes) / 1e3;
}
BENCHMARK(BM_LongRunDump)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LongRunLanding(benchmark::State& state) {
    auto game = bench_shipped::houseGame();
    if (!game) return state.SkipWithError("cannot load the shipped town");
    auto props = game->findAll<Prop_Controller>();
    if (props.empty()) return state.SkipWithError("the house has no props");
    Prop_Controller* lander = nullptr;
    for (Prop_Controller* p : props)
        if (p->collidingWithFloor && !p->isSelected) lander = p;
    if (!lander) return state.SkipWithError("no prop of the house rests on a floor");
    timeRepeats(
        state,
        [&](int) {
            ++FSM::propCount;
            lander->SetFloorLayer(Prop_Controller::FloorCollidesWith::Both);
        },
        1e6, "us");
    state.counters["props"] = static_cast<double>(props.size());
}
BENCHMARK(BM_LongRunLanding)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
