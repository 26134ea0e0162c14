// Changing location: the whole load of the next level (building its scene,
// tearing down the last one, the run-long lists' rules for every character
// and prop), between the two houses of the shipped town, with its own props
// and with the prop list stocked to 1,000 and 5,000. The rules alone are
// measured too, by running the lists' scene-loaded handlers again in place.
#include "bench/game/shipped_fixture.h"
#include "state/persist_dolls.h"
#include "state/persist_props.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kSecondHouse = 2;

void stocked(benchmark::State& state, std::unique_ptr<engine::Game>& game) {
    game = bench_shipped::houseGame();
    if (!game) return state.SkipWithError("cannot load the shipped town");
    if (state.range(0) > 0) bench_shipped::fillTo(*game, static_cast<size_t>(state.range(0)), 0);
    state.counters["props"] = static_cast<double>(PERSIST_PROPS::instance->allProps.size());
}

void BM_ChangeLocation(benchmark::State& state) {
    std::unique_ptr<engine::Game> game;
    stocked(state, game);
    if (!game) return;
    int next = kSecondHouse;
    for (auto _ : state) {
        game->loadSceneNow(next);
        next = next == kSecondHouse ? bench_shipped::kHouseScene : kSecondHouse;
    }
}
BENCHMARK(BM_ChangeLocation)->Arg(0)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_SceneLoadRulesOnly(benchmark::State& state) {
    std::unique_ptr<engine::Game> game;
    stocked(state, game);
    if (!game) return;
    for (auto _ : state) {
        PERSIST_DOLLS::instance->OnLevelFinishedLoading();
        PERSIST_PROPS::instance->OnLevelFinishedLoading();
    }
}
BENCHMARK(BM_SceneLoadRulesOnly)->Arg(0)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
