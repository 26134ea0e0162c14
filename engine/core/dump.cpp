/*
 * Turns live objects and components into JSON by walking the hierarchy from the game's roots and
 * reading declared fields through each component's type information. dumpObject writes an object
 * with its components and then recurses, so objects land in one flat array, parents before
 * children. The whole-game, single-component and single-field dumps share componentJson, so a
 * field has the same value in each; only the game dump is indented.
 */
#include "engine/core/dump.h"

#include "engine/core/game.h"
#include "engine/core/pack.h"

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;

namespace {

Json vec(Vec3 v) { return Json::array({v.x, v.y, v.z}); }

// `at` must point to storage of the type that t.kind stands for, since the casts are unchecked.
Json value(const FieldType& t, const void* at) {
    switch (t.kind) {
    case FieldKind::Bool: return *static_cast<const bool*>(at);
    case FieldKind::Int: return *static_cast<const int*>(at);
    case FieldKind::Float: return *static_cast<const float*>(at);
    case FieldKind::String: return *static_cast<const std::string*>(at);
    case FieldKind::Enum: {
        int v = *static_cast<const int*>(at);
        // A number with no matching name is written as the number itself, so the value is not
        // lost.
        const std::string* n = t.enumInfo->nameOf(v);
        return n ? Json(*n) : Json(v);
    }
    case FieldKind::Vec2: {
        auto v = *static_cast<const Vec2*>(at);
        return Json::array({v.x, v.y});
    }
    case FieldKind::Vec3: return vec(*static_cast<const Vec3*>(at));
    case FieldKind::Color: {
        auto c = *static_cast<const Color*>(at);
        return Json::array({c.r, c.g, c.b, c.a});
    }
    case FieldKind::TemplateRef: {
        auto* tpl = static_cast<const TemplateRef*>(at)->target;
        return tpl ? Json(tpl->name()) : Json(nullptr);
    }
    case FieldKind::Asset: {
        auto* a = static_cast<const AssetBase*>(at);
        return *a ? Json(a->path()) : Json(nullptr);
    }
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef: {
        Object* o = HandleTable::instance().resolve(*static_cast<const Handle*>(at));
        // A handle that resolves to nothing gives null. Otherwise an object is written as its
        // path, and a component as path, colon and type name, such as "House/Lamp:Light".
        if (!o) return nullptr;
        if (auto* go = dynamic_cast<GameObject*>(o)) return go->path();
        auto* c = static_cast<Component*>(o);
        return c->gameObject().path() + ":" + c->typeInfo().name;
    }
    }
    return nullptr;
}

Json componentJson(const Component& c) {
    Json j = Json::object();
    j["type"] = c.typeInfo().name;
    j["enabled"] = c.enabled();
    // address() is given a mutable component, but the fields are only read here.
    Component& mc = const_cast<Component&>(c);
    for (const FieldInfo& f : c.typeInfo().fields) {
        void* at = f.address(mc);
        if (!f.isList) {
            j[f.name] = value(f.type, at);
            continue;
        }
        Json list = Json::array();
        // A field with listGetBool has its elements fetched by value; other lists are read in
        // place by address.
        for (size_t i = 0, n = f.listSize(at); i < n; ++i)
            list.push_back(f.listGetBool ? Json(f.listGetBool(at, i)) : value(f.type, f.listAt(at, i)));
        j[f.name] = std::move(list);
    }
    return j;
}

void dumpObject(const GameObject& o, Json& out) {
    Json j;
    j["name"] = o.name();
    j["path"] = o.path();
    j["tag"] = o.tag();
    j["layer"] = o.layer();
    j["active"] = o.activeSelf();
    j["activeInHierarchy"] = o.activeInHierarchy();
    j["persistent"] = o.isPersistent();
    j["local"] = {{"position", vec(o.localPosition())},
                  {"rotation", vec(o.localEulerAngles())},
                  {"scale", vec(o.localScale())}};
    j["world"] = {{"position", vec(o.position())}, {"rotation", vec(o.eulerAngles())}, {"scale", vec(o.lossyScale())}};
    Json comps = Json::array();
    for (auto& c : o.components()) comps.push_back(componentJson(*c));
    j["components"] = std::move(comps);
    out.push_back(std::move(j));
    for (GameObject* c : o.children()) dumpObject(*c, out);
}

} // namespace

std::string dumpGame(const Game& game) {
    Json doc;
    doc["frame"] = game.time().frameCount;
    doc["time"] = game.time().time;
    doc["activeScene"] = game.activeSceneIndex();
    doc["objectCount"] = game.objectCount();
    Json objects = Json::array();
    for (GameObject* r : game.roots()) dumpObject(*r, objects);
    doc["objects"] = std::move(objects);
    return doc.dump(1);
}

std::string dumpComponent(const Component& component) { return componentJson(component).dump(); }

// Converts the whole component and picks one key, so "type" and "enabled" work too. An empty
// reference gives the text null, while an unknown name gives an empty string.
std::string dumpField(const Component& component, const std::string& field) {
    Json j = componentJson(component);
    return j.contains(field) ? j[field].dump() : std::string();
}

} // namespace engine
