/*
 * Drives a state machine built from a parsed controller and checks its state, its fired events and
 * its sampled track values. Triggers and bools are set between steps; a step then takes any
 * transition whose conditions hold, advances the time in the state and adds the events it passed
 * to the caller's list. Sampling is a separate call that reads the current state at its current
 * time. Most tests share the door controller and its small helpers; the last one builds its own
 * two-state controller.
 */
#include "engine/anim/anim_state_machine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A door: "open" plays the opening clip, which ends by calling DoorOpened and
// then (exit time) rests in Opened; "close" goes back from anywhere; the bool
// "locked" blocks opening; "Spin" loops with an event every lap.
const char* kDoor = R"({
  "parameters": [ {"name": "open", "type": "trigger"}, {"name": "close", "type": "trigger"},
                  {"name": "locked", "type": "bool"} ],
  "defaultState": "Closed",
  "states": [ {"name": "Closed", "clip": "closed"}, {"name": "Opening", "clip": "opening"},
              {"name": "Opened", "clip": "opened"}, {"name": "Spin", "clip": "spin"} ],
  "transitions": [
    {"from": "any", "to": "Closed", "conditions": [{"trigger": "close"}]},
    {"from": "Closed", "to": "Opening", "conditions": [{"trigger": "open"}, {"bool": "locked", "is": false}]},
    {"from": "Opening", "to": "Opened", "exitTime": 1}
  ],
  "clips": {
    "closed": {"duration": 0, "tracks": [{"path": "Panel", "property": "sprite", "keys": [[0, "door_shut"]]}]},
    "opening": {"duration": 0.5,
      "tracks": [
        {"path": "Panel", "property": "sprite", "keys": [[0, "door_ajar"], [0.3, "door_wide"]]},
        {"path": "Panel", "property": "localRotationZ", "keys": [[0, 0], [0.5, 90]]},
        {"path": "Handle", "property": "active", "keys": [[0, true], [0.2, false]]}
      ],
      "events": [{"time": 0, "call": "Creak"}, {"time": 0.5, "call": "DoorOpened", "arg": 1}]},
    "opened": {"duration": 1, "loop": true},
    "spin": {"duration": 0.25, "loop": true, "events": [{"time": 0, "call": "Lap"}]}
  }
})";

class DoorMachine : public ::testing::Test {
  protected:
    // The parser helper is static because it runs while the machine member is still being
    // constructed.
    DoorMachine() : machine(parse()) {}
    static std::shared_ptr<const AnimController> parse() {
        std::string error;
        auto c = parseAnimController(kDoor, "anim/door.controller.json", error);
        // ASSERT macros work only in functions that return void, so this helper records the
        // failure with EXPECT.
        EXPECT_TRUE(c) << error;
        return c;
    }
    // Steps n frames and returns the names of the events fired.
    std::vector<std::string> frames(int n, float dt = 0.1f) {
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i) {
            // A step appends to the list it is given, so a fresh list per frame keeps events from
            // being counted twice.
            std::vector<const AnimEvent*> fired;
            machine.step(dt, fired);
            for (const AnimEvent* e : fired)
                names.push_back(e->operation);
        }
        return names;
    }
    std::string state() const { return machine.state().name; }
    // Returns the first sample that matches both property and path; both are needed because
    // "Panel" has a sprite track and a rotation track. A missing sample is recorded as a test
    // failure.
    AnimSample sampleOf(AnimProperty p, const std::string& path) const {
        std::vector<AnimSample> samples;
        machine.sample(samples);
        for (const AnimSample& s : samples)
            if (s.track->property == p && s.track->path == path) return s;
        ADD_FAILURE() << "no sample for " << toString(p) << " on " << path;
        return {};
    }
    AnimStateMachine machine;
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(DoorMachine, TriggerMovesOnceAndIsUsedUp) {
    frames(3);
    EXPECT_EQ(state(), "Closed");
    ASSERT_TRUE(machine.setTrigger("open"));
    // "Creak" is at time 0 of the opening clip, so it fires in the same step that enters the
    // state.
    EXPECT_EQ(frames(1), Names{"Creak"});
    EXPECT_EQ(state(), "Opening");
    machine.setTrigger("close");
    frames(1);
    EXPECT_EQ(state(), "Closed");
    frames(5);
    EXPECT_EQ(state(), "Closed") << "the open trigger was used up";
}

// Opening needs both the trigger and locked being false. While the door is locked the transition
// fails, and that must not use up the trigger: one frame after unlocking is enough, with no second
// setTrigger.
TEST_F(DoorMachine, TriggerWaitsUntilATransitionCanUseIt) {
    machine.setBool("locked", true);
    machine.setTrigger("open");
    frames(5);
    EXPECT_EQ(state(), "Closed");
    machine.setBool("locked", false);
    frames(1);
    EXPECT_EQ(state(), "Opening");
}

TEST_F(DoorMachine, ResetTriggerCancelsIt) {
    machine.setTrigger("open");
    ASSERT_TRUE(machine.resetTrigger("open"));
    frames(3);
    EXPECT_EQ(state(), "Closed");
}

