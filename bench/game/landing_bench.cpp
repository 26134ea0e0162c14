// The cost of one prop landing among N props at rest: the landing prop takes
// the front draw order and every other enabled prop steps back one order
// (and, while below its band's top, 0.01 nearer it).
//
// BM_PropLanding: the props at rest stand at the top of their band, as they
// all do a hundred landings after they settled; each landing steps every
// other prop back one order.
// BM_PropLandingEveryPropMoves: every other prop is still below its band's
// top, so each landing also moves every one of them 0.01 in depth (the worst
// case; in play only the props that landed within the last hundred landings
// are there).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "characters/floor_numbers.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "props/prop_controller.h"
#include "state/fsm.h"

namespace {

std::unique_ptr<engine::Game> makeGame() {
    engine::Log::setEcho(false);
    auto game = std::make_unique<engine::Game>();
    engine::PackSettings s;
    s.name = "landing-bench";
    s.drawLayers = {"Background", "Shelves"};
    for (int n = 1; n <= 36; ++n) s.drawLayers.push_back(std::string(floors::floorLayerName(n)));
    s.drawLayers.push_back("Selected");
    s.physicsLayers[10] = "LayerFloor";
    s.physicsLayers[17] = "LayerProp";
    s.physicsLayers[18] = "PropFoot";
    game->usePack(engine::Pack::fromSettings(s));
    return game;
}

/// Props `first` to `first + n - 1`, each a full prop tree at rest on floor 3 at depth z.
std::string propsJson(int first, int n, float z) {
    std::string props;
    for (int i = first; i < first + n; ++i) {
        if (i > first) props += ",";
        props += R"({"name": "P)" + std::to_string(i) + R"(", "layer": "LayerProp", "position": [)" +
                 std::to_string(i % 200) + ", 0, " + std::to_string(z) + R"(],
          "components": [{"type": "Prop_Controller", "FloorLayer": 3, "myOrderInLayer": 1000000000},
                         {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                         {"type": "BoxCollider2D", "size": [0.6, 0.6], "isTrigger": true}],
          "children": [{"name": "Art", "components": [{"type": "SortingGroup", "sortingLayerName": "Floor03",
                                                        "sortingOrder": 1000000000},
                                                       {"type": "SpriteRenderer", "sortingLayerName": "Floor03"}]},
                       {"name": "Foot", "layer": "PropFoot", "position": [0, -0.3],
                        "components": [{"type": "Prop_Foot"}, {"type": "BoxCollider2D", "size": [0.4, 0.1],
                                                                "isTrigger": true}]}]})";
    }
    return props;
}

/// N props under the PERSIST_PROPS object. A scene file holds at most 1,000 colliders, so
/// the props come in batches of 500 (two colliders each) and are put under the object after.
bool addProps(engine::Game& game, int n, float z, std::string& error) {
    constexpr int kBatch = 500;
    engine::GameObject* persist = nullptr;
    for (int first = 0; first < n; first += kBatch) {
        const int count = std::min(kBatch, n - first);
        const std::string text =
            first == 0 ? R"({"objects": [{"name": "PersistProps", "components": [{"type": "PERSIST_PROPS"}], "children": [)" +
                             propsJson(first, count, z) + "]}]}"
                       : R"({"objects": [)" + propsJson(first, count, z) + "]}";
        engine::ContentErrors errors;
        auto built = game.pack().buildSceneText(text, "bench.json", errors);
        if (!errors.empty()) {
            error = errors.front().text();
            return false;
        }
        auto added = game.addObjects(std::move(built));
        if (first == 0) {
            persist = added.front();
            continue;
        }
        for (engine::GameObject* prop : added) prop->setParent(persist, true);
    }
    return true;
}

/// What a landing may cost, among any number of props.
constexpr double kGoalMicroseconds = 5.0;

void runLandings(benchmark::State& state, float restZ) {
    const int n = static_cast<int>(state.range(0));
    auto game = makeGame();
    std::string error;
    if (!addProps(*game, n, restZ, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    game->frame(1.0 / 60.0); // first frames: every prop takes PERSIST_PROPS as its parent

    auto props = game->findAll<Prop_Controller>();
    Prop_Controller* lander = props.front();
    lander->collidingWithFloor = true;
    lander->FloorLayer = 3;
    lander->floorVector = {0, -0.3f, 0};
    FSM::propCount = 1000000000;

    for (auto _ : state) {
        // Falling again, as after a drop: a prop already at rest on the floor would not land anew.
        lander->myRigidbody2D->bodyType = engine::BodyType::Dynamic;
        lander->SetFloorLayer(Prop_Controller::FloorCollidesWith::Both);
        benchmark::ClobberMemory();
    }
    state.counters["props"] = n;
    state.counters["goal_us"] = kGoalMicroseconds;
    state.SetItemsProcessed(state.iterations());
}

void BM_PropLanding(benchmark::State& state) { runLandings(state, -13.0f); }
// Far below the band's top, so every landing moves every prop for the whole run.
void BM_PropLandingEveryPropMoves(benchmark::State& state) { runLandings(state, -5000.0f); }

BENCHMARK(BM_PropLanding)->Arg(100)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PropLandingEveryPropMoves)->Arg(100)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
