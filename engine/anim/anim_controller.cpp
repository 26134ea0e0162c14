/*
 * Turns the JSON text of an animation controller into an AnimController that can be shared
 * read-only, or into a single message saying what is wrong and where. Loading reads the file and
 * hands its text on; the text becomes a JSON tree, and the tree is checked and converted from the
 * top down by one parser per kind of object. Each parser carries the path of the value it looks
 * at, so the first problem found ends the work with that path. Names become indices during the
 * conversion, which is why parameters and clips are read before states, and states before
 * transitions. No half-built controller reaches the caller: failure gives null and fills the error
 * text.
 */
#include "engine/anim/anim_controller.h"

#include "engine/core/json_keys.h"

#include <filesystem>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

// Carries a failure from whatever depth it is found at up to parseAnimController, which is where
// it is caught. It does not derive from std::exception, so a handler for that type would miss it.
// An empty `field` means the root of the document.
struct ParseError {
    std::string field;
    std::string message;
};

// Being noreturn, it lets callers use a value straight after its check, without an else branch.
[[noreturn]] void fail(const std::string& field, const std::string& message) {
    throw ParseError{field, message};
}

// At the root `base` is empty and the dot is dropped: "" and "states" give "states", while
// "states[2]" and "clip" give "states[2].clip".
std::string join(const std::string& base, const std::string& key) {
    return base.empty() ? key : base + "." + key;
}
std::string index(const std::string& base, size_t i) {
    return base + "[" + std::to_string(i) + "]";
}

// The words complete "expected ..., found ..." messages, hence the articles. Integers and
// fractions are both "a number".
const char* typeName(const Json& j) {
    if (j.is_boolean()) return "a bool";
    if (j.is_number()) return "a number";
    if (j.is_string()) return "a string";
    if (j.is_array()) return "a list";
    if (j.is_object()) return "an object";
    return "null";
}

// Typos in field names would otherwise pass silently and leave a default in place.
void onlyFields(const Json& obj, const std::string& at, std::initializer_list<const char*> allowed) {
    // Needs `obj` to be checked with object() first, since iterator keys exist only on JSON
    // objects. Stops at the first field that is not in `allowed`.
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return it.key() == a; }))
            fail(join(at, it.key()), "unknown field");
    }
}

// Like str, num, boolean and list below, checks the type before the value is used, so a wrong type
// is reported with its path instead of as a JSON library exception. The result refers into the
// tree and lives as long as the root does.
const Json& object(const Json& j, const std::string& at) {
    if (!j.is_object()) fail(at, std::string("expected an object, found ") + typeName(j));
    return j;
}

