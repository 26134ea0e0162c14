// One frame of the shipped house, logic and physics only (headless: nothing is
// drawn), with ten fingers dragging characters and props about; and the same
// in a stress house holding 1,000 props and 60 characters.
#include "bench/game/shipped_fixture.h"
#include "characters/doll_controller.h"
#include "engine/core/game.h"
#include "engine/display/camera.h"
#include "props/prop_controller.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using bench_shipped::fillTo;
using bench_shipped::houseGame;

// Ten fingers go down on characters and props and then circle about, one frame per iteration.
void dragWithTenFingers(benchmark::State& state, engine::Game& game) {
    engine::Camera* camera = engine::Camera::main();
    std::vector<engine::GameObject*> targets;
    for (auto* d : game.findAll<Doll_Controller>()) targets.push_back(&d->gameObject());
    for (auto* p : game.findAll<Prop_Controller>()) targets.push_back(&p->gameObject());
    if (!camera || targets.size() < 10) {
        state.SkipWithError("the house has no camera or fewer than ten characters and props");
        return;
    }
    std::vector<engine::Vec2> start;
    for (int f = 0; f < 10; ++f) {
        engine::Vec3 p = targets[(targets.size() * static_cast<size_t>(f)) / 10]->position();
        start.push_back(camera->worldToScreen(engine::Vec2(p.x, p.y + 0.3f)));
    }
    bench_shipped::circleTenFingers(state, game, start);
    state.counters["objects"] = static_cast<double>(game.objectCount());
}

void BM_HouseFrameTenFingers(benchmark::State& state) {
    auto game = houseGame();
    if (!game) return state.SkipWithError("cannot load the shipped house");
    dragWithTenFingers(state, *game);
    state.SetLabel("goal: under 500 us a frame");
}
BENCHMARK(BM_HouseFrameTenFingers)->Unit(benchmark::kMicrosecond);

void BM_StressHouseFrameTenFingers(benchmark::State& state) {
    auto game = houseGame();
    if (!game) return state.SkipWithError("cannot load the shipped house");
    fillTo(*game, 1000, 60);
    dragWithTenFingers(state, *game);
}
BENCHMARK(BM_StressHouseFrameTenFingers)->Unit(benchmark::kMicrosecond);

} // namespace