TEST_F(DoorMachine, EndEventFiresOnceThenExitTimeMovesOn) {
    machine.setTrigger("open");
    Names events = frames(5); // 0.5 s of frames of 0.1, which sum to just under 0.5
    EXPECT_EQ(events, (Names{"Creak", "DoorOpened"}));
    EXPECT_EQ(state(), "Opening");
    // The exit time counts clip lengths, not seconds: 1 means one pass of the 0.5 s clip, so the
    // sixth frame, at 0.6 s, moves on. The list is empty because DoorOpened has already fired and
    // the opened clip has no events.
    EXPECT_TRUE(frames(1).empty());
    EXPECT_EQ(state(), "Opened");
    EXPECT_TRUE(frames(20).empty());
}

TEST_F(DoorMachine, EventArgumentsReachTheCaller) {
    machine.setTrigger("open");
    std::vector<const AnimEvent*> fired;
    // This one step enters Opening and also runs past the end of its 0.5 s clip, so both events
    // arrive together in time order and DoorOpened is at index 1.
    machine.step(1.0f, fired);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(std::get<int>(fired[1]->argument), 1);
}

TEST_F(DoorMachine, LoopingClipFiresItsEventEveryLap) {
    ASSERT_TRUE(machine.play("Spin"));
    // The zero-length frame collects the entry event without moving time, so the count over the
    // next ten frames starts from exactly 0.
    EXPECT_EQ(frames(1, 0.0f), Names{"Lap"}) << "time-0 event fires on entry";
    EXPECT_EQ(frames(10), Names(4, "Lap")); // laps at 0.25, 0.5, 0.75, 1.0
    EXPECT_EQ(frames(1, 1.0f), Names(4, "Lap")) << "one long frame passes several laps";
}

TEST_F(DoorMachine, SamplesSteppedAndLinearTracks) {
    // The default state can be sampled before the first step.
    EXPECT_EQ(*sampleOf(AnimProperty::Sprite, "Panel").sprite, "door_shut");
    machine.setTrigger("open");
    // Frame times add up, so the rows are sampled at 0, 0.1, 0.2, 0.3 and 0.7 s. Rotation runs
    // from 0 to 90 over 0.5 s, which gives 90 * 0.1 / 0.5 = 18 at 0.1 s. Sprite and active keys
    // hold their value until the next key and switch on reaching it: the handle at 0.2 s, the
    // sprite at 0.3 s.
    struct Row {
        float dt; // frame time, sampled after the step
        const char* sprite;
        float rotation;
        bool handleActive;
    } rows[] = {
        {0.0f, "door_ajar", 0, true},   {0.1f, "door_ajar", 18, true},  {0.1f, "door_ajar", 36, false},
        {0.1f, "door_wide", 54, false}, {0.4f, "door_wide", 90, false}, // clamps at the clip's end
    };
    for (const Row& r : rows) {
        frames(1, r.dt);
        EXPECT_EQ(*sampleOf(AnimProperty::Sprite, "Panel").sprite, r.sprite) << machine.timeInState();
        EXPECT_NEAR(sampleOf(AnimProperty::LocalRotationZ, "Panel").value.x, r.rotation, 1e-3)
            << machine.timeInState();
        EXPECT_EQ(sampleOf(AnimProperty::Active, "Handle").value.x != 0, r.handleActive)
            << machine.timeInState();
    }
}

TEST_F(DoorMachine, UnknownOrMismatchedNamesAreRefused) {
    EXPECT_FALSE(machine.setTrigger("Open"));
    EXPECT_FALSE(machine.setTrigger("locked")) << "a bool is not a trigger";
    EXPECT_FALSE(machine.setBool("open", true)) << "a trigger is not a bool";
    EXPECT_FALSE(machine.getBool("nope").has_value());
    EXPECT_FALSE(machine.play("Ajar"));
    // getBool returns an optional, and an empty one does not equal false, so this also proves that
    // the name was found.
    EXPECT_EQ(machine.getBool("locked"), false);
    // The refused calls must leave nothing behind: had setBool set the "open" trigger, the door
    // would now be opening.
    frames(2);
    EXPECT_EQ(state(), "Closed");
}

// The bool stays true, so the transition's condition holds on each of the five steps. Without
// canTransitionToSelf it must be skipped while B is the current state.
TEST(AnimStateMachine, AnyTransitionDoesNotRestartItsTargetUnlessAllowed) {
    std::string error;
    auto c = parseAnimController(R"({
      "parameters": [{"name": "on", "type": "bool", "default": true}],
      "defaultState": "A",
      "states": [{"name": "A", "clip": "a"}, {"name": "B", "clip": "a"}],
      "transitions": [{"from": "any", "to": "B", "conditions": [{"bool": "on", "is": true}]}],
      "clips": {"a": {"duration": 1, "events": [{"time": 0, "call": "Enter"}]}}})",
                                 "t.json", error);
    ASSERT_TRUE(c) << error;
    AnimStateMachine m(c);
    // Kept across the steps on purpose, so its size is the total for the run. A has the same
    // "Enter" event, so a total of 1 also shows that the machine left A before A's event could
    // fire.
    std::vector<const AnimEvent*> fired;
    for (int i = 0; i < 5; ++i)
        m.step(0.1f, fired);
    EXPECT_EQ(m.state().name, "B");
    EXPECT_EQ(fired.size(), 1u) << "B entered once, not every frame";
    // The step that takes the transition also counts towards the new state: five steps of 0.1 give
    // 0.5 in B.
    EXPECT_NEAR(m.timeInState(), 0.5f, 1e-5);
}
