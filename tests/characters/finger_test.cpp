// Characters driven by real touches through the drag controller: a finger
// goes down on a character, drags it, lifts, and the character lands.
#include "engine/display/camera.h"
#include "engine/input/input.h"
#include "input/input_controller.h"
#include "state/fsm.h"
#include "tests/characters/character_scene.h"

using namespace character_tests;

namespace {

// Turns world positions into raw touch events and checks what the drag controller makes of them.
// Each of down, move and up goes through finger, which pushes one event and then runs one frame,
// so the controller has handled it before the next expectation. The same id must be used from down
// to up, because it ties the events to one held character. Both tests read the result from the
// doll itself: its layer, position, order and scale.
class Fingers : public CharacterTest {
  protected:
    void SetUp() override {
        CharacterTest::SetUp();
        one(R"({"name": "Input", "components": [{"type": "Input_Controller"}]})");
        // Clearing comes last, so messages logged while the controller object was being set up are
        // dropped too.
        engine::Log::clear(); // no camera controller in these small scenes
    }
    void finger(engine::PointerAction action, int id, engine::Vec2 world) {
        engine::RawPointerEvent e;
        e.action = action;
        e.key = engine::PointerKey::touch(id);
        // Events carry screen positions, so the world point goes through the default view first.
        e.position = engine::Camera::defaultView().worldToScreen(world);
        engine::Input::pushEvent(e);
        frames(1);
    }
    void down(int id, engine::Vec2 w) { finger(engine::PointerAction::Down, id, w); }
    void move(int id, engine::Vec2 w) { finger(engine::PointerAction::Move, id, w); }
    void up(int id, engine::Vec2 w) { finger(engine::PointerAction::Up, id, w); }
};

TEST_F(Fingers, PickDragAndDropOnAFloor) {
    addFloor({.number = 6, .y = -3});
    Doll_Controller* doll = addDoll("Cat", 0, 2);
    frames(1);

    // The doll stands at (0, 2), so this grip is offset from it by (0.2, 0.5).
    down(1, {0.2f, 2.5f}); // gripped above its centre
    EXPECT_TRUE(doll->isSelected);
    EXPECT_EQ(layerOf(*doll), "Selected");
    EXPECT_EQ(doll->gameObject().localScale(), engine::Vec3(1.3f, 1.3f, 1.0f));

    move(1, {3.2f, 0.0f});
    // The offset is not scaled with the enlarged doll: x is 3.2 - 0.2 = 3.0 and y is -1.6 - 0.5 =
    // -2.1, which is already the resting height of 0.9 above the floor at -3.
    move(1, {3.2f, -1.6f}); // the feet reach floor 6
    EXPECT_NEAR(posOf(*doll).x, 3.0f, 1e-3) << "the grip point stays under the finger";
    EXPECT_NEAR(posOf(*doll).y, -2.1f, 1e-3);
    EXPECT_FLOAT_EQ(posOf(*doll).z, -3.0f) << "held characters stand at z -3";
    frames(2);

    up(1, {3.2f, -1.6f});
    EXPECT_FALSE(doll->isSelected);
    EXPECT_EQ(layerOf(*doll), "Floor06");
    EXPECT_NEAR(posOf(*doll).x, 3.0f, 1e-3);
    EXPECT_FLOAT_EQ(posOf(*doll).y, -2.1f);
    EXPECT_NEAR(posOf(*doll).z, depth(-16, FSM::dollCount), 1e-4);
    EXPECT_EQ(doll->gameObject().localScale(), engine::Vec3(1.0f));
}

TEST_F(Fingers, TwoFingersDropTwoCharactersAndTheLastIsInFront) {
    addFloor({.number = 3, .y = -3});
    Doll_Controller* a = addDoll("A", -3, 3);
    Doll_Controller* b = addDoll("B", 3, 3);
    frames(1);
    down(1, {-3, 3});
    down(2, {3, 3});
    move(1, {-2, 0});
    move(2, {2, 1});
    // B is let go one frame earlier but has further to fall, 1 to -2.1 against 0 to -2.1 for A.
    up(2, {2, 1});  // B falls from up there
    up(1, {-2, 0}); // A falls too, from lower down, and lands first
    // A kinematic body marks a finished landing. The cap of 120 frames ends the loop even if a
    // doll never lands, and the checks below then report it.
    for (int i = 0; i < 120 && !(isKinematic(*a) && isKinematic(*b)); ++i)
        frames(1);

    EXPECT_EQ(layerOf(*a), "Floor03");
    EXPECT_EQ(layerOf(*b), "Floor03");
    EXPECT_FLOAT_EQ(posOf(*a).y, -2.1f);
    EXPECT_FLOAT_EQ(posOf(*b).y, -2.1f);
    EXPECT_GT(orderOf(*b), orderOf(*a)) << "B landed last";
    EXPECT_EQ(orderOf(*b), FSM::dollCount);
    EXPECT_EQ(orderOf(*a), FSM::dollCount - 1);
    // The higher order goes with the smaller z, so the character that landed last is drawn in
    // front.
    EXPECT_LT(posOf(*b).z, posOf(*a).z);
}

} // namespace
