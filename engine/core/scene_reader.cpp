// Scene and template files. See content/README.md for the format; in short:
//
//   { "objects": [
//       { "name": "Lamp", "tag": "Untagged", "layer": "LayerTappable", "active": true,
//         "position": [1, 2], "rotation": 15, "scale": 1.2,
//         "components": [ { "type": "SpriteRenderer", "sprite": "art/lamp.svg" } ],
//         "children": [ ... ] },
//       { "template": "props/apple", "name": "Apple01", "position": [3, 1],
//         "components": [ { "type": "Prop_Controller", "scalesWhenSelected": false } ],
//         "overrides": { "Stalk": { "active": false } } } ] }
//
// Building happens in two passes: the trees and plain values first, then the
// references, which may point anywhere in the same file.
#include "engine/core/detail/pack_impl.h"
#include "engine/core/detail/copy.h"
#include "engine/core/detail/scene_reader.h"
#include "engine/core/json_keys.h"
#include "engine/core/limits.h"
#include "engine/core/scene_checks.h"

#include <cmath>
#include <set>

namespace engine::detail {

namespace {

// One reference waiting for the second pass. It names its slot by component, field and index, and
// resolveRefs works out the address from them. The component and base pointers are not owned, so
// the objects read so far must stay alive until resolveRefs has run.
struct PendingRef {
    Component* component;
    const FieldInfo* field;
    size_t index;      ///< element of a list field, or SIZE_MAX
    std::string value; ///< the path as written
    GameObject* base;  ///< relative paths start here
    std::string objectPath;
};

// Holds the state of reading one file. readObject builds the trees and queues references in refs;
// then tops must be filled with the finished top objects before resolveRefs runs, since absolute
// paths are looked up there. Problems go into errors and reading carries on, so one run can report
// many of them. pack, file and errors are borrowed and must outlive the Reader.
struct Reader {
    static constexpr double kMaxMagnitude = limits::kMaxContentMagnitude;
    const Pack& pack;
    const std::string& file;
    ContentErrors& errors;
    std::vector<GameObject*> tops; ///< absolute paths start among these
    std::vector<PendingRef> refs;

    void error(const std::string& objectPath, const std::string& component, const std::string& field,
               const std::string& message) {
        errors.push_back({file, objectPath, component, field, message});
    }

    static std::string describe(const Json& v) {
        switch (v.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a bool";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        default: return "a number";
        }
    }

    // Numbers that are numbers but too large to play (1e308 is finite as a double,
    // infinite as the float the game keeps) are reported by what they are.
    bool readFloat(const Json& v, float& out) {
        if (!v.is_number()) return false;
        double d = v.get<double>();
        // The size is tested on the double, before narrowing. out is written only on success, so a
        // caller can go on to try another form of the value, as rotation and scale do.
        if (!std::isfinite(d) || std::fabs(d) > kMaxMagnitude) return false;
        out = static_cast<float>(d);
        return true;
    }
    // Finds the first number, at any depth of nested lists, that is too large to play: [1,
    // 2000000] gives 2000000. An empty result tells the caller that size is not the problem, so
    // any error is about the value's type or shape.
    static std::optional<double> outOfScene(const Json& v) {
        // Written as a negated "at most" so that a NaN, for which the comparison is false, is
        // caught as well.
        if (v.is_number() && !(std::fabs(v.get<double>()) <= kMaxMagnitude)) return v.get<double>();
        if (v.is_array())
            for (const Json& e : v)
                if (auto d = outOfScene(e)) return d;
        return std::nullopt;
    }
    static std::string outOfSceneMessage(double d) {
        return "value " + Json(d).dump() + " is far outside any scene (numbers are at most 1e6 across)";
    }

    // Elements missing from a shorter list keep what the caller put in out, which is how [x, y]
    // gets its default z. A bad element fails the call after earlier ones were already written, so
    // callers pass a scratch array and copy it only on success.
    bool readFloats(const Json& v, float* out, size_t minCount, size_t maxCount) {
        if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
        for (size_t i = 0; i < v.size(); ++i)
            if (!readFloat(v[i], out[i])) return false;
        return true;
    }

