/*
 * Prepares a pack's level as a running game and can stock it with copies of the objects already
 * there. Both loaders pass through scene 0 for one frame before the wanted level, and give null if
 * the pack or either scene fails to load. Stocking needs a loaded level, since it has nothing to
 * copy from an empty one.
 */
#include "bench/game/town_fixture.h"

#include "characters/doll_controller.h"
#include "engine/core/log.h"
#include "props/prop_controller.h"
#include "state/persist_props.h"

namespace bench_town {

std::unique_ptr<engine::Game> houseGame() {
    engine::Log::setEcho(false);
    auto game = std::make_unique<engine::Game>();
    engine::ContentErrors errors;
    if (!game->loadPack("sampler", errors) || !game->loadSceneNow(0)) return nullptr;
    game->frame(kFrame);
    if (!game->loadSceneNow(kHouseScene)) return nullptr;
    game->runFor(2.0, kFrame);
    return game;
}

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
        for (size_t i = 0; list.size() + i < target; ++i) {
            engine::GameObject& src = list[i % list.size()]->gameObject();
            engine::Vec3 p = src.position();
            // The sideways shift starts again every 40 copies: i = 39 moves by 1.95 units, i = 40
            // by none.
            engine::GameObject* copy = game.instantiate(src, {p.x + 0.05f * static_cast<float>(i % 40), p.y, p.z},
                                                        src.rotation(), src.parent());
            // Characters come through with listed false, so they never enter the prop list.
            if (listed && copy && PERSIST_PROPS::instance) PERSIST_PROPS::instance->allProps.push_back(copy);
        }
    };
    copyUntil(game.findAll<Prop_Controller>(), props, true);
    copyUntil(game.findAll<Doll_Controller>(), dolls, false);
    game.runFor(2.0, kFrame);
}

} // namespace bench_town
