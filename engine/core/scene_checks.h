#pragma once
// Checks on objects that read without an error but could not be played: a
// place or scale that is not a finite number, or far outside any scene, once
// the parents' transforms are applied; two objects of one parent with the same
// name (a path to either one would be ambiguous); a scene larger than a scene
// may be (see engine/core/limits.h).
#include "engine/core/content_error.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// Adds one error per problem, each naming the file, the object and the field.
/// `scene` is false for a template, whose size is counted where it is used.
void checkPlayable(const std::vector<std::unique_ptr<GameObject>>& objects, const std::string& file, bool scene,
                   ContentErrors& errors);

} // namespace engine