    static int hexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // out is assigned only when every channel has passed, so a refused colour leaves the field as
    // it was. Alpha is 1 unless the value gives it.
    bool readColor(const Json& v, Color& out) {
        if (v.is_string()) {
            const std::string& s = v.get_ref<const std::string&>();
            if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
            float c[4] = {1, 1, 1, 1};
            // Each step reads two hex digits, three steps for 7 characters and four for 9.
            // "#ff8000" gives 1, 128 / 255 = 0.502 and 0, and alpha keeps its 1.
            for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
                int hi = hexDigit(s[1 + 2 * i]), lo = hexDigit(s[2 + 2 * i]);
                if (hi < 0 || lo < 0) return false;
                c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            out = {c[0], c[1], c[2], c[3]};
            return true;
        }
        float c[4] = {1, 1, 1, 1};
        if (!readFloats(v, c, 3, 4)) return false;
        for (float x : c)
            if (x < 0 || x > 1) return false;
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }

    // One value of a field (or one element of a list field). References are queued.
    void readValue(const FieldInfo& f, const Json& v, void* at, Component& comp, GameObject& obj, size_t index,
                   const std::string& objPath) {
        const std::string& cname = comp.typeInfo().name;
        // SIZE_MAX marks a plain field; an element of a list is reported with its index, as
        // "points[2]" for the third one.
        std::string fname = f.name + (index == SIZE_MAX ? "" : "[" + std::to_string(index) + "]");
        auto fail = [&](const std::string& expected) {
            const bool real = f.type.kind == FieldKind::Float || f.type.kind == FieldKind::Vec2 ||
                              f.type.kind == FieldKind::Vec3;
            if (auto d = real ? outOfScene(v) : std::nullopt) return error(objPath, cname, fname, outOfSceneMessage(*d));
            error(objPath, cname, fname, "expected " + expected + ", found " + describe(v));
        };
        auto checkRange = [&](double x) {
            if ((f.min && x < *f.min) || (f.max && x > *f.max)) {
                error(objPath, cname, fname,
                      "value " + Json(x).dump() + " is outside " + Json(*f.min).dump() + " to " + Json(*f.max).dump());
                return false;
            }
            return true;
        };
        switch (f.type.kind) {
        case FieldKind::Bool:
            if (!v.is_boolean()) return fail("true or false");
            *static_cast<bool*>(at) = v.get<bool>();
            return;
        case FieldKind::Int: {
            if (!v.is_number_integer() && !(v.is_number_float() && std::floor(v.get<double>()) == v.get<double>()))
                return fail("a whole number");
            double d = v.get<double>();
            // Tested while still a double, because converting a double outside int's range to int
            // is undefined: 2147483648 stops here.
            if (d < -2147483648.0 || d > 2147483647.0) return fail("a 32-bit whole number");
            if (!checkRange(d)) return;
            *static_cast<int*>(at) = static_cast<int>(d);
            return;
        }
        case FieldKind::Float: {
            float x;
            if (!readFloat(v, x)) return fail("a number");
            if (!checkRange(x)) return;
            *static_cast<float*>(at) = x;
            return;
        }
        case FieldKind::String: {
            if (!v.is_string()) return fail("a string");
            const std::string& s = v.get_ref<const std::string&>();
            if (f.role == StringRole::DrawLayer && pack.drawLayerIndex(s) < 0)
                return error(objPath, cname, fname, "'" + s + "' is not a draw layer of the pack");
            if (f.role == StringRole::Tag && !pack.hasTag(s))
                return error(objPath, cname, fname, "'" + s + "' is not a tag of the pack");
            *static_cast<std::string*>(at) = s;
            return;
        }
        case FieldKind::Enum: {
            // An enum field is written as an int, so its C++ type must be stored as one. Names go
            // through valueOf; a number is taken only when nameOf knows it, and an unknown name is
            // reported with the list of valid ones.
            const EnumInfo& e = *f.type.enumInfo;
            if (v.is_string()) {
                auto value = e.valueOf(v.get_ref<const std::string&>());
                if (!value) {
                    std::string names;
                    for (auto& [n, x] : e.entries) names += (names.empty() ? "" : ", ") + n;
                    return error(objPath, cname, fname,
                                 "'" + v.get<std::string>() + "' is not a " + e.typeName + " (" + names + ")");
                }
                *static_cast<int*>(at) = *value;
                return;
            }
            if (!v.is_number_integer()) return fail("a " + e.typeName + " name or number");
            int x = v.get<int>();
            if (!e.nameOf(x)) return error(objPath, cname, fname, std::to_string(x) + " is not a " + e.typeName);
            *static_cast<int*>(at) = x;
            return;
        }
        case FieldKind::Vec2: {
            float c[2];
            if (!readFloats(v, c, 2, 2)) return fail("[x, y]");
            *static_cast<Vec2*>(at) = {c[0], c[1]};
            return;
        }
        case FieldKind::Vec3: {
            float c[3] = {0, 0, 0};
            if (!readFloats(v, c, 2, 3)) return fail("[x, y] or [x, y, z]");
            *static_cast<Vec3*>(at) = {c[0], c[1], c[2]};
            return;
        }
        case FieldKind::Color:
            if (!readColor(v, *static_cast<Color*>(at))) return fail("a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a] in 0..1");
            return;
        case FieldKind::TemplateRef: {
            // Null clears the field, so a patch can remove a reference that the copied template
            // had set.
            if (v.is_null()) {
                *static_cast<TemplateRef*>(at) = {};
                return;
            }
            if (!v.is_string()) return fail("a template name");
            const Template* t = pack.impl().templateHolder(v.get_ref<const std::string&>());
            if (!t) return error(objPath, cname, fname, "no template named '" + v.get<std::string>() + "'");
            static_cast<TemplateRef*>(at)->target = t;
            return;
        }
        case FieldKind::Asset: {
            if (v.is_null()) {
                *static_cast<AssetBase*>(at) = AssetBase{};
                return;
            }
            if (!v.is_string()) return fail("a file path inside the pack");
            const std::string& path = v.get_ref<const std::string&>();
            std::string why;
            auto data = pack.loadAsset(*f.type.assetKind, path, why);
            if (!data) return error(objPath, cname, fname, why);
            // Named as the pack that uses this one writes it, so a copy of a library's
            // template names the library's file, not a file of the pack it lands in.
            static_cast<AssetBase*>(at)->assign(std::move(data), pack.qualified(path));
            return;
        }
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
            if (v.is_null()) {
                *static_cast<Handle*>(at) = {};
                return;
            }
            if (!v.is_string()) return fail("a path to an object (\"/Top/Child\", \"Child\", \"../Sibling\", \".\")");
            refs.push_back({&comp, &f, index, v.get<std::string>(), &obj, objPath});
            return;
        }
    }