// Null means the key is absent. A key written with the value null is present, so "path": null is
// rejected by the type check that follows instead of counting as left out.
const Json* optional(const Json& obj, const char* key) {
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

// Reports the path of the absent field itself, such as "states[0].name", not just the object that
// lacks it.
const Json& required(const Json& obj, const char* key, const std::string& at) {
    const Json* j = optional(obj, key);
    if (!j) fail(join(at, key), "missing");
    return *j;
}

std::string str(const Json& j, const std::string& at) {
    if (!j.is_string()) fail(at, std::string("expected a string, found ") + typeName(j));
    return j.get<std::string>();
}

float num(const Json& j, const std::string& at) {
    if (!j.is_number()) fail(at, std::string("expected a number, found ") + typeName(j));
    return j.get<float>();
}

bool boolean(const Json& j, const std::string& at) {
    if (!j.is_boolean()) fail(at, std::string("expected true or false, found ") + typeName(j));
    return j.get<bool>();
}

const Json& list(const Json& j, const std::string& at) {
    if (!j.is_array()) fail(at, std::string("expected a list, found ") + typeName(j));
    return j;
}

// One row ties the name used in the file to the enum value and to the count of numbers a key may
// hold. toString reads the same table backwards, so names in messages and files agree.
struct PropertyInfo {
    const char* name;
    AnimProperty property;
    int minComponents, maxComponents; // 0: not a number list
};
constexpr PropertyInfo kProperties[] = {
    {"sprite", AnimProperty::Sprite, 0, 0},
    {"localPosition", AnimProperty::LocalPosition, 2, 3},
    {"localRotationZ", AnimProperty::LocalRotationZ, 1, 1},
    {"localScale", AnimProperty::LocalScale, 2, 3},
    {"active", AnimProperty::Active, 0, 0},
    {"tint", AnimProperty::Tint, 3, 4},
};

// `components` is shared by all keys of one track: it starts at 0, the first key with a number
// list sets it, and later keys are compared with it. Sprite, active and rotation keys leave it at
// 0.
AnimKey parseKey(const Json& j, const PropertyInfo& info, int& components, const std::string& at) {
    if (!j.is_array() || j.size() != 2) fail(at, "expected a [time, value] pair");
    AnimKey key;
    key.time = num(j[0], index(at, 0));
    const Json& v = j[1];
    std::string vat = index(at, 1);
    switch (info.property) {
    case AnimProperty::Sprite:
        key.sprite = str(v, vat);
        break;
    case AnimProperty::Active:
        // A bool is kept as 1 or 0 in x, so it shares the value storage of the numeric properties.
        key.value.x = boolean(v, vat) ? 1.0f : 0.0f;
        break;
    case AnimProperty::LocalRotationZ:
        key.value.x = num(v, vat);
        break;
    default: {
        // The limits come from the property's row: localScale takes 2 or 3 numbers, tint 3 or 4.
        if (!v.is_array() || int(v.size()) < info.minComponents || int(v.size()) > info.maxComponents)
            fail(vat, "expected " + std::to_string(info.minComponents) + " or " +
                          std::to_string(info.maxComponents) + " numbers");
        if (info.property == AnimProperty::Tint) {
            // Set before the numbers are copied, so a fourth one overwrites it: [1, 0, 0] ends
            // with w = 1, [1, 0, 0, 0.5] with w = 0.5. As the missing alpha has a clear value,
            // tint keys of both lengths may be mixed in one track.
            key.value.w = 1.0f; // [r, g, b] is opaque
            components = 4;
        } else {
            // A track that sets z in some keys and not in others has no clear z between them.
            if (components != 0 && components != int(v.size()))
                fail(vat, "every key of a track needs the same count of numbers");
            // The first key decides for the track: after [1, 2], a key [1, 2, 3] is refused.
            components = int(v.size());
        }
        for (size_t i = 0; i < v.size(); ++i)
            key.value[int(i)] = num(v[i], index(vat, i));
    }
    }
    return key;
}

// `duration` is the length of the owning clip and bounds the key times. Without "path" the track
// keeps the path an AnimTrack starts with.
AnimTrack parseTrack(const Json& j, float duration, const std::string& at) {
    object(j, at);
    onlyFields(j, at, {"path", "property", "keys"});
    AnimTrack track;
    if (const Json* p = optional(j, "path")) track.path = str(*p, join(at, "path"));
    std::string property = str(required(j, "property", at), join(at, "property"));
    const PropertyInfo* info = nullptr;
    for (const PropertyInfo& p : kProperties)
        if (property == p.name) info = &p;
    if (!info)
        fail(join(at, "property"), "unknown property '" + property +
                                       "' (sprite, localPosition, localRotationZ, localScale, active, tint)");
    track.property = info->property;
    const Json& keys = list(required(j, "keys", at), join(at, "keys"));
    if (keys.empty()) fail(join(at, "keys"), "a track needs at least one key");
    int components = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        std::string kat = index(join(at, "keys"), i);
        AnimKey key = parseKey(keys[i], *info, components, kat);
        // Both ends are allowed: in a clip of 0.5, a key at 0.5 passes and one at 0.6 fails.
        if (key.time < 0 || key.time > duration)
            fail(kat, "key time outside the clip's 0.." + std::to_string(duration));
        // Equal times pass, so two keys may share one moment; they stay in the order written.
        if (!track.keys.empty() && key.time < track.keys.back().time) fail(kat, "keys must be in time order");
        track.keys.push_back(std::move(key));
    }
    // Still 0 here means no key held a number list (sprite, active, localRotationZ); such a track
    // counts as one component.
    track.components = components == 0 ? 1 : components;
    return track;
}

