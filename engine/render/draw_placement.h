#pragma once
// Where an object stands in the drawing, for ranking point-query hits so that the first
// hit is what the player sees on top under the finger. This area installs it as the
// physics point query's draw-rank hook (engine/physics/physics.h) at start-up.
#include <cstdint>

namespace engine {

class Component;
class GameObject;

/// The draw key that places an object: from its own draw group, else its own sprite
/// renderer (enabled, with a sprite), else the same from the nearest ancestor that has one.
struct DrawPlacement {
    bool draws = false;  ///< false when nothing on the object or above it draws
    int32_t layer = 0;   ///< index in the pack's draw-layer list
    int32_t order = 0;
    float z = 0;         ///< the object's own world z
    const Component* source = nullptr; ///< the group or renderer the key came from
};

DrawPlacement drawPlacementOf(const GameObject& object);

/// "a is seen above b": objects that draw come first, by higher layer, then higher order;
/// ties, and objects that draw nothing, nearest the camera (smaller z) first. Equal in all
/// of that is a tie (false both ways); the physics query keeps its own order for those.
bool drawnAbove(const DrawPlacement& a, const DrawPlacement& b);
bool drawnAbove(const GameObject& a, const GameObject& b);

} // namespace engine
