/*
 * Plays a shipped pack through touch: every gesture becomes pointer events in the engine's input
 * queue, followed by stepped game time so the game can react. World points are turned into screen
 * points by the main camera, so a gesture needs the scenes that SetUp loads. tap and drag are
 * built from finger, while lookAt queues its own events because it works in screen points and
 * steps single frames.
 */
#include "tests/support/shipped_game.h"

#include "engine/core/log.h"
#include "engine/display/camera.h"
#include "engine/display/display.h"
#include "state/persist_props.h"
#include "tests/support/game_fixture.h"

#include <algorithm>

namespace testing_support {

void ShippedGame::SetUp() {
    engine::Log::setEcho(false);
    engine::Log::clear();
    // The resolution is static and outlives any one game, so it is set back before loading in case
    // an earlier test changed it.
    engine::Display::setResolution(engine::Display::defaultResolution);
    engine::ContentErrors errors;
    ASSERT_TRUE(game.loadPack(packName(), errors)) << (errors.empty() ? "" : errors.front().text());
    ASSERT_TRUE(game.loadSceneNow(0, &errors));
    ASSERT_TRUE(game.loadSceneNow(startLevel(), &errors));
    run(0.5);
}

engine::GameObject& ShippedGame::find(const char* path) {
    engine::GameObject* o = game.find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
}

bool ShippedGame::listed(const engine::GameObject* o) {
    const auto& all = PERSIST_PROPS::instance->allProps;
    return std::any_of(all.begin(), all.end(), [o](const engine::Ref<engine::GameObject>& p) { return p.get() == o; });
}

engine::GameObject* ShippedGame::one(const std::string& objectJson) {
    auto built = buildInto(game, R"({"objects": [)" + objectJson + "]}");
    return built.empty() ? nullptr : built.front();
}

void ShippedGame::finger(engine::PointerAction action, engine::Vec2 world) {
    engine::Input::pushEvent({action, engine::PointerKey::touch(kFinger), engine::Camera::main()->worldToScreen(world)});
    run(0.05);
}

void ShippedGame::tap(engine::Vec2 at) {
    finger(engine::PointerAction::Down, at);
    finger(engine::PointerAction::Up, at);
}

void ShippedGame::drag(engine::Vec2 from, engine::Vec2 to) {
    finger(engine::PointerAction::Down, from);
    // The float divisor keeps the fractions: a drag from x 0 to x 10 moves through 2, 4, 6, 8 and
    // 10, so the finger lifts where its last move ended.
    for (int i = 1; i <= 5; ++i) finger(engine::PointerAction::Move, from + (to - from) * (i / 5.0f));
    finger(engine::PointerAction::Up, to);
    run(dragSettle());
}

void ShippedGame::lookAt(engine::Vec2 world) {
    // One frame a step, so the camera follows the finger at a player's pace.
    const engine::Vec2 from = engine::Camera::main()->worldToScreen(world);
    const engine::Vec2 middle = engine::Vec2(engine::Display::resolution()) * 0.5f;
    const engine::PointerKey key = engine::PointerKey::touch(kFinger);
    engine::Input::pushEvent({engine::PointerAction::Down, key, middle});
    frames(1);
    for (int i = 1; i <= 20; ++i) {
        // The finger travels by middle - from. On a 1280 wide screen a point seen at x 900 needs
        // -260, so the finger goes from 640 to 380 in steps of 13.
        engine::Input::pushEvent({engine::PointerAction::Move, key, middle + (middle - from) * (float(i) / 20.0f)});
        frames(1);
    }
    engine::Input::pushEvent({engine::PointerAction::Up, key, middle + (middle - from)});
    frames(40);
}

} // namespace testing_support