    void readField(const FieldInfo& f, const Json& v, Component& comp, GameObject& obj, const std::string& objPath) {
        void* at = f.address(comp);
        if (!f.isList) return readValue(f, v, at, comp, obj, SIZE_MAX, objPath);
        if (!v.is_array())
            return error(objPath, comp.typeInfo().name, f.name, "expected a list, found " + describe(v));
        // The list is resized before any element is read, so that each one has a place to be
        // written. It takes the length of the JSON list, so a patch replaces a template's list and
        // does not append to it: three items patched with one leave one.
        f.listResize(at, v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            // This setter serves lists whose bools have no address of their own, as in
            // std::vector<bool>; the value is read into a local and then stored. An element that
            // is not a bool is reported and stored as false.
            if (f.listSetBool) {
                bool b = false;
                readValue(f, v[i], &b, comp, obj, i, objPath);
                f.listSetBool(at, i, b);
            } else {
                readValue(f, v[i], f.listAt(at, i), comp, obj, i, objPath);
            }
        }
    }

    // Patches (or adds) components from a "components" list.
    void readComponents(const Json& list, GameObject& obj, const std::string& objPath, bool patchExisting) {
        if (!list.is_array()) return error(objPath, "", "", "\"components\" must be a list");
        std::map<const TypeInfo*, size_t> seen; // nth entry of a type patches the nth existing one
        for (const Json& entry : list) {
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                error(objPath, "", "", "each component needs a \"type\" naming its component type");
                continue;
            }
            const std::string& typeName = entry["type"].get_ref<const std::string&>();
            const TypeInfo* type = TypeInfo::find(typeName);
            if (!type) {
                error(objPath, typeName, "", "unknown component type");
                continue;
            }
            Component* comp = nullptr;
            if (patchExisting) {
                // The count before this entry is the number of same-type components to pass over.
                // The second "SpriteRenderer" entry has nth 1, so the first such component is
                // skipped and the second patched; if the object has only one, comp stays null and
                // a new one is added below. The type must match exactly; a derived type does not
                // count.
                size_t nth = seen[type]++;
                for (auto& c : obj.components())
                    if (&c->typeInfo() == type && nth-- == 0) {
                        comp = c.get();
                        break;
                    }
            }
            if (!comp) {
                if (!type->create) {
                    error(objPath, typeName, "", "this component type cannot be created (abstract)");
                    continue;
                }
                comp = obj.addComponent(*type);
            }
            for (auto& [key, value] : entry.items()) {
                if (key == "type") continue;
                if (key == "enabled") {
                    if (!value.is_boolean()) error(objPath, typeName, "enabled", "expected true or false");
                    else comp->setEnabled(value.get<bool>());
                    continue;
                }
                const FieldInfo* f = type->findField(key);
                if (!f) {
                    error(objPath, typeName, key, "unknown field");
                    continue;
                }
                readField(*f, value, *comp, obj, objPath);
            }
        }
    }

