#pragma once
// Reads scene and template files (JSON) into detached object trees. Private
// to the core: nothing outside engine/core sees the JSON library.
#include "engine/core/content_error.h"
#include "engine/core/game_object.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class Pack;
class Template;

namespace detail {

using Json = nlohmann::json;

/// Parses JSON text; on failure adds an error with line and column and returns a discarded value.
Json parseJson(std::string_view text, const std::string& file, ContentErrors& errors);

/// Builds the objects described by a scene file's "objects" list (or a
/// template file's single object when `single`). References are resolved
/// within the file. Returns nothing when any error was found.
std::vector<std::unique_ptr<GameObject>> readObjects(const Pack& pack, const Json& doc, const std::string& file,
                                                     bool single, ContentErrors& errors);

} // namespace detail
} // namespace engine