// The operation is kept as a name and only checked for being non-empty; whether a target offers it
// is not decided here.
AnimEvent parseEvent(const Json& j, float duration, const std::string& at) {
    object(j, at);
    onlyFields(j, at, {"time", "call", "arg"});
    AnimEvent event;
    event.time = num(required(j, "time", at), join(at, "time"));
    if (event.time < 0 || event.time > duration) fail(join(at, "time"), "outside the clip");
    event.operation = str(required(j, "call", at), join(at, "call"));
    if (event.operation.empty()) fail(join(at, "call"), "empty operation name");
    if (const Json* a = optional(j, "arg")) {
        // The order of the tests picks the stored type. Integers also satisfy is_number, so they
        // must be tested first: 2 is stored as an int, 2.0 as a float. Without "arg" the argument
        // stays as AnimEvent starts it, whereas a null, list or object is an error.
        if (a->is_boolean())
            event.argument = a->get<bool>();
        else if (a->is_number_integer())
            event.argument = a->get<int>();
        else if (a->is_number())
            event.argument = a->get<float>();
        else if (a->is_string())
            event.argument = a->get<std::string>();
        else
            fail(join(at, "arg"),
                 std::string("expected an int, bool, string or number, found ") + typeName(*a));
    }
    return event;
}

AnimClip parseClip(const std::string& name, const Json& j, const std::string& at) {
    object(j, at);
    onlyFields(j, at, {"duration", "loop", "tracks", "events"});
    AnimClip clip;
    clip.name = name;
    // Read before tracks and events because both check their times against it. A duration of 0 is
    // accepted and then leaves 0 as the one valid time.
    clip.duration = num(required(j, "duration", at), join(at, "duration"));
    if (clip.duration < 0) fail(join(at, "duration"), "must not be negative");
    if (const Json* l = optional(j, "loop")) clip.loop = boolean(*l, join(at, "loop"));
    if (const Json* t = optional(j, "tracks")) {
        list(*t, join(at, "tracks"));
        for (size_t i = 0; i < t->size(); ++i)
            clip.tracks.push_back(parseTrack((*t)[i], clip.duration, index(join(at, "tracks"), i)));
    }
    if (const Json* e = optional(j, "events")) {
        list(*e, join(at, "events"));
        for (size_t i = 0; i < e->size(); ++i)
            clip.events.push_back(parseEvent((*e)[i], clip.duration, index(join(at, "events"), i)));
        // Events may be written in any order in the file. The stable sort puts them in time order
        // and keeps those with equal times in the order written.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
    }
    return clip;
}

// Looks names up in `c`, so its parameters must be complete by now. An object with both "trigger"
// and "bool" takes the first branch, where onlyFields rejects "bool" as unknown.
AnimCondition parseCondition(const AnimController& c, const Json& j, const std::string& at) {
    object(j, at);
    AnimCondition cond;
    if (const Json* t = optional(j, "trigger")) {
        onlyFields(j, at, {"trigger"});
        std::string name = str(*t, join(at, "trigger"));
        cond.parameter = c.findParameter(name);
        // A parameter of the right name but the wrong type is refused too, so the kind stored in a
        // condition always fits its parameter.
        if (cond.parameter < 0 || c.parameters[cond.parameter].type != AnimParameter::Type::Trigger)
            fail(join(at, "trigger"), "no trigger parameter named '" + name + "'");
        cond.kind = AnimCondition::Kind::Trigger;
    } else if (const Json* b = optional(j, "bool")) {
        onlyFields(j, at, {"bool", "is"});
        std::string name = str(*b, join(at, "bool"));
        cond.parameter = c.findParameter(name);
        if (cond.parameter < 0 || c.parameters[cond.parameter].type != AnimParameter::Type::Bool)
            fail(join(at, "bool"), "no bool parameter named '" + name + "'");
        // "is" has no default; {"bool": "open", "is": false} becomes BoolFalse on the parameter
        // "open".
        bool is = boolean(required(j, "is", at), join(at, "is"));
        cond.kind = is ? AnimCondition::Kind::BoolTrue : AnimCondition::Kind::BoolFalse;
    } else {
        fail(at, "a condition needs \"trigger\" or \"bool\"");
    }
    return cond;
}

