/*
 * Drives the town pack by touch: SetUp loads the first scene and then the start level, and each
 * gesture queues pointer events at screen points taken from the main camera, stepping game time
 * after every event.
 */
#include "tests/support/town_game.h"

#include "engine/core/log.h"
#include "engine/display/camera.h"

namespace testing_support {

void TownGame::SetUp() {
    engine::Log::setEcho(false);
    engine::ContentErrors errors;
    ASSERT_TRUE(game.loadPack("town", errors)) << (errors.empty() ? "" : errors.front().text());
    ASSERT_TRUE(game.loadSceneNow(0, &errors));
    ASSERT_TRUE(game.loadSceneNow(startLevel(), &errors));
    run(0.5);
}

engine::GameObject& TownGame::find(const char* path) {
    engine::GameObject* o = game.find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
}

void TownGame::finger(engine::PointerAction action, engine::Vec2 world) {
    engine::Input::pushEvent({action, engine::PointerKey::touch(kFinger), engine::Camera::main()->worldToScreen(world)});
    run(0.05);
}

void TownGame::tap(engine::Vec2 at) {
    finger(engine::PointerAction::Down, at);
    finger(engine::PointerAction::Up, at);
}

void TownGame::drag(engine::Vec2 from, engine::Vec2 to) {
    finger(engine::PointerAction::Down, from);
    // With i / 5.0f the steps are 0.2, 0.4 and so on up to 1, so the last move already reaches
    // `to` before the finger lifts.
    for (int i = 1; i <= 5; ++i) finger(engine::PointerAction::Move, from + (to - from) * (i / 5.0f));
    finger(engine::PointerAction::Up, to);
    run(0.3);
}

} // namespace testing_support