    // Each key is optional, and one that is absent or refused leaves that part of the transform
    // alone, which matters for a template copy. The size test comes first, so a number that is too
    // large is reported as such and not as a wrong shape.
    void readTransform(const Json& o, GameObject& obj, const std::string& objPath) {
        if (o.contains("position")) {
            float p[3] = {0, 0, 0};
            if (auto d = outOfScene(o["position"])) error(objPath, "", "position", outOfSceneMessage(*d));
            else if (!readFloats(o["position"], p, 2, 3)) error(objPath, "", "position", "expected [x, y] or [x, y, z]");
            else obj.setLocalPosition({p[0], p[1], p[2]});
        }
        if (o.contains("rotation")) {
            const Json& r = o["rotation"];
            float z;
            float e[3] = {0, 0, 0};
            if (auto d = outOfScene(r)) error(objPath, "", "rotation", outOfSceneMessage(*d));
            else if (readFloat(r, z)) obj.setLocalRotation(rotationZ(z));
            else if (readFloats(r, e, 3, 3)) obj.setLocalEulerAngles({e[0], e[1], e[2]});
            else error(objPath, "", "rotation", "expected degrees about z, or [x, y, z] degrees");
        }
        if (o.contains("scale")) {
            // A lone number scales the three axes alike, so 2 gives (2, 2, 2), while [2, 3] keeps
            // z at 1.
            const Json& s = o["scale"];
            float u;
            float e[3] = {1, 1, 1};
            if (auto d = outOfScene(s)) error(objPath, "", "scale", outOfSceneMessage(*d));
            else if (readFloat(s, u)) obj.setLocalScale({u, u, u});
            else if (readFloats(s, e, 2, 3)) obj.setLocalScale({e[0], e[1], e[2]});
            else error(objPath, "", "scale", "expected a number, [x, y] or [x, y, z]");
        }
    }

