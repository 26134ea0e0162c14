/*
 * Builds a playable scene from JSON text and feeds it touch events, one frame at a time. build()
 * replaces the game, sets the display, loads the camera and controller rig, adds the test's own
 * objects and runs one frame. After that a test queues events with down, move and up, and step()
 * runs the frames in which the controllers act on them. World points become pixels through the
 * main camera as it stands at that moment, so a scene must be built before a finger is used.
 */
#include "tests/input/input_scene.h"

namespace input_test {

engine::PackSettings packSettings() {
    engine::PackSettings s;
    s.name = "input-test";
    s.tags = {"MainCamera", "Costume", "Food", "RightEdge", "LeftEdge"};
    s.drawLayers = {"Background", "Floor01", "Floor02", "CharacterDrawer", "Selected"};
    testing_support::nameGameLayers(s);
    // Sets all bits, so no pair of physics layers is kept from touching.
    for (auto& row : s.layerMatrix) row = ~0u;
    s.fixedStep = 0.02f;
    s.cameraHalfHeight = 8;
    return s;
}

// The edges and the drawer are children of the camera, so they travel with it; their local z of
// 100 cancels the camera's -100 and puts them at world z 0.
std::string rigJson(const std::string& cameraFields, const std::string& inputFields) {
    // The edge colliders sit just inside the left and right screen edges of a
    // 16:9 display at half-height 8 (x about +-14.2).
    return R"({"objects": [
      {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -100],
       "components": [{"type": "Camera", "orthographicSize": 8},
                      {"type": "Camera_Controller", "leftScreenCollider": "LeftEdge",
                       "rightScreenCollider": "RightEdge", "CharacterDrawer": "Drawer",
                       "LeftEdgeBoundary4x3": -4, "RightEdgeBoundary4x3": 6)" +
           cameraFields + R"(}],
       "children": [
         {"name": "LeftEdge", "tag": "LeftEdge", "position": [-13.7, 0, 100],
          "components": [{"type": "BoxCollider2D", "size": [1, 16], "isTrigger": true}]},
         {"name": "RightEdge", "tag": "RightEdge", "position": [13.7, 0, 100],
          "components": [{"type": "BoxCollider2D", "size": [1, 16], "isTrigger": true}]},
         {"name": "Drawer", "position": [0, 0, 100], "components": [{"type": "Character_Drawer"}]}]},
      {"name": "Input", "components": [{"type": "Input_Controller", "xScreenMin": -10, "xScreenMax": 10,
                                        "yScreenMax": 6, "LeftEdgeBoundary4x3": -4, "RightEdgeBoundary4x3": 6)" +
           inputFields + R"(}]}]})";
}

void InputScene::SetUp() {
    engine::Log::setEcho(false);
    engine::Log::clear();
}

void InputScene::TearDown() {
    game.reset();
    engine::Display::setResolution(engine::Display::defaultResolution);
}

void InputScene::build(const std::string& sceneJson, glm::ivec2 display, const std::string& cameraFields,
                       const std::string& inputFields) {
    // The old game's objects are gone after this, so pointers and references a test took before a
    // second build must not be used.
    game.reset(); // one game at a time
    engine::GameOptions options;
    options.displayWidth = display.x;
    options.displayHeight = display.y;
    game = std::make_unique<engine::Game>(options);
    engine::Display::setResolution(display);
    game->usePack(engine::Pack::fromSettings(packSettings()));
    load(rigJson(cameraFields, inputFields));
    if (!sceneJson.empty()) load(sceneJson);
    step();
}

std::vector<engine::GameObject*> InputScene::load(const std::string& sceneJson) {
    engine::ContentErrors errors;
    auto built = game->pack().buildSceneText(sceneJson, "test.json", errors);
    // Content errors fail the test without stopping it, so one run reports them together.
    for (auto& e : errors) ADD_FAILURE() << e.text();
    std::vector<engine::GameObject*> out;
    for (auto& o : built) out.push_back(game->instantiate(*o));
    return out;
}

engine::Vec2 InputScene::screenOf(engine::Vec2 world) const { return engine::Camera::main()->worldToScreen(world); }

void InputScene::down(int finger, engine::Vec2 world) {
    screenPos_[finger] = screenOf(world);
    engine::Input::pushEvent({engine::PointerAction::Down, engine::PointerKey::touch(finger), screenPos_[finger]});
}

void InputScene::move(int finger, engine::Vec2 world) {
    screenPos_[finger] = screenOf(world);
    engine::Input::pushEvent({engine::PointerAction::Move, engine::PointerKey::touch(finger), screenPos_[finger]});
}

void InputScene::up(int finger) {
    // Reuses the finger's last pixel, so the lift itself adds no movement; a down or move must
    // have come before.
    engine::Input::pushEvent({engine::PointerAction::Up, engine::PointerKey::touch(finger), screenPos_[finger]});
}

void InputScene::step(int n) {
    for (int i = 0; i < n; ++i) game->frame(game->time().fixedDeltaTime);
}

} // namespace input_test
