/*
 * Finds two mistakes in packs that load without complaint: a scene file listed more than once, and
 * a singleton component present twice in one scene. Both checks append to the caller's error list
 * and change nothing else.
 */
#include "app/validate_checks.h"

#include "engine/core/component.h"
#include "engine/core/type_info.h"
#include "state/singleton.h"

#include <map>

namespace app {

namespace {
// Visits a parent before its children, so the paths of each type are in tree order and the first
// one is the topmost found.
void collect(const engine::GameObject& o, std::map<std::string, std::vector<std::string>>& found) {
    for (const auto& c : o.components())
        if (dollhouse::singletonTypes().count(c->typeInfo().name)) found[c->typeInfo().name].push_back(o.path());
    for (const engine::GameObject* child : o.children()) collect(*child, found);
}
} // namespace

void checkSceneList(const engine::Pack& pack, engine::ContentErrors& errors) {
    const auto& scenes = pack.settings().scenes;
    for (size_t i = 0; i < scenes.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (scenes[i] == scenes[j]) {
                errors.push_back({"pack.json", "", "", "scenes",
                                  "'" + scenes[i] + "' is listed twice (scenes " + std::to_string(j) + " and " +
                                      std::to_string(i) + "): each level is a scene file of its own"});
                // Stops at the first match, so each repeated entry is reported once: for a, b, a,
                // a entries 2 and 3 are both reported against 0.
                break;
            }
}

// Covers the roots of one scene together. Three copies of a type still give one error, placed at
// the second copy and naming the first.
void checkSingletons(const std::vector<std::unique_ptr<engine::GameObject>>& objects, const std::string& file,
                     engine::ContentErrors& errors) {
    std::map<std::string, std::vector<std::string>> found;
    for (const auto& o : objects) collect(*o, found);
    for (const auto& [type, paths] : found)
        if (paths.size() > 1)
            errors.push_back({file, paths[1], type, "",
                              "a second " + type + " (the first is on '" + paths[0] +
                                  "'): the game keeps only one, whichever is made first"});
}

} // namespace app
