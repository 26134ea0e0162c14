// The engine core's costs: making and destroying objects, copying templates,
// loading a large scene, and one frame of many idle components.
#include "engine/core/game.h"
#include "engine/core/log.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// A component whose update does nothing, so the frame benchmark times the engine's own overhead.
// Its number and reference fields give template copying and scene loading something to carry over,
// and the names in describe() are the keys that bigScene() writes.
class Idle : public engine::Component {
    DH_COMPONENT(Idle, engine::Component)
public:
    int value = 0;
    float speed = 1;
    engine::Ref<engine::GameObject> other;
    void onUpdate() override {}
    static void describe(engine::Describe<Idle>& d) {
        d.field("value", &Idle::value);
        d.field("speed", &Idle::speed);
        d.field("other", &Idle::other);
    }
};

std::unique_ptr<engine::Game> quietGame() {
    engine::Log::setEcho(false);
    auto g = std::make_unique<engine::Game>();
    return g;
}

void BM_CreateAndDestroyObjects(benchmark::State& state) {
    auto game = quietGame();
    const int n = static_cast<int>(state.range(0));
    std::vector<engine::GameObject*> objects(n);
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) objects[i] = game->createObject("Object");
        for (auto* o : objects) game->destroy(o);
        // Destruction is followed by a zero-length frame inside the timed loop, so any clean-up
        // the game leaves to the frame is part of the measured cost.
        game->frame(0.0);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_CreateAndDestroyObjects)->Arg(10000)->Unit(benchmark::kMillisecond);

// A 20-object template: a root with 19 descendants over three levels, each with a component.
std::unique_ptr<engine::GameObject> twentyObjectTemplate() {
    auto root = std::make_unique<engine::GameObject>("Root");
    root->addComponent<Idle>();
    engine::GameObject* parent = root.get();
    for (int i = 0; i < 19; ++i) {
        auto child = std::make_unique<engine::GameObject>("Part" + std::to_string(i));
        auto* idle = child->addComponent<Idle>();
        // Every part refers back to the template's own root, so the tree being copied contains
        // references into itself.
        idle->other = root.get();
        // The unique_ptr lets go before the child joins the tree, or it would delete an object the
        // tree still holds.
        engine::GameObject* raw = child.release();
        raw->setParent(parent, false);
        // Parts 5, 11 and 17 become the next parent: parts 0 to 5 hang on the root, 6 to 11 on
        // part 5, 12 to 17 on part 11, and part 18 on part 17.
        if (i % 6 == 5) parent = raw;
    }
    return root;
}

void BM_InstantiateTwentyObjectTemplate(benchmark::State& state) {
    auto game = quietGame();
    auto proto = twentyObjectTemplate();
    for (auto _ : state) {
        state.PauseTiming();
        // Walks a copy of the root list, since destroying objects may change the list itself. The
        // previous iteration's thousand copies go while the timer is paused.
        for (auto* r : std::vector<engine::GameObject*>(game->roots())) game->destroy(r);
        game->frame(0.0);
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) game->instantiate(*proto, {i * 0.01f, 0, 0}, {});
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    // The rate is copies per second and kInvert turns it into seconds per copy: 2,000 copies in
    // 0.004 s give 0.000002, or 2 microseconds.
    state.counters["us_per_instance"] =
        benchmark::Counter(state.iterations() * 1000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InstantiateTwentyObjectTemplate)->Unit(benchmark::kMillisecond);

// Each group is one parent with four children, so 5000 objects make 1000 groups and a remainder
// below five is dropped. Groups stand in rows of 50: group 123 is at (23, 2).
std::string bigScene(int objects) {
    std::string s = "{\"objects\": [";
    for (int i = 0; i < objects / 5; ++i) {
        if (i) s += ",";
        s += "{\"name\": \"Group" + std::to_string(i) + "\", \"position\": [" + std::to_string(i % 50) + ", " +
             std::to_string(i / 50) + "], \"components\": [{\"type\": \"Idle\", \"value\": " + std::to_string(i) +
             "}], \"children\": [";
        for (int k = 0; k < 4; ++k) {
            if (k) s += ",";
            s += "{\"name\": \"Item" + std::to_string(k) +
                 "\", \"scale\": 0.5, \"components\": [{\"type\": \"Idle\", \"speed\": 2.5, \"other\": \"..\"}]}";
        }
        s += "]}";
    }
    return s + "]}";
}

void BM_LoadFiveThousandObjectScene(benchmark::State& state) {
    auto game = quietGame();
    const std::string text = bigScene(5000);
    for (auto _ : state) {
        engine::ContentErrors errors;
        auto built = game->pack().buildSceneText(text, "big.json", errors);
        auto added = game->addObjects(std::move(built));
        benchmark::DoNotOptimize(added.data());
        // Teardown is untimed and leaves the game without the loaded objects, so each iteration
        // adds the scene afresh.
        state.PauseTiming();
        for (auto* r : added) game->destroy(r);
        game->frame(0.0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadFiveThousandObjectScene)->Unit(benchmark::kMillisecond);

void BM_FrameWithIdleComponents(benchmark::State& state) {
    auto game = quietGame();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) game->createObject("Idle")->addComponent<Idle>();
    // One frame runs before timing, so work done only on a component's first frame stays out of
    // the result.
    game->frame(1.0 / 60);
    for (auto _ : state) game->frame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
