/*
 * Feeds controller JSON to the parser and checks either the parsed result or the error text. The
 * good documents are checked field by field, following the indices that link a transition to its
 * states and a state to its clip. The bad ones go through a table that pairs each text with part
 * of its expected message. The parser returns a value that tests false on failure and writes the
 * reason into the caller's string, so each test declares its own error string before the call.
 */
#include "engine/anim/anim_controller.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The oddities here are what the first test checks: the clip's events are listed latest first, the
// state "Empty" has no clip, the tint has three numbers instead of four, and one event has no
// argument. Tidying the JSON would make those checks pass for the wrong reason.
const char* kLamp = R"({
  "parameters": [ {"name": "activate", "type": "trigger"}, {"name": "isOn", "type": "bool", "default": true} ],
  "defaultState": "Off",
  "states": [ {"name": "Off", "clip": "off"}, {"name": "On", "clip": "on", "speed": 2}, {"name": "Empty"} ],
  "transitions": [
    {"from": "Off", "to": "On", "conditions": [{"trigger": "activate"}, {"bool": "isOn", "is": true}]},
    {"from": "any", "to": "Empty", "exitTime": 3, "canTransitionToSelf": true}
  ],
  "clips": {
    "off": {"duration": 0},
    "on": {"duration": 1, "loop": true,
      "tracks": [
        {"path": "Shade/Bulb", "property": "sprite", "keys": [[0, "lamp_on"], [0.5, "lamp_bright"]]},
        {"property": "localPosition", "keys": [[0, [0, 0]], [1, [1, 2]]]},
        {"property": "tint", "keys": [[0, [1, 0, 0]]]},
        {"property": "active", "keys": [[0, false]]}
      ],
      "events": [ {"time": 1, "call": "Done", "arg": 2.5}, {"time": 0.25, "call": "Half", "arg": "x"},
                  {"time": 0, "call": "Start"} ]}
  }
})";

} // namespace

TEST(AnimController, ParsesTheWholeFormat) {
    std::string error;
    auto c = parseAnimController(kLamp, "anim/lamp.controller.json", error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->file, "anim/lamp.controller.json");
    ASSERT_EQ(c->parameters.size(), 2u);
    EXPECT_EQ(c->parameters[1].type, AnimParameter::Type::Bool);
    EXPECT_TRUE(c->parameters[1].defaultValue);
    // States are referred to by their position in the file, so "Off", listed first, becomes 0.
    EXPECT_EQ(c->defaultState, 0);
    ASSERT_EQ(c->states.size(), 3u);
    // A state that names no clip holds -1, so code must test for that before using the value as an
    // index into clips.
    EXPECT_EQ(c->states[2].clip, -1);
    EXPECT_EQ(c->states[1].speed, 2.0f);

    ASSERT_EQ(c->transitions.size(), 2u);
    const AnimTransition& t0 = c->transitions[0];
    EXPECT_EQ(t0.from, 0);
    EXPECT_EQ(t0.to, 1);
    ASSERT_EQ(t0.conditions.size(), 2u);
    EXPECT_EQ(t0.conditions[1].kind, AnimCondition::Kind::BoolTrue);
    // "any" has no state index of its own; it is stored as the marker kAny.
    EXPECT_EQ(c->transitions[1].from, AnimTransition::kAny);
    EXPECT_EQ(c->transitions[1].exitTime, 3.0f);
    EXPECT_TRUE(c->transitions[1].canTransitionToSelf);

    // The clip is reached through the state's index and not a fixed number, so the test does not
    // depend on the order in which clips are stored.
    const AnimClip& on = c->clips[c->states[1].clip];
    EXPECT_TRUE(on.loop);
    ASSERT_EQ(on.tracks.size(), 4u);
    EXPECT_EQ(on.tracks[0].path, "Shade/Bulb");
    EXPECT_EQ(on.tracks[0].keys[1].sprite, "lamp_bright");
    // The component count comes from the keys: [0, 0] and [1, 2] have two numbers each, so the
    // track has 2.
    EXPECT_EQ(on.tracks[1].components, 2);
    EXPECT_EQ(on.tracks[2].keys[0].value, glm::vec4(1, 0, 0, 1)) << "three-number tint is opaque";
    // On/off tracks share the numeric value field: false is stored as 0 in x.
    EXPECT_EQ(on.tracks[3].keys[0].value.x, 0.0f);
    // The file lists times 1, 0.25 and 0, so after sorting "Start" comes first, "Half" second and
    // "Done" last.
    ASSERT_EQ(on.events.size(), 3u); // sorted by time
    EXPECT_EQ(on.events[0].operation, "Start");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(on.events[0].argument));
    EXPECT_EQ(std::get<std::string>(on.events[1].argument), "x");
    EXPECT_EQ(std::get<float>(on.events[2].argument), 2.5f);
}

// An argument written as 3 must stay an int and not turn into a float, unlike the 2.5 in the lamp.
// Both events are at time 0, so reading A at index 0 and B at index 1 also requires that equal
// times keep their file order.
TEST(AnimController, EventArgumentsKeepTheirType) {
    std::string error;
    auto c = parseAnimController(R"({"defaultState": "S", "states": [{"name": "S", "clip": "c"}],
        "clips": {"c": {"duration": 1, "events": [{"time": 0, "call": "A", "arg": 3},
                                                  {"time": 0, "call": "B", "arg": true}]}}})",
                                 "x.json", error);
    ASSERT_TRUE(c) << error;
    // std::get throws if the variant holds another type, so reading the value checks the type as
    // well.
    EXPECT_EQ(std::get<int>(c->clips[0].events[0].argument), 3);
    EXPECT_EQ(std::get<bool>(c->clips[0].events[1].argument), true);
}

