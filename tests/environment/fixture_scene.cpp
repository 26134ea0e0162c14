/*
 * Sets up a small game for the fixture tests, feeds it taps and turns the recorded audio calls
 * into text. SetUp calls newGame, which loads the pack, a camera and the input controller; a test
 * then adds objects with one and works them with tap. Each tap empties the audio record first, so
 * soundOfTap describes that tap alone.
 */
#include "tests/environment/fixture_scene.h"

#include "engine/audio/audio.h"
#include "engine/core/game.h"
#include "engine/display/camera.h"
#include "engine/display/display.h"
#include "engine/input/input.h"
#include "input/tap_controller.h"

namespace fixture_tests {

engine::PackSettings fixturePackSettings() {
    engine::PackSettings s;
    s.name = "fixtures";
    s.tags = {"MainCamera", "Chair", "Bin"};
    s.drawLayers = {"Background", "Furniture", "Floor01", "Props", "Selected"};
    // The index is the layer's number, so scene text that says LayerTappable means layer 8.
    s.physicsLayers[8] = "LayerTappable";
    s.physicsLayers[10] = "LayerFloor";
    s.physicsLayers[12] = "LayerDoll";
    s.physicsLayers[17] = "LayerProp";
    s.physicsLayers[18] = "LayerFixture";
    s.physicsLayers[21] = "LayerPanSurface";
    s.fixedStep = 1.0f / 60.0f;
    return s;
}

void FixtureTest::SetUp() {
    GameTest::SetUp();
    newGame();
}

void FixtureTest::TearDown() {
    GameTest::TearDown();
    // The resolution is static and outlives the game, so it is put back for later tests.
    engine::Display::setResolution(engine::Display::defaultResolution);
}

void FixtureTest::newGame() {
    // Without this, the assignment below would build the new game while the old one still lived.
    game.reset(); // one game at a time
    game = std::make_unique<engine::Game>();
    // With a half-height of 8, 720 pixels cover 16 units, or 45 pixels per unit.
    engine::Display::setResolution({1280, 720});
    game->usePack(engine::Pack::fromSettings(fixturePackSettings(), DH_SOURCE_DIR "/content/common"));
    load(R"({"objects": [{"name": "Camera", "tag": "MainCamera", "position": [0, 0, -100],
                           "components": [{"type": "Camera", "orthographicSize": 8}]},
                          {"name": "Input", "components": [{"type": "Input_Controller"}]}]})");
}

engine::GameObject* FixtureTest::one(const std::string& json) {
    // Only the first object built is returned, or null if there was none.
    auto built = load(R"({"objects": [)" + json + "]}");
    return built.empty() ? nullptr : built.front();
}

void FixtureTest::tap(const std::string& path, const std::string& operation) {
    audio().clearCalls();
    engine::GameObject* o = obj(path);
    ASSERT_NE(o, nullptr) << path;
    if (!o->getComponent<Tap_Controller>()) {
        EXPECT_TRUE(engine::callOperation(*o, operation)) << path << " " << operation;
        return;
    }
    engine::Vec2 screen = engine::Camera::main()->worldToScreen(engine::Vec2(o->position()));
    // Down and up go into separate frames, so the game sees a press and then a release of the same
    // finger.
    engine::Input::pushEvent({engine::PointerAction::Down, engine::PointerKey::touch(0), screen});
    frames(1);
    engine::Input::pushEvent({engine::PointerAction::Up, engine::PointerKey::touch(0), screen});
    frames(1);
}

engine::SilentAudioBackend& FixtureTest::audio() const {
    return *game->service<engine::AudioService>()->silent();
}

std::string FixtureTest::soundOfTap() const {
    std::string out;
    for (const engine::AudioCall& c : audio().calls()) {
        std::string one;
        switch (c.kind) {
        case engine::AudioCall::Kind::Play:
            one = "play " + c.clip;
            break;
        case engine::AudioCall::Kind::Pause:
            one = "pause";
            break;
        case engine::AudioCall::Kind::Resume:
            one = "resume";
            break;
        case engine::AudioCall::Kind::Stop:
            one = "stop";
            break;
        default:
            // Other kinds of call are left out of the text, separator included.
            continue;
        }
        out += (out.empty() ? "" : ", ") + one;
    }
    return out;
}

} // namespace fixture_tests
