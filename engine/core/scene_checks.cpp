/*
 * Walks finished object trees depth first and adds a content error for each thing that would make
 * them unplayable; the objects themselves are only read. checkPlayable compares the names of the
 * top objects, then hands each tree to one shared Walk, which tests an object's place and scale,
 * compares its children's names and goes down into them. The Walk's counts run on across the
 * trees, so the size limits are tested only after the last tree.
 */
#include "engine/core/scene_checks.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/limits.h"
#include "engine/core/type_info.h"

#include <cmath>
#include <cstdio>
#include <set>

namespace engine {

namespace {

bool playable(float v) { return std::isfinite(v) && std::fabs(v) <= limits::kMaxContentMagnitude; }

std::string vectorText(Vec3 v) {
    char text[96];
    std::snprintf(text, sizeof text, "[%g, %g]", double(v.x), double(v.y));
    return text;
}

// Goes up the chain of base types, so a component derived at any depth from the type named
// "Collider" counts too.
bool isCollider(const Component& c) {
    for (const TypeInfo* t = &c.typeInfo(); t; t = t->base)
        if (t->name == "Collider") return true;
    return false;
}

struct Walk {
    const std::string& file;
    ContentErrors& errors;
    size_t objects = 0, colliders = 0;

    void siblings(const std::vector<GameObject*>& list, const std::string& parent) {
        // The first set finds a repeated name and the second keeps it to one error: three siblings
        // named "Lamp" give one report, not two.
        std::set<std::string> seen, reported;
        for (const GameObject* o : list)
            if (!seen.insert(o->name()).second && reported.insert(o->name()).second)
                errors.push_back({file, o->path(), "", "name",
                                  "two objects " + (parent.empty() ? std::string("at the top") : "under '" + parent + "'") +
                                      " are named '" + o->name() + "': a path to either one is ambiguous"});
    }

    void object(const GameObject& o) {
        ++objects;
        for (const auto& c : o.components())
            if (isCollider(*c)) ++colliders;
        // Numbers within bounds in the file can still combine to one outside them: a child at 5000
        // under a parent scaled by 1000 ends up 5,000,000 away from it.
        Vec3 p = o.position();
        if (!playable(p.x) || !playable(p.y) || !playable(p.z))
            errors.push_back({file, o.path(), "", "position",
                              "the object's place in the scene, " + vectorText(p) +
                                  ", is not a finite number or is far outside any scene once its parents' transforms "
                                  "are applied"});
        Vec3 s = o.lossyScale();
        if (!playable(s.x) || !playable(s.y) || !playable(s.z))
            errors.push_back({file, o.path(), "", "scale",
                              "the object's scale, " + vectorText(s) +
                                  ", is not a finite number or is far too large once its parents' scales are applied"});
        siblings(o.children(), o.name());
        for (const GameObject* c : o.children()) object(*c);
    }
};

} // namespace

void checkPlayable(const std::vector<std::unique_ptr<GameObject>>& objects, const std::string& file, bool scene,
                   ContentErrors& errors) {
    Walk walk{file, errors};
    std::vector<GameObject*> tops;
    for (const auto& o : objects) tops.push_back(o.get());
    walk.siblings(tops, "");
    for (const auto& o : objects) walk.object(*o);
    if (!scene) return;
    if (walk.objects > size_t(limits::kMaxSceneObjects))
        errors.push_back({file, "", "", "objects",
                          "the scene holds " + std::to_string(walk.objects) + " objects; a scene holds at most " +
                              std::to_string(limits::kMaxSceneObjects)});
    if (walk.colliders > size_t(limits::kMaxSceneColliders))
        errors.push_back({file, "", "", "colliders",
                          "the scene has " + std::to_string(walk.colliders) + " colliders; a scene has at most " +
                              std::to_string(limits::kMaxSceneColliders)});
}

} // namespace engine