// Each bad file must be refused with the file, the field and the fault named.
TEST(AnimController, BadContentNamesFileFieldAndFault) {
    // A fragment without its outer braces, so that cases can append clips and transitions before
    // closing it. State A uses clip "c", so each case that includes the fragment must also define
    // that clip.
    const std::string base = R"("defaultState": "A", "states": [{"name": "A", "clip": "c"}, {"name": "B"}])";
    const std::string clip = R"("clips": {"c": {"duration": 1, "tracks": [TRACK]}})";
    // Builds a full controller around one track by putting it in place of the 5-letter marker. The
    // search is case-sensitive, so it passes over the "tracks" key that stands before the marker.
    // It works on a copy, which leaves the template ready for the next case.
    auto withTrack = [&](const std::string& track) {
        std::string c = clip;
        c.replace(c.find("TRACK"), 5, track);
        return "{" + base + ", " + c + "}";
    };
    // Expected texts may leave out the file name, as the loop checks that separately. Each text
    // should hold a single fault, or another message could come first. The clip lasts 1, so the
    // key at time 2 is outside it; the number 1e4000 is too large to read and is reported as
    // invalid JSON.
    struct Case {
        std::string text;
        std::string expected;
    } cases[] = {
        {"{ nope", "anim/x.json: not valid JSON"},
        {R"({"defaultState": "A", "speed": 1e4000})", "anim/x.json: not valid JSON"},
        {"[]", "anim/x.json: expected an object, found a list"},
        {R"({"states": [{"name": "A"}]})", "anim/x.json: defaultState: missing"},
        {R"({"defaultState": "Z", "states": [{"name": "A"}]})",
         "anim/x.json: defaultState: unknown state 'Z'"},
        {R"({"defaultState": "A", "states": [{"name": "A"}], "transitons": []})",
         "anim/x.json: transitons: unknown field"},
        {R"({"defaultState": "A", "states": [{"name": "A"}, {"name": "A"}]})",
         "states[1].name: duplicate state 'A'"},
        {R"({"defaultState": "A", "states": [{"name": "A", "clip": "nope"}]})",
         "states[0].clip: unknown clip 'nope'"},
        {"{" + base + R"(, "clips": {"c": {"duration": 1}}, "transitions": [{"from": "A", "to": "B"}]})",
         "transitions[0]: needs conditions or an exitTime"},
        {"{" + base +
             R"(, "clips": {"c": {"duration": 1}}, "transitions": [{"from": "A", "to": "C", "exitTime": 1}]})",
         "transitions[0].to: unknown state 'C'"},
        {"{" + base +
             R"(, "clips": {"c": {"duration": 1}}, "transitions": [{"from": "A", "to": "B", "conditions": [{"trigger": "go"}]}]})",
         "transitions[0].conditions[0].trigger: no trigger parameter named 'go'"},
        {R"({"parameters": [{"name": "p", "type": "float"}], "defaultState": "A", "states": [{"name": "A"}]})",
         "parameters[0].type: expected \"trigger\" or \"bool\", found \"float\""},
        {withTrack(R"({"property": "colour", "keys": [[0, 1]]})"),
         "clips.c.tracks[0].property: unknown property 'colour'"},
        {withTrack(R"({"property": "localScale", "keys": [[0, [1]]]})"),
         "clips.c.tracks[0].keys[0][1]: expected 2 or 3 numbers"},
        {withTrack(R"({"property": "sprite", "keys": [[2, "s"]]})"),
         "clips.c.tracks[0].keys[0]: key time outside the clip"},
        {withTrack(R"({"property": "active", "keys": [[0.5, true], [0.2, false]]})"),
         "clips.c.tracks[0].keys[1]: keys must be in time order"},
        {withTrack(R"({"property": "active", "keys": [[0, 1]]})"),
         "clips.c.tracks[0].keys[0][1]: expected true or false, found a number"},
        {"{" + base +
             R"(, "clips": {"c": {"duration": 1, "events": [{"time": 0.5, "call": "X", "arg": [1]}]}}})",
         "clips.c.events[0].arg: expected an int, bool, string or number, found a list"},
    };
    for (const Case& c : cases) {
        std::string error;
        // EXPECT and not ASSERT, so one failing case does not hide the results of those after it.
        EXPECT_FALSE(parseAnimController(c.text, "anim/x.json", error)) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
        // Searching backwards from position 0 can match only at the very start, so this requires
        // the file name as a prefix, even where the expected text is just the field and fault.
        EXPECT_EQ(error.rfind("anim/x.json: ", 0), 0u) << error;
    }
}

// The first argument is the path that is opened and the second is the name used in messages. They
// differ here so that the test shows the error quoting the second.
TEST(AnimController, MissingFileIsAnError) {
    std::string error;
    EXPECT_FALSE(loadAnimController("/nonexistent/lamp.json", "anim/lamp.controller.json", error));
    EXPECT_EQ(error, "anim/lamp.controller.json: animation controller file not found");
}
