// What the objects that do nothing cost a frame: the shipped house with
// 1,000, 3,000 and 20,000 idle objects added (plain objects with an empty
// sprite renderer, as a long afternoon of generators leaves behind).
//
// BM_UIWithIdleObjects: the UI's share of a frame with ten fingers down: each
// finger asks whether it is over the UI, the UI is drawn, and a button is
// found by name. It should stay flat as the idle objects grow.
// BM_FrameWithIdleObjects: the whole frame with ten fingers dragging.
// BM_SoakPace: the soak's random player and invariants at the game's pace,
// input events per second of wall time at the start (the house as shipped)
// and at the end (3,000 idle objects later).
#include "app/soak/invariants.h"
#include "app/soak/random_player.h"
#include "bench/game/shipped_fixture.h"
#include "engine/core/game.h"
#include "engine/display/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using bench_shipped::houseGame;
using bench_shipped::kFrame;

// Idle objects in groups of a hundred under top-level holders that stay across scene
// changes, like piles of generated props.
void addIdleObjects(engine::Game& game, size_t count) {
    engine::GameObject* holder = nullptr;
    for (size_t i = 0; i < count; ++i) {
        if (i % 100 == 0) {
            holder = game.createObject("Idle" + std::to_string(i / 100));
            game.markPersistent(*holder);
        }
        game.createObject("Thing" + std::to_string(i), holder)->addComponent<engine::SpriteRenderer>();
    }
    game.frame(kFrame);
}

std::vector<engine::Vec2> tenFingerPoints() {
    std::vector<engine::Vec2> points;
    for (int f = 0; f < 10; ++f) points.push_back({100.0f + 110.0f * static_cast<float>(f), 200.0f + 30.0f * f});
    return points;
}

void BM_UIWithIdleObjects(benchmark::State& state) {
    auto game = houseGame();
    if (!game) return state.SkipWithError("cannot load the shipped house");
    addIdleObjects(*game, static_cast<size_t>(state.range(0)));
    const auto points = tenFingerPoints();
    engine::DrawList list;
    size_t over = 0;
    for (auto _ : state) {
        for (engine::Vec2 p : points) over += engine::UI::isPointerOverUI(p);
        list.clear();
        engine::UI::draw(*game, list, {1280, 720});
        benchmark::DoNotOptimize(engine::UI::findButton("MapButton"));
        benchmark::DoNotOptimize(over);
    }
    state.counters["objects"] = static_cast<double>(game->objectCount());
    state.counters["ui_elements"] = static_cast<double>(engine::UI::elements(*game).size());
    state.SetLabel("goal: the same time at 1,000, 3,000 and 20,000 objects");
}
BENCHMARK(BM_UIWithIdleObjects)->Arg(1000)->Arg(3000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithIdleObjects(benchmark::State& state) {
    auto game = houseGame();
    if (!game) return state.SkipWithError("cannot load the shipped house");
    addIdleObjects(*game, static_cast<size_t>(state.range(0)));
    bench_shipped::circleTenFingers(state, *game, tenFingerPoints());
    state.counters["objects"] = static_cast<double>(game->objectCount());
}
BENCHMARK(BM_FrameWithIdleObjects)->Arg(1000)->Arg(3000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// Frames of random play under the soak's invariants; input events per second of wall time.
double soakPace(engine::Game& game, soak::RandomPlayer& player, soak::Invariants& invariants, int frames) {
    const uint64_t before = player.eventsSent();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        player.play(game);
        game.frame(kFrame);
        benchmark::DoNotOptimize(invariants.check(game));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return static_cast<double>(player.eventsSent() - before) / seconds;
}

void BM_SoakPace(benchmark::State& state) {
    double first = 0, last = 0, objects = 0;
    for (auto _ : state) {
        auto game = houseGame();
        if (!game) return state.SkipWithError("cannot load the shipped house");
        soak::Invariants invariants;
        invariants.begin(*game);
        soak::RandomPlayer player(7919, 10);
        first = soakPace(*game, player, invariants, 600);
        addIdleObjects(*game, 3000);
        last = soakPace(*game, player, invariants, 600);
        objects = static_cast<double>(game->objectCount());
    }
    state.counters["events_per_s_start"] = first;
    state.counters["events_per_s_end"] = last;
    state.counters["end_over_start"] = first > 0 ? last / first : 0;
    state.counters["objects_end"] = objects;
    state.SetLabel("goal: end_over_start of 1 or more");
}
BENCHMARK(BM_SoakPace)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
