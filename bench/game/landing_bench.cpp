// The cost of one prop landing among N props at rest: the landing prop takes
// the front draw order and every other enabled prop steps back one order
// (and, while below its band's top, 0.01 nearer it).
//
// BM_PropLanding: the props at rest stand at the top of their band, as they
// all do a hundred landings after they settled; each landing steps every
// other prop back one order.
// BM_PropLandingOneAfterAnother: props land in turn, as when a child drops
// one after another, each at the foot of its band (0.99 below the top): each
// landing also moves the props of the last 99 landings 0.01 nearer their
// band's top, the most that play can leave below it. The goal is for these two.
// BM_PropLandingEveryPropMoves: every other prop is held far below any band,
// so each landing moves every one of them for the whole run: a state play
// never reaches, kept to show what each prop's depth write costs.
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

/// Lands props among N, each iteration one: the same prop again (`inTurn` false) or
/// the next one in turn; the goal is shown when `withGoal`.
void runLandings(benchmark::State& state, float restZ, bool inTurn, bool withGoal) {
    const int n = static_cast<int>(state.range(0));
    auto game = makeGame();
    std::string error;
    if (!addProps(*game, n, restZ, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    game->frame(1.0 / 60.0); // first frames: every prop takes PERSIST_PROPS as its parent

    auto props = game->findAll<Prop_Controller>();
    for (Prop_Controller* prop : props) {
        prop->collidingWithFloor = true;
        prop->FloorLayer = 3;
        prop->floorVector = {0, -0.3f, 0};
    }
    // A lander's depth lies the last two digits of the prop count, in hundredths,
    // below its band's top; with 99 it rises for the next 99 landings, the longest
    // there is (a count as small as play's, so a float depth keeps its hundredths).
    FSM::propCount = inTurn ? 99 : 1000000000;

    std::size_t next = 0;
    for (auto _ : state) {
        Prop_Controller* lander = props[next];
        if (inTurn) next = (next + 1) % props.size();
        // Falling again, as after a drop: a prop already at rest on the floor would not land anew.
        lander->myRigidbody2D->bodyType = engine::BodyType::Dynamic;
        lander->SetFloorLayer(Prop_Controller::FloorCollidesWith::Both);
        benchmark::ClobberMemory();
    }
    // How many were left below their band's top, still rising at every landing.
    int rising = 0;
    for (Prop_Controller* prop : props) rising += prop->gameObject().position().z < -13.0f - 1e-4f;
    state.counters["rising"] = rising;
    state.counters["props"] = n;
    if (withGoal) state.counters["goal_us"] = kGoalMicroseconds;
    state.SetItemsProcessed(state.iterations());
}

void BM_PropLanding(benchmark::State& state) { runLandings(state, -13.0f, false, true); }
void BM_PropLandingOneAfterAnother(benchmark::State& state) { runLandings(state, -13.0f, true, true); }
// Far below the band's top, so every landing moves every prop for the whole run.
void BM_PropLandingEveryPropMoves(benchmark::State& state) { runLandings(state, -5000.0f, false, false); }

BENCHMARK(BM_PropLanding)->Arg(100)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PropLandingOneAfterAnother)->Arg(100)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PropLandingEveryPropMoves)->Arg(100)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
