#pragma once
// Problems found in content: a pack, a scene, a template or an asset. Each
// names where it was found as precisely as the loader knows.
#include <string>
#include <vector>

namespace engine {

struct ContentError {
    std::string file;       ///< path of the file, relative to the pack where possible
    std::string objectPath; ///< "House/Kitchen/Lamp", empty when not about an object
    std::string component;  ///< component type name, empty when not about a component
    std::string field;      ///< field name, empty when not about a field
    std::string message;
    /// "scenes/house.json: object 'House/Lamp': component Lamp: field isOn: expected a bool"
    std::string text() const;
};

using ContentErrors = std::vector<ContentError>;

} // namespace engine
