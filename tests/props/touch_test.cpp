// A finger on the screen picks a prop up through the drag controller, carries
// it and lets it fall onto a floor.
#include "engine/display/camera.h"
#include "engine/input/input.h"
#include "input/input_controller.h"
#include "tests/props/prop_scene.h"

namespace prop_tests {
namespace {

// Each test turns world points into raw touch events, and the frames it runs afterwards let the
// drag controller act on them, so no prop method is called to pick up, carry or drop. SetUp has to
// load the camera first, because screenOf converts through the main camera.
class Touch : public PropTest {
protected:
    void SetUp() override {
        PropTest::SetUp();
        load(R"({"objects": [
          {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -100],
           "components": [{"type": "Camera", "orthographicSize": 8},
                          {"type": "Camera_Controller", "leftScreenCollider": "LeftEdge",
                           "rightScreenCollider": "RightEdge", "CharacterDrawer": "Drawer",
                           "LeftEdgeBoundary4x3": -4, "RightEdgeBoundary4x3": 6}],
           "children": [
             {"name": "LeftEdge", "tag": "LeftEdge", "position": [-13.7, 0, 100],
              "components": [{"type": "BoxCollider2D", "size": [1, 16], "isTrigger": true}]},
             {"name": "RightEdge", "tag": "RightEdge", "position": [13.7, 0, 100],
              "components": [{"type": "BoxCollider2D", "size": [1, 16], "isTrigger": true}]},
             {"name": "Drawer", "position": [0, 0, 100], "components": [{"type": "Character_Drawer"}]}]},
          {"name": "Input", "components": [{"type": "Input_Controller", "xScreenMin": -10, "xScreenMax": 10,
                                            "yScreenMax": 6, "LeftEdgeBoundary4x3": -4, "RightEdgeBoundary4x3": 6}]},
          {"name": "Backdrop", "layer": "LayerPanSurface", "position": [0, 0, 0],
           "components": [{"type": "BoxCollider2D", "size": [400, 60], "isTrigger": true}]}]})");
    }
    engine::Vec2 screenOf(engine::Vec2 world) const { return engine::Camera::main()->worldToScreen(world); }
    void down(engine::Vec2 world) { finger(engine::PointerAction::Down, world); }
    void move(engine::Vec2 world) { finger(engine::PointerAction::Move, world); }
    // The finger lifts where it last was, so letting go adds no movement of its own.
    void up() { finger(engine::PointerAction::Up, at_); }
    void finger(engine::PointerAction action, engine::Vec2 world) {
        at_ = world;
        // Down, Move and Up share touch key 0, which makes them one continuous gesture.
        engine::Input::pushEvent({action, engine::PointerKey::touch(0), screenOf(world)});
    }
    engine::Vec2 at_{0, 0};
};

TEST_F(Touch, AFingerPicksAPropCarriesItAboveTheFingerAndDropsItOntoTheFloorBelow) {
    addFloor({.number = 2, .y = -4});
    engine::GameObject* shelf = one(R"({"name": "Shelf", "position": [0, 1]})");
    Prop_Controller* cup = addProp("Cup", {-2, 1.3f, -12.5f});
    frames(1);
    // The cup moves to the shelf so that the parent check below proves the pick itself brought it
    // back under the props object. Its world position has to stay as it was, since the finger goes
    // down at (-2, 1.3).
    cup->gameObject().setParent(shelf, true);

    down({-2, 1.3f});
    frames(1);
    EXPECT_TRUE(cup->isSelected);
    EXPECT_EQ(layerOf(*cup), "Selected");
    EXPECT_EQ(cup->gameObject().parent(), propsParent);
    move({3, 0});
    frames(2);
    EXPECT_NEAR(posOf(*cup).x, 3.0f, 1e-3f);
    EXPECT_NEAR(posOf(*cup).y, 1.0f, 1e-3f); // one unit above the finger
    EXPECT_FLOAT_EQ(posOf(*cup).z, -3.0f);
    // The prop is enlarged by a tenth while held, and the last check expects that undone after
    // landing.
    EXPECT_EQ(cup->gameObject().localScale(), engine::Vec3(1.1f, 1.1f, 1));

    up();
    frames(1);
    EXPECT_FALSE(cup->isSelected);
    settle(*cup);
    EXPECT_EQ(layerOf(*cup), "Floor02");
    EXPECT_NEAR(posOf(*cup).x, 3.0f, 1e-3f);
    // The floor is at -4 and the foot is 0.3 below the pivot, so the pivot rests at -3.7.
    EXPECT_FLOAT_EQ(posOf(*cup).y, -3.7f);
    EXPECT_EQ(cup->gameObject().localScale(), engine::Vec3(1, 1, 1));
}

} // namespace
} // namespace prop_tests
