// One frame of the town's busiest level, the supermarket with the pet shop and
// the laundrette (level 1), logic and physics only: both cabinets open, the
// bag, backpack and pet buttons pressed, the washing machine washing, and ten
// fingers dragging the characters and props in view about.
#include "bench/game/shipped_fixture.h"
#include "characters/doll_controller.h"
#include "engine/core/game.h"
#include "engine/display/camera.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_button.h"
#include "props/prop_controller.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using bench_shipped::kFrame;

void BM_TownMarketFrameTenFingers(benchmark::State& state) {
    auto game = bench_shipped::levelGame("town", 1);
    if (!game) return state.SkipWithError("cannot load the town's supermarket");
    for (const char* op : {"GenerateSupermarketShelves01", "GenerateSupermarketShelves02"})
        engine::callOperation(*game->find("SupermarketCabinets"), op);
    for (int i = 0; i < 3; ++i) engine::callOperation(*game->find("PetShop"), "GeneratePet");
    for (const char* b : {"SupermarketGenerators/ShoppingBagsButton/Face1", "SupermarketGenerators/BackpackButton/Face1",
                          "Laundrette/WashingButton/Face1"})
        if (engine::UIButton* button = engine::UI::findButton(b)) button->press();
    game->runFor(1.0, kFrame);

    // Ten fingers on the characters and props nearest the middle of the screen.
    engine::Camera* camera = engine::Camera::main();
    const engine::WorldRect seen = camera->visibleRect();
    std::vector<engine::GameObject*> targets;
    for (auto* d : game->findAll<Doll_Controller>())
        if (seen.contains(engine::Vec2(d->gameObject().position()))) targets.push_back(&d->gameObject());
    for (auto* p : game->findAll<Prop_Controller>())
        if (seen.contains(engine::Vec2(p->gameObject().position()))) targets.push_back(&p->gameObject());
    if (targets.size() < 10) return state.SkipWithError("fewer than ten characters and props in view");
    std::vector<engine::Vec2> start;
    for (int f = 0; f < 10; ++f) {
        engine::Vec3 p = targets[(targets.size() * static_cast<size_t>(f)) / 10]->position();
        start.push_back(camera->worldToScreen(engine::Vec2(p.x, p.y)));
    }
    bench_shipped::circleTenFingers(state, *game, start);
    state.SetLabel("goal: under 500 us a frame");
    state.counters["objects"] = static_cast<double>(game->objectCount());
    state.counters["in_view"] = static_cast<double>(targets.size());
}
BENCHMARK(BM_TownMarketFrameTenFingers)->Unit(benchmark::kMicrosecond);

} // namespace