    // The keys every object (or object patch) may have.
    void readProperties(const Json& o, GameObject& obj, const std::string& objPath, bool patch) {
        // Keys outside this set are reported, so a misspelling does not pass unnoticed. A new key
        // must be added here as well as read somewhere: "template", "children" and "overrides" are
        // listed here but handled in readObject.
        static const std::set<std::string, std::less<>> known = {"name", "template", "tag", "layer", "active",
                                                                 "position", "rotation", "scale", "components",
                                                                 "children", "overrides"};
        for (auto& [key, value] : o.items())
            if (!known.count(key)) error(objPath, "", "", "unknown key '" + key + "'");
        if (o.contains("name")) {
            if (!o["name"].is_string() || o["name"].get_ref<const std::string&>().empty() ||
                o["name"].get_ref<const std::string&>().find('/') != std::string::npos)
                error(objPath, "", "name", "expected a non-empty name without '/'");
            else obj.setName(o["name"].get<std::string>());
        }
        if (o.contains("tag")) {
            const Json& t = o["tag"];
            if (!t.is_string()) error(objPath, "", "tag", "expected a tag name");
            else if (!pack.hasTag(t.get_ref<const std::string&>()))
                error(objPath, "", "tag", "'" + t.get<std::string>() + "' is not a tag of the pack");
            else obj.setTag(t.get<std::string>());
        }
        if (o.contains("layer")) {
            const Json& l = o["layer"];
            int layer = -1;
            if (l.is_string()) layer = pack.physicsLayerByName(l.get_ref<const std::string&>());
            else if (l.is_number_integer()) layer = l.get<int>();
            if (layer < 0 || layer > 31) error(objPath, "", "layer", "expected a physics layer name of the pack or 0..31");
            else obj.setLayer(layer);
        }
        if (o.contains("active")) {
            if (!o["active"].is_boolean()) error(objPath, "", "active", "expected true or false");
            else obj.setActive(o["active"].get<bool>());
        }
        readTransform(o, obj, objPath);
        if (o.contains("components")) readComponents(o["components"], obj, objPath, patch);
    }

    // Builds one object with everything under it and returns it to the caller, who owns it. Every
    // null return comes before readProperties, so no queued reference can point into a tree that
    // is then dropped. A null from a child loses only that child; its siblings are still read.
    std::unique_ptr<GameObject> readObject(const Json& o, const std::string& parentPath, int depth) {
        if (!o.is_object()) {
            error(parentPath, "", "", "expected an object, found " + describe(o));
            return nullptr;
        }
        // Bounds the recursion, which also passes through children added by overrides. Top objects
        // have depth 0, so depth 64 is read and 65 refused.
        if (depth > 64) {
            error(parentPath, "", "", "objects are nested more than 64 deep");
            return nullptr;
        }
        std::unique_ptr<GameObject> obj;
        bool fromTemplate = o.contains("template");
        std::string name = o.contains("name") && o["name"].is_string() ? o["name"].get<std::string>() : "";
        if (fromTemplate) {
            const Json& t = o["template"];
            if (!t.is_string()) {
                error(parentPath, "", "template", "expected a template name");
                return nullptr;
            }
            const GameObject* proto = pack.impl().templateRoot(t.get_ref<const std::string&>(), errors);
            if (!proto) {
                error(parentPath + (parentPath.empty() ? "" : "/") + (name.empty() ? t.get<std::string>() : name), "",
                      "template", "no usable template named '" + t.get<std::string>() + "'");
                return nullptr;
            }
            // proto is only borrowed and is const, so the new object is a copy that the steps
            // below can change.
            obj = deepCopy(*proto);
        } else {
            obj = std::make_unique<GameObject>(name.empty() ? "GameObject" : name);
        }
        std::string path = parentPath.empty() ? (name.empty() ? obj->name() : name)
                                              : parentPath + "/" + (name.empty() ? obj->name() : name);
        // A template copy may already have components, so its entries patch those; on a fresh
        // object each entry adds one.
        readProperties(o, *obj, path, fromTemplate);
        if (o.contains("children")) {
            const Json& kids = o["children"];
            if (!kids.is_array()) error(path, "", "", "\"children\" must be a list");
            else
                for (const Json& k : kids)
                    if (auto child = readObject(k, path, depth + 1)) child.release()->setParent(obj.get(), false);
        }
        if (o.contains("overrides")) {
            // Overrides come after the children, so a path here can also reach a child this same
            // object has just added.
            const Json& ov = o["overrides"];
            if (!fromTemplate) error(path, "", "overrides", "only an object made from a template has overrides");
            else if (!ov.is_object()) error(path, "", "overrides", "expected { \"Child/Path\": { ... } }");
            else
                for (auto& [sub, patch] : ov.items()) {
                    GameObject* target = obj->find(sub);
                    std::string subPath = path + "/" + sub;
                    if (!target) error(path, "", "overrides", "the template has no object '" + sub + "'");
                    else if (!patch.is_object()) error(subPath, "", "", "an override must be an object");
                    else if (patch.contains("template") || patch.contains("overrides"))
                        error(subPath, "", "", "an override cannot name a template or have overrides");
                    else {
                        // An override changes an object that is already there, so its component
                        // entries are matched with the existing ones. Its children are new
                        // objects, read like any others and attached to the target.
                        readProperties(patch, *target, subPath, true);
                        if (patch.contains("children") && patch["children"].is_array())
                            for (const Json& k : patch["children"])
                                if (auto child = readObject(k, subPath, depth + 1))
                                    child.release()->setParent(target, false);
                    }
                }
        }
        return obj;
    }

