/*
 * Builds a settled game for a benchmark, crowds it with copies of its own objects and drives it
 * with ten touches. A caller checks the game from houseGame or levelGame for null before passing
 * it on. Stocking and dragging both advance that same game, so stocking has to come first to count
 * in the measured frames.
 */
#include "bench/game/shipped_fixture.h"

#include "characters/doll_controller.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "props/prop_controller.h"
#include "state/persist_props.h"

#include <cmath>

namespace bench_shipped {

std::unique_ptr<engine::Game> houseGame() { return levelGame("sampler", kHouseScene); }

std::unique_ptr<engine::Game> levelGame(const char* pack, int level) {
    engine::Log::setEcho(false);
    auto game = std::make_unique<engine::Game>();
    engine::ContentErrors errors;
    if (!game->loadPack(pack, errors) || !game->loadSceneNow(0)) return nullptr;
    game->frame(kFrame);
    if (!game->loadSceneNow(level)) return nullptr;
    game->runFor(2.0, kFrame);
    return game;
}

void fillTo(engine::Game& game, size_t props, size_t dolls) {
    auto copyUntil = [&](auto list, size_t target, bool listed) {
        if (list.empty()) return;
        // The list keeps its first length while i counts copies: 30 props and a target of 1,000
        // run i from 0 to 969, cycling through the originals only.
        for (size_t i = 0; list.size() + i < target; ++i) {
            engine::GameObject& src = list[i % list.size()]->gameObject();
            engine::Vec3 p = src.position();
            engine::GameObject* copy = game.instantiate(src, {p.x + 0.05f * static_cast<float>(i % 40), p.y, p.z},
                                                        src.rotation(), src.parent());
            if (listed && copy && PERSIST_PROPS::instance) PERSIST_PROPS::instance->allProps.push_back(copy);
        }
    };
    copyUntil(game.findAll<Prop_Controller>(), props, true);
    copyUntil(game.findAll<Doll_Controller>(), dolls, false);
    game.runFor(2.0, kFrame);
}

void circleTenFingers(benchmark::State& state, engine::Game& game, const std::vector<engine::Vec2>& start) {
    // Reads start[0] to start[9], so the caller must supply at least ten points.
    for (int f = 0; f < 10; ++f)
        engine::Input::pushEvent({engine::PointerAction::Down, engine::PointerKey::touch(f + 1), start[f]});
    game.frame(kFrame);
    int step = 0;
    for (auto _ : state) {
        ++step;
        for (int f = 0; f < 10; ++f) {
            // Neighbouring fingers are one radian apart, and at 0.05 a step a full circle takes
            // about 126 frames.
            const float a = 0.05f * static_cast<float>(step) + static_cast<float>(f);
            const engine::Vec2 at = start[f] + engine::Vec2(std::cos(a), std::sin(a)) * 60.0f;
            engine::Input::pushEvent({engine::PointerAction::Move, engine::PointerKey::touch(f + 1), at});
        }
        game.frame(kFrame);
    }
}

} // namespace bench_shipped
