#pragma once
// A small scene for driving the drag and camera controllers with fingers: a
// pack with the game's physics layers and tags, the camera with its
// controller, edge colliders and drawer, the drag controller, and helpers
// that put fingers down, move and lift them at world points.
#include "engine/core/game.h"
#include "tests/support/game_fixture.h"
#include "engine/core/log.h"
#include "engine/display/camera.h"
#include "engine/display/display.h"
#include "engine/input/input.h"
#include "input/camera_controller.h"
#include "input/input_controller.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace input_test {

engine::PackSettings packSettings();

/// The camera object (Camera, Camera_Controller, edge colliders, drawer) and the
/// drag controller, as scene text. `cameraFields` and `inputFields` are extra
/// JSON members for the two controllers (leading comma included).
std::string rigJson(const std::string& cameraFields = "", const std::string& inputFields = "");

class InputScene : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Sets the display, then builds the rig and `sceneJson`'s objects.
    void build(const std::string& sceneJson, glm::ivec2 display = {1280, 720}, const std::string& cameraFields = "",
               const std::string& inputFields = "");
    std::vector<engine::GameObject*> load(const std::string& sceneJson);

    // Fingers are named by the test; the engine gives them its own ids.
    void down(int finger, engine::Vec2 world);
    void move(int finger, engine::Vec2 world);
    void up(int finger);
    /// Where a world point is on the screen now.
    engine::Vec2 screenOf(engine::Vec2 world) const;

    /// One frame holding exactly one fixed step.
    void step(int n = 1);

    engine::GameObject* obj(const std::string& path) const { return game->find(path); }
    engine::Vec3 cameraPos() const { return obj("Camera")->position(); }
    Input_Controller& input() const { return *obj("Input")->getComponent<Input_Controller>(); }
    Camera_Controller& camera() const { return *Camera_Controller::instance; }

    std::unique_ptr<engine::Game> game;
    std::map<int, engine::Vec2> screenPos_;
};

} // namespace input_test