    // Returns null when nothing matches, and resolveRefs reports it; an empty path matches
    // nothing. A path without a leading slash starts at base, the object whose component holds the
    // reference.
    GameObject* resolvePath(const std::string& value, GameObject* base) {
        if (value.empty()) return nullptr;
        if (value[0] != '/') return base->find(value);
        // "/Room/Lamp" splits into the top "Room" and the rest "Lamp", searched from Room. If tops
        // share a name, each is tried until one has the rest. When there is a single top object,
        // "/" means that object, and a one-part path that is not its name is looked up inside it:
        // with the top "Apple", "/Stalk" finds Apple's child.
        std::string_view rest = std::string_view(value).substr(1);
        size_t slash = rest.find('/');
        std::string_view top = rest.substr(0, slash);
        for (GameObject* t : tops)
            if (t->name() == top) {
                if (slash == std::string_view::npos) return t;
                if (GameObject* found = t->find(rest.substr(slash + 1))) return found;
            }
        // In a template, "/" is the template's own top object.
        if (tops.size() == 1 && (top.empty() || slash == std::string_view::npos))
            return top.empty() ? tops[0] : tops[0]->find(top);
        return nullptr;
    }

    void resolveRefs() {
        for (PendingRef& r : refs) {
            const std::string& cname = r.component->typeInfo().name;
            std::string fname = r.field->name + (r.index == SIZE_MAX ? "" : "[" + std::to_string(r.index) + "]");
            std::string path = r.value;
            size_t nth = 0;
            // A component path may end in "@" and a number to pick among several on one object:
            // "Door@1" is the second matching component of Door, and plain "Door" the first.
            // Object references keep the "@" as part of the name.
            if (size_t at = path.rfind('@'); at != std::string::npos && r.field->type.kind == FieldKind::ComponentRef) {
                nth = static_cast<size_t>(std::atoi(path.c_str() + at + 1));
                path.resize(at);
            }
            GameObject* target = resolvePath(path, r.base);
            if (!target) {
                error(r.objectPath, cname, fname, "no object at '" + r.value + "' in this file");
                continue;
            }
            void* at = r.field->address(*r.component);
            if (r.index != SIZE_MAX) at = r.field->listAt(at, r.index);
            if (r.field->type.kind == FieldKind::ObjectRef) {
                *static_cast<Handle*>(at) = target->handle();
                continue;
            }
            // Here a derived type counts as a match, unlike in readComponents, so a field of a
            // base type can refer to a component derived from it.
            const TypeInfo* want = r.field->type.componentType();
            Component* found = nullptr;
            for (auto& c : target->components())
                if (c->typeInfo().isA(*want) && nth-- == 0) {
                    found = c.get();
                    break;
                }
            if (!found) {
                error(r.objectPath, cname, fname, "'" + r.value + "' has no " + want->name + " component");
                continue;
            }
            *static_cast<Handle*>(at) = found->handle();
        }
    }
};

std::pair<int, int> lineAndColumn(std::string_view text, size_t offset) {
    int line = 1, col = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return {line, col};
}

} // namespace

