#pragma once
// Where an animator's sprite and tint tracks land: the SpriteRenderer of the
// target object. Kept apart so the animator's core knows nothing of drawing.
#include <string>

#include <glm/vec4.hpp>

namespace engine {

class GameObject;

/// Shows the named sprite (a path inside the pack) on the object's sprite
/// renderer. A missing renderer or sprite is logged once per object and name,
/// prefixed with `who`.
void setAnimatedSprite(GameObject& object, const std::string& sprite, const std::string& who);
/// Sets the object's sprite renderer's tint (RGBA, 0..1).
void setAnimatedTint(GameObject& object, glm::vec4 tint, const std::string& who);

} // namespace engine
