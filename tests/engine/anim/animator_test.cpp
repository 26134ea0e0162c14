/*
 * Steps a game in 0.1 s frames and checks what an Animator does to a small door hierarchy. A
 * controller parsed from JSON supplies the states, transitions and clips; triggers and bools set
 * on the Animator decide which transition is taken, and the clip's tracks then write rotation,
 * position, colour and active flags on children found by path. Clip events reach a probe component
 * on the door, which records them in order. Transitions show up after a frame has run, so the
 * tests set their inputs and run frames before reading the state.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

namespace {

// Records the operations the door's clip events call.
class DoorProbe : public Component {
    DH_COMPONENT(DoorProbe, Component)
  public:
    std::vector<std::string> calls;
    void Creak() { calls.push_back("Creak"); }
    void DoorOpened(int times) { calls.push_back("DoorOpened " + std::to_string(times)); }
    void Hide() { gameObject().setActive(false); }
    // A clip event finds its operation by these strings, so they must match the "call" values in
    // kDoor; the event's "arg" becomes the int that DoorOpened takes.
    static void describe(Describe<DoorProbe>& d) {
        d.op("Creak", &DoorProbe::Creak);
        d.op("DoorOpened", &DoorProbe::DoorOpened);
        d.op("Hide", &DoorProbe::Hide);
    }
};

// An exitTime of 1 means one clip length, not one second: the 0.5 s opening clip gives way to
// Opened within eight frames, which is only 0.8 s. Opened has no clip, so nothing is animated
// there.
const char* kDoor = R"({
  "parameters": [ {"name": "open", "type": "trigger"}, {"name": "close", "type": "trigger"},
                  {"name": "locked", "type": "bool"} ],
  "defaultState": "Closed",
  "states": [ {"name": "Closed", "clip": "closed"}, {"name": "Opening", "clip": "opening"},
              {"name": "Opened"}, {"name": "Gone", "clip": "gone"} ],
  "transitions": [
    {"from": "any", "to": "Closed", "conditions": [{"trigger": "close"}]},
    {"from": "Closed", "to": "Opening", "conditions": [{"trigger": "open"}, {"bool": "locked", "is": false}]},
    {"from": "Opening", "to": "Opened", "exitTime": 1}
  ],
  "clips": {
    "closed": {"duration": 0, "tracks": [
        {"path": "Panel", "property": "localRotationZ", "keys": [[0, 0]]},
        {"path": "Panel/Knob", "property": "active", "keys": [[0, true]]}]},
    "opening": {"duration": 0.5,
      "tracks": [
        {"path": "Panel", "property": "localRotationZ", "keys": [[0, 0], [0.5, 90]]},
        {"path": "Panel", "property": "localPosition", "keys": [[0, [0, 0]], [0.5, [1, 2]]]},
        {"path": "Panel", "property": "tint", "keys": [[0, [1, 1, 1]], [0.5, [1, 0, 0, 0.5]]]},
        {"path": "Panel/Knob", "property": "active", "keys": [[0, true], [0.25, false]]}
      ],
      "events": [{"time": 0, "call": "Creak"}, {"time": 0.5, "call": "DoorOpened", "arg": 3}]},
    "gone": {"duration": 1, "events": [{"time": 0, "call": "Hide"}, {"time": 0, "call": "Creak"}],
      "tracks": [{"path": "Missing/Child", "property": "active", "keys": [[0, true]]}]}
  }
})";

class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() {
        Log::setEcho(false);
        // The log is shared by all tests in the process, so old lines are dropped before any test
        // searches or counts them.
        Log::clear();
        std::string error;
        auto controller = parseAnimController(kDoor, "anim/door.controller.json", error);
        EXPECT_TRUE(controller) << error;
        door = game.createObject("Door");
        panel = game.createObject("Panel", door);
        // The depth of 5 lets a test see that a track with only x and y keys leaves z unchanged.
        panel->setLocalPosition({0, 0, 5});
        knob = game.createObject("Knob", panel);
        renderer = panel->addComponent<SpriteRenderer>();
        probe = door->addComponent<DoorProbe>();
        animator = door->addComponent<Animator>();
        animator->controller = Asset<AnimController>(controller, "anim/door.controller.json");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            game.frame(0.1);
    }
    float panelAngle() const { return panel->localEulerAngles().z; }

    // Owns the objects and components that the raw pointers below refer to, so those pointers are
    // good only while it lives.
    Game game;
    GameObject *door, *panel, *knob;
    SpriteRenderer* renderer;
    DoorProbe* probe;
    Animator* animator;
};

using Calls = std::vector<std::string>;

} // namespace

TEST_F(AnimatorTest, TriggerPlaysTheClipOnTheChildrenItNames) {
    frames(2);
    EXPECT_EQ(animator->currentState(), "Closed");
    animator->setTrigger("open");
    // The frame that takes the transition already counts towards the new clip. At 0.2 s of 0.5 s
    // the clip is 40% through: 0.4 * 90 = 36 degrees, and 0.4 * (1, 2) = (0.4, 0.8).
    frames(2); // 0.2 s into the clip
    EXPECT_EQ(animator->currentState(), "Opening");
    EXPECT_NEAR(panelAngle(), 36, 1e-3);
    EXPECT_NEAR(panel->localPosition().x, 0.4f, 1e-5);
    EXPECT_NEAR(panel->localPosition().y, 0.8f, 1e-5);
    EXPECT_EQ(panel->localPosition().z, 5) << "a two-number track leaves z alone";
    EXPECT_TRUE(knob->activeSelf());
    // Active keys switch instead of blending: the key at 0.25 s is still ahead at 0.2 s and has
    // been passed at 0.3 s.
    frames(1);
    EXPECT_FALSE(knob->activeSelf());
    frames(2);
    EXPECT_EQ(renderer->color, (Color{1, 0, 0, 0.5f}));
    EXPECT_NEAR(panelAngle(), 90, 1e-3);
}

TEST_F(AnimatorTest, EventsCallOperationsByNameWithTheirArgument) {
    animator->setTrigger("open");
    // DoorOpened lies at 0.5 s, the same moment the exit transition becomes due, so the event has
    // to be delivered before the state is left, and only once.
    frames(8);
    EXPECT_EQ(probe->calls, (Calls{"Creak", "DoorOpened 3"}));
    EXPECT_EQ(animator->currentState(), "Opened");
}

TEST_F(AnimatorTest, BoolGatesTheTransitionAndTriggerWaits) {
    animator->setBool("locked", true);
    EXPECT_TRUE(animator->getBool("locked"));
    animator->setTrigger("open");
    frames(3);
    EXPECT_EQ(animator->currentState(), "Closed");
    // The trigger set three frames ago is still pending because no transition has used it up, so
    // unlocking alone is enough to open the door.
    animator->setBool("locked", false);
    frames(1);
    EXPECT_EQ(animator->currentState(), "Opening");
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsStill) {
    animator->setTrigger("open");
    frames(2);
    animator->setEnabled(false);
    float angle = panelAngle();
    // The clip stands at 36 degrees here, so any write by the disabled animator would replace this
    // 10.
    panel->setLocalRotation(rotationZ(10));
    frames(10);
    EXPECT_NEAR(panelAngle(), 10, 1e-3) << "nothing written while disabled";
    EXPECT_NEAR(animator->timeInState(), 0.2f, 1e-5) << "no time passed";
    EXPECT_TRUE(probe->calls == Calls{"Creak"});
    animator->setEnabled(true);
    // Play goes on from 0.2 s instead of restarting: at 0.3 s the angle is 54, which is 36 + 18,
    // and it overwrites the 10 set by hand.
    frames(1);
    EXPECT_NEAR(panelAngle(), angle + 18, 1e-3);
}

TEST_F(AnimatorTest, UnknownNamesWriteALogLineAndDoNothing) {
    // Names are case-sensitive, and each kind is looked up separately: "open" exists as a trigger,
    // so setBool still reports it as unknown.
    animator->setTrigger("Open");
    animator->setBool("open", true);
    animator->play("Ajar");
    EXPECT_TRUE(Log::contains("Animator on Door (anim/door.controller.json): unknown trigger 'Open'"));
    EXPECT_TRUE(Log::contains("Animator on Door (anim/door.controller.json): unknown bool 'open'"));
    EXPECT_TRUE(Log::contains("Animator on Door (anim/door.controller.json): unknown state 'Ajar'"));
    frames(3);
    EXPECT_EQ(animator->currentState(), "Closed");
}

TEST_F(AnimatorTest, EventThatDeactivatesTheObjectEndsTheFrameAndMissingTargetsAreLoggedOnce) {
    // Hide and Creak both sit at time 0 and run in listed order, so Hide switches the door off
    // before Creak's turn.
    animator->play("Gone");
    frames(3);
    EXPECT_FALSE(door->activeSelf());
    EXPECT_TRUE(probe->calls.empty()) << "Creak came after Hide deactivated the door";
    EXPECT_EQ(Log::count("animates 'Missing/Child', which is not a child of this object"), 1u);
}

TEST_F(AnimatorTest, TriggersAndOperationsByName) {
    // Reaches setTrigger by name with a string argument, with the same effect as calling it
    // directly.
    EXPECT_TRUE(callOperation(*animator, "setTrigger", std::string("open")));
    frames(1);
    EXPECT_EQ(animator->currentState(), "Opening");
}