// Returns the document, or a discarded value when the text cannot be parsed. A repeated key adds
// an error yet still returns the document, so a usable result does not mean an error-free one:
// callers have to look at errors.
Json parseJson(std::string_view text, const std::string& file, ContentErrors& errors) {
    // A key written twice in one object would silently keep only the last value.
    std::vector<std::string> duplicates;
    auto watch = duplicateKeyWatcher<Json>(duplicates);
    try {
        Json doc = Json::parse(text.begin(), text.end(), watch, true, /*ignore_comments=*/true);
        for (const std::string& key : duplicates)
            errors.push_back({file, "", "", key, "the key '" + key + "' is written twice in one object"});
        return doc;
    } catch (const Json::parse_error& e) {
        // The parser counts bytes from 1, so one is taken off to get an offset; the test keeps a 0
        // from wrapping round to a huge number.
        auto [line, col] = lineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0);
        std::string what = e.what();
        // Cuts the library's bracketed tag from the front of the message. The tag spells
        // parse_error with an underscore, so the search with a space stops at the text after it.
        if (auto p = what.find("parse error"); p != std::string::npos) what = what.substr(p);
        errors.push_back({file, "", "", "",
                          "not valid JSON at line " + std::to_string(line) + ", column " + std::to_string(col) + ": " +
                              what});
        return Json(Json::value_t::discarded);
    } catch (const Json::exception& e) {
        // Numbers too large for a double end up here rather than as a parse error.
        std::string what = e.what();
        // This kind of exception carries no byte position, so the message has no line or column.
        // parse_error derives from it, so its handler must stay above this one.
        errors.push_back({file, "", "", "", "not valid JSON: " + what});
        return Json(Json::value_t::discarded);
    }
}

// Reads a template's one object when single is true, else a scene's "objects" list. The result is
// all or nothing: any error added along the way empties it. An empty "objects" list gives an empty
// result without an error, so callers need errors to tell the two apart.
std::vector<std::unique_ptr<GameObject>> readObjects(const Pack& pack, const Json& doc, const std::string& file,
                                                     bool single, ContentErrors& errors) {
    // The list may already hold errors from elsewhere, so success is judged by whether it grew,
    // not by whether it is empty.
    size_t before = errors.size();
    Reader reader{pack, file, errors, {}, {}};
    std::vector<std::unique_ptr<GameObject>> out;
    if (single) {
        if (auto o = reader.readObject(doc, "", 0)) out.push_back(std::move(o));
    } else if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        reader.error("", "", "", "a scene file is an object with an \"objects\" list");
    } else {
        for (auto& [key, value] : doc.items())
            if (key != "objects") reader.error("", "", "", "unknown key '" + key + "'");
        for (const Json& o : doc["objects"])
            if (auto obj = reader.readObject(o, "", 0)) out.push_back(std::move(obj));
    }
    for (auto& o : out) reader.tops.push_back(o.get());
    reader.resolveRefs();
    // Checked only after a clean read: an object whose values were refused keeps its defaults, and
    // checking it could add errors that merely follow from the first ones.
    if (errors.size() == before) checkPlayable(out, file, !single, errors);
    if (errors.size() > before) out.clear();
    return out;
}

} // namespace engine::detail
