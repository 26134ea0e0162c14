#pragma once
// Animation controllers: the pack files (e.g. "anim/lamp.controller.json")
// that say which states an animated object has, which clip each state plays,
// and which triggers and bools move it between states.
//
// File format (every field but "states" and "defaultState" may be left out):
//   {
//     "parameters": [ {"name": "activate", "type": "trigger"},
//                     {"name": "isOn", "type": "bool", "default": false} ],
//     "defaultState": "Off",
//     "states": [ {"name": "Off", "clip": "off"}, {"name": "On", "clip": "on", "speed": 1} ],
//     "transitions": [
//       {"from": "Off", "to": "On", "conditions": [{"trigger": "activate"}]},
//       {"from": "any", "to": "Off", "conditions": [{"bool": "isOn", "is": false}]},
//       {"from": "On", "to": "Off", "exitTime": 1.0}
//     ],
//     "clips": {
//       "on": { "duration": 0.5, "loop": false,
//         "tracks": [
//           {"path": "Bulb", "property": "sprite", "keys": [[0, "lamp_on"]]},
//           {"path": "", "property": "localPosition", "keys": [[0, [0, 0]], [0.5, [0, 0.2]]]}
//         ],
//         "events": [ {"time": 0.5, "call": "LightOn", "arg": 2} ] }
//     }
//   }
// Track paths name a descendant of the animated object by child names joined
// with "/" ("" is the object itself). Properties: "sprite" (sprite asset name,
// stepped), "localPosition" and "localScale" ([x, y] or [x, y, z], linear;
// a 2-number track leaves z alone), "localRotationZ" (degrees, linear),
// "active" (bool, stepped), "tint" ([r, g, b] or [r, g, b, a] in 0..1, linear).
// A transition's exitTime is in clip lengths since the state was entered; a
// transition from "any" never re-enters the state it leads to unless it says
// "canTransitionToSelf": true. Transitions from "any" are tried before those
// of the current state, each group in file order. A trigger stays set until a
// transition uses it (or resetTrigger clears it), so one fired in a state that
// cannot use it is taken later, by the first transition that can.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

enum class AnimProperty { Sprite, LocalPosition, LocalRotationZ, LocalScale, Active, Tint };
const char* toString(AnimProperty property);

/// One key of a track. Numbers live in `value` (rotation and active use x);
/// sprite keys use `sprite`.
struct AnimKey {
    float time = 0;
    glm::vec4 value{0.0f};
    std::string sprite;
};

struct AnimTrack {
    std::string path;
    AnimProperty property = AnimProperty::Sprite;
    int components = 1;        ///< how many of value's numbers the keys give (2 or 3 for position and scale)
    std::vector<AnimKey> keys; ///< in time order
};

/// The optional argument of an event's call.
using AnimArgument = std::variant<std::monostate, int, bool, std::string, float>;

/// At `time` into its clip, call `operation` by name on the animated object's components.
struct AnimEvent {
    float time = 0;
    std::string operation;
    AnimArgument argument;
};

struct AnimClip {
    std::string name;
    float duration = 0;
    bool loop = false;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events; ///< in time order
};

struct AnimParameter {
    enum class Type { Trigger, Bool };
    std::string name;
    Type type = Type::Trigger;
    bool defaultValue = false;
};

struct AnimCondition {
    enum class Kind { Trigger, BoolTrue, BoolFalse };
    int parameter = 0;
    Kind kind = Kind::Trigger;
};

struct AnimTransition {
    static constexpr int kAny = -1;
    int from = kAny;
    int to = 0;
    std::vector<AnimCondition> conditions;
    std::optional<float> exitTime;
    bool canTransitionToSelf = false;
};

struct AnimStateDef {
    std::string name;
    int clip = -1; ///< -1: a state that animates nothing
    float speed = 1;
};

struct AnimController {
    std::string file;
    std::vector<AnimParameter> parameters;
    std::vector<AnimStateDef> states;
    std::vector<AnimTransition> transitions;
    std::vector<AnimClip> clips;
    int defaultState = 0;

    int findParameter(std::string_view name) const;
    int findState(std::string_view name) const;
};

/// Parses a controller file's text. On bad content returns null and sets
/// `error` to "<file>: <field>: <what is wrong>".
std::shared_ptr<const AnimController> parseAnimController(std::string_view text, const std::string& file,
                                                          std::string& error);

/// Reads and parses the file at `path`; `file` is the name used in messages.
std::shared_ptr<const AnimController> loadAnimController(const std::string& path, const std::string& file,
                                                         std::string& error);

} // namespace engine
