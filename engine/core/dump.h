#pragma once
// A readable dump of the running game: every object with its transform and
// every declared field of every component, for inspecting runs and tests.
#include <string>

namespace engine {

class Game;
class GameObject;
class Component;

/// Every object in hierarchy order, as one JSON document.
std::string dumpGame(const Game& game);
/// One component's declared fields as a JSON object text.
std::string dumpComponent(const Component& component);
/// The text a field has in a dump ("true", "3", "\"Floor01\"", "\"House/Lamp\"", ...); empty when unknown.
std::string dumpField(const Component& component, const std::string& field);

} // namespace engine
