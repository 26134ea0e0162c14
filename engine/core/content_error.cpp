/*
 * Joins the known parts of an error's location and its message into one line, leaving out empty
 * parts.
 */
#include "engine/core/content_error.h"

namespace engine {

std::string ContentError::text() const {
    std::string out = file.empty() ? "<pack>" : file;
    if (!objectPath.empty()) out += ": object '" + objectPath + "'";
    if (!component.empty()) out += ": component " + component;
    if (!field.empty()) out += ": field " + field;
    out += ": " + message;
    return out;
}

} // namespace engine