// Usable only once all states are in `c`: a state added later would be reported as unknown.
int stateIndex(const AnimController& c, const Json& j, const std::string& at) {
    std::string name = str(j, at);
    int i = c.findState(name);
    if (i < 0) fail(at, "unknown state '" + name + "'");
    return i;
}

// The order of the sections below is fixed by what refers to what, not by their order in the file.
// `file` is stored in the result and not opened here.
AnimController parse(const Json& root, const std::string& file) {
    object(root, "");
    onlyFields(root, "", {"parameters", "defaultState", "states", "transitions", "clips"});
    AnimController c;
    c.file = file;

    if (const Json* params = optional(root, "parameters")) {
        list(*params, "parameters");
        for (size_t i = 0; i < params->size(); ++i) {
            std::string at = index("parameters", i);
            const Json& p = object((*params)[i], at);
            onlyFields(p, at, {"name", "type", "default"});
            AnimParameter param;
            param.name = str(required(p, "name", at), join(at, "name"));
            // Tested before the parameter is added, so it cannot match itself. Unique names make
            // the index from findParameter unambiguous.
            if (c.findParameter(param.name) >= 0)
                fail(join(at, "name"), "duplicate parameter '" + param.name + "'");
            std::string type = str(required(p, "type", at), join(at, "type"));
            if (type == "trigger")
                param.type = AnimParameter::Type::Trigger;
            else if (type == "bool")
                param.type = AnimParameter::Type::Bool;
            else
                fail(join(at, "type"), "expected \"trigger\" or \"bool\", found \"" + type + "\"");
            if (const Json* d = optional(p, "default")) {
                // A "default" on a trigger is an error even when it is false.
                if (param.type != AnimParameter::Type::Bool)
                    fail(join(at, "default"), "only bools have a default");
                param.defaultValue = boolean(*d, join(at, "default"));
            }
            c.parameters.push_back(std::move(param));
        }
    }

    // Needed during parsing only: states name their clip, the controller keeps the index.
    std::map<std::string, int> clipIndex;
    if (const Json* clips = optional(root, "clips")) {
        object(*clips, "clips");
        for (auto it = clips->begin(); it != clips->end(); ++it) {
            // The size before the push is the index the clip is about to get. nlohmann::json keeps
            // object keys sorted, so indices follow the clip names: "walk" written before "idle"
            // still comes after it.
            clipIndex[it.key()] = int(c.clips.size());
            c.clips.push_back(parseClip(it.key(), it.value(), join("clips", it.key())));
        }
    }

    const Json& states = list(required(root, "states", ""), "states");
    if (states.empty()) fail("states", "a controller needs at least one state");
    for (size_t i = 0; i < states.size(); ++i) {
        std::string at = index("states", i);
        const Json& s = object(states[i], at);
        onlyFields(s, at, {"name", "clip", "speed"});
        AnimStateDef state;
        state.name = str(required(s, "name", at), join(at, "name"));
        // A transition's "from" uses this word for every state, so a state of that name could not
        // be told apart from it.
        if (state.name == "any") fail(join(at, "name"), "\"any\" is reserved for transitions");
        if (c.findState(state.name) >= 0) fail(join(at, "name"), "duplicate state '" + state.name + "'");
        // A state may go without a clip; its index then stays at the value AnimStateDef starts
        // with.
        if (const Json* clip = optional(s, "clip")) {
            std::string name = str(*clip, join(at, "clip"));
            auto found = clipIndex.find(name);
            if (found == clipIndex.end()) fail(join(at, "clip"), "unknown clip '" + name + "'");
            state.clip = found->second;
        }
        if (const Json* speed = optional(s, "speed")) {
            state.speed = num(*speed, join(at, "speed"));
            // Zero is allowed.
            if (state.speed < 0) fail(join(at, "speed"), "must not be negative");
        }
        c.states.push_back(std::move(state));
    }
    // Resolved after the loop, so the default may be any state in the list, not just the first.
    c.defaultState = stateIndex(c, required(root, "defaultState", ""), "defaultState");

    if (const Json* transitions = optional(root, "transitions")) {
        list(*transitions, "transitions");
        for (size_t i = 0; i < transitions->size(); ++i) {
            std::string at = index("transitions", i);
            const Json& t = object((*transitions)[i], at);
            onlyFields(t, at, {"from", "to", "conditions", "exitTime", "canTransitionToSelf"});
            AnimTransition tr;
            const Json& from = required(t, "from", at);
            // "any" has its meaning only here. As "to" it goes through stateIndex and fails as an
            // unknown state.
            tr.from = from.is_string() && from.get<std::string>() == "any"
                          ? AnimTransition::kAny
                          : stateIndex(c, from, join(at, "from"));
            tr.to = stateIndex(c, required(t, "to", at), join(at, "to"));
            if (const Json* conds = optional(t, "conditions")) {
                list(*conds, join(at, "conditions"));
                for (size_t k = 0; k < conds->size(); ++k)
                    tr.conditions.push_back(parseCondition(c, (*conds)[k], index(join(at, "conditions"), k)));
            }
            if (const Json* e = optional(t, "exitTime")) {
                // Held as an optional, so an exitTime of 0 stays distinct from none at all, and it
                // is enough by itself to satisfy the check below.
                tr.exitTime = num(*e, join(at, "exitTime"));
                if (*tr.exitTime < 0) fail(join(at, "exitTime"), "must not be negative");
            }
            if (const Json* self = optional(t, "canTransitionToSelf"))
                tr.canTransitionToSelf = boolean(*self, join(at, "canTransitionToSelf"));
            // Such a transition would be taken on every step.
            if (tr.conditions.empty() && !tr.exitTime) fail(at, "needs conditions or an exitTime");
            c.transitions.push_back(std::move(tr));
        }
    }
    return c;
}

} // namespace

