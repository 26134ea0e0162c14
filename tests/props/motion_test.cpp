// The landing bounce, timed moves, the interactive button and camera-edge pushes.
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "props/prop_interactive_button.h"
#include "tests/props/prop_scene.h"

namespace prop_tests {
namespace {

// Frame length sets how closely a moving prop can be checked: at one unit per second a 10 ms frame
// is 0.01 units, just inside the 0.012 tolerance used for the bounce.
class Motion : public PropTest {
protected:
    /// Runs game time forward by `seconds` in 10 ms frames.
    void advance(double seconds) { game->runFor(seconds, 0.01); }
};

TEST_F(Motion, ALandingBouncesOneTenthUpInATenthOfASecondAndBackDown) {
    // The floor is at y 0 and addProp gives a floorOffset of 0.3, so the pear is already at its
    // resting height and release has no fall to wait for.
    addFloor({.number = 2, .y = 0});
    Prop_Controller* pear = addProp("Pear", {0, 0.3f, 0});
    frames(2);
    pick(*pear);
    frames(1);
    release(*pear); // lands at once, on the floor it is over
    const engine::Vec3 rest = posOf(*pear);
    ASSERT_FLOAT_EQ(rest.y, 0.3f);

    advance(0.05);
    EXPECT_NEAR(posOf(*pear).y, 0.35f, 0.012f);
    advance(0.05);
    EXPECT_NEAR(posOf(*pear).y, 0.4f, 0.012f);
    advance(0.05);
    EXPECT_NEAR(posOf(*pear).y, 0.35f, 0.012f);
    // The steps add up to 0.22 s, just past the 0.2 s bounce, so the last check can ask for the
    // exact resting position.
    advance(0.07);
    EXPECT_EQ(posOf(*pear), rest);
}

TEST_F(Motion, PickingUpDuringTheBounceLeavesThePropWithTheFinger) {
    addFloor({.number = 2, .y = 0});
    Prop_Controller* pear = addProp("Pear", {0, 0.3f, 0});
    frames(2);
    pick(*pear);
    release(*pear);
    advance(0.05);
    pick(*pear);
    carryTo(*pear, {5, 5});
    // Long enough for the interrupted bounce to have ended. If it were still running it would pull
    // the pear back from the finger, which at (5, 5) with the default offset holds it at (5, 6).
    advance(0.3);
    EXPECT_EQ(posOf(*pear), engine::Vec3(5, 6, -3));
}

TEST_F(Motion, MovePropInterpolatesPositionAndScaleAndEndsExactlyOnTarget) {
    Prop_Controller* box = addProp("Box", {0, 0, 0});
    frames(1);
    box->startSequence(box->MoveProp({0, 0, 0}, {2, -4, 0}, 0.2f, true, 0.5f));
    // Half of the 0.2 s move: x is halfway from 0 to 2, and scale x is halfway from 1 to 0.5,
    // which is 0.75. Scale z reads 0.5 here, so it does not follow x.
    advance(0.1);
    EXPECT_NEAR(posOf(*box).x, 1.0f, 0.06f);
    EXPECT_NEAR(box->gameObject().localScale().x, 0.75f, 0.02f);
    EXPECT_NEAR(box->gameObject().localScale().z, 0.5f, 0.03f);
    advance(0.15);
    EXPECT_EQ(posOf(*box), engine::Vec3(2, -4, 0));
}

class Button : public Motion {
protected:
    Prop_Controller* phone = nullptr;
    engine::GameObject* button = nullptr;
    void SetUp() override {
        Motion::SetUp();
        phone = addProp("Phone", {0, 5, 0}, R"(, "isInteractable": true)", "Untagged",
                        R"(, {"name": "Ui", "components": [{"type": "Prop_InteractiveButton", "InteractableButton": "Shown"}],
                             "children": [{"name": "Shown", "active": false}]})");
        button = game->find("Phone/Ui/Shown");
        frames(1);
    }
};

TEST_F(Button, ShownWhileHandledAndHiddenFourSecondsAfterALooseDrop) {
    pick(*phone);
    EXPECT_TRUE(button->activeSelf());
    release(*phone);
    advance(3.9);
    EXPECT_TRUE(button->activeSelf());
    // The two waits make 3.9 s and 4.1 s, one on each side of the four-second delay.
    advance(0.2);
    EXPECT_FALSE(button->activeSelf());
}

TEST_F(Button, PickingUpAgainWithinTheFourSecondsCancelsTheHide) {
    pick(*phone);
    release(*phone);
    advance(2);
    pick(*phone);
    // Five seconds after the release, so the first hide would have come due while the phone is
    // held again.
    advance(3);
    EXPECT_TRUE(button->activeSelf());
}

TEST_F(Button, AnInteractablePropKeepsItsColliderAsItIs) {
    auto* box = phone->gameObject().getComponent<engine::BoxCollider2D>();
    // A size unlike the 0.6 from addProp shows whether release puts the old collider back, as it
    // does for an ordinary prop.
    box->size = {3, 3};
    pick(*phone);
    release(*phone);
    EXPECT_EQ(box->size, engine::Vec2(3, 3));
}

TEST_F(Motion, AHeldPropAtAScreenEdgePushesTheCameraOncePerStepAndALoosePropNever) {
    one(R"({"name": "Edge", "tag": "RightEdge", "position": [10, 0],
            "components": [{"type": "BoxCollider2D", "size": [2, 20], "isTrigger": true}]})");
    Prop_Controller* ball = addProp("Ball", {0, 0, 0});
    frames(1);
    int right = 0, left = 0;
    auto r = Prop_Controller::MoveCameraRight.subscribe([&] { ++right; });
    auto l = Prop_Controller::MoveCameraLeft.subscribe([&] { ++left; });
    pick(*ball);
    carryTo(*ball, {10, -1}); // the body and the foot both overlap the edge
    game->runFor(0.1, 0.02);  // five physics steps
    const int whileHeld = right;
    release(*ball);
    // Kinematic keeps the loose ball on the edge instead of letting it fall away, so an unchanged
    // count comes from the release and not from lost contact.
    ball->gameObject().getComponent<engine::Rigidbody2D>()->bodyType = engine::BodyType::Kinematic;
    game->runFor(0.1, 0.02);
    // The events belong to the class and outlive this test, while the handlers hold references to
    // its local counters, so both must be removed before the test returns.
    Prop_Controller::MoveCameraRight.unsubscribe(r);
    Prop_Controller::MoveCameraLeft.unsubscribe(l);
    EXPECT_GE(whileHeld, 4);
    EXPECT_LE(whileHeld, 5);
    EXPECT_EQ(right, whileHeld);
    EXPECT_EQ(left, 0);
}

} // namespace
} // namespace prop_tests