// The returned text is a literal, so the caller need not copy or free it. A value without a table
// row gives "?".
const char* toString(AnimProperty property) {
    for (const PropertyInfo& p : kProperties)
        if (p.property == property) return p.name;
    return "?";
}

// Returns the position in `parameters`, or -1 when there is none. The parser also calls it on a
// half-filled controller to spot duplicates.
int AnimController::findParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return int(i);
    return -1;
}

// Same contract as findParameter. "any" gives -1 on a parsed controller, because no state can bear
// that name.
int AnimController::findState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

// Null is returned exactly when `error` has been written; on success `error` is left as it was, so
// callers should test the pointer and not the text.
std::shared_ptr<const AnimController> parseAnimController(std::string_view text, const std::string& file,
                                                          std::string& error) {
    Json root;
    std::vector<std::string> duplicates;
    try {
        // The watcher collects repeated keys while the text is read. It has to happen then,
        // because the finished tree holds one value per key and a second clip of the same name
        // would replace the first unnoticed.
        root = Json::parse(text.begin(), text.end(), duplicateKeyWatcher<Json>(duplicates), true,
                           /*ignore_comments=*/true);
    } catch (const Json::exception& e) { // parse errors, and numbers too large for a double
        error = file + ": not valid JSON: " + e.what();
        return nullptr;
    }
    if (!duplicates.empty()) {
        error = file + ": the key '" + duplicates.front() + "' is written twice in one object";
        return nullptr;
    }
    try {
        return std::make_shared<const AnimController>(parse(root, file));
    } catch (const ParseError& e) {
        // Gives, for example, "door.json: states[2].clip: unknown clip 'open'". For the root the
        // field is empty and its colon is left out: "door.json: expected an object, found a list".
        error = file + ": " + (e.field.empty() ? "" : e.field + ": ") + e.message;
        return nullptr;
    }
}

// `path` is what gets opened; `file` is the name used in messages and stored in the controller.
std::shared_ptr<const AnimController> loadAnimController(const std::string& path, const std::string& file,
                                                         std::string& error) {
    std::error_code ec;
    // On some platforms a directory opens as a stream and merely fails to read, which would
    // surface as a puzzling JSON error. The error_code overloads keep file system errors from
    // throwing; if the state cannot be determined, exists gives false and the open below decides.
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec)) {
        error = file + ": not a regular file";
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = file + ": animation controller file not found";
        return nullptr;
    }
    std::stringstream text;
    // An empty file sets the fail bit on `text`, but str() still returns an empty string, and the
    // parser then reports it as invalid JSON.
    text << in.rdbuf();
    return parseAnimController(text.str(), file, error);
}

} // namespace engine
